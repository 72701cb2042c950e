#pragma once
// QuestionContainer: the quiz's question and its two answers. It widens the
// sentence's blank to fit either answer, puts the right answer on one of the
// two buttons at random, types the chosen answer into the blank, and asks
// for the confirmation; once confirmed it records the answer and makes room
// for the verdict. Question and answers come from the cloud, so they are
// escaped before they go into rich text.

#include "core/component/TamSingleton.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "online/repositories/WordQuizQuestion.h"

#include <functional>
#include <string>

namespace Tamarind::Engine {
class Image;
class Label;
} // namespace Tamarind::Engine

namespace Tamarind::UI {

class WordQuizOptionButton;

class QuestionContainer : public TamSingleton<QuestionContainer> {
public:
    static constexpr float TypeSecondsPerLetter = 0.04f;
    static constexpr float PromptSeconds = 0.3f;
    static constexpr float BlankFadeSeconds = 0.5f;
    static constexpr float BlankDimAlpha = 75.0f / 255;
    static constexpr float ResultColourSeconds = 0.8f;
    static constexpr float GrowDelayPerLetter = 0.025f;
    static constexpr float GrowDelay = 0.4f;
    static constexpr float GrowSeconds = 0.7f;
    static constexpr float GrowFactor = 2.2f;
    static constexpr float MarkPulseSeconds = 0.4f;
    static constexpr int MarkPulseSteps = 6;
    static constexpr float HolderSettleDelay = 0.8f;
    static constexpr float HolderTextDelay = 1.3f;
    static constexpr Engine::Color NormalColor = Engine::Color::Rgb(0xF6A524);
    static constexpr Engine::Color RightColor = Engine::Color::Rgb(0x6FD35A);
    static constexpr Engine::Color WrongColor = Engine::Color::Rgb(0xFF6B5E);

    // The container in parent, the holder's top at holderTop and the two
    // buttons at their rows.
    static QuestionContainer& Create(Engine::Node& parent, Engine::Vec2 size, float holderTop, float button1Y,
                                     float button2Y);

    // Scene parts.
    Engine::Ref<Engine::Node> questionHolder;
    Engine::Ref<Engine::Image> backgroundImage;
    Engine::Ref<Engine::Image> questionMark;
    Engine::Ref<Engine::Label> questionText;
    Engine::Ref<Engine::Label> answerText;
    Engine::Ref<WordQuizOptionButton> button1;
    Engine::Ref<WordQuizOptionButton> button2;
    Engine::Ref<Engine::Node> areYouSure; // the prompt to confirm the choice
    // Called once an answer is chosen (the continue button comes in).
    std::function<void()> onChosen;

    // Lays the question out and brings in the answers.
    void Draw(WordQuizQuestion question);
    void SetQuestion();
    void SetAnswerText();
    void OnAnswerSelected(bool isCorrect, WordQuizOptionButton& button);
    // Records the confirmed answer; whether it is the right one.
    bool Answered();
    void UpdateTextForResult();

    const WordQuizQuestion& Question() const { return question; }
    bool HasChoice() const { return selectedButton.Get() != nullptr; }
    int AnswerStartIdx() const { return answerStartIdx; }
    int AnswerLength() const { return answerLength; }
    int MiddleIdx() const { return middleIdx; }
    const std::string& AnswerPlaceholder() const { return answerPlaceholder; }
    bool CorrectOnFirst() const;

private:
    void ShowQuestion(float blankAlpha);
    void DrawHolder();
    void ToFinal(float delay);
    Routine TypeAnswer(std::string answer);

    WordQuizQuestion question;
    Engine::Ref<WordQuizOptionButton> correctButton;
    Engine::Ref<WordQuizOptionButton> wrongButton;
    Engine::Ref<WordQuizOptionButton> selectedButton;
    std::string answerPlaceholder;
    std::string chosenAnswer;
    int answerStartIdx = 0;
    int middleIdx = 0;
    int answerLength = 0;
    bool isAnswerCorrect = false;
    float blankAlpha = 1;
    float holderHeight = 0;
    RoutineHandle typing;
};

} // namespace Tamarind::UI
