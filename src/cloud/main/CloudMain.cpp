// tamarind-cloud: the cloud service on its own, for several game instances,
// and an operator's tools over a store folder.
//   tamarind-cloud serve --listen 127.0.0.1:PORT --store DIR [--rules FILE] [--seed DIR]
//                        [--quota BYTES] [--trusted-address ADDRESS ...]
//   tamarind-cloud get PATH --store DIR
//   tamarind-cloud set PATH JSON --store DIR
//   tamarind-cloud seed DIR --store DIR

#include "cloud/CloudService.h"
#include "cloud/server/WebSocketServer.h"
#include "cloud/wire/Limits.h"
#include "cloud/wire/Message.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

using namespace Tamarind::Cloud;

namespace {
// An empty name picks the built-in rules. A file that cannot be read or parsed throws, and main
// turns that into an exit code of 1 before any service exists.
PathRules LoadRules(const std::string& file)
{
    if (file.empty()) return PathRules::Default();
    std::ifstream in(file);
    if (!in) throw std::runtime_error("Cannot read the rules file " + file);
    std::stringstream text;
    text << in.rdbuf();
    return PathRules::FromJson(ParseJsonText(text.str(), Limits::MaxValueBytes, Limits::MaxDepth));
}

// "ADDRESS:PORT", the port a number up to 65535 (0 picks a free one); the
// address is checked when the server binds it.
std::pair<std::string, unsigned short> ParseListen(const std::string& listen)
{
    // The last colon splits, since an IPv6 address has colons of its own: "[::1]:8610" gives
    // "[::1]" and 8610.
    auto colon = listen.rfind(':');
    auto bad = [&] {
        return std::runtime_error(fmt::format(
            "--listen takes ADDRESS:PORT with a port from 0 to 65535, as in 127.0.0.1:8610, not \"{}\"", listen));
    };
    if (colon == std::string::npos || colon == 0) throw bad();
    auto digits = std::string_view(listen).substr(colon + 1);
    unsigned port = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
    // from_chars stops at the first character that is no digit, so the end is compared too: "80x"
    // is refused. "70000" parses but fails the range check, and a number too big for unsigned sets
    // ec.
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || port > 65535) throw bad();
    auto address = listen.substr(0, colon);
    // Takes the brackets off an IPv6 address. For "[::1]:8610" the colon is at 5, so three
    // characters from 1 on remain: "::1".
    if (address.size() > 2 && address.front() == '[' && address.back() == ']') address = address.substr(1, colon - 2);
    return {address, static_cast<unsigned short>(port)};
}

int Serve(const std::string& listen, ServiceOptions options)
{
    // Parsed first, so a bad --listen ends the command before the store is opened.
    auto [address, port] = ParseListen(listen);

    // Signals are taken by sigwait below, not by a handler mid-write.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // Must come before the service and the server start: a new thread inherits the mask of the one
    // that creates it. In a thread without the mask, SIGINT or SIGTERM would end the process at
    // once and skip the Stop calls below.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    CloudService service(std::move(options));
    service.Start();
    WebSocketServer server(service, address, port);
    server.Start();
    // Asks the server for the port, because with port 0 the real one is known only after Start.
    std::printf("listening on %s:%u\n", address.c_str(), server.Port());
    // Output to a pipe is buffered, and this thread now blocks in sigwait. Without the flush a
    // program waiting for this line would not get it.
    std::fflush(stdout);
    int signal = 0;
    sigwait(&signals, &signal);
    // The server is built on the service, so it stops first and the service is still running while
    // it does.
    server.Stop();
    service.Stop();
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    CLI::App app{"The Tamarind cloud service"};
    app.require_subcommand(1);
    // The subcommands share these variables. That works because exactly one subcommand is accepted
    // per run; seed is the --seed option of serve or the folder of the seed command.
    std::string store, listen = "127.0.0.1:8610", rules, seed, path, value, keyFile;
    std::size_t quota = DefaultSubtreeQuotaBytes;
    std::vector<std::string> trusted;

    auto* serve = app.add_subcommand("serve", "Serve the store over WebSockets");
    serve->add_option("--listen", listen, "ADDRESS:PORT (port 0 picks a free one)");
    serve->add_option("--store", store, "The store folder")->required();
    serve->add_option("--rules", rules, "A JSON file of path rules instead of the game's");
    serve->add_option("--seed", seed, "A seed folder a new store loads once");
    serve->add_option("--key-file", keyFile, "The signing key file (default: service.key in the store)");
    serve->add_option("--quota", quota, "The most bytes a node that a write rule grants may hold (0: no quota)");
    serve->add_option("--trusted-address", trusted, "An address with no rate limit of its own (a proxy, a load test)");

    auto* get = app.add_subcommand("get", "Print a node as JSON");
    get->add_option("path", path)->required();
    get->add_option("--store", store)->required();

    auto* set = app.add_subcommand("set", "Write a node (null removes it)");
    set->add_option("path", path)->required();
    set->add_option("json", value)->required();
    set->add_option("--store", store)->required();

    auto* seedCommand = app.add_subcommand("seed", "Load a seed folder into the store");
    seedCommand->add_option("folder", seed)->required();
    seedCommand->add_option("--store", store)->required();

    // The macro returns from main itself, both for bad arguments and for --help, so nothing below
    // runs then.
    CLI11_PARSE(app, argc, argv);
    try {
        ServiceOptions options;
        options.StoreDir = store;
        options.KeyFile = keyFile;
        if (serve->parsed()) {
            options.Rules = LoadRules(rules);
            options.SeedDir = seed;
            options.SubtreeQuotaBytes = quota;
            options.Rates.TrustedAddresses.insert(trusted.begin(), trusted.end());
            return Serve(listen, std::move(options));
        }
        // The operator's tools work on the store folder in this process, without a server and
        // without calling Start.
        CloudService service(std::move(options));
        if (get->parsed()) {
            std::cout << service.OperatorGet(path).dump(2) << "\n";
        } else if (set->parsed()) {
            // The argument must be JSON, so a string needs its own quotes inside those of the
            // shell: '"text"'.
            service.OperatorSet(path, ParseJsonText(value, Limits::MaxValueBytes, Limits::MaxDepth));
        } else if (seedCommand->parsed()) {
            std::cout << "loaded " << service.LoadSeed(seed) << " files\n";
        }
        return 0;
    } catch (const std::exception& e) {
        // Errors go to stderr, so the output of get on stdout stays plain JSON for a script to
        // read.
        std::cerr << "tamarind-cloud: " << e.what() << "\n";
        return 1;
    }
}
