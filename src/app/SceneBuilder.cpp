/*
 * Puts the whole node tree of the game together and wires its parts to each other. BuildScene adds
 * the services first, then the default canvas from back to front, the UI canvas, the video overlay
 * and the loader, while the helpers above it make screens and popups or connect one group of
 * services. The order of the calls matters twice: nodes added later lie above earlier ones, and
 * wiring reads parts that a view's Build must have made before. The tree stays inactive until the
 * last step, and the caller gets weak references only.
 */
#include "app/SceneBuilder.h"

#include "app/ScreenshotService.h"

#include "content/blocks/AllWordsStorage.h"
#include "content/levelsets/LevelServer.h"
#include "content/pictures/BackgroundImageService.h"
#include "content/pictures/BackgroundImages.h"
#include "core/abtest/ABTestService.h"
#include "core/audio/AudioService.h"
#include "core/background/BackgroundView.h"
#include "core/background/BlurLayer.h"
#include "core/background/CanvasService.h"
#include "core/economy/BonusCacheService.h"
#include "core/economy/Wallet.h"
#include "core/navigation/GameScreen.h"
#include "core/navigation/UINavigation.h"
#include "core/setup/GameLoader.h"
#include "core/setup/LoadingBar.h"
#include "core/state/Bootstrap.h"
#include "core/toast/ToastMessageGlobal.h"
#include "core/toast/ToastMessageService.h"
#include "core/ui/Ui.h"
#include "core/ui/behaviours/CloseButton.h"
#include "core/ui/behaviours/LanguageChangeService.h"
#include "core/workers/Worker.h"
#include "engine/Assets.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/audio/AudioDevice.h"
#include "engine/ui/Graphic.h"
#include "gameplay/blocks/BlocksBoardView.h"
#include "gameplay/blocks/WordBlocksGameService.h"
#include "gameplay/blocks/WordBlocksGameView.h"
#include "gameplay/blocks/buttons/LetterGlideHint1.h"
#include "gameplay/blocks/buttons/LetterGlideHint2.h"
#include "gameplay/blocks/buttons/LetterGlideShuffleButton.h"
#include "gameplay/blocks/buttons/WordBlocksButtonsManager.h"
#include "gameplay/blocks/grid/GameGridView.h"
#include "gameplay/blocks/grid/GridLetterTile.h"
#include "gameplay/crossword/CrosswordView.h"
#include "gameplay/crossword/GameplayView.h"
#include "gameplay/crossword/SinglePlayerBroker.h"
#include "gameplay/crossword/SolutionManager.h"
#include "gameplay/crossword/mini/MiniLevelService.h"
#include "gameplay/crossword/reports/ReportInvalidWordPopupView.h"
#include "gameplay/crossword/reports/ReportMissingWordPopupView.h"
#include "meta/admin/AdminPopupView.h"
#include "meta/carousel/InGameNotificationService.h"
#include "meta/carousel/NotificationCarousel.h"
#include "meta/complete/LevelCompleteView.h"
#include "meta/menu/HeaderView.h"
#include "meta/menu/MainView.h"
#include "meta/menu/MenuView.h"
#include "meta/menu/RequireInternetConnectionView.h"
#include "meta/quiz/WordQuizPopupView.h"
#include "meta/quiz/WordQuizService.h"
#include "meta/rewards/AskRatingView.h"
#include "meta/rewards/BonusWordsPopupView.h"
#include "meta/rewards/DailyGiftPopupView.h"
#include "meta/rewards/FeedbackView.h"
#include "meta/rewards/GemRewardPopupView.h"
#include "meta/rewards/RewardPopups.h"
#include "meta/settings/LanguagePopupView.h"
#include "meta/settings/SettingsPopupView.h"
#include "meta/settings/TermsAndConditionView.h"
#include "meta/tour/LocationPopupView.h"
#include "meta/tour/SplashView.h"
#include "meta/tour/WorldMap.h"
#include "meta/tour/album/ProgressPopupView.h"
#include "meta/tutorials/GameplayTutorialView2.h"
#include "meta/tutorials/GameplayViewsManager.h"
#include "meta/tutorials/Hint2TutorialView2.h"
#include "meta/tutorials/HintTutorialView2.h"
#include "meta/tutorials/ShuffleTutorialView2.h"
#include "meta/tutorials/WelcomeGiftView.h"
#include "meta/wheel/HundoRewardedPopupView.h"
#include "meta/wheel/LuckyWheelPopupView.h"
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
constexpr float ScreenFadeSeconds = 0.3f;
constexpr int MenuPicture = 100000; // a calm journey, no country in it

// Adds a stretched child with a CanvasGroup, a GameScreen that fades in and out, and the view.
// Unlike Popup it leaves the node active and does not call Build. The caller does that, because
// MainView is built into the menu layer and the other screens into their own nodes.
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

// Adds a popup that is built at once but hidden. The node is switched off before the view is
// added, and its own flag stays off when BuildScene activates the game node above it, so a popup
// does not show up at the start.
template <class View>
View& Popup(Node& root, const std::string& name)
{
    auto& node = root.AddChild(name);
    node.SetActive(false);
    node.Rect().Stretch();
    auto& view = node.AddComponent<View>();
    view.Build(node);
    return view;
}

// The audio service with one clip per sound id that the build made, and
// the device's three sources.
void AddAudio(Node& services, AudioDevice* device)
{
    auto& audio = services.AddComponent<Services::AudioService>();
    // Counting starts at 1, so id 0 gets no clip. Clips without a resource are left out and the
    // rest close up, so a place in Sounds is not a sound id: with clips for ids 1 and 3 but none
    // for 2, the clip of id 3 comes directly after that of id 1. Look clips up by name.
    for (int i = 1; i < AudioCount; ++i) {
        std::string name(AudioName(static_cast<Audio>(i)));
        if (Assets::Exists(AudioDevice::ResourcePath(name))) audio.Sounds.push_back({name});
    }
    // Without a device the service still exists and knows its clips, but its three sources are
    // left unset.
    if (!device) return;
    audio.soundSource = AudioSource::Effects(*device, 0);
    audio.soundSource2 = AudioSource::Effects(*device, 1);
    audio.musicSource = AudioSource::Music(*device);
}

// The rewarded videos: the service, its executor and the simulated video
// service, whose overlay lies above everything else.
void AddAds(Node& services, Node& game)
{
    // The overlay hangs on the game node itself, not on a canvas. It covers both canvases only
    // because BuildScene calls this after adding them.
    auto& overlay = game.AddChild("RewardedVideo");
    auto& videoView = overlay.AddComponent<Services::RewardedVideoView>();
    videoView.Build(overlay);
    auto& provider = services.AddComponent<Services::SimulatedRewardedVideo>();
    provider.view = videoView.Weak<Services::RewardedVideoView>();
    auto& executor = services.AddComponent<Services::RewardedAdExecutor>();
    // The executor and the ads service are both given the provider's address, while the view and
    // the executor are passed on as weak references. All three components sit on the services
    // node, and the provider has to stay there as long as the other two use it.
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
    // The screen must have been built by now, as its board is read here. Without a board the cards
    // keep their hooks and buttons unset.
    auto* board = screen.board.Get();
    if (!board) return;
    // The hook captures the reference to the grid, not the tiles, and asks for them on each call,
    // so it follows a board that is filled anew. Once the grid is gone it returns an empty list.
    firstWord.wordTiles = [grid = board->gridHandler](const Blocks::SelectableWord& word) {
        std::vector<Node*> tiles;
        if (auto* view = grid.Get())
            for (auto* tile : view->GetTilesForSelectableWord(word)) tiles.push_back(&tile->GetNode());
        return tiles;
    };
    firstWord.boardTiles = [grid = board->gridHandler] {
        std::vector<Node*> tiles;
        if (auto* view = grid.Get())
            for (auto* tile : view->ActiveTiles()) tiles.push_back(&tile->GetNode());
        return tiles;
    };
    auto* buttons = board->buttonsManager.Get();
    if (!buttons) return;
    // Generic because the three cards and their buttons have different types. A missing button
    // leaves just its own card unconnected, and the others are still wired.
    auto connect = [](auto& card, auto* button) {
        if (!button) return;
        card.button = button;
        card.buttonNode = button->GetNode().Weak();
    };
    connect(shuffle, buttons->shuffleButton.Get());
    connect(hint, buttons->hint1Button.Get());
    connect(hint2, buttons->hint2Button.Get());
}

// The crossword board's brokers and the services its parts share, wired to
// the parts its screen built.
void AddCrosswordServices(Node& services, Gameplay::GameplayView& screen)
{
    // Runs after the screen's Build, since everything wired here is read from the screen at this
    // moment. The links go both ways: the broker and the solution manager get parts of the screen,
    // and the screen gets weak references to the two.
    auto& singlePlayer = services.AddComponent<Gameplay::SinglePlayerBroker>();
    // A screen without a level name text gives the broker an empty reference instead of a crash
    // here.
    singlePlayer.levelNameView = screen.levelNameText ? screen.levelNameText->GetNode().Weak() : Ref<Node>{};
    singlePlayer.levelNameViewHidden = screen.levelNameHiddenPosition;
    screen.singlePlayerBroker = singlePlayer.Weak<Gameplay::GameBroker>();
    auto& solutions = services.AddComponent<Gameplay::SolutionManager>();
    screen.solutionManager = solutions.Weak<Gameplay::SolutionManager>();
    solutions.selectedWordView = screen.selectedWordView;
    // The button belongs to the crossword grid, so without a grid the solution manager's own
    // reference stays as it was.
    if (auto* grid = screen.crosswordView.Get()) solutions.bonusWordsButton = grid->bonusWordsButton;
}

} // namespace

// A null audio device is allowed and gives a scene without sound sources. A new service or view
// belongs before the final SetActive, and a new layer at the place in the order where it should be
// drawn.
BuiltScene BuildScene(Scene& scene, AudioDevice* audio)
{
    BuiltScene built;
    // Everything is built inactive and switched on at the end, so each
    // component's creation callback sees its settings in place.
    auto& game = Ui::Layer(scene.Root(), "Game");
    game.SetActive(false);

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
    services.AddComponent<Gameplay::MiniLevelService>();
    services.AddComponent<UI::WordQuizService>();
    services.AddComponent<Blocks::WordBlocksGameService>();
    services.AddComponent<Services::AppleTrackService>();
    AddScoreServices(services);
    services.AddComponent<Gameplay::GameplayViewsManager>();

    auto& canvas = Ui::Layer(game, "DefaultCanvas");
    auto& backgroundNode = canvas.AddChild("Background");
    auto& background = backgroundNode.AddComponent<BackgroundView>();
    background.Build(backgroundNode);
    // Set once Build has run on the background, because secondLayer is used here without a check.
    background.secondLayer->SetTexture(BackgroundImages::GetBackground(MenuPicture));

    // The order of the canvas's children from back to front is background, screens, menu, header,
    // blur layer, popups, close button and loading bar. Moving one of the creating calls changes
    // what covers what.
    auto& screens = Ui::Layer(canvas, "Screens");
    // Only added here. Its Build waits until the menu layer exists, which in turn has to come
    // after the screens to lie above them.
    auto& mainScreen = Screen<UI::MainView>(screens, "MainView");
    auto& blocksScreen = Screen<Blocks::WordBlocksGameView>(screens, "WordBlocksGameView");
    blocksScreen.Build(blocksScreen.GetNode());
    auto& crosswordScreen = Screen<Gameplay::GameplayView>(screens, "GameplayView");
    crosswordScreen.Build(crosswordScreen.GetNode());
    AddCrosswordServices(services, crosswordScreen);
    auto& offlineScreen = Screen<UI::RequireInternetConnectionView>(screens, "RequireInternetConnectionView");
    offlineScreen.Build(offlineScreen.GetNode());

    // The menu lies over every screen, under the header.
    auto& menuLayer = Ui::Layer(canvas, "Menu");
    // Built into the menu layer, not into its own node like the other screens. The MenuView looked
    // up next is expected on that layer, so the lookup has to follow this call.
    mainScreen.Build(menuLayer);
    // The notification service is added only if the menu has a place for the carousel. The
    // carousel is created under that node, and the service refers to it weakly.
    if (auto* menu = menuLayer.GetComponent<UI::MenuView>(); menu && menu->carouselVisibility)
        services.AddComponent<UI::InGameNotificationService>().notifications =
            UI::NotificationCarousel::Create(menu->carouselVisibility->GetNode()).Weak<UI::NotificationCarousel>();
    UI::HeaderView::Create(canvas);
    // Created between the header and the popups, so the blur layer lies over the screens, the menu
    // and the header but under every popup. The background is given the layer because the blurring
    // is asked for through it.
    background.SetBlurLayer(BlurLayer::Create(canvas));

    auto& popups = Ui::Layer(canvas, "Popups");
    // The references that Popup returns are dropped here, since these views need no more wiring
    // from the builder. The tutorial cards below are the exception.
    Popup<UI::LanguagePopupView>(popups, "LanguagePopupView");
    Popup<UI::DailyGiftPopupView>(popups, "DailyGiftPopupView");
    Popup<UI::LuckyWheelPopupView>(popups, "LuckyWheelPopupView");
    Popup<UI::HundoRewardedPopupView>(popups, "HundoRewardedPopupView");
    Popup<UI::ProgressPopupView>(popups, "ProgressPopupView");
    Popup<UI::LocationPopupView>(popups, "LocationPopupView");
    Popup<UI::RegisterPopupView>(popups, "RegisterPopupView");
    Popup<UI::SettingsPopupView>(popups, "SettingsPopupView");
    Popup<UI::TermsAndConditionView>(popups, "TermsAndConditionView");
    Popup<Admin::AdminPopupView>(popups, "AdminPopupView");
    Popup<UI::ConsentFormView>(popups, "ConsentFormView");
    services.AddComponent<Services::ConsentService>();
    Popup<UI::AccountChooserView>(popups, "AccountChooserView");
    AddSignIn(services);
    Popup<UI::BonusWordsPopupView>(popups, "BonusWordsPopupView");
    Popup<Gameplay::ReportMissingWordPopupView>(popups, "ReportMissingWordPopupView");
    Popup<Gameplay::ReportInvalidWordPopupView>(popups, "ReportInvalidWordPopupView");
    Popup<UI::AskRatingView>(popups, "AskRatingView");
    Popup<UI::FeedbackView>(popups, "FeedbackView");
    // The four cards are created as arguments, so all of them are built before ConnectTutorials
    // runs. The blocks screen had its Build further up, so its board and buttons can be read.
    ConnectTutorials(blocksScreen, Popup<Gameplay::GameplayTutorialView2>(popups, "GameplayTutorialView2"),
                     Popup<Gameplay::ShuffleTutorialView2>(popups, "ShuffleTutorialView2"),
                     Popup<Gameplay::HintTutorialView2>(popups, "HintTutorialView2"),
                     Popup<Gameplay::Hint2TutorialView2>(popups, "Hint2TutorialView2"));
    Popup<Gameplay::WelcomeGiftView>(popups, "WelcomeGiftView");
    Popup<UI::LevelCompleteView>(popups, "LevelCompleteView");
    Popup<UI::WordQuizPopupView>(popups, "WordQuizPopupView");
    Popup<UI::SplashView>(popups, "SplashView");
    Popup<UI::WorldMap>(popups, "WorldMap");
    // Last, so the gems fly above whichever popup paid them.
    Popup<UI::GemRewardPopupView>(popups, "GemRewardPopupView");

    // Added to the canvas after the popup layer, so that the one shared button lies above
    // whichever popup is open. The navigation gets its node.
    nav.SetGeneralCloseButtonNode(&UI::CloseButton::Create(canvas).GetNode());

    // The last child of the default canvas, so it covers everything else in that canvas while the
    // game loads. Its slider and group are handed to the loader below.
    auto loadingBar = Setup::LoadingBar::Create(canvas);
    // A second layer beside the default canvas and above it. The toasts are sent here, so they
    // appear over popups and over the loading bar.
    auto& uiCanvas = Ui::Layer(game, "UICanvas");

    canvasService.DefaultCanvas = canvas.Weak();
    canvasService.UICanvas = uiCanvas.Weak();
    toasts.uiCanvas = uiCanvas.Weak();
    // The template is the creating function itself, not a node kept for copying.
    toasts.toastTemplate = ToastMessageGlobal::Create;

    AddAds(services, game);
    // The switches have to be set before the game node is activated, because
    // ScreenshotService::OnShown reads them once to decide which runs to start. Both runs wait for
    // some seconds before they use the capture hook, the screen size or the data folder, so these
    // may still be set after BuildScene returns.
    auto& shots = services.AddComponent<ScreenshotService>();
    auto switches = ScreenshotSwitches::OfThisBuild();
    shots.takeScreenShots = switches.takeScreenShots;
    shots.takeScreenShotsMenu = switches.takeScreenShotsMenu;

    auto& loaderNode = game.AddChild("GameLoader");
    auto& loader = loaderNode.AddComponent<Setup::GameLoader>();
    loader.progress = loadingBar.slider;
    loader.progressAlpha = loadingBar.group;
    // The loader is given both layers, so it reaches the popups as well as the screens.
    loader.screensContainer = {screens.Weak(), popups.Weak()};

    // This sets off the creation callbacks, so whatever a component reads in them must be assigned
    // above this line. The popups stay hidden through their own inactive flags.
    game.SetActive(true);

    // The scene's tree owns all of these objects. The result holds weak references, which do not
    // keep the scene's parts alive and must be checked if the scene may have gone.
    built.defaultCanvas = canvas.Weak();
    built.uiCanvas = uiCanvas.Weak();
    built.navigation = nav.Weak<UI::UINavigation>();
    built.loader = loader.Weak<Setup::GameLoader>();
    return built;
}

} // namespace Tamarind::App
