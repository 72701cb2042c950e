/*
 * Takes the screen through one blocks level, from opening to leaving. Opening locks gameplay and
 * starts a coroutine, which waits for the background, publishes the level in Bootstrap, has the
 * service set up the game, then brings in title and buttons and raises LevelStarted. Completion
 * arrives through the service's signal, while going back clears the service and sends the player
 * to the main screen. The title's slides and jumps go through MoveTitle, which reads its target
 * from two marker nodes made in Build.
 */
#include "gameplay/blocks/WordBlocksGameView.h"

#include "content/pictures/AppBackground.h"
#include "content/pictures/BackgroundImageService.h"
#include "content/pictures/BackgroundImages.h"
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
#include "core/ui/Theme.h"
#include "core/ui/Ui.h"
#include "engine/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "gameplay/LevelBackground.h"
#include "gameplay/blocks/BlocksBoardView.h"
#include "gameplay/blocks/WordBlocksGameService.h"
#include "gameplay/blocks/buttons/WordBlocksButtonsManager.h"
#include "online/analytics/Tracking.h"

#include <fmt/format.h>

namespace Tamarind::Blocks {

using namespace Engine;
using Services::BackgroundImageService;
using Services::Tracking;

namespace {
constexpr Vec2 TitleSize{620, 120};
constexpr float TitleHiddenY = 260; // above the screen's top edge
constexpr float TitleY = -Theme::HeaderHeight / 2;
constexpr float LevelStartWait = 0.5f;

WordBlocksGameService* Service() { return WordBlocksGameService::Find(); }
void Play(Audio id)
{
    if (auto* audio = Services::AudioService::Find()) audio->PlaySound(id);
}
} // namespace

void WordBlocksGameView::Build(Node& content)
{
    // Markers hang from the top edge's middle, as the title does, so MoveTitle can copy a marker's
    // y to the title without converting it.
    auto marker = [&](const char* name, float y) -> Node& {
        auto& node = content.AddChild(name);
        node.Rect().Place({0.5f, 1}, {10, 10}, {0, y});
        return node;
    };
    levelNameHiddenPosition = marker("levelNameHiddenPosition", TitleHiddenY).Weak();
    levelNamePosition = marker("levelNamePosition", TitleY).Weak();

    auto& boardView = BlocksBoardView::Create(content);
    board = boardView.Weak<BlocksBoardView>();

    // The title sits in the header's middle, above the board.
    auto& title = Ui::Text(content, "levelNameText", "", Theme::HeaderSize, TitleSize);
    title.GetNode().Rect().SetAnchors({0.5f, 1}, {0.5f, 1}).SetAnchoredPosition({0, TitleHiddenY});
    title.SetWeight(Theme::TitleWeight);
    title.SetColor(Theme::White);
    title.SetWrap(false);
    title.SetAutoSize(true, Theme::SmallSize, Theme::HeaderSize);
    title.SetOutline(Theme::Navy.WithAlpha(0.35f), 4);
    levelNameText = title.Weak<Label>();
}

void WordBlocksGameView::OnStarted()
{
    GameView<WordBlocksGameView>::OnStarted();
    // The scoped connection is a member, so it ends with the view and the captured this is not
    // called after that.
    levelComplete = WordBlocksGameService::OnLevelComplete.ConnectScoped([this] { OnLevelComplete(); });
}

void WordBlocksGameView::OnViewOpen()
{
    ActionLogger::Log("BlocksGame");
    LevelOpened();
    // The lock is taken before the routine starts, so the board stays closed while the picture
    // loads and the level is still being set up.
    Bootstrap::LockGameplay();
    StartRoutine(ConfigureSinglePlayerGame());
    PlatformCommon::ScreenNeverSleep();
    ProgressFlushRequested();
}

Routine WordBlocksGameView::ConfigureSinglePlayerGame()
{
    ActionLogger::Log(fmt::format("SG{}", LSh::CurrentLevel()));
    co_await AdjustBackground();

    // These values are set before SetupGame and the tracking calls that follow. IsLevelFinished
    // must be reset here, or OnPauseChanged would go on ignoring pauses after the first completed
    // level.
    Bootstrap::CurrentLevel = LSh::CurrentLevel();
    Bootstrap::CurrentLanguage = AS::Language;
    Bootstrap::IsLevelFinished = false;
    if (auto* service = Service()) service->SetupGame();
    if (auto* title = levelNameText.Get())
        title->SetText(
            fmt::format("{} {}", TextLocalisation::Text(TextNames::LevelText, true), Bootstrap::CurrentLevel));
    // Zero seconds makes this a jump, so the later slide starts above the screen wherever the
    // title was left.
    MoveTitle(levelNameHiddenPosition.Get(), 0);
    co_await Seconds{LevelStartWait};

    if (auto* wordBlocksButtonsManager = WordBlocksButtonsManager::Find()) wordBlocksButtonsManager->Initialize();
    MoveTitle(levelNamePosition.Get(), TitleSeconds);
    Tracking::TrackGameStart(Bootstrap::CurrentLevel, Bootstrap::CurrentLevelHash(), Bootstrap::CurrentLanguage);
    // The lock from OnViewOpen is lifted here only when LevelStarted has no listener; otherwise
    // unlocking is left to the listeners.
    if (LevelStarted.Empty()) Bootstrap::UnlockGameplay();
    else LevelStarted();
}

Routine WordBlocksGameView::AdjustBackground()
{
    co_await Gameplay::AdjustLevelBackground(this, AppBackground::GetForSinglePlayerLevel(0),
                                             [] { return AppBackground::GetForSinglePlayerLevel(0); }, Instant,
                                             {ForcedDownloadSeconds, CatchUpWait, PictureFadeSeconds});
    Instant = false;
}

void WordBlocksGameView::OnBackClick()
{
    auto* nav = Navigation();
    // Without navigation the press changes nothing: the level is not cleared while its screen
    // would stay open.
    if (!nav) return;
    nav->CloseAllPopups();
    nav->ToScreenByName("MainView");
    if (auto* wordBlocksButtonsManager = WordBlocksButtonsManager::Find()) wordBlocksButtonsManager->Remove();
    // The service is cleared before LevelClosed is raised, so listeners run once the level has
    // been put away.
    if (auto* service = Service()) service->Clear();
    Play(Audio::UITight2);
    LevelClosed();
    if (auto* background = BackgroundView::Find()) background->ReturnToMenu(BackgroundReturnSeconds);
    MoveTitle(levelNameHiddenPosition.Get(), TitleSeconds);
}

void WordBlocksGameView::OnViewClose()
{
    // Jumps instead of sliding and stops a title tween still running, so the title is already
    // hidden at the next opening.
    MoveTitle(levelNameHiddenPosition.Get(), 0);
    PlatformCommon::ResetScreenSleepSetting();
    ProgressFlushRequested();
}

void WordBlocksGameView::OnPauseChanged(bool paused)
{
    // A finished level or a hidden screen reports nothing, nor does a service without an active
    // level.
    if (Bootstrap::IsLevelFinished || !GetNode().ActiveInHierarchy()) return;
    auto* service = Service();
    if (!service || !service->ActiveLevelData()) return;
    // A pause is tracked as a close and a resume as a new start: playing, switching away and
    // returning gives start, closed, start.
    if (paused)
        Tracking::TrackGameClosed(Bootstrap::CurrentLevel, Bootstrap::CurrentLevelHash(), Bootstrap::CurrentLanguage);
    else Tracking::TrackGameStart(Bootstrap::CurrentLevel, Bootstrap::CurrentLevelHash(), Bootstrap::CurrentLanguage);
}

void WordBlocksGameView::OnLevelComplete()
{
    // Set before LevelFinished is raised, so listeners already see the level as finished.
    Bootstrap::IsLevelFinished = true;
    LevelFinished();
    MoveTitle(levelNameHiddenPosition.Get(), TitleSeconds);
}

void WordBlocksGameView::MoveTitle(Node* to, float seconds)
{
    auto* title = levelNameText.Get();
    if (!title || !to) return;
    auto& node = title->GetNode();
    // A slide still under way is killed first; otherwise, leaving during the slide-in would have
    // two tweens pulling the same y in opposite directions.
    Tweens::Kill(&node);
    const float y = to->Rect().AnchoredPosition().y;
    // Zero or negative seconds place the title at once. Otherwise OutBack carries it slightly past
    // the target before it settles.
    if (seconds <= 0) node.Rect().SetAnchoredPosition({0, y});
    else Tweens::AnchorPosY(node, y, seconds).SetEase(Ease::OutBack);
}

} // namespace Tamarind::Blocks
