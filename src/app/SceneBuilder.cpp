#include "app/SceneBuilder.h"

#include "content/blocks/AllWordsStorage.h"
#include "content/levelsets/LevelServer.h"
#include "content/pictures/BackgroundImageService.h"
#include "content/pictures/BackgroundImages.h"
#include "core/abtest/ABTestService.h"
#include "core/audio/AudioService.h"
#include "core/background/BackgroundView.h"
#include "core/background/CanvasService.h"
#include "core/economy/BonusCacheService.h"
#include "core/economy/Wallet.h"
#include "core/navigation/GameScreen.h"
#include "core/navigation/UINavigation.h"
#include "core/setup/GameLoader.h"
#include "core/state/Bootstrap.h"
#include "core/toast/ToastMessageGlobal.h"
#include "core/toast/ToastMessageService.h"
#include "core/ui/Theme.h"
#include "core/ui/Ui.h"
#include "core/ui/behaviours/CloseButton.h"
#include "core/ui/behaviours/LanguageChangeService.h"
#include "core/workers/Worker.h"
#include "engine/Assets.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/audio/AudioDevice.h"
#include "engine/ui/Blur.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleEmitter.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "gameplay/blocks/BlocksBoardView.h"
#include "gameplay/blocks/WordBlocksGameService.h"
#include "gameplay/blocks/WordBlocksGameView.h"
#include "gameplay/blocks/buttons/LetterGlideHint1.h"
#include "gameplay/blocks/buttons/LetterGlideHint2.h"
#include "gameplay/blocks/buttons/LetterGlideShuffleButton.h"
#include "gameplay/blocks/buttons/WordBlocksButtonsManager.h"
#include "gameplay/blocks/grid/GameGridView.h"
#include "gameplay/blocks/grid/GridLetterTile.h"
#include "gameplay/crossword/GameplayView.h"
#include "meta/complete/LevelCompleteView.h"
#include "meta/menu/HeaderView.h"
#include "meta/menu/MainView.h"
#include "meta/rewards/AskRatingView.h"
#include "meta/rewards/BonusWordsPopupView.h"
#include "meta/rewards/DailyGiftPopupView.h"
#include "meta/rewards/FeedbackView.h"
#include "meta/rewards/GemRewardPopupView.h"
#include "meta/rewards/RewardPopups.h"
#include "meta/settings/LanguagePopupView.h"
#include "meta/tutorials/GameplayTutorialView2.h"
#include "meta/tutorials/GameplayViewsManager.h"
#include "meta/tutorials/Hint2TutorialView2.h"
#include "meta/tutorials/HintTutorialView2.h"
#include "meta/tutorials/ShuffleTutorialView2.h"
#include "meta/tutorials/WelcomeGiftView.h"
#include "multiplayer/scores/ScoreServices.h"
#include "online/accounts/AccountChooserView.h"
#include "online/accounts/AuthenticationService.h"
#include "online/accounts/handlers/AnonymousAuthHandler.h"
#include "online/accounts/handlers/AppleAuthHandler.h"
#include "online/accounts/handlers/FacebookAuthHandler.h"
#include "online/accounts/handlers/GoogleAuthHandler.h"
#include "online/ads/AdsService.h"
#include "online/ads/RewardedAdExecutor.h"
#include "online/ads/RewardedVideoView.h"
#include "online/ads/SimulatedRewardedVideo.h"
#include "online/analytics/AppleTrackService.h"
#include "online/analytics/GameplayStats.h"
#include "online/consent/ConsentFormView.h"
#include "online/consent/ConsentService.h"

namespace Tamarind::App {

using namespace Engine;

namespace {
constexpr float ProgressBarWidth = 720;
constexpr float ProgressBarHeight = 40;
constexpr float ProgressBarBottom = 260;
constexpr float ScreenFadeSeconds = 0.3f;
constexpr Vec2 ToastSize{900, 150};
constexpr float BackdropLightsPerSecond = 1.2f;
constexpr int MenuPicture = 100000; // a calm journey, no country in it

BackgroundAnimation& Layer(Node& parent, const std::string& name)
{
    auto& node = parent.AddChild(name);
    node.Rect().Stretch();
    auto& picture = node.AddChild("image1");
    picture.Rect().Place({0.5f, 0.5f}, {CanvasService::ImageWidth, CanvasService::ImageHeight});
    auto& image = picture.AddComponent<RawImage>();
    image.SetRaycastTarget(false);
    auto& layer = node.AddComponent<BackgroundAnimation>();
    layer.image1 = image.Weak<RawImage>();
    return layer;
}

void BuildBackground(Node& canvas)
{
    auto& node = canvas.AddChild("Background");
    auto& view = node.AddComponent<BackgroundView>();
    node.Rect().Stretch();
    auto& first = Layer(node, "firstLayer");
    auto& second = Layer(node, "secondLayer");
    second.SetTexture(BackgroundImages::GetBackground(MenuPicture));
    auto& third = Layer(node, "thirdLayer");
    third.GetNode().SetActive(false);
    auto& backdrop = node.AddChild("mainPageAnimation");
    backdrop.Rect().Stretch();
    auto& backdropGroup = backdrop.AddComponent<CanvasGroup>();
    backdropGroup.SetBlocksRaycasts(false);
    // Soft lights drifting up over the menu picture.
    auto& lights = backdrop.AddChild("lights");
    lights.Rect().Place({0.5f, 0}, {10, 10}, {0, -80});
    auto& emitter = lights.AddComponent<ParticleEmitter>();
    ParticleSettings drift;
    drift.sprite = Theme::CircleSprite;
    drift.rate = BackdropLightsPerSecond;
    drift.lifetime = 16;
    drift.lifetimeSpread = 4;
    drift.speed = 150;
    drift.speedSpread = 60;
    drift.direction = 90;
    drift.spread = 80;
    drift.gravity = {0, 0};
    drift.startSize = 40;
    drift.endSize = 110;
    drift.startColor = Theme::White.WithAlpha(0.22f);
    drift.endColor = Theme::White.WithAlpha(0);
    drift.maxParticles = 40;
    emitter.SetSettings(drift);
    emitter.SetEmitting(true);
    emitter.SetRaycastTarget(false);
    view.firstLayer = first.Weak<BackgroundAnimation>();
    view.secondLayer = second.Weak<BackgroundAnimation>();
    view.thirdLayer = third.Weak<BackgroundAnimation>();
    view.mainPageAnimationCanvas = backdropGroup.Weak<CanvasGroup>();
    view.mainPageAnimationMaterial1 = emitter.Weak<Graphic>();
}

void BuildBlurLayer(Node& canvas, BackgroundView& view)
{
    auto& layer = canvas.AddChild("BlurLayer");
    layer.Rect().Stretch();
    auto& blur = layer.AddChild("blur");
    blur.Rect().Stretch();
    auto& blurImage = blur.AddComponent<Blur>();
    blurImage.SetRaycastTarget(false);
    blurImage.SetColor(Color::Clear()); // the shade below is its own layer
    auto& shade = layer.AddChild("shade");
    shade.Rect().Stretch();
    auto& shadeImage = shade.AddComponent<RawImage>();
    shadeImage.SetColor(Theme::Shade.WithAlpha(0));
    // The shade stops taps reaching the screen under a popup.
    auto& overlay = layer.AddChild("animationOverlay");
    overlay.Rect().Stretch();
    auto& overlayGroup = overlay.AddComponent<CanvasGroup>();
    overlayGroup.SetBlocksRaycasts(false);
    view.blurSource = blurImage.Weak<Blur>();
    view.shade = shadeImage.Weak<RawImage>();
    view.animationCanvasGroup = overlayGroup.Weak<CanvasGroup>();
}

template <class View>
View& Screen(Node& root, const std::string& name)
{
    auto& node = root.AddChild(name);
    node.Rect().Stretch();
    node.AddComponent<CanvasGroup>();
    auto& screen = node.AddComponent<UI::GameScreen>();
    for (auto* t : {&screen.showTransition, &screen.hideTransition}) {
        t->animate = true;
        t->animationType = UI::TransitionInfo::AnimationType::Fade;
        t->animationDuration = ScreenFadeSeconds;
    }
    return node.AddComponent<View>();
}

template <class View>
View& Popup(Node& root, const std::string& name)
{
    auto& node = root.AddChild(name);
    node.SetActive(false);
    node.Rect().Stretch();
    auto& view = node.AddComponent<View>();
    view.Build();
    return view;
}

// The audio service with one clip per sound id that the build made, and
// the device's three sources.
void AddAudio(Node& services, AudioDevice* device)
{
    auto& audio = services.AddComponent<Services::AudioService>();
    for (int i = 1; i < AudioCount; ++i) {
        std::string name(AudioName(static_cast<Audio>(i)));
        if (Assets::Exists(AudioDevice::ResourcePath(name))) audio.Sounds.push_back({name});
    }
    if (!device) return;
    audio.soundSource = AudioSource::Effects(*device, 0);
    audio.soundSource2 = AudioSource::Effects(*device, 1);
    audio.musicSource = AudioSource::Music(*device);
}

// The rewarded videos: the service, its executor and the simulated video
// service, whose overlay lies above everything else.
void AddAds(Node& services, Node& game)
{
    auto& overlay = game.AddChild("RewardedVideo");
    auto& videoView = overlay.AddComponent<Services::RewardedVideoView>();
    videoView.Build();
    auto& provider = services.AddComponent<Services::SimulatedRewardedVideo>();
    provider.view = videoView.Weak<Services::RewardedVideoView>();
    auto& executor = services.AddComponent<Services::RewardedAdExecutor>();
    executor.provider = &provider;
    auto& ads = services.AddComponent<Services::AdsService>();
    ads.rewardedExecuter = executor.Weak<Services::RewardedAdExecutor>();
    ads.provider = &provider;
}

// The sign-in service and one handler per login type it knows.
void AddSignIn(Node& services)
{
    namespace Views = UserManagement::ConnectViews;
    services.AddComponent<Services::AuthenticationService>();
    services.AddComponent<Views::AnonymousAuthHandler>();
    services.AddComponent<Views::FacebookAuthHandler>();
    services.AddComponent<Views::GoogleAuthHandler>();
    services.AddComponent<Views::AppleAuthHandler>();
}

// The tutorials show the real board: the first-word hand follows the grid's
// tiles, and each button card flies its icon to its button.
void ConnectTutorials(Blocks::WordBlocksGameView& screen, Gameplay::GameplayTutorialView2& firstWord,
                      Gameplay::ShuffleTutorialView2& shuffle, Gameplay::HintTutorialView2& hint,
                      Gameplay::Hint2TutorialView2& hint2)
{
    auto* board = screen.board.Get();
    if (!board) return;
    firstWord.wordTiles = [grid = board->gridHandler](const Blocks::SelectableWord& word) {
        std::vector<Node*> tiles;
        if (auto* view = grid.Get())
            for (auto* tile : view->GetTilesForSelectableWord(word)) tiles.push_back(&tile->GetNode());
        return tiles;
    };
    auto* buttons = board->buttonsManager.Get();
    if (!buttons) return;
    auto connect = [](auto& card, auto* button) {
        if (!button) return;
        card.button = button;
        card.buttonNode = button->GetNode().Weak();
    };
    connect(shuffle, buttons->shuffleButton.Get());
    connect(hint, buttons->hint1Button.Get());
    connect(hint2, buttons->hint2Button.Get());
}

ToastMessageGlobal& MakeToast(Node& parent)
{
    auto& node = parent.AddChild("toast");
    node.Rect().Place({0.5f, 0.5f}, ToastSize);
    auto& background = node.AddComponent<Image>();
    background.SetSprite(Ui::SlicedSprite(Theme::PillSprite));
    background.SetType(ImageType::Sliced);
    background.SetColor(Theme::ToastBackground);
    background.SetRaycastTarget(false);
    auto& textNode = node.AddChild("text");
    textNode.Rect().Stretch(28);
    auto& label = textNode.AddComponent<Label>();
    label.SetFontSize(Theme::BodySize);
    label.SetColor(Theme::White);
    label.SetAutoSize(true, Theme::SmallSize * 0.7f, Theme::BodySize);
    label.SetRaycastTarget(false);
    auto& toast = node.AddComponent<ToastMessageGlobal>();
    toast.image = background.Weak<Graphic>();
    toast.text = label.Weak<Label>();
    return toast;
}
} // namespace

BuiltScene BuildScene(Scene& scene, AudioDevice* audio)
{
    BuiltScene built;
    // Everything is built inactive and switched on at the end, so each
    // component's creation callback sees its settings in place.
    auto& game = scene.Root().AddChild("Game");
    game.SetActive(false);
    game.Rect().Stretch();

    auto& services = game.AddChild("Services");
    services.AddComponent<Bootstrap>();
    auto& nav = services.AddComponent<UI::UINavigation>();
    auto& canvasService = services.AddComponent<CanvasService>();
    auto& toasts = services.AddComponent<ToastMessageService>();
    services.AddComponent<Worker>();
    services.AddComponent<Services::LevelServer>();
    services.AddComponent<Services::BackgroundImageService>();
    services.AddComponent<ABTestService>();
    AddAudio(services, audio);
    services.AddComponent<Wallet>();
    services.AddComponent<BonusCacheService>();
    services.AddComponent<UI::LanguageChangeService>();
    services.AddComponent<AllWordsStorage>();
    services.AddComponent<Blocks::WordBlocksGameService>();
    services.AddComponent<Services::AppleTrackService>();
    AddScoreServices(services);
    services.AddComponent<Gameplay::GameplayViewsManager>();

    auto& canvas = game.AddChild("DefaultCanvas");
    canvas.Rect().Stretch();
    BuildBackground(canvas);

    auto& screens = canvas.AddChild("Screens");
    screens.Rect().Stretch();
    auto& mainScreen = Screen<UI::MainView>(screens, "MainView");
    auto& blocksScreen = Screen<Blocks::WordBlocksGameView>(screens, "WordBlocksGameView");
    blocksScreen.Build();
    Screen<Gameplay::GameplayView>(screens, "GameplayView");
    Screen<UI::RequireInternetConnectionView>(screens, "RequireInternetConnectionView");

    // The menu lies over every screen, under the header.
    mainScreen.Build(canvas);
    UI::HeaderView::Create(canvas);
    BuildBlurLayer(canvas, *canvas.Find("Background")->GetComponent<BackgroundView>());

    auto& popups = canvas.AddChild("Popups");
    popups.Rect().Stretch();
    Popup<UI::LanguagePopupView>(popups, "LanguagePopupView");
    Popup<UI::DailyGiftPopupView>(popups, "DailyGiftPopupView");
    Popup<UI::LuckyWheelPopupView>(popups, "LuckyWheelPopupView");
    Popup<UI::HundoRewardedPopupView>(popups, "HundoRewardedPopupView");
    Popup<UI::ProgressPopupView>(popups, "ProgressPopupView");
    Popup<UI::RegisterPopupView>(popups, "RegisterPopupView");
    Popup<UI::SettingsPopupView>(popups, "SettingsPopupView");
    Popup<UI::AdminPopupView>(popups, "AdminPopupView");
    Popup<UI::ConsentFormView>(popups, "ConsentFormView");
    services.AddComponent<Services::ConsentService>();
    Popup<UI::AccountChooserView>(popups, "AccountChooserView");
    AddSignIn(services);
    Popup<UI::BonusWordsPopupView>(popups, "BonusWordsPopupView");
    Popup<UI::AskRatingView>(popups, "AskRatingView");
    Popup<UI::FeedbackView>(popups, "FeedbackView");
    ConnectTutorials(blocksScreen, Popup<Gameplay::GameplayTutorialView2>(popups, "GameplayTutorialView2"),
                     Popup<Gameplay::ShuffleTutorialView2>(popups, "ShuffleTutorialView2"),
                     Popup<Gameplay::HintTutorialView2>(popups, "HintTutorialView2"),
                     Popup<Gameplay::Hint2TutorialView2>(popups, "Hint2TutorialView2"));
    Popup<Gameplay::WelcomeGiftView>(popups, "WelcomeGiftView");
    Popup<UI::LevelCompleteView>(popups, "LevelCompleteView");
    // Last, so the gems fly above whichever popup paid them.
    Popup<UI::GemRewardPopupView>(popups, "GemRewardPopupView");

    auto& closeHolder = canvas.AddChild("GeneralClose");
    closeHolder.Rect().Stretch(24);
    auto& close = Ui::CloseButton(closeHolder, "generalCloseButton");
    close.GetNode().SetActive(false);
    close.GetNode().AddComponent<UI::CloseButton>().button = close.Weak<Button>();
    nav.SetGeneralCloseButtonNode(&close.GetNode());

    auto& loading = canvas.AddChild("Loading");
    loading.Rect().Stretch();
    auto& bar = loading.AddChild("progress");
    bar.Rect().Place({0.5f, 0}, {ProgressBarWidth, ProgressBarHeight}, {0, ProgressBarBottom});
    auto& barGroup = bar.AddComponent<CanvasGroup>();
    barGroup.SetAlpha(0);
    barGroup.SetBlocksRaycasts(false);
    auto& slider = Ui::ProgressBar(bar, Theme::NavyPill);

    auto& uiCanvas = game.AddChild("UICanvas");
    uiCanvas.Rect().Stretch();

    canvasService.DefaultCanvas = canvas.Weak();
    canvasService.UICanvas = uiCanvas.Weak();
    toasts.uiCanvas = uiCanvas.Weak();
    toasts.toastTemplate = [](Node& parent) -> ToastMessageGlobal& { return MakeToast(parent); };

    AddAds(services, game);

    auto& loaderNode = game.AddChild("GameLoader");
    auto& loader = loaderNode.AddComponent<Setup::GameLoader>();
    loader.progress = slider.Weak<Slider>();
    loader.progressAlpha = barGroup.Weak<CanvasGroup>();
    loader.screensContainer = {screens.Weak(), popups.Weak()};

    game.SetActive(true);

    built.defaultCanvas = canvas.Weak();
    built.uiCanvas = uiCanvas.Weak();
    built.navigation = nav.Weak<UI::UINavigation>();
    built.loader = loader.Weak<Setup::GameLoader>();
    return built;
}

} // namespace Tamarind::App
