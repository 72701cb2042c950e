/*
 * Runs the one-word mini game from choosing the word to paying the reward. Initialize builds a
 * puzzle from the word, Configure lays out the gems and connects the timer, and StartTheGame
 * brings in the wheel and the countdown. After that the timer reveals letters through
 * OnPercentageChanged while the player answers through SolveWord; both lead to CheckCompleted,
 * which ends the game once. Bootstrap::IsLevelFinished is the shared flag that blocks late input
 * and a second completion. A round that cannot get a word is marked refused, and the later steps
 * then do nothing.
 */
#include "gameplay/crossword/mini/MiniGameBroker.h"

#include "content/crossword/CrosswordPuzzleRepository.h"
#include "content/tour/WorldTourData.h"
#include "core/audio/AudioService.h"
#include "core/background/CanvasService.h"
#include "core/common/Common.h"
#include "core/economy/GemConfig.h"
#include "core/economy/Wallet.h"
#include "core/localisation/TextLocalisation.h"
#include "core/navigation/UINavigation.h"
#include "core/state/Bootstrap.h"
#include "core/state/RunState.h"
#include "core/storage/LS.h"
#include "core/storage/LSh.h"
#include "core/storage/catalogue/SKe.h"
#include "core/toast/ToastMessageService.h"
#include "core/ui/Theme.h"
#include "core/ui/Ui.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleEmitter.h"
#include "engine/ui/RichText.h"
#include "engine/ui/controls/Button.h"
#include "gameplay/crossword/CrosswordDrawer.h"
#include "gameplay/crossword/CrosswordLayout.h"
#include "gameplay/crossword/LetterBox.h"
#include "gameplay/crossword/SelectedWordView.h"
#include "gameplay/crossword/SolutionManager.h"
#include "gameplay/crossword/mini/MiniGameHeader.h"
#include "gameplay/crossword/mini/MiniGameTimer.h"
#include "gameplay/crossword/mini/MiniGameTimerHintStep.h"
#include "gameplay/crossword/mini/MiniLevelService.h"
#include "online/analytics/Tracking.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace Tamarind::Gameplay {

using namespace Engine;

namespace {
constexpr float FoundEpsilon = 1e-4f; // k/n read back from a float fraction
constexpr float EffectSeconds = 2;

// These are static and outlive any one broker, so they are emptied through RunState and not by a
// destructor.
RunState::Part reset([] {
    MiniGameBroker::LastPuzzle.reset();
    MiniGameBroker::MiniGameWord.clear();
    MiniGameBroker::ActedCrosswords.clear();
    MiniGameBroker::Gems.clear();
});

void Play(Audio id)
{
    if (auto* audio = Services::AudioService::Find()) audio->PlaySound(id);
}

// A short burst of sparkles at a canvas point, gone after EffectSeconds.
void Effect(Node* parent, Vec2 at, Color color, int count)
{
    // A null parent means no effect, which lets callers pass the result of a Ref directly.
    if (!parent) return;
    auto& node = parent->AddChild("effect");
    node.Rect().Place({0.5f, 0.5f}, {10, 10});
    node.Rect().SetPosition(at);
    auto& emitter = node.AddComponent<ParticleEmitter>();
    ParticleSettings burst;
    burst.sprite = Theme::CircleSprite;
    burst.lifetime = 0.6f;
    burst.lifetimeSpread = 0.2f;
    burst.speed = 420;
    burst.speedSpread = 180;
    burst.gravity = {0, -500};
    burst.startSize = 26;
    burst.endSize = 6;
    burst.startColor = color;
    burst.endColor = color.WithAlpha(0);
    burst.maxParticles = count;
    emitter.SetSettings(burst);
    emitter.SetRaycastTarget(false);
    emitter.Burst(count);
    const auto ref = node.Weak();
    // Two seconds outlast the longest particle, 0.6 + 0.2 s. The link ties the delay to the node,
    // and the ref covers a node removed earlier.
    Tweens::Delay(EffectSeconds).SetLink(node).OnComplete([ref] {
        if (auto* n = ref.Get()) n->Destroy();
    });
}

Vec2 PositionOf(LetterBox& box) { return box.GetNode().Rect().Position(); }
} // namespace

MiniGameBroker& MiniGameBroker::Create(Node& parent)
{
    auto& node = parent.AddChild("miniGameBroker");
    node.Rect().Stretch();
    auto& broker = node.AddComponent<MiniGameBroker>();
    auto& gems = node.AddChild("gems");
    gems.Rect().Stretch();
    broker.gemLayer = gems.Weak();
    auto& center = node.AddChild("wheelCenter");
    // A marker without size; SolveWord reads its position to place the burst for a solved word.
    center.Rect().Place({0.5f, 0}, {0, 0}, {0, CrosswordLayout::WheelCenterY});
    broker.wheelCenter = center.Weak();
    return broker;
}

MiniGameBroker* MiniGameBroker::Find() { return found.Get(); }

int MiniGameBroker::Reward(int multiplier, int maxWheelLetter, int revealed, int diminisher)
{
    // With multiplier 10, largest wheel letter 6, two letters revealed and diminisher 5 this is 10
    // * 7 - 2 * 5 = 60. Nothing stops it going below zero, so CompletionRoutine pays only a
    // positive amount.
    return multiplier * (1 + maxWheelLetter) - revealed * diminisher;
}

int MiniGameBroker::Reward() const
{
    return Reward(GemConfig::MiniGameWheelLetterMultiplier(), LS::Get(SKe::MaxWheelLetter), Revealed(),
                  GemConfig::MiniGameNotFoundLetterDiminisher());
}

bool MiniGameBroker::Won() const { return Bootstrap::IsLevelFinished && Revealed() < LetterCount(); }

// Counts decoded characters, not bytes: a letter such as é takes two bytes in UTF-8 but fills one
// cell. Cells, gems and hint steps all depend on this count.
int MiniGameBroker::LetterCount() const { return static_cast<int>(Engine::DecodeUtf8(MiniGameWord).size()); }

void MiniGameBroker::FindSceneParts()
{
    // The gameplay screen makes the three parts side by side; whichever is
    // made first, they meet here.
    auto& root = GetScene().Root();
    // Only refs that are still empty are looked up, so OnStarted, Initialize and Configure can
    // each call this, whichever comes first.
    if (!miniGameTimer) {
        auto* timer = MiniGameTimer::Find();
        if (!timer) timer = root.GetComponentInChildren<MiniGameTimer>(true);
        if (timer) miniGameTimer = timer->Weak<MiniGameTimer>();
    }
    if (auto* timer = miniGameTimer.Get()) {
        if (!timeContainer) timeContainer = timer->timeContainer;
        if (!miniGameStartButton) miniGameStartButton = timer->miniGameStartButton;
    }
    if (!miniGameHeader) {
        if (auto* header = root.GetComponentInChildren<MiniGameHeader>(true))
            miniGameHeader = header->Weak<MiniGameHeader>();
    }
}

void MiniGameBroker::OnStarted()
{
    GameBroker::OnStarted();
    found = Weak<MiniGameBroker>();
    FindSceneParts();
    if (auto* button = miniGameStartButton.Get()) {
        // The button belongs to the timer's side and may outlive the broker, hence the weak
        // reference.
        button->OnClick.Connect([self = Weak<MiniGameBroker>()] {
            if (auto* broker = self.Get()) broker->StartTheGame();
        });
    }
    // The screen may have set up a game before this first frame: its button stays.
    if (auto* timer = miniGameTimer.Get(); timer && !initialized)
        if (auto* group = timer->startButton.Get()) group->GetNode().SetActive(false);
}

void MiniGameBroker::DestroyGems()
{
    for (auto& gem : Gems) {
        auto* node = gem.Get();
        if (!node) continue;
        // Stops a rise, drop or flight still in progress, which would otherwise compete with the
        // shrink.
        Tweens::Kill(node);
        const auto ref = node->Weak();
        Tweens::Scale(*node, 0, GemVanishSeconds).OnComplete([ref] {
            if (auto* n = ref.Get()) n->Destroy();
        });
    }
    // The list is emptied at once while the nodes are still shrinking; each completion holds its
    // own ref, so the next round can fill Gems straight away.
    Gems = {};
}

void MiniGameBroker::Initialize()
{
    FindSceneParts();
    initialized = true;
    started = false;
    refused = false;
    DestroyGems();
    // Held until GameRoutine has shown the wheel, or until Refuse gives the round up.
    Bootstrap::LockGameplay();
    levelId = LSh::CurrentLevel();
    // The flag is global and may still be set from the level before; StartTheGame would then
    // return early and CheckCompleted would report a finished game.
    Bootstrap::IsLevelFinished = false;
    auto* service = MiniLevelService::Find();
    // A missing service and a service without a word both come out as nullopt and end in Refuse.
    auto word = service ? service->Get() : std::nullopt;
    ActedCrosswords = {};
    if (!word) {
        Refuse();
        return;
    }
    auto puzzle = CrosswordPuzzleRepository::CreateMiniLevel(*word);
    LevelInformation information;
    information.SetLocation(&WorldTourData::GetLocationForLevel(levelId));
    information.SetLevelId(levelId);
    information.SetLanguage(LSh::Language());
    information.SetLevel(puzzle.Level);
    information.SetPuzzle(puzzle);
    SetLevelInformation(std::move(information));
    LastPuzzle = puzzle;
    const auto words = puzzle.AllWords();
    // Prefers the word as the puzzle holds it, so that LetterCount agrees with the cells.
    MiniGameWord = words.empty() ? *word : words.front();
    if (auto* timer = miniGameTimer.Get()) {
        if (auto* group = timer->startButton.Get()) {
            // StartTheGame shrinks the button to 0 and deactivates it, so both are restored for a
            // new round.
            group->GetNode().Rect().SetLocalScale(StartButtonScale);
            group->GetNode().SetActive(true);
        }
    }
    // The share of the countdown that one letter stands for: 0.2 for five letters. The lower bound
    // of 1 avoids dividing by zero for an empty word.
    hintStepSize = 1.0f / static_cast<float>(std::max(1, LetterCount()));
}

void MiniGameBroker::Refuse()
{
    refused = true;
    MiniGameWord.clear();
    // Empty information, so that no puzzle from an earlier level stays in place.
    SetLevelInformation({});
    Engine::Log::Error("[MiniGameBroker] no word of {} or {} letters in {}: the mini game does not start",
                       MiniLevelService::ShortLength, MiniLevelService::LongLength, LanguageName(LSh::Language()));
    if (auto* toasts = ToastMessageService::Find())
        toasts->Show(TextLocalisation::Text(TextNames::miniGameNoWords), RefusalToastSeconds, nullptr,
                     ToastPosition::Middle);
    Bootstrap::UnlockGameplay();
    // After the screen has finished opening, which this call is part of.
    Tweens::Delay(0).OnComplete([] {
        if (auto* nav = UI::UINavigation::Find()) nav->ToScreenByName("MainView");
    });
}

void MiniGameBroker::Configure()
{
    if (refused) return;
    FindSceneParts();
    if (auto* timer = miniGameTimer.Get()) {
        timer->Configure(LetterCount(), [self = Weak<MiniGameBroker>()](float percentage) {
            if (auto* broker = self.Get()) broker->OnPercentageChanged(percentage);
        });
    }
    auto* layer = gemLayer.Get();
    if (!layer) return;
    // Maps each column of the word to its cell. The range test keeps cells outside the word from
    // indexing past the end.
    std::vector<LetterBox*> byColumn(static_cast<std::size_t>(LetterCount()), nullptr);
    for (auto* box : LetterBoxViews())
        if (box && !box->IsEmpty() && box->Position().X >= 0 && box->Position().X < LetterCount())
            byColumn[box->Position().X] = box;
    // One gem per column, added even where no cell was found, so that an index in Gems is also a
    // column; OnPercentageChanged relies on that. Gems must be empty here, which Initialize sees
    // to.
    for (int i = 0; i < LetterCount(); ++i) {
        auto& gem = Ui::Icon(*layer, "gem", Theme::GemIcon, {GemSize, GemSize});
        gem.SetRaycastTarget(false);
        auto& node = gem.GetNode();
        if (auto* box = byColumn[i]) node.Rect().SetPosition(PositionOf(*box));
        node.Rect().SetLocalScale(0);
        Gems.push_back(node.Weak());
    }
}

void MiniGameBroker::StartTheGame()
{
    // The drawing shows the button last; a tap before that would start a
    // countdown that the drawing's Configure stops again.
    auto* timer = miniGameTimer.Get();
    if (started || refused || Bootstrap::IsLevelFinished || !timer || !timer->StartButtonShown()) return;
    if (auto* header = miniGameHeader.Get()) header->Disappear();
    if (auto* group = timer->startButton.Get()) {
        // Blocks further taps while the button is still shrinking.
        group->SetInteractable(false);
        const auto ref = group->GetNode().Weak();
        Tweens::Scale(group->GetNode(), 0, StartButtonShrinkSeconds).OnComplete([ref] {
            if (auto* node = ref.Get()) node->SetActive(false);
        });
    }
    StartRoutine(GameRoutine());
    GameStarted();
    ItemActed(LSh::CurrentLevel());
    // ExitTheGame reads this to tell a round that was played from one left before it began.
    started = true;
}

Routine MiniGameBroker::GameRoutine()
{
    // The countdown starts only when the wheel has come in, so the animation costs the player no
    // time. Input is unlocked last.
    if (auto* drawer = CrosswordDrawer::Find()) co_await drawer->ShowWheelRoutine();
    if (auto* timer = miniGameTimer.Get()) timer->StartTimer();
    Bootstrap::UnlockGameplay();
}

void MiniGameBroker::OnPercentageChanged(float percentage)
{
    auto* timer = miniGameTimer.Get();
    if (CheckCompleted() && timer) timer->RemoveCallback();
    // Number of letters due by now. With five letters the step is 0.2, so 0.6 means three; the
    // division can land just under 3, and the epsilon keeps floor from giving 2.
    const int a = static_cast<int>(std::floor(percentage / hintStepSize + FoundEpsilon));
    const int b = Revealed();
    // One letter at most is revealed per call, so a jump in time is caught up over later calls. At
    // exactly 1 the count no longer holds a reveal back.
    if (percentage != 1 && b >= a) return;
    auto* puzzle = Puzzle();
    if (!puzzle) return;

    // A cell is a candidate only if neither its view nor the puzzle counts it as found, since the
    // two are updated in separate steps.
    std::vector<LetterBox*> hidden;
    for (auto* box : LetterBoxViews())
        if (box && !box->IsEmpty() && !box->IsFound() && !puzzle->SolvedPositions.contains(box->Position()))
            hidden.push_back(box);
    if (hidden.empty()) return;
    auto* box = hidden[Common::Random().Next(static_cast<int>(hidden.size()))];
    Play(Audio::ChainSuccess);
    // The letter flies from the mark of this reveal towards the top one; a
    // missing mark leaves the letter where it stands, and it is revealed all
    // the same.
    const Vec2 at = PositionOf(*box);
    auto* from = timer ? timer->StepWithIdx(b + 1) : nullptr;
    auto* to = timer ? timer->StepWithIdx(1) : nullptr;
    const Vec2 start = from ? from->GetNode().Rect().Position() : at;
    const Vec2 aim = to ? to->GetNode().Rect().Position() : start;
    box->OnFoundViaMiniGame(start, aim);
    Effect(gemLayer.Get(), at, Theme::SparkleGold, 18);
    // Records the reveal in the puzzle too; without it the cell's position would not count towards
    // completion.
    puzzle->SolvePosition(box->Position());
    ActedCrosswords.push_back(box->Weak<LetterBox>());

    const int column = box->Position().X;
    if (column >= 0 && column < static_cast<int>(Gems.size())) {
        if (auto* gem = Gems[column].Get()) {
            // The dropped gem is not taken out of Gems, as that would shift the columns of the
            // gems after it.
            Tweens::Kill(gem);
            Tweens::Move(*gem, gem->Rect().Position() - Vec2{0, WorldUnit}, DropSeconds).SetEase(Ease::InOutBack);
            Tweens::Scale(*gem, ShrinkScale, ShrinkSeconds).SetDelay(ShrinkDelay).SetEase(Ease::InBack);
            if (auto* image = gem->GetComponent<Image>()) Tweens::Fade(*image, 0, FadeSeconds).SetDelay(FadeDelay);
        }
    }
    // The reveal may have filled the last cell, which ends the game now and not at the next tick.
    CheckCompleted();
}

void MiniGameBroker::SolveWord(const std::string& word)
{
    auto* puzzle = Puzzle();
    auto* solutions = SolutionManager::Find();
    if (!puzzle || !solutions || Bootstrap::IsLevelFinished) return;
    // Only a newly added word gets the burst, but completion is checked whatever the result.
    if (solutions->SolveTheWord(*puzzle, word) == SolveWordResult::Added) {
        if (auto* center = wheelCenter.Get()) Effect(gemLayer.Get(), center->Rect().Position(), Theme::Orange, 40);
    }
    CheckCompleted();
}

bool MiniGameBroker::CheckCompleted()
{
    // True for a game already over, without running CompleteTheGame again.
    if (Bootstrap::IsLevelFinished) return true;
    auto* puzzle = Puzzle();
    if (!puzzle || !puzzle->IsPuzzleCompleted()) return false;
    CompleteTheGame(false, true);
    return true;
}

void MiniGameBroker::CompleteTheGame(bool, bool)
{
    // Has to come before CompletionRoutine is started, or it would stop that routine as well.
    StopAllRoutines();
    GameFinished();
    Bootstrap::IsLevelFinished = true;
    Bootstrap::LockGameplay();
    // No length is measured: the event carries 0, whatever the outcome.
    Services::Tracking::TrackOneWordChallenge(levelId, 0, MiniGameWord, Reward());
    // Clearing the label is cosmetic: a standard exception from it is logged, and the completion
    // still runs.
    try {
        if (auto* label = SelectedWordView::Find()) label->WordNotFound(false);
    } catch (const std::exception& e) {
        Engine::Log::Warning("[MiniGameBroker] the selected word did not clear: {}", e.what());
    }
    StartRoutine(CompletionRoutine());
}

Routine MiniGameBroker::CompletionRoutine()
{
    if (auto* nav = Navigation()) nav->CloseAllPopups();
    // The outcome and the reward are fixed before the first wait. With five letters, four reveals
    // still win and five lose.
    const bool won = Revealed() < LetterCount();
    const int reward = Reward();
    auto* timer = miniGameTimer.Get();
    const auto cells = LetterBoxViews();
    if (won) {
        Play(Audio::GemSplash);
        int k = 1;
        for (auto& ref : Gems) {
            if (auto* gem = ref.Get()) {
                Tweens::Kill(gem);
                Tweens::Move(*gem, gem->Rect().Position() + Vec2{0, WorldUnit}, RiseSeconds)
                    .SetDelay(k * RiseStagger)
                    .SetEase(Ease::InOutBack);
            }
            ++k;
        }
        // Gem k starts after k * RiseStagger, so for five gems this waits until the fifth has
        // started, plus AfterRise.
        co_await Seconds{static_cast<float>(Gems.size()) * RiseStagger + AfterRise};

        auto* wallet = Wallet::Find();
        auto* coin = wallet ? wallet->CoinIconTransform.Get() : nullptr;
        auto* canvases = CanvasService::Find();
        const auto ui = canvases ? canvases->UICanvas : Ref<Node>{};
        k = 1;
        for (auto& ref : Gems) {
            auto* gem = ref.Get();
            if (!gem) continue;
            // Without a coin icon the gem's target is its own position: it scales in place and is
            // still removed.
            const Vec2 target = coin ? coin->Rect().Position() : gem->Rect().Position();
            const auto weakGem = gem->Weak();
            Tweens::Move(*gem, target, FlySeconds).SetDelay(k * FlyStagger).SetEase(Ease::InOutCubic);
            // Same delay and length as the move, so this completion marks the arrival and is where
            // the gem bursts and is destroyed.
            Tweens::Scale(*gem, FlyScale, FlySeconds).SetDelay(k * FlyStagger).OnComplete([weakGem, ui] {
                auto* node = weakGem.Get();
                if (!node) return;
                Effect(ui.Get(), node->Rect().Position(), Theme::SparkleGold, 14);
                node->Destroy();
            });
            ++k;
        }
        // No wait comes before this: the cells disappear and the gold is credited while the gems
        // are still flying.
        for (auto* box : cells)
            if (box) box->Disappear();
        Play(Audio::Positive3);
        if (wallet && reward > 0) wallet->EarnedGold(reward, GoldAnimationType::LevelComplete);
        if (timer) timer->Hide();
        co_await Seconds{BeforeCompleteView};
    } else {
        for (auto* box : cells)
            if (box) box->Disappear();
        Play(Audio::MiniGameNotFoundFinal);
        // A lost round lets the sound play before the timer goes; a won round hides it at once.
        co_await Seconds{AfterLostSound};
        if (timer) timer->Hide();
        co_await Seconds{BeforeCompleteView};
    }
    if (auto* nav = Navigation()) nav->OpenPopupByName("LevelCompleteView", nullptr, false);
}

void MiniGameBroker::ExitTheGame()
{
    if (started) ItemActed(LSh::CurrentLevel());
    GameLeft(started);
    DestroyGems();
    if (auto* frame = timeContainer.Get()) {
        const auto ref = frame->Weak();
        Tweens::Scale(*frame, 0, TimerShrinkSeconds).OnComplete([ref] {
            if (auto* node = ref.Get()) node->SetActive(false);
        });
    }
    if (auto* drawer = CrosswordDrawer::Find()) {
        // The screen changes from the drawer's callback, which looks navigation up afresh and does
        // not touch the broker. Without a drawer the change is made directly.
        drawer->Remove(
            *this,
            [] {
                if (auto* nav = UI::UINavigation::Find()) nav->ToScreenByName("MainView");
            },
            true);
    } else if (auto* nav = Navigation()) {
        nav->ToScreenByName("MainView");
    }
    if (auto* timer = miniGameTimer.Get())
        if (auto* group = timer->startButton.Get()) group->GetNode().SetActive(false);
    // Keeps a pending GameRoutine from starting the countdown, or CompletionRoutine from opening
    // its popup, after the player has left.
    StopAllRoutines();
}

} // namespace Tamarind::Gameplay
