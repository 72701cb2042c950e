/*
 * Builds and runs one answer button: Create assembles it, Configure loads an answer into it and
 * Show pops it in. Taps are connected only when the scale tween ends and StartListening runs, so
 * Configure has to come first to supply the callback. A tap goes through Answer, which moves the
 * highlight here from the button in otherButton and then calls that callback. The two buttons also
 * meet in ShareFontSize, which reads both labels to settle on one size.
 */
#include "meta/quiz/WordQuizOptionButton.h"

#include "core/audio/AudioService.h"
#include "core/ui/Theme.h"
#include "core/ui/Ui.h"
#include "engine/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"

#include <algorithm>
#include <exception>

namespace Tamarind::UI {

using namespace Engine;

namespace {
constexpr Color ResetColor = Color::Rgb(0xFFFFFF, 0);
constexpr Color HighlightColor = Theme::Orange;
} // namespace

WordQuizOptionButton& WordQuizOptionButton::Create(Node& parent, const std::string& name, Vec2 position, Vec2 size,
                                                   float appearDelay)
{
    auto& button = Ui::SecondaryButton(parent, name, position, size);
    auto& node = button.GetNode();
    auto& option = node.AddComponent<WordQuizOptionButton>();
    option.button = button.Weak<Button>();
    option.canvasGroup = node.AddComponent<CanvasGroup>().Weak<CanvasGroup>();
    option.appearDelayDuration = appearDelay;
    // Without a child named face there is neither a highlight nor a defaultImage; the later
    // methods check for both and carry on.
    if (auto* face = node.Find("face")) {
        option.defaultImage = face->GetComponent<Image>()->Weak<Image>();
        // The highlight lies over the face and under the label.
        auto& highlight = face->AddChild("areYouSureImage");
        highlight.Rect().Stretch();
        auto& image = highlight.AddComponent<Image>();
        image.SetSprite(Ui::SlicedSprite(Theme::ButtonSprite));
        image.SetType(ImageType::Sliced);
        image.SetColor(ResetColor);
        // The highlight covers the whole face, so it must not catch the taps meant for the button.
        image.SetRaycastTarget(false);
        option.areYouSureImage = image.Weak<Image>();
    }
    auto& label = Ui::ButtonLabel(button);
    label.SetAutoSize(true, Theme::SmallSize * 0.7f, Theme::ButtonTextSize);
    option.TextField = label.Weak<Label>();
    return option;
}

void WordQuizOptionButton::Configure(std::string text, bool isCorrect, Selected callback)
{
    OptionText = std::move(text);
    IsCorrect = isCorrect;
    selectedCallback = std::move(callback);
    if (auto* highlight = areYouSureImage.Get()) highlight->SetColor(ResetColor);
    if (auto* face = defaultImage.Get()) face->SetColor(Theme::White);
    // Drops the tap connection left from an earlier answer; the next one is made in
    // StartListening.
    click = {};
    if (auto* field = TextField.Get()) {
        // ShareFontSize may have fixed the size for the previous text, so fitting is turned on
        // again before the new text goes in.
        field->SetAutoSize(true, Theme::SmallSize * 0.7f, Theme::ButtonTextSize);
        field->SetText(OptionText);
    }
}

void WordQuizOptionButton::Show(std::function<void()> onComplete)
{
    auto& node = GetNode();
    node.SetActive(true);
    node.Rect().SetLocalScale(AppearScale);
    auto* group = canvasGroup.Get();
    if (group) {
        group->SetAlpha(0);
        group->SetInteractable(false);
        Tweens::Fade(*group, 1, FadeInSeconds).SetDelay(appearDelayDuration);
    }
    // The button may be gone by the time the tween ends, 0.5 s after the delay, hence the weak
    // reference.
    const auto self = Weak<WordQuizOptionButton>();
    Tweens::Scale(node, 1, ShrinkSeconds)
        .SetDelay(appearDelayDuration)
        .SetEase(Ease::OutBack)
        .OnComplete([self, onComplete = std::move(onComplete)] {
            auto* option = self.Get();
            if (!option) return;
            option->StartListening(onComplete);
        });
    StartRoutine(ShareFontSize());
}

void WordQuizOptionButton::StartListening(std::function<void()> onComplete)
{
    // Runs before taps are let in, so a quick tap cannot come ahead of the caller's work. An
    // exception stops here, or the button would never start to listen.
    if (onComplete) {
        try {
            onComplete();
        } catch (const std::exception&) {
            // the layout of the answer's place is not the answer's business
        }
    }
    if (auto* group = canvasGroup.Get()) group->SetInteractable(true);
    if (auto* b = button.Get()) click = b->OnClick.ConnectScoped([this] { Answer(); });
}

// Waits a few frames before reading the fitted sizes. With 40 here and 32 on the other button,
// this one stops fitting and takes 32, while the other's own pass finds itself no larger and
// changes nothing.
Routine WordQuizOptionButton::ShareFontSize()
{
    co_await Engine::Frames{SizeShareFrames};
    auto* mine = TextField.Get();
    auto* other = otherButton ? otherButton->TextField.Get() : nullptr;
    if (!mine || !other) co_return;
    const float shared = std::min(mine->ShownFontSize(), other->ShownFontSize());
    if (mine->ShownFontSize() > shared) {
        mine->SetAutoSize(false);
        mine->SetFontSize(shared);
    }
}

void WordQuizOptionButton::Answer()
{
    if (auto* other = otherButton.Get())
        if (auto* highlight = other->areYouSureImage.Get()) Tweens::Fade(*highlight, 0, HighlightSeconds);
    if (auto* highlight = areYouSureImage.Get()) {
        // Only the hue is set at once; the alpha stays where it is, so tapping an already lit
        // answer does not make it flash.
        highlight->SetColor(HighlightColor.WithAlpha(highlight->GetColor().a));
        Tweens::Fade(*highlight, 1, HighlightSeconds);
    }
    if (selectedCallback) selectedCallback(IsCorrect, *this);
    if (auto* audio = Services::AudioService::Find()) audio->PlaySound(Audio::WQSelect1);
}

// Taps end at once. The fade takes 0.2 s and the scale 0.5 s, and onComplete waits for the scale.
void WordQuizOptionButton::Disappear(std::function<void()> onComplete)
{
    click = {};
    auto* group = canvasGroup.Get();
    if (group) {
        group->SetInteractable(false);
        Tweens::Fade(*group, 0, DisappearFadeSeconds);
    }
    Tweens::Scale(GetNode(), 0, DisappearSeconds).SetEase(Ease::OutBack).OnComplete(std::move(onComplete));
}

// Only the highlight fades out; the text, the callback and the tap connection stay as they are.
void WordQuizOptionButton::ResetState()
{
    if (auto* highlight = areYouSureImage.Get()) Tweens::Fade(*highlight, 0, HighlightSeconds);
}

} // namespace Tamarind::UI
