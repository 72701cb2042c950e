#include "app/Driver.h"

#include "app/DriverLook.h"
#include "app/GameApp.h"
#include "core/navigation/UINavigation.h"
#include "core/state/Bootstrap.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/audio/AudioDevice.h"
#include "engine/ui/input/EventSystem.h"
#include "platform/Analytics.h"
#include "platform/FaultRegistry.h"
#include "platform/Preferences.h"
#include "platform/Services.h"
#include "platform/UrlOpener.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace Tamarind::App {

using json = nlohmann::json;
using namespace Engine;

namespace {
struct CommandError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

float NumberField(const json& cmd, const char* name)
{
    auto it = cmd.find(name);
    if (it == cmd.end() || !it->is_number()) throw CommandError(std::string("\"") + name + "\" must be a number");
    double v = it->get<double>();
    if (!std::isfinite(v)) throw CommandError(std::string("\"") + name + "\" must be finite");
    return static_cast<float>(v);
}

std::string TextField(const json& cmd, const char* name)
{
    auto it = cmd.find(name);
    if (it == cmd.end() || !it->is_string()) throw CommandError(std::string("\"") + name + "\" must be a text");
    return it->get<std::string>();
}

json PrefValueToJson(const Platform::PrefValue& v)
{
    if (auto* i = std::get_if<std::int32_t>(&v)) return *i;
    if (auto* f = std::get_if<float>(&v)) return *f;
    return std::get<std::string>(v);
}
} // namespace

struct Driver::State {
    std::mutex mutex;
    json console = json::array();
    int listener = 0;
};

Driver::Driver(GameApp& app) : state(std::make_unique<State>()), app(app)
{
    auto* s = state.get();
    for (const auto& line : app.OpeningLog())
        s->console.push_back({{"level", Log::LevelName(line.Level)}, {"text", line.Text}});
    s->listener = Log::AddListener([s](LogLevel level, std::string_view text) {
        std::lock_guard lock(s->mutex);
        s->console.push_back({{"level", Log::LevelName(level)}, {"text", std::string(text)}});
    });
}

Driver::~Driver() { Log::RemoveListener(state->listener); }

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
        reply["ok"] = true;

        if (verb == "wait") {
            double seconds = NumberField(cmd, "seconds");
            if (seconds < 0 || seconds > MaxWaitSeconds) throw CommandError("\"seconds\" must be from 0 to 3600");
            auto frames = static_cast<long>(std::ceil(seconds / FrameSeconds - 1e-6));
            bool realTime = !app.Options().cloud.empty() && app.Options().cloud != "none";
            for (long i = 0; i < frames; ++i) {
                frame();
                if (realTime) std::this_thread::sleep_for(std::chrono::microseconds(16667));
            }
        } else if (verb == "look") {
            reply.update(Look(app));
        } else if (verb == "press" || verb == "move" || verb == "release") {
            Vec2 at{NumberField(cmd, "x"), NumberField(cmd, "y")};
            int pointer = cmd.contains("pointer") ? static_cast<int>(NumberField(cmd, "pointer")) : 0;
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
            auto* v = app.Virtual();
            if (!v) throw CommandError("the clock is the machine's own");
            v->SetWall(now);
        } else if (verb == "shot") {
            auto file = TextField(cmd, "file");
            if (file.empty()) throw CommandError("\"file\" is empty");
            if (!app.Started()) frame();
            if (!app.SaveShot(file)) throw CommandError("the frame could not be written to " + file);
        } else if (verb == "prefs") {
            auto& prefs = *app.Services().Preferences;
            if (auto set = cmd.find("set"); set != cmd.end()) {
                if (!set->is_object()) throw CommandError("\"set\" must be an object");
                for (auto& [name, value] : set->items()) {
                    if (value.is_null()) prefs.DeleteKey(name);
                    else if (value.is_number_integer()) {
                        auto v = value.get<long long>();
                        if (v < INT32_MIN || v > INT32_MAX) throw CommandError(name + ": integer out of range");
                        prefs.SetInt(name, static_cast<std::int32_t>(v));
                    } else if (value.is_number()) prefs.SetFloat(name, value.get<float>());
                    else if (value.is_string()) prefs.SetString(name, value.get<std::string>());
                    else if (value.is_boolean()) prefs.SetInt(name, value.get<bool>() ? 1 : 0);
                    else throw CommandError(name + ": a value is an integer, a float, a text or null");
                }
            }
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
        } else if (verb == "log") {
            {
                std::lock_guard lock(state->mutex);
                reply["console"] = std::move(state->console);
                state->console = json::array();
            }
            reply.update(ServiceLog(app));
        } else if (verb == "open") {
            auto view = TextField(cmd, "view");
            if (!app.Started()) frame();
            auto* nav = app.Navigation();
            if (!nav) throw CommandError("navigation is not ready");
            if (!nav->IsRegistered(view)) throw CommandError("no view is registered as " + view);
            if (auto mode = cmd.find("mode"); mode != cmd.end()) {
                if (!mode->is_string()) throw CommandError("\"mode\" must be a text");
                auto m = mode->get<std::string>();
                if (m == "SinglePlayer") Bootstrap::GameMode = GameMode::SinglePlayer;
                else if (m == "MultiPlayer") Bootstrap::GameMode = GameMode::MultiPlayer;
                else if (m == "MiniGame") Bootstrap::GameMode = GameMode::MiniGame;
                else throw CommandError("mode is SinglePlayer, MultiPlayer or MiniGame");
            }
            if (nav->IsPopupId(view)) nav->OpenPopupByName(view, nullptr, false);
            else nav->ToScreenByName(view);
            frame();
        } else {
            throw CommandError("unknown command \"" + verb + "\"");
        }
    } catch (const std::exception& e) {
        reply = {{"ok", false}, {"error", e.what()}};
    }
    return reply.dump(-1, ' ', false, json::error_handler_t::replace);
}

} // namespace Tamarind::App
