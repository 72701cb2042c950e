#pragma once
// WordQuizPopupView: one word-quiz question before a campaign level. A title
// card, then the sentence with its blank and two answers in random order,
// the confirmation of the chosen one, and the verdict with the running right
// and wrong counts and the bar towards the quiz reward, which pays every
// WordQuizRightAnswerCountForReward right answers through the gem reward.
//
// It opens from the strip's quiz item when the current level's question is
// unanswered, and whichever way it closes (after the verdict, or skipped
// before it) the strip is built again and the level starts. Opening marks
// the strip item acted, so a quit during the quiz does not offer it again.
// While it is open the general close button stays off and the header shows
// no button, so the back key does nothing; a hidden button takes no tap.

#include "core/navigation/GamePopupView.h"
#include "engine/Ref.h"
#include "online/repositories/WordQuizQuestion.h"

#include <optional>
#include <string>

namespace Tamarind::Engine {
class Button;
class CanvasGroup;
class Image;
class Label;
} // namespace Tamarind::Engine

namespace Tamarind::UI {

class FinalStateContainer;
class QuestionContainer;

enum class WordQuizPopupState { FirstSight = 0, Initial = 1, Question = 2, Final = 3 };

class WordQuizPopupView : public GamePopupView<WordQuizPopupView> {
public:
    // The verdict's timeline after the confirmation, in seconds.
    static constexpr float VerdictAt = 1.0f;
    static constexpr float VerdictSoundAt = 3.5f;
    static constexpr float CountsAt = 4.0f;
    static constexpr float BackgroundSeconds = 0.6f;
    static constexpr float HeaderDuration = 0.5f;
    static constexpr float HeaderEase = 1.7f;
    static constexpr float RewardStartScale = 0.5f;

    // Scene parts.
    Engine::Ref<Engine::Node> header;
    Engine::Ref<Engine::Button> cancelButton; // the skip button
    Engine::Ref<Engine::Button> continueButton;
    Engine::Ref<Engine::Node> gem;
    Engine::Ref<Engine::Node> firstSigthContainer;
    Engine::Ref<Engine::Node> shines;
    Engine::Ref<Engine::Node> gemIcon;
    Engine::Ref<Engine::Label> subTitle;
    Engine::Ref<QuestionContainer> questionContainer;
    Engine::Ref<FinalStateContainer> finalStateContainer;

    void Build(Engine::Node& content);
    void Show() override {}
    void OnCloseStart() override;
    void OnCloseEnd() override;
    void OnOpenStart() override;
    void OnOpenEnd() override;
    void OnViewClose() override;

    void Continue();
    void Cancel();
    void Skip();
    void GiveReward();
    void ToGame();
    void ResetPrevious();

    WordQuizPopupState State() const { return currentState; }
    const std::optional<WordQuizQuestion>& CurrentQuestion() const { return question; }
    // The continue button's label now.
    std::string ContinueLabel() const;

private:
    enum class ContinueText { Play, Yes, Continue, Claim };
    void SetContinueLabel(ContinueText label);
    void ContinueAppear(bool first);
    void ContinueDisappear();
    void SkipAppear(bool first);
    void SkipDisappear();
    static void HideButton(Engine::Button* button);
    void DrawTitleCard();
    void HideTitleCard();
    Routine Verdict(bool right);

    WordQuizPopupState currentState = WordQuizPopupState::Initial;
    std::optional<WordQuizQuestion> question;
    RoutineHandle verdict;
    bool closing = false;
};

} // namespace Tamarind::UI
