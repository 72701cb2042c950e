/*
 * Shows one quiz question with two answer buttons and types the chosen answer over the sentence's
 * blank. Draw resets the last round, deals the answers to the buttons, and has SetQuestion widen
 * the blank and SetAnswerText place the typed text on it. A tap comes back through
 * OnAnswerSelected, which may run again for the other button before Answered closes the round and
 * reports it; UpdateTextForResult then colours the answer. Positions in the sentence count code
 * points, not bytes, so answerStartIdx and answerLength are to be used on decoded text only.
 */
#include "meta/quiz/QuestionContainer.h"

#include "core/audio/AudioService.h"
#include "core/common/Common.h"
#include "core/ui/Theme.h"
#include "core/ui/Ui.h"
#include "engine/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"
#include "meta/quiz/WordQuizOptionButton.h"
#include "meta/quiz/WordQuizService.h"
#include "meta/quiz/WordQuizTable.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Tamarind::UI {

using namespace Engine;

namespace {
constexpr float HolderHeight = 420;
constexpr float HolderInset = 60;
constexpr float MarkSize = 110;
constexpr Color HolderColor = Color::Rgb(0x1E2E52, 0.9f);
constexpr Vec2 OptionSize{720, 150};
constexpr float SecondAppearDelay = 0.15f;
constexpr float PromptPulse = 0.08f;

// Writes a colour as #rrggbbaa for the rich text colour tag. Channels are clamped first, so each
// gives exactly two digits: 0.5 becomes 127.5, rounds to 128 and prints as 80.
std::string Hex(Color c)
{
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}
} // namespace

QuestionContainer& QuestionContainer::Create(Node& parent, Vec2 size, float holderTop, float button1Y, float button2Y)
{
    auto& node = parent.AddChild("questionContainer");
    node.Rect().Place({0.5f, 0.5f}, size);
    auto& container = node.AddComponent<QuestionContainer>();

    auto& holder = node.AddChild("questionHolder");
    // The pivot is on the top edge, here and on the background, so holderTop is where the holder
    // begins and the growth in ToFinal extends it downwards with the top staying put.
    holder.Rect().Place({0.5f, 0.5f}, {size.x, HolderHeight}, {0, holderTop}, {0.5f, 1});
    auto& background = holder.AddChild("backgroundImage");
    background.Rect().Place({0.5f, 1}, {size.x, HolderHeight}, {}, {0.5f, 1});
    auto& image = background.AddComponent<Image>();
    image.SetSprite(Ui::SlicedSprite(Theme::CardSprite));
    image.SetType(ImageType::Sliced);
    image.SetColor(HolderColor);
    container.backgroundImage = image.Weak<Image>();
    container.questionHolder = holder.Weak();

    auto& text = Ui::Text(holder, "questionText", "", Theme::BodySize,
                          {size.x - 2 * HolderInset, HolderHeight - 2 * HolderInset}, {0, 0});
    text.GetNode().Rect().Place({0.5f, 1}, {size.x - 2 * HolderInset, HolderHeight - 2 * HolderInset},
                                {0, -HolderInset}, {0.5f, 1});
    text.SetColor(Theme::White);
    text.SetWrap(true);
    text.SetAutoSize(true, Theme::SmallSize * 0.8f, Theme::BodySize);
    container.questionText = text.Weak<Label>();

    // A child of the sentence's label, so it follows that label's scaling and can be placed in the
    // label's own coordinates.
    auto& answer = Ui::Text(text.GetNode(), "answerText", "", Theme::BodySize, {size.x, Theme::BodySize * 1.4f});
    answer.SetColor(NormalColor);
    answer.SetWrap(false);
    container.answerText = answer.Weak<Label>();

    // The mark sits on the holder's top right corner, clear of the sentence.
    auto& mark = Ui::Icon(holder, "questionMark", Theme::HintIcon, {MarkSize, MarkSize},
                          {size.x / 2 - MarkSize / 2, -MarkSize / 4});
    container.questionMark = mark.Weak<Image>();

    auto& first = WordQuizOptionButton::Create(node, "button1", {0, button1Y}, OptionSize, 0);
    auto& second = WordQuizOptionButton::Create(node, "button2", {0, button2Y}, OptionSize, SecondAppearDelay);
    // The buttons refer to each other weakly, so neither keeps the other alive.
    first.otherButton = second.Weak<WordQuizOptionButton>();
    second.otherButton = first.Weak<WordQuizOptionButton>();
    container.button1 = first.Weak<WordQuizOptionButton>();
    container.button2 = second.Weak<WordQuizOptionButton>();
    return container;
}

// Starts a round. The last choice is cleared before anything else, so a round closed without a tap
// counts as wrong with an empty answer. If either button is gone, it stops after storing the
// question.
void QuestionContainer::Draw(WordQuizQuestion drawn)
{
    if (auto* answer = answerText.Get()) answer->SetText("");
    isAnswerCorrect = false;
    selectedButton = {};
    chosenAnswer.clear();
    question = std::move(drawn);
    auto* first = button1.Get();
    auto* second = button2.Get();
    if (!first || !second) return;
    // Each button draws a number; the lower one takes the right answer.
    auto& random = Common::Random();
    const double one = random.NextDouble(), two = random.NextDouble();
    // Both lines use the same comparison, so the buttons get different roles even on a tie, where
    // the first takes the right answer. Draws of 0.3 and 0.7 put it on button1.
    correctButton = (one <= two ? first : second)->Weak<WordQuizOptionButton>();
    wrongButton = (one <= two ? second : first)->Weak<WordQuizOptionButton>();
    // Must come before the buttons show: SetAnswerText, called back from the second one, uses the
    // blank's start and length worked out here.
    SetQuestion();
    auto chosen = [self = Weak<QuestionContainer>()](bool isCorrect, WordQuizOptionButton& button) {
        if (auto* container = self.Get()) container->OnAnswerSelected(isCorrect, button);
    };
    correctButton->Configure(question.CorrectAnswer, true, chosen);
    wrongButton->Configure(question.WrongAnswer, false, chosen);
    DrawHolder();
    first->Show({});
    second->Show([self = Weak<QuestionContainer>()] {
        if (auto* container = self.Get()) container->SetAnswerText();
    });
    if (auto* prompt = areYouSure.Get()) {
        // The pulse started by OnAnswerSelected loops endlessly with the prompt as its target;
        // unless killed, it would keep changing the scale set next.
        Tweens::Kill(prompt);
        prompt->Rect().SetLocalScale(0);
        prompt->SetActive(false);
    }
    // UpdateTextForResult leaves the label in the result colour, so a new round has to restore it.
    if (auto* answer = answerText.Get()) answer->SetColor(NormalColor);
}

bool QuestionContainer::CorrectOnFirst() const { return correctButton.Get() == button1.Get(); }

// Finds the blank and resizes it for the answers, then shows the sentence. The new sentence is
// written back into question, so Answered passes the resized text to the service too.
void QuestionContainer::SetQuestion()
{
    auto sentence = DecodeUtf8(question.Question);
    const auto blank = WordQuizTable::FindBlank(sentence);
    // The longer of the two answers sets the width, so the blank is the same whichever button is
    // tapped.
    const int longest =
        static_cast<int>(std::max(DecodeUtf8(question.CorrectAnswer).size(), DecodeUtf8(question.WrongAnswer).size()));
    answerLength = WordQuizTable::WidenedLength(longest);
    answerStartIdx = blank ? blank->Start : 0;
    if (blank) {
        const std::u32string run(static_cast<std::size_t>(blank->Length), U'_');
        const std::u32string widened(static_cast<std::size_t>(answerLength), U'_');
        // The search resumes behind the inserted run; otherwise it would find its own underscores
        // and never end. With a blank of 3 and an answerLength of 5, "I ___ tea" becomes "I _____
        // tea".
        for (auto at = sentence.find(run); at != std::u32string::npos; at = sentence.find(run, at + widened.size()))
            sentence.replace(at, run.size(), widened);
        question.Question = EncodeUtf8(sentence);
    }
    answerPlaceholder.assign(static_cast<std::size_t>(answerLength), '_');
    middleIdx = answerStartIdx + (answerLength - 1) / 2 - 1;
    blankAlpha = 1;
    ShowQuestion(1);
}

// Rewrites the whole sentence with the blank in its own colour tag, so the blank can fade while
// the words around it stay as they are. The alpha is kept in blankAlpha, which the fade in
// OnAnswerSelected reads back as its current value.
void QuestionContainer::ShowQuestion(float alpha)
{
    auto* label = questionText.Get();
    if (!label) return;
    blankAlpha = alpha;
    const auto sentence = DecodeUtf8(question.Question);
    // Both values are limited to the sentence, because substr throws when its start lies past the
    // end.
    const auto start = std::min(static_cast<std::size_t>(answerStartIdx), sentence.size());
    const auto length = std::min(static_cast<std::size_t>(answerLength), sentence.size() - start);
    // The words are escaped so that markup characters in a question show as text and cannot break
    // the colour tag.
    label->SetText(EscapeRichText(EncodeUtf8(sentence.substr(0, start))) +
                   "<color=" + Hex(Theme::White.WithAlpha(alpha)) + ">" + EncodeUtf8(sentence.substr(start, length)) +
                   "</color>" + EscapeRichText(EncodeUtf8(sentence.substr(start + length))));
}

void QuestionContainer::SetAnswerText()
{
    auto* label = questionText.Get();
    auto* answer = answerText.Get();
    if (!label || !answer) return;
    // The sentence may have been shrunk to fit, so the answer takes the size really shown and not
    // the nominal one.
    answer->SetFontSize(label->ShownFontSize());
    const auto rects = label->CharacterRects();
    // The blank's middle letter: the answer is typed centred on it.
    const auto middle = static_cast<std::size_t>(answerStartIdx + (answerLength - 1) / 2);
    if (middle < rects.size()) {
        const auto centre = rects[middle].Center();
        const auto box = label->GetNode().Rect().LocalRect();
        // Turns the letter's centre into an offset from the box's centre: in a box from -300 to 0,
        // whose centre is -150, a letter centred at -100 gives 50. The sixth of the font size then
        // lifts the answer, by 10 at size 60.
        answer->GetNode().Rect().SetAnchoredPosition(
            {centre.x - (box.x + box.width / 2), centre.y - (box.y + box.height / 2) + label->ShownFontSize() / 6});
    }
    answer->SetText(std::string(static_cast<std::size_t>(answerLength), ' '));
}

// Runs on every tap of an answer, including a change of mind, so the prompt's tweens and the
// typing are stopped before they start anew.
void QuestionContainer::OnAnswerSelected(bool isCorrect, WordQuizOptionButton& button)
{
    isAnswerCorrect = isCorrect;
    selectedButton = button.Weak<WordQuizOptionButton>();
    if (auto* prompt = areYouSure.Get()) {
        prompt->SetActive(true);
        Tweens::Kill(prompt);
        Tweens::Scale(*prompt, 1, PromptSeconds).SetTarget(prompt).OnComplete([weak = prompt->Weak()] {
            // The endless pulse starts only after the prompt has reached full size, and takes the
            // prompt as its target so that Kill(prompt) ends it as well.
            if (auto* p = weak.Get())
                Tweens::PunchScale(*p, {PromptPulse, PromptPulse, 0}, 1.0f, 2, 1).SetLoops(-1).SetTarget(p);
        });
    }
    // The listener is called when isAnswerCorrect and selectedButton are already set but
    // chosenAnswer still holds the previous choice.
    if (onChosen) onChosen();
    chosenAnswer = button.OptionText;
    // Two typing routines at once would overwrite each other's text in the same label.
    typing.Stop();
    typing = StartRoutine(TypeAnswer(chosenAnswer));
    // The blank steps back behind the typed answer.
    ShowQuestion(1);
    const auto self = Weak<QuestionContainer>();
    Tweens::To([self] { return self ? self->blankAlpha : 0.0f; },
               [self](float a) {
                   if (auto* container = self.Get()) container->ShowQuestion(a);
               },
               BlankDimAlpha, BlankFadeSeconds)
        .SetTarget(this);
}

// Takes the answer by value, because the routine outlives the call and chosenAnswer may change
// while it types. For "cat" it shows "c", "ca" and "cat", with a wait after each.
Routine QuestionContainer::TypeAnswer(std::string answer)
{
    auto* label = answerText.Get();
    if (!label) co_return;
    const auto letters = DecodeUtf8(answer);
    for (std::size_t shown = 1; shown <= letters.size(); ++shown) {
        // The text is cut by code points and escaped afterwards, so neither a multi-byte letter
        // nor an escape is split. The label is fetched anew each time, as it may be gone after a
        // wait.
        if (auto* a = answerText.Get()) a->SetText(EscapeRichText(EncodeUtf8(letters.substr(0, shown))));
        co_await Seconds{TypeSecondsPerLetter};
    }
}

// Closes the round: hides the buttons and the prompt, starts the holder's growth, reports to the
// service if there is one, and returns whether the choice was right.
bool QuestionContainer::Answered()
{
    if (auto* first = button1.Get()) first->Disappear();
    if (auto* second = button2.Get()) second->Disappear();
    if (auto* prompt = areYouSure.Get()) {
        Tweens::Kill(prompt);
        Tweens::Scale(*prompt, 0, PromptSeconds).SetEase(Ease::InBack).SetTarget(prompt);
    }
    // The growth waits in proportion to the letters of the chosen answer, leaving time for the
    // typing; with no choice this part is zero.
    ToFinal(GrowDelayPerLetter * static_cast<float>(DecodeUtf8(chosenAnswer).size()));
    if (auto* service = WordQuizService::Find()) service->QuestionAnswered(question, isAnswerCorrect);
    return isAnswerCorrect;
}

void QuestionContainer::UpdateTextForResult()
{
    auto* answer = answerText.Get();
    if (!answer) return;
    // A routine still typing would replace the finished answer with a partial one at its next
    // letter.
    typing.Stop();
    answer->SetText("{fade}" + EscapeRichText(chosenAnswer) + "{/fade}");
    Tweens::Colour(*answer, isAnswerCorrect ? RightColor : WrongColor, ResultColourSeconds);
}

void QuestionContainer::DrawHolder()
{
    auto* background = backgroundImage.Get();
    if (!background) return;
    auto& rect = background->GetNode().Rect();
    // The height is taken once, before ToFinal has enlarged the background, and put back on every
    // draw; reading it anew each round would make the growth add up from question to question.
    if (holderHeight <= 0) holderHeight = rect.SizeDelta().y;
    rect.SetSizeDelta({rect.SizeDelta().x, holderHeight});
    background->GetNode().Rect().SetLocalScale({0.5f, 0.5f, 1});
    background->SetAlpha(0);
    Tweens::ScaleX(background->GetNode(), 1, 0.3f).SetDelay(HolderSettleDelay).SetEase(Ease::OutBack);
    Tweens::ScaleY(background->GetNode(), 1, 0.2f).SetDelay(HolderSettleDelay);
    // Fades to the holder's own alpha of 0.9, not to 1, which would make it opaque.
    Tweens::Fade(*background, HolderColor.a, 0.1f).SetDelay(HolderSettleDelay);
    if (auto* mark = questionMark.Get()) {
        mark->SetAlpha(0);
        mark->GetNode().Rect().SetLocalScale(1.4f);
        Tweens::Fade(*mark, 1, 0.1f).SetDelay(HolderTextDelay);
        Tweens::Scale(mark->GetNode(), 1, 0.3f).SetDelay(HolderTextDelay).SetEase(Ease::OutBack);
    }
    if (auto* text = questionText.Get()) {
        text->SetAlpha(0);
        text->GetNode().Rect().SetLocalScale(1.2f);
        Tweens::Fade(*text, 1, 0.1f).SetDelay(HolderTextDelay);
        Tweens::Scale(text->GetNode(), 1, 0.3f).SetDelay(HolderTextDelay).SetEase(Ease::OutBack);
    }
}

// Enlarges the background and then pulses the mark. The new height comes from holderHeight, so
// DrawHolder must have run first.
void QuestionContainer::ToFinal(float delay)
{
    const float d = delay + GrowDelay;
    if (auto* background = backgroundImage.Get()) {
        auto& node = background->GetNode();
        const Vec2 grown{node.Rect().SizeDelta().x, holderHeight * GrowFactor};
        Tweens::Size(node, grown, GrowSeconds).SetDelay(d);
    }
    auto* mark = questionMark.Get();
    if (!mark) return;
    auto pulse = Tweens::NewSequence();
    // The growth is a separate tween, so the sequence waits out its delay and length and the first
    // pulse begins as it ends.
    pulse.AppendInterval(d + GrowSeconds);
    for (int step = 0; step < MarkPulseSteps; ++step) {
        // Even steps swell to 1.5 and odd ones return to 1, so the mark ends at normal size when
        // MarkPulseSteps is even.
        pulse.Append(Tweens::Scale(mark->GetNode(), step % 2 == 0 ? 1.5f : 1.0f, MarkPulseSeconds));
        // Queued after the first swell only, so the sound plays once per call.
        if (step == 0)
            pulse.AppendCallback([] {
                if (auto* audio = Services::AudioService::Find()) audio->PlaySound(Audio::WQWait);
            });
    }
}

} // namespace Tamarind::UI
