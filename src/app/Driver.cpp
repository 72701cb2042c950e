/*
 * Turns one line of JSON into an action on the GameApp and one line of JSON in reply. Handle picks
 * the action by "do", runs frames of a fixed length so that the game takes in the input before the
 * answer, and turns exceptions into a reply with "ok" false. Log lines gather in State through a
 * listener until the "log" command collects them.
 */
#include "app/Driver.h"

#include "app/DriverLook.h"
#include "app/GameApp.h"
#include "core/navigation/UINavigation.h"
#include "core/state/Bootstrap.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/audio/AudioDevice.h"
#include "engine/ui/input/EventSystem.h"
#include "gameplay/crossword/GameplayView.h"
#include "platform/Analytics.h"
#include "platform/AppQuit.h"
#include "platform/FaultRegistry.h"
#include "platform/Preferences.h"
#include "platform/Services.h"
#include "platform/UrlOpener.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace Tamarind::App {

using json = nlohmann::json;
using namespace Engine;

namespace {
// Its text goes unchanged into the reply's "error", so it is worded for whoever sends the
// commands.
struct CommandError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

double NumberField(const json& cmd, const char* name)
{
    auto it = cmd.find(name);
    if (it == cmd.end() || !it->is_number()) throw CommandError(std::string("\"") + name + "\" must be a number");
    double v = it->get<double>();
    if (!std::isfinite(v)) throw CommandError(std::string("\"") + name + "\" must be finite");
    return v;
}

// A pixel coordinate or a pointer id: finite and within reach of the screen,
// so that neither a float nor an int conversion can overflow.
double PointerField(const json& cmd, const char* name)
{
    double v = NumberField(cmd, name);
    if (std::abs(v) > Driver::MaxPointerNumber)
        throw CommandError(
            fmt::format("\"{}\" must be from -{} to {}", name, Driver::MaxPointerNumber, Driver::MaxPointerNumber));
    return v;
}

// One entry of "prefs" "set", checked before anything is written.
struct PrefWrite {
    std::string name;
    std::optional<Platform::PrefValue> value; // none: delete
};

// Checks and converts the whole object before returning, so a bad third entry throws while the
// first two are still unwritten.
std::vector<PrefWrite> PrefWrites(const json& set)
{
    if (!set.is_object()) throw CommandError("\"set\" must be an object");
    std::vector<PrefWrite> writes;
    for (auto& [name, value] : set.items()) {
        PrefWrite write{name, std::nullopt};
        // Null leaves the value empty, which Apply takes as a deletion.
        if (value.is_null()) {
        } else if (value.is_number_integer()) {
            // The parser keeps non-negative integers as unsigned and negative ones as signed, so
            // each is compared in its own type: 2147483648 fails the first test, -2147483649 the
            // second.
            if (value.is_number_unsigned()
                    ? value.get<std::uint64_t>() > INT32_MAX
                    : value.get<std::int64_t>() < INT32_MIN || value.get<std::int64_t>() > INT32_MAX)
                throw CommandError(name + ": integer out of range; nothing was written");
            write.value = static_cast<std::int32_t>(value.get<std::int64_t>());
        } else if (value.is_number()) {
            double v = value.get<double>();
            // A finite double can be too large for a float: 1e39 is refused, as a float ends near
            // 3.4e38. A number written as 1.0 also comes this way and is stored as a float, not as
            // an integer.
            if (std::isfinite(v) && std::abs(v) > std::numeric_limits<float>::max())
                throw CommandError(name + ": number out of range of a float; nothing was written");
            write.value = static_cast<float>(v);
        } else if (value.is_string()) {
            write.value = value.get<std::string>();
        } else if (value.is_boolean()) {
            // The store has no boolean type, so true reads back as 1.
            write.value = value.get<bool>() ? 1 : 0;
        } else {
            throw CommandError(name + ": a value is an integer, a float, a text or null; nothing was written");
        }
        writes.push_back(std::move(write));
    }
    return writes;
}

void Apply(Platform::Preferences& prefs, const PrefWrite& write)
{
    if (!write.value) return prefs.DeleteKey(write.name);
    if (auto* i = std::get_if<std::int32_t>(&*write.value)) prefs.SetInt(write.name, *i);
    else if (auto* f = std::get_if<float>(&*write.value)) prefs.SetFloat(write.name, *f);
    else prefs.SetString(write.name, std::get<std::string>(*write.value));
}

std::string TextField(const json& cmd, const char* name)
{
    auto it = cmd.find(name);
    if (it == cmd.end() || !it->is_string()) throw CommandError(std::string("\"") + name + "\" must be a text");
    return it->get<std::string>();
}

// A float is widened to a double on the way out, so a stored 0.1 is shown as 0.10000000149011612.
json PrefValueToJson(const Platform::PrefValue& v)
{
    if (auto* i = std::get_if<std::int32_t>(&v)) return *i;
    if (auto* f = std::get_if<float>(&v)) return *f;
    return std::get<std::string>(v);
}
} // namespace

// The mutex guards console, which the log listener fills and the "log" command empties.
struct Driver::State {
    std::mutex mutex;
    json console = json::array();
    int listener = 0;
};

Driver::Driver(GameApp& app) : state(std::make_unique<State>()), app(app)
{
    auto* s = state.get();
    // Lines logged before the driver existed go in first, ahead of the listener, which keeps the
    // console in order and needs no lock yet.
    for (const auto& line : app.OpeningLog())
        s->console.push_back({{"level", Log::LevelName(line.Level)}, {"text", line.Text}});
    s->listener = Log::AddListener([s](LogLevel level, std::string_view text) {
        std::lock_guard lock(s->mutex);
        s->console.push_back({{"level", Log::LevelName(level)}, {"text", std::string(text)}});
    });
}

// The listener holds a raw pointer to the state, so it has to be removed before the members are
// destroyed.
Driver::~Driver() { Log::RemoveListener(state->listener); }

bool Driver::Quitting() const
{
    auto* quit = app.Services().Quit.get();
    return quit && quit->Requested();
}

std::string Driver::Handle(const std::string& line)
{
    json reply;
    try {
        json cmd;
        try {
            cmd = json::parse(line);
        } catch (const json::parse_error&) {
            throw CommandError("not a JSON object");
        }
        if (!cmd.is_object()) throw CommandError("not a JSON object");
        auto what = cmd.find("do");
        if (what == cmd.end() || !what->is_string()) throw CommandError("missing \"do\"");
        const std::string verb = what->get<std::string>();
        auto frame = [&] { app.Frame(FrameSeconds); };
        // Set before the work is done: when a command throws, the handler below replaces the whole
        // reply, including fields already added.
        reply["ok"] = true;

        if (verb == "wait") {
            double seconds = NumberField(cmd, "seconds");
            if (seconds < 0 || seconds > MaxWaitSeconds) throw CommandError("\"seconds\" must be from 0 to 3600");
            // Rounds up to whole frames; the small subtraction keeps a rounding error from adding
            // one. At 1/60 s a frame, 1.5 seconds is 90 frames and 0.01 seconds is 1.
            auto frames = static_cast<long>(std::ceil(seconds / FrameSeconds - 1e-6));
            // With a cloud address the loop sleeps about one frame each time, so real time passes
            // along with the game's; offline the frames run as fast as they can.
            bool realTime = !app.Options().cloud.empty() && app.Options().cloud != "none";
            // Asked before each frame, so a game that wants to quit ends the wait early.
            for (long i = 0; i < frames && !Quitting(); ++i) {
                frame();
                if (realTime) std::this_thread::sleep_for(std::chrono::microseconds(16667));
            }
        } else if (verb == "look") {
            reply.update(Look(app));
        } else if (verb == "press" || verb == "move" || verb == "release") {
            // The numbers are read before any frame runs, so a bad coordinate or pointer leaves
            // the game untouched.
            Vec2 at{static_cast<float>(PointerField(cmd, "x")), static_cast<float>(PointerField(cmd, "y"))};
            int pointer = cmd.contains("pointer") ? static_cast<int>(PointerField(cmd, "pointer")) : 0;
            // An app that has not started gets a frame before the input, here and in the commands
            // below that act on the running game. The frame after the input lets its effects show
            // in the next "look".
            if (!app.Started()) frame();
            auto& events = app.Events();
            if (verb == "press") events.PointerDown(pointer, at);
            else if (verb == "move") events.PointerMove(pointer, at);
            else events.PointerUp(pointer, at);
            frame();
        } else if (verb == "type") {
            if (!app.Started()) frame();
            app.Events().TextInput(TextField(cmd, "text"));
            frame();
        } else if (verb == "back") {
            if (!app.Started()) frame();
            app.Events().BackKey();
            frame();
        } else if (verb == "pause" || verb == "resume") {
            if (!app.Started()) frame();
            app.SetPaused(verb == "pause");
            frame();
        } else if (verb == "clock") {
            WallTime now;
            if (!ParseLocalTime(TextField(cmd, "now"), now))
                throw CommandError("\"now\" must be like 2026-03-11T09:00:00");
            // Null when the game runs on the machine's clock, which cannot be set from here.
            auto* v = app.Virtual();
            if (!v) throw CommandError("the clock is the machine's own");
            v->SetWall(now);
        } else if (verb == "shot") {
            auto file = TextField(cmd, "file");
            if (file.empty()) throw CommandError("\"file\" is empty");
            if (!app.Started()) frame();
            if (!app.SaveShot(file)) throw CommandError("the frame could not be written to " + file);
        } else if (verb == "prefs") {
            // The operator's view: the store itself, past the game's guard and its fault.
            auto& prefs = *app.Services().Preferences;
            // The full list is built before the first Apply, which makes the write all or nothing
            // as far as checking goes. Without "set" the command only reads.
            if (auto set = cmd.find("set"); set != cmd.end())
                for (const auto& write : PrefWrites(*set)) Apply(prefs, write);
            // Starts as an object so that an empty store is reported as {} and not as null.
            json all = json::object();
            for (auto& [name, value] : prefs.All()) all[name] = PrefValueToJson(value);
            reply["prefs"] = std::move(all);
        } else if (verb == "cloud") {
            reply.update(CloudCommand(app, cmd));
        } else if (verb == "fault") {
            auto service = Platform::FaultRegistry::ParseService(TextField(cmd, "service"));
            if (!service) throw CommandError("unknown service (cloud, files, ads, signin, consent, prefs)");
            auto mode = Platform::FaultRegistry::ParseMode(TextField(cmd, "mode"));
            if (!mode) throw CommandError("unknown mode (fail, hang, off, none)");
            app.Services().Faults->Set(*service, *mode);
        } else if (verb == "lowmemory") {
            if (!app.Started()) frame();
            app.RaiseLowMemory();
            frame();
        } else if (verb == "log") {
            {
                std::lock_guard lock(state->mutex);
                reply["console"] = std::move(state->console);
                // Each line is handed out once. The array is set anew because a moved-from json
                // value is null, and a quiet period should report [].
                state->console = json::array();
            }
            reply.update(ServiceLog(app));
        } else if (verb == "open") {
            auto view = TextField(cmd, "view");
            if (!app.Started()) frame();
            auto* nav = app.Navigation();
            if (!nav) throw CommandError("navigation is not ready");
            if (!nav->IsRegistered(view)) throw CommandError("no view is registered as " + view);
            // Held in a local until every check has passed, so a refused command leaves the game's
            // mode as it was; without "mode" the current one is kept.
            auto gameMode = Bootstrap::GameMode;
            if (auto mode = cmd.find("mode"); mode != cmd.end()) {
                if (!mode->is_string()) throw CommandError("\"mode\" must be a text");
                auto m = mode->get<std::string>();
                if (m == "SinglePlayer") gameMode = GameMode::SinglePlayer;
                else if (m == "MultiPlayer") gameMode = GameMode::MultiPlayer;
                else if (m == "MiniGame") gameMode = GameMode::MiniGame;
                else throw CommandError("mode is SinglePlayer, MultiPlayer or MiniGame");
            }
            if (view == "GameplayView" && !Gameplay::GameplayView::Plays(gameMode))
                throw CommandError("the crossword board does not play matches yet; nothing was opened");
            // Set before navigating, so the view opens under the new mode.
            Bootstrap::GameMode = gameMode;
            if (nav->IsPopupId(view)) nav->OpenPopupByName(view, nullptr, false);
            else nav->ToScreenByName(view);
            frame();
        } else {
            throw CommandError("unknown command \"" + verb + "\"");
        }
    } catch (const std::exception& e) {
        reply = {{"ok", false}, {"error", e.what()}};
    }
    // Added to failed replies as well, so the caller learns of the quit whatever the command's
    // outcome.
    if (Quitting()) reply["quit"] = true;
    // The dump has no indentation and escapes line breaks within texts, so a reply is always one
    // line. Invalid UTF-8 is replaced rather than thrown on, since this call stands outside the
    // try block.
    return reply.dump(-1, ' ', false, json::error_handler_t::replace);
}

} // namespace Tamarind::App
