#include "app/GameApp.h"

#include "core/state/CoreHooks.h"
#include "gameplay/blocks/WordBlocksGameService.h"

#include "app/CarouselConnections.h"
#include "app/GameplayConnections.h"
#include "app/IdentityConnection.h"
#include "app/SceneBuilder.h"
#include "app/ScreenshotService.h"
#include "app/StartupConnections.h"
#include "app/TourConnections.h"
#include "cloud/client/CloudClient.h"
#include "cloud/client/CloudConnection.h"
#include "core/audio/AudioService.h"
#include "core/common/Common.h"
#include "core/economy/FreeGoldConfig.h"
#include "core/economy/Wallet.h"
#include "core/localisation/TextLocalisation.h"
#include "core/navigation/BackKey.h"
#include "core/navigation/PopupMotion.h"
#include "core/navigation/UINavigation.h"
#include "core/setup/GameLoader.h"
#include "core/state/AppState.h"
#include "core/state/Bootstrap.h"
#include "core/state/RunState.h"
#include "core/storage/LSh.h"
#include "core/storage/LocalStorageManager.h"
#include "core/workers/Worker.h"
#include "engine/Assets.h"
#include "engine/FramePacing.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/Scene.h"
#include "engine/audio/AudioDevice.h"
#include "engine/render/Fonts.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/input/EventSystem.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "meta/menu/MenuActionUtility.h"
#include "meta/wheel/LuckyWheelPopupView.h"
#include "online/ads/SimulatedRewardedVideo.h"
#include "platform/DataDir.h"
#include "platform/GuardedPreferences.h"
#include "platform/LowMemoryWarning.h"
#include "platform/Services.h"

#include <random>
#include <stdexcept>

namespace Tamarind::App {

using namespace Engine;

namespace {
// Real time a frame may wait for workers blocked on something outside.
constexpr std::chrono::milliseconds SettleTimeout{250};
constexpr int MaxShotDraws = 16;
// Real time a frame may wait for the embedded cloud's answers: a write is
// answered after its fsync, which a busy disk can hold for longer than a
// worker's wait, and a virtual frame must not pass while it is on its way.
constexpr std::chrono::milliseconds CloudSettleTimeout{3000};
// A display that does not say its rate is taken for the common one.
constexpr int UnknownRefreshRate = 60;
} // namespace

struct GameApp::Connections {
    std::vector<ScopedConnection> scoped;
    BuiltScene built;
};

GameApp::GameApp(GameOptions o) : options(std::move(o)), connections(std::make_unique<Connections>())
{
    if (options.dataDir.empty()) throw std::runtime_error("no data folder given (--data-dir)");
    RunState::Reset(); // nothing of an earlier game in this process
    struct OpeningListener {
        int id;
        ~OpeningListener() { Log::RemoveListener(id); }
    } opening{Log::AddListener([this](LogLevel level, std::string_view text) {
        if (level != LogLevel::Info) openingLog.push_back({level, std::string(text)});
    })};
    MainThread::Bind();
    WallTime start = options.now.value_or(std::chrono::system_clock::now());
    if (options.headless || options.now) {
        auto v = std::make_unique<VirtualClock>(start);
        virtualClock = v.get();
        clock = std::move(v);
    } else {
        clock = std::make_unique<SystemClock>();
    }

    std::error_code ec;
    if (!std::filesystem::is_directory(options.resources, ec))
        throw std::runtime_error("the game's resources are missing at " + options.resources.string() +
                                 " (build them with ./play)");
    Assets::SetRoot(options.resources);

    services = Platform::Services::CreateDesktop(options.dataDir, *clock);
    services->Preferences = Platform::OpenOrRenewPreferences(options.dataDir.string(), clock->WallNow());
    // The cloud: embedded in the data folder, a hosted service, or offline.
    // A new embedded store starts from the seed the content build wrote, when there is one.
    auto seed = Assets::Root() / "CloudSeed";
    auto installed = Cloud::InstallCloud(*services, options.cloud,
                                         std::filesystem::is_directory(seed, ec) ? seed : std::filesystem::path{});
    cloudOperator = installed.Operator;
    cloudClient = installed.Client;
    // Only the embedded cloud can be waited for between virtual frames; a
    // hosted one is played in real time.
    settleCloud = options.cloud.empty();
    identity = installed.Identity;
    ConnectIdentity(identity);
    Platform::Services::Install(services.get());
    // The game writes through the guard; the driver reads the store itself.
    gameStore = std::make_unique<Platform::GuardedPreferences>(*services->Preferences, services->Faults.get());
    LocalStorageManager::SetStore(gameStore.get());
    LocalStorageManager::SetClock(clock.get());
    Common::Random().Seed(options.seed.value_or(std::random_device{}()));

    TextLocalisation::Reset(); // a table or listener of an earlier game in this process
    scene = std::make_unique<Engine::Scene>(*clock);
    events = &EventSystem::Install(*scene);
    LayoutSystem::Install(*scene); // layout groups place what changed before each draw
    renderer = options.headless ? Renderer::CreateHeadless(options.width, options.height)
                                : Renderer::CreateWindowed("Tamarind", options.width, options.height);
    renderer->LimitNewSizesPerFrame(Engine::TextureCache::GameNewSizesPerFrame);
    audio = options.headless ? std::make_unique<NullAudioDevice>() : CreateAudioDevice();
    Resized();
}

GameApp::~GameApp()
{
    ConnectIdentity(nullptr);
    if (auto* worker = Worker::Find()) worker->Pool().RequestStop();
    scene.reset();
    TextLocalisation::Reset();
    // This game's data folder, hooks and locks must not serve the next game
    // in the process before its start-up sets its own.
    RunState::Reset();
    Platform::Services::Install(nullptr);
    LocalStorageManager::SetStore(nullptr);
}

UI::UINavigation* GameApp::Navigation() const { return connections->built.navigation.Get(); }

void GameApp::Resized()
{
    renderer->SyncSize();
    scene->SetMetrics(renderer->Metrics());
    events->SetScreenMetrics(renderer->Metrics());
    // Text is laid out at the pixel size it is drawn at, also before the first draw.
    Fonts::SetPixelsPerUnit(renderer->Metrics().scale);
    scene->MarkDirty();
}

void GameApp::SetPaused(bool paused) { scene->SetPaused(paused); }

void GameApp::RaiseLowMemory() { services->LowMemory->Raised.Emit(); }

void GameApp::SetDisplayRefreshRate(int hertz)
{
    FramePacing::DisplayRefreshRate = hertz > 0 ? hertz : UnknownRefreshRate;
    if (auto* loader = started ? connections->built.loader.Get() : nullptr) loader->UpdateFrameRate();
}

void GameApp::Start()
{
    started = true;
    connections->built = BuildScene(*scene, audio.get());
    if (auto* shots = ScreenshotService::Find()) {
        shots->capture = [this](const std::filesystem::path& file) { return SaveShot(file); };
        shots->screenPixels = [this] {
            auto pixels = renderer->Metrics().pixels;
            return std::pair{static_cast<int>(pixels.x), static_cast<int>(pixels.y)};
        };
        shots->dataFolder = services->Data->Root();
    }
    ConnectHooks();
}

void GameApp::ConnectHooks()
{
    auto& c = *connections;
    auto playSound = [](std::string_view id) {
        auto sound = ParseAudio(id);
        if (!sound) {
            Log::Error("No sound is called \"{}\"", id);
            return;
        }
        if (auto* audio = Tamarind::Services::AudioService::Find()) audio->PlaySound(*sound);
    };
    // Every sound goes through the audio service, so sound off silences all.
    c.scoped.push_back(UI::PopupMotion::SoundRequested().ConnectScoped(playSound));
    c.scoped.push_back(Wallet::SoundRequested().ConnectScoped(playSound));
    CoreHooks::Current().ClearWheelLaunchControl = [] { UI::LuckyWheelPopupView::Button = {}; };
    FreeGoldConfig::MarkRunStart();
    // The campaign's last word opens the level-end sequence.
    c.scoped.push_back(Blocks::WordBlocksGameService::LevelCompleteViewRequested.ConnectScoped([this] {
        if (auto* nav = Navigation()) nav->OpenPopupByName("LevelCompleteView", nullptr, false);
    }));
    ConnectGameplay(c.scoped);
    ConnectTour(c.scoped);
    c.scoped.push_back(events->OnBack.ConnectScoped([this] {
        if (Tamarind::Services::SimulatedRewardedVideo::PressBack()) return; // the video is on top of all
        if (auto* nav = Navigation()) UI::BackKey::Press(*nav);
    }));
    if (auto* loader = c.built.loader.Get()) {
        ConnectStartup(*loader, *services, c.scoped);
        auto& hooks = loader->hooks;
        hooks.play = [] {
            if (auto* menu = UI::MenuActionUtility::Find()) menu->Play();
        };
        // The stored language is the player's choice; the app-state language
        // the loader passes follows it once the start-up tasks have run.
        hooks.loadTexts = [](Language) {
            auto language = LSh::Language();
            try {
                TextLocalisation::SetLanguage(language);
            } catch (const std::exception& e) {
                Log::Error("[GameApp] the texts of {} could not be loaded: {}", LanguageName(language), e.what());
            }
        };
        hooks.lowMemory = [this] {
            auto& textures = renderer->Textures();
            int before = textures.Count();
            auto freed = textures.DropUnused();
            Log::Info("[GameApp] memory is short: {} unused textures let go ({} KiB)", before - textures.Count(),
                      freed / 1024);
        };
        ConnectCarousel(*loader, [this] { renderer->Textures().DropUnused(); }, c.scoped);
        // The menu's one wheel opener, with the menu's own wheel button.
        hooks.luckyWheelPopup = [](Node*) {
            if (auto* menu = UI::MenuActionUtility::Find()) menu->LuckyWheelPopup();
        };
    }
}

void GameApp::Frame(float dt)
{
    if (!started) Start();
    if (virtualClock) {
        virtualClock->Advance(std::chrono::duration_cast<Duration>(std::chrono::duration<float>(dt)));
        if (auto* worker = Worker::Find()) worker->Pool().WaitUntilSettled(SettleTimeout);
        if (settleCloud && cloudClient) cloudClient->WaitUntilAnswered(CloudSettleTimeout);
    }
    scene->Step(dt);
}

bool GameApp::DrawIfDirty() { return renderer->DrawIfDirty(*scene); }

bool GameApp::SaveShot(const std::filesystem::path& file)
{
    // A shot shows every picture at its own size, none standing in.
    for (int i = 0; i < MaxShotDraws; ++i) {
        renderer->Draw(*scene);
        if (!renderer->WantsRedraw()) break;
    }
    return renderer->SaveScreenshot(file.string());
}

} // namespace Tamarind::App
