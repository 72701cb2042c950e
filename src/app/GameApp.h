#pragma once
// GameApp: the whole game assembled — clock, services, storage, the scene
// and its systems, the renderer and the audio — for the window program, the
// driver and the scenario tests alike. Nothing runs until the first Frame():
// before it, preferences, the cloud and faults can be prepared.

#include "app/GameOptions.h"
#include "engine/Clock.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Tamarind::Engine {
class AudioDevice;
class EventSystem;
class Renderer;
class Scene;
enum class LogLevel;
} // namespace Tamarind::Engine

namespace Tamarind::Platform {
class Preferences;
struct Services;
} // namespace Tamarind::Platform
namespace Tamarind::Cloud {
class CloudClient;
class CloudOperator;
class IdentityProvider;
} // namespace Tamarind::Cloud
namespace Tamarind::UI {
class UINavigation;
}

namespace Tamarind::App {

class GameApp {
public:
    // Throws std::runtime_error with a clear message when the data folder,
    // the preference store or the resources cannot be used.
    explicit GameApp(GameOptions options);
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    // Runs one frame of dt seconds. On a virtual clock the clock moves by
    // dt first and the workers finish what is due before the frame.
    void Frame(float dt);
    bool Started() const { return started; }
    // Draws when something changed; true when it drew.
    bool DrawIfDirty();
    bool SaveShot(const std::filesystem::path& file);
    // The window was resized (window program) or the driver changed size.
    void Resized();
    // Going to the background (minimised) and back.
    void SetPaused(bool paused);
    // The system's warning that memory is short (the window's SDL event, the
    // driver's "lowmemory"): what is loaded and not in use is let go.
    void RaiseLowMemory();
    // The display's refresh rate as the window reads it (0: not known, taken
    // as 60); the frame-rate rule is applied again with it once the game runs.
    void SetDisplayRefreshRate(int hertz);

    const GameOptions& Options() const { return options; }
    Engine::Clock& Clock() { return *clock; }
    Engine::VirtualClock* Virtual() { return virtualClock; }
    Engine::Scene& Scene() { return *scene; }
    Engine::EventSystem& Events() { return *events; }
    Engine::Renderer& Renderer() { return *renderer; }
    Engine::AudioDevice& Audio() { return *audio; }
    Platform::Services& Services() { return *services; }
    UI::UINavigation* Navigation() const;
    // The operator's access to the embedded cloud; null for a hosted or no cloud.
    Cloud::CloudOperator* CloudOperator() const { return cloudOperator.get(); }
    const std::shared_ptr<Cloud::IdentityProvider>& Identity() const { return identity; }
    // The warnings and errors written while the game was made (a damaged store
    // moved aside, ...), for the driver's first "log".
    struct LogLine {
        Engine::LogLevel Level;
        std::string Text;
    };
    const std::vector<LogLine>& OpeningLog() const { return openingLog; }

private:
    void Start();
    void ConnectHooks();

    GameOptions options;
    std::unique_ptr<Engine::Clock> clock;
    Engine::VirtualClock* virtualClock = nullptr;
    std::unique_ptr<Platform::Services> services;
    std::unique_ptr<Platform::Preferences> gameStore; // the store the game writes through
    std::shared_ptr<Cloud::CloudOperator> cloudOperator;
    std::shared_ptr<Cloud::IdentityProvider> identity;
    std::shared_ptr<Cloud::CloudClient> cloudClient;
    bool settleCloud = false;
    std::unique_ptr<Engine::Scene> scene;
    Engine::EventSystem* events = nullptr;
    std::unique_ptr<Engine::Renderer> renderer;
    std::unique_ptr<Engine::AudioDevice> audio;
    struct Connections;
    std::unique_ptr<Connections> connections;
    bool started = false;
    std::vector<LogLine> openingLog;
};

} // namespace Tamarind::App
