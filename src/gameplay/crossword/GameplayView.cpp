/*
 * Assembles the crossword screen once in Build and then runs each opening as a coroutine.
 * OnViewOpen chooses a broker and locks input; the routine waits for the background, has the
 * broker initialise its level, publishes the puzzle through Bootstrap and hands the broker to the
 * components. Those steps depend on their order, since components copy the puzzle pointer when
 * they are initialised. Parts are held by weak references and looked up at each use, while the
 * managers list holds plain pointers that are refilled on each opening. Closing switches the
 * listed components off and clears what was published.
 */
#include "gameplay/crossword/GameplayView.h"

#include "content/pictures/AppBackground.h"
#include "content/pictures/BackgroundImageService.h"
#include "content/tour/Location.h"
#include "core/audio/AudioService.h"
#include "core/background/BackgroundView.h"
#include "core/errors/ActionLogger.h"
#include "core/localisation/TextLocalisation.h"
#include "core/navigation/UINavigation.h"
#include "core/platform/PlatformCommon.h"
#include "core/state/AppState.h"
#include "core/state/Bootstrap.h"
#include "core/storage/LSh.h"
#include "core/ui/SafeArea.h"
#include "core/ui/Theme.h"
#include "core/ui/Ui.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "gameplay/LevelBackground.h"
#include "gameplay/buttons/BonusWordsButton.h"
#include "gameplay/buttons/LuckyWheelButton.h"
#include "gameplay/crossword/CrosswordDrawer.h"
#include "gameplay/crossword/CrosswordLayout.h"
#include "gameplay/crossword/CrosswordView.h"
#include "gameplay/crossword/GameBroker.h"
#include "gameplay/crossword/GameLockView.h"
#include "gameplay/crossword/GameplayObject.h"
#include "gameplay/crossword/SelectedWordView.h"
#include "gameplay/crossword/SolutionManager.h"
#include "gameplay/crossword/TrackingManager.h"
#include "gameplay/crossword/messages/ToastMessageView.h"
#include "gameplay/crossword/mini/MiniGameBroker.h"
#include "gameplay/crossword/mini/MiniGameHeader.h"
#include "gameplay/crossword/mini/MiniGameTimer.h"
#include "gameplay/crossword/powerups/Hint.h"
#include "gameplay/crossword/powerups/Shuffle.h"
#include "gameplay/crossword/powerups/TargetedHint.h"
#include "gameplay/crossword/powerups/Wand.h"
#include "gameplay/crossword/wheel/DragManager.h"
#include "gameplay/crossword/wheel/LineManager.h"
#include "gameplay/crossword/wheel/WheelManager.h"
#include "gameplay/crossword/wheel/WheelView.h"
#include "online/analytics/Tracking.h"

#include <fmt/format.h>

namespace Tamarind::Gameplay {

using namespace Engine;
using Services::BackgroundImageService;
using Services::Tracking;

namespace {
constexpr Vec2 TitleSize{620, 120};
constexpr float TitleHiddenY = 260; // above the screen's top edge
constexpr float TitleY = -Theme::HeaderHeight / 2;
constexpr Vec2 InformationSize{1000, 90};
constexpr float InformationY = -Theme::HeaderHeight - 20;

void Play(Audio id)
{
    if (auto* audio = Services::AudioService::Find()) audio->PlaySound(id);
}

// Accepts a reference to a node or to a component, whose node is then switched. A reference that
// is unset or whose target is gone is skipped.
template <class T>
void SetActive(const Ref<T>& part, bool active)
{
    if (auto* component = part.Get()) {
        if constexpr (std::is_same_v<T, Node>) component->SetActive(active);
        else component->GetNode().SetActive(active);
    }
}

void Activate(IGameplayComponent* component, bool active)
{
    if (component) component->ObjectSelf().SetActive(active);
}
} // namespace

// Creation order matters twice here: later children lie over earlier ones, and several parts take
// references from parts made before them, so the wheel comes before its managers and the buttons
// before the drawer.
void GameplayView::Build(Node& content)
{
    auto& area = content.AddChild("safeArea");
    area.Rect().Stretch();
    area.AddComponent<UI::SafeArea>();
    // The board stays off until Initialize has a broker for it.
    area.SetActive(false);
    safeArea = area.Weak();

    // Makes a small node anchored to the top edge that draws nothing; MoveTitle reads only its
    // height.
    auto marker = [&](const char* name, float y) -> Node& {
        auto& node = area.AddChild(name);
        node.Rect().Place({0.5f, 1}, {10, 10}, {0, y});
        return node;
    };
    levelNameHiddenPosition = marker("levelNameHiddenPosition", TitleHiddenY).Weak();
    levelNamePosition = marker("levelNamePosition", TitleY).Weak();

    // The grid, the label and the wheel, bottom to top.
    auto& grid = CrosswordView::Create(area);
    crosswordView = grid.Weak<CrosswordView>();
    auto& wheel = WheelView::Create(area);
    wheelView = wheel.Weak<WheelView>();
    wheelManager = WheelManager::Create(area, wheel).Weak<WheelManager>();
    // The line and drag managers attach to places inside the wheel, which are dereferenced
    // unchecked, so WheelView::Create must have filled them.
    lineManager = LineManager::Create(area, *wheel.lineLayer).Weak<LineManager>();
    dragManager = DragManager::Create(area, *wheel.wheelCenterTransform).Weak<DragManager>();
    auto& label = SelectedWordView::Create(area);
    label.hypeMessageParent = area.Weak();
    selectedWordView = label.Weak<SelectedWordView>();
    trackingManager = TrackingManager::Create(area).Weak<TrackingManager>();

    // The buttons around the wheel, each on the side the drawer shows it on:
    // the jar and the hint on the left; the lucky wheel, the targeted hint
    // and the wand on the right. The shuffle lies in the wheel's middle.
    auto& jar = BonusWordsButton::Create(area, CrosswordLayout::SideButtonSize);
    jar.GetNode().Rect().Place({0.5f, 0}, {CrosswordLayout::SideButtonSize, CrosswordLayout::SideButtonSize},
                               {-CrosswordLayout::SideButtonX, CrosswordLayout::UpperButtonY});
    grid.bonusWordsButton = jar.Weak<BonusWordsButton>();
    // Set on the class and not on the jar, so it is shared by every BonusWordsButton and replaced
    // by each Build.
    BonusWordsButton::SelectedWordLabel = label.text;
    auto& luckyWheel = LuckyWheelButton::Create(area, CrosswordLayout::SideButtonSize);
    luckyWheel.GetNode().Rect().Place({0.5f, 0}, {CrosswordLayout::SideButtonSize, CrosswordLayout::SideButtonSize},
                                      {CrosswordLayout::SideButtonX, CrosswordLayout::UpperButtonY});
    auto& hint = Hint::Create(area);
    auto& targetedHint = TargetedHint::Create(area);
    auto& wand = Wand::Create(area);
    auto& shuffle = Shuffle::Create(*wheel.shuffleButtonPlace.Get());

    auto& drawer = CrosswordDrawer::Create(area);
    drawer.wheelCanvasGroup = wheel.wheelCanvasGroup;
    drawer.wheelTransform = wheel.wheelTransform;
    drawer.wheelImage = wheel.wheelImage;
    drawer.bonusButton = jar.GetNode().Weak();
    drawer.luckyWheelButton = luckyWheel.GetNode().Weak();
    drawer.hintButton = hint.GetNode().Weak();
    drawer.targetedHintButton = targetedHint.GetNode().Weak();
    drawer.wandButton = wand.GetNode().Weak();
    drawer.shuffleButton = shuffle.GetNode().Weak();

    // The mini game's ring timer round the wheel, its title card and its broker.
    auto& timer = MiniGameTimer::Create(area);
    miniGameTimer = timer.Weak<MiniGameTimer>();
    auto& header = MiniGameHeader::Create(area);
    miniGameHeader = header.Weak<MiniGameHeader>();
    auto& mini = MiniGameBroker::Create(area);
    // Build fills only this broker reference. singlePlayerBroker has to be set from outside before
    // a single player opening, or OnViewOpen goes back to the main screen.
    miniGameBroker = mini.Weak<GameBroker>();
    drawer.miniGameTimer = timer.GetNode().Weak();
    drawer.miniGameHeader = header.GetNode().Weak();
    drawer.miniGameBroker = mini.GetNode().Weak();
    // The handlers below capture weak references by value, so a signal raised after a part is gone
    // finds null and does nothing.
    drawer.LineScaleChanged.Connect([line = lineManager](float) {
        if (auto* manager = line.Get()) manager->UpdateLargeLayoutScale();
    });
    drawer.MiniGameTimerRestart.Connect([timer = miniGameTimer] {
        if (auto* t = timer.Get()) t->Restart();
    });
    drawer.MiniGameHeaderAppear.Connect([header = miniGameHeader] {
        if (auto* h = header.Get()) h->Appear();
    });
    // Captures the broker by its own type, since the member holds it only as a GameBroker.
    // Configure runs before the letter box views are read for the timer, and without a broker
    // neither step happens.
    drawer.MiniGameStart.Connect([broker = mini.Weak<MiniGameBroker>(), timer = miniGameTimer] {
        auto* b = broker.Get();
        if (!b) return;
        b->Configure();
        if (auto* t = timer.Get()) t->StartDraw(MiniGameBroker::Gems, b->LetterBoxViews());
    });

    toasMessageView = ToastMessageView::Create(area).Weak<ToastMessageView>();

    // The title sits in the header's middle, above the board.
    auto& title = Ui::Text(area, "levelNameText", "", Theme::HeaderSize, TitleSize);
    // Starts at the hidden height, so the title is out of sight until MoveTitle brings it in.
    title.GetNode().Rect().SetAnchors({0.5f, 1}, {0.5f, 1}).SetAnchoredPosition({0, TitleHiddenY});
    title.SetWeight(Theme::TitleWeight);
    title.SetColor(Theme::White);
    title.SetWrap(false);
    title.SetAutoSize(true, Theme::SmallSize, Theme::HeaderSize);
    title.SetOutline(Theme::Navy.WithAlpha(0.35f), 4);
    levelNameText = title.Weak<Label>();

    auto& information = Ui::Text(area, "informationText", "", Theme::SmallSize, InformationSize);
    information.GetNode().Rect().SetAnchors({0.5f, 1}, {0.5f, 1}).SetAnchoredPosition({0, InformationY});
    information.SetColor(Theme::White);
    information.SetOutline(Theme::Navy.WithAlpha(0.35f), 3);
    informationText = information.Weak<Label>();

    // Last, so it lies over the whole board.
    gameLockView = GameLockView::Create(content).Weak<GameLockView>();
}

void GameplayView::OnViewOpen()
{
    ActionLogger::Log("Game");
    // Only the multiplayer mode is refused, and it leaves before input is locked or a broker is
    // touched.
    if (!Plays(Bootstrap::GameMode)) {
        // Nothing leads here in a mode the screen does not play yet.
        Log::Error("[GameplayView] The board does not play the match mode yet; back to the main screen.");
        if (auto* nav = Navigation()) nav->ToScreenByName("MainView");
        return;
    }
    MenuUnlockRequested();
    if (auto* information = informationText.Get()) information->SetText("");
    // Input stays locked while the board is prepared. The single player routine unlocks it at its
    // end; the mini game routine does not.
    Bootstrap::LockGameplay();
    if (auto* solutions = SolutionManager::Find()) solutions->Restart();
    auto* broker = Bootstrap::IsMiniGame() ? miniGameBroker.Get() : singlePlayerBroker.Get();
    if (!broker) {
        Log::Error("[GameplayView] No broker serves this game mode; back to the main screen.");
        if (auto* nav = Navigation()) nav->ToScreenByName("MainView");
        return;
    }
    // Must come before the routines start, because they read gameBroker and give up when it is
    // null.
    Initialize(*broker);
    if (Bootstrap::IsMiniGame()) StartRoutine(ConfigureMiniGame());
    else StartRoutine(ConfigureSinglePlayerGame());
    PlatformCommon::ScreenNeverSleep();
    ProgressFlushRequested();
}

void GameplayView::Initialize(GameBroker& broker)
{
    gameBroker = broker.Weak<GameBroker>();
    Bootstrap::CurrentBroker = &broker;
    // The puzzle and colours are emptied until PublishLevel runs, so nothing reads the last
    // board's while the background is still loading.
    Bootstrap::Puzzle = nullptr;
    Bootstrap::ColorMap = nullptr;
    if (auto* area = safeArea.Get()) area->SetActive(true);
}

// Call it after the broker's own Initialize, which prepares the level read here. A level without a
// location publishes no colours, and the colour pointer refers to the location's own map, so it
// lasts only as long as that does.
void GameplayView::PublishLevel()
{
    auto* broker = gameBroker.Get();
    if (!broker) return;
    Bootstrap::Puzzle = broker->Puzzle();
    const auto* location = broker->GetLevelInformation().Location();
    Bootstrap::ColorMap = location ? &location->ColorMap() : nullptr;
}

void GameplayView::BuildManagers()
{
    // Rebuilt for each opening because the entries are plain pointers; parts that no longer exist
    // are left out.
    managers.clear();
    // The order of activation.
    auto add = [this](IGameplayComponent* component) {
        if (component) managers.push_back(component);
    };
    add(selectedWordView.Get());
    add(crosswordView.Get());
    add(lineManager.Get());
    add(dragManager.Get());
    add(trackingManager.Get());
    add(wheelManager.Get());
}

// Each component gets the broker before its object is switched on, so its start-up code already
// finds the level and puzzle. Without a broker nothing is switched on.
void GameplayView::InitializeManagers()
{
    auto* broker = gameBroker.Get();
    if (!broker) return;
    for (auto* component : managers) {
        component->Initialize(*broker);
        Activate(component, true);
    }
}

Routine GameplayView::ConfigureSinglePlayerGame()
{
    HeaderRequested(HeaderState::AllHidden);
    ActionLogger::Log(fmt::format("SG{}", LSh::CurrentLevel()));
    BuildManagers();
    // Mini game parts are switched off here, since an earlier mini game may have left them
    // visible.
    if (auto* timer = miniGameTimer.Get()) SetActive(timer->timeContainer, false);
    SetActive(miniGameHeader, false);
    co_await AdjustBackground();

    // Crossword levels are the built-in ones, so no levelset file is fetched
    // for them: the files of a levelset are blocks levels.
    const auto language = AS::Language;
    const int level = LSh::CurrentLevel();
    if (auto* title = levelNameText.Get())
        title->SetText(fmt::format("{} {}", TextLocalisation::Text(TextNames::LevelText, language, true), level));
    // Zero seconds places the title at once, so it can slide in later from above the screen.
    MoveTitle(levelNameHiddenPosition.Get(), 0);

    // Looked up again after the wait, as the broker may have gone while the background was
    // changing.
    auto* broker = gameBroker.Get();
    if (!broker) co_return;
    broker->Initialize();
    broker->SetInformation(GameBroker::LevelReadyKey, true);
    // The level must be published and the broker initialised before InitializeManagers, which
    // stores the puzzle pointer in each component.
    PublishLevel();
    auto* drawer = CrosswordDrawer::Find();
    if (drawer) drawer->SetBroker(*broker);
    InitializeManagers();
    if (auto* grid = crosswordView.Get()) {
        grid->Initialize(*broker);
        grid->Create();
        grid->Draw();
    }
    if (drawer) drawer->ShowWheel();

    // The wheel gets half a second alone; then the title and buttons start to move. Input is
    // unlocked as those movements begin, not when they end.
    co_await Seconds{LevelStartWait};
    MoveTitle(levelNamePosition.Get(), TitleSeconds);
    if (drawer) drawer->ShowButtons(ButtonsSeconds);
    HeaderRequested(HeaderState::BackOnly);
    Bootstrap::UnlockGameplay();
}

// Prepares the board without drawing it: the last step hands over to the drawer, whose signals,
// connected in Build, bring in the header, restart the timer and start the broker.
Routine GameplayView::ConfigureMiniGame()
{
    SetActive(miniGameHeader, false);
    HeaderRequested(HeaderState::HideAll);
    BuildManagers();
    // The timer frame is shrunk to nothing instead of switched off, so it stays active but unseen.
    if (auto* timer = miniGameTimer.Get())
        if (auto* frame = timer->timeContainer.Get()) frame->Rect().SetLocalScale(0);
    co_await AdjustBackground();

    ProgressStripSetupRequested();
    auto* broker = gameBroker.Get();
    if (!broker) co_return;
    broker->Initialize();
    broker->SetInformation(GameBroker::LevelReadyKey, true);
    PublishLevel();
    if (auto* grid = crosswordView.Get()) {
        // The grid is created ahead of InitializeManagers here, so it needs the broker now; the
        // loop later gives it the same one again.
        grid->Initialize(*broker);
        grid->Create();
    }
    InitializeManagers();
    if (auto* drawer = CrosswordDrawer::Find()) {
        drawer->SetBroker(*broker);
        drawer->DrawMiniGame();
    }
}

Routine GameplayView::AdjustBackground()
{
    co_await AdjustLevelBackground(
        this, Bootstrap::IsMultiplayer() ? AppBackground::GetRandom() : AppBackground::GetForSinglePlayerLevel(0),
        [] { return AppBackground::GetForSinglePlayerLevel(0); }, Instant,
        {ForcedDownloadSeconds, CatchUpWait, PictureFadeSeconds});
    // Cleared only once the change has finished, so the flag covers a single change and has to be
    // set again for another.
    Instant = false;
}

void GameplayView::OnViewClose()
{
    MoveTitle(levelNameHiddenPosition.Get(), 0);
    // Components go off while Bootstrap still points at the broker and puzzle, so code that runs
    // as they are hidden can still read them. gameBroker itself is kept, so Broker() may still
    // return it after closing.
    for (auto* component : managers) Activate(component, false);
    PlatformCommon::ResetScreenSleepSetting();
    ProgressFlushRequested();
    Bootstrap::CurrentBroker = nullptr;
    Bootstrap::Puzzle = nullptr;
    Bootstrap::ColorMap = nullptr;
}

// With no broker, only the sound and the menu unlock happen. In a mini game the timer and header
// are removed before the broker leaves the game.
void GameplayView::OnBackClick()
{
    Play(Audio::UITight2);
    MenuUnlockRequested();
    auto* broker = gameBroker.Get();
    if (!broker) return;
    if (Bootstrap::IsMiniGame()) {
        if (auto* timer = miniGameTimer.Get()) timer->Remove();
        if (auto* header = miniGameHeader.Get()) header->Disappear();
    }
    broker->ExitTheGame();
    // Reads the level after ExitTheGame, so the broker and its level information must outlive that
    // call.
    Tracking::TrackGameClosed(broker->GetLevelInformation());
}

// Takes only the height from the target and keeps x at 0. Does nothing if the title or the target
// is missing.
void GameplayView::MoveTitle(Node* to, float seconds)
{
    auto* title = levelNameText.Get();
    if (!title || !to) return;
    auto& node = title->GetNode();
    // Stops a slide still in progress, which would otherwise go on overwriting the new position.
    Tweens::Kill(&node);
    const float y = to->Rect().AnchoredPosition().y;
    // OutBack carries the title slightly past its place before it settles.
    if (seconds <= 0) node.Rect().SetAnchoredPosition({0, y});
    else Tweens::AnchorPosY(node, y, seconds).SetEase(Ease::OutBack);
}

} // namespace Tamarind::Gameplay
