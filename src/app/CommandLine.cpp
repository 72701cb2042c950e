#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

namespace Tamarind::App {

namespace {
constexpr const char* DriverCommands =
    R"(Commands, one JSON object a line; each answers {"ok": true, ...} or {"ok": false, "error"}:
  {"do":"wait","seconds":1.5}            frames of 1/60 s on a virtual clock
  {"do":"look"}                          the screen, the popups and the visible nodes; a node has its name,
                                         types, rect [x, y, w, h] and children, a label its text ("clipped"
                                         when cut off), "tappable" when a tap reaches it, a crossword cell its
                                         "cell" [x, y] and, once found, its "letter", a wheel letter its "letter"
  {"do":"press","x":270,"y":700}         also "move" and "release"; optional "pointer"; numbers within 100000
  {"do":"type","text":"abc"}             text input ("" is a backspace)
  {"do":"back"}, {"do":"pause"}, {"do":"resume"}
  {"do":"clock","now":"2026-03-11T09:00:00"}
  {"do":"shot","file":"a.png"}
  {"do":"prefs"}                         the preference store; "set":{name: value} writes all or nothing first
  {"do":"cloud","path":"config/global"}  a node of the embedded cloud; "set": value writes first
  {"do":"fault","service":"prefs","mode":"fail"}
                                         cloud, files, ads, signin, consent, prefs; fail, hang, off, none
  {"do":"lowmemory"}                     the system's low-memory warning: unused textures are let go
  {"do":"log"}                           console, sounds, events, urls and notifications since the last log
  {"do":"open","view":"GameplayView"}    a screen or popup by view id; optional "mode")";
} // namespace

std::optional<int> ParseCommandLine(int argc, char** argv, bool driver, GameOptions& options)
{
    CLI::App cli{driver ? "Tamarind without a window, steered by JSON lines on standard input"
                        : "Tamarind, the word-puzzle game"};
    std::string dataDir, size = "540x960", cloud, now;
    std::uint64_t seed = 0;
    cli.add_option("--data-dir", dataDir, "Folder for saved state (created when missing)")->required(driver);
    cli.add_option("--size", size, "Window size in pixels, WIDTHxHEIGHT");
    cli.add_option("--cloud", cloud, "Cloud to use: ws://HOST:PORT, or none for offline");
    CLI::Option* seedOption = nullptr;
    if (driver) {
        cli.footer(DriverCommands);
        seedOption = cli.add_option("--seed", seed, "Seed of every random generator");
        cli.add_option("--now", now, "Local wall time at start, like 2026-03-10T18:40:30");
    }
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e);
    }
    if (!ParseSize(size, options.width, options.height)) {
        std::fprintf(stderr, "--size: expected WIDTHxHEIGHT between 120 and 8192, like 540x960 (got \"%s\")\n",
                     size.c_str());
        return 2;
    }
    if (!now.empty()) {
        Engine::WallTime t;
        if (!Engine::ParseLocalTime(now, t)) {
            std::fprintf(stderr, "--now: expected a local time like 2026-03-10T18:40:30 (got \"%s\")\n", now.c_str());
            return 2;
        }
        options.now = t;
    }
    if (!cloud.empty() && cloud != "none" && cloud.rfind("ws://", 0) != 0) {
        std::fprintf(stderr, "--cloud: expected ws://HOST:PORT or none (got \"%s\")\n", cloud.c_str());
        return 2;
    }
    if (seedOption && seedOption->count()) options.seed = seed;
    options.cloud = cloud;
    options.dataDir = dataDir.empty() ? std::filesystem::path{} : std::filesystem::path(dataDir);
    options.resources = DefaultResourceDir(argv[0]);
    return std::nullopt;
}

} // namespace Tamarind::App
