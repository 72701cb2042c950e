/*
 * Builds toast views and runs their fade-in, wait and fade-out as a routine. Message resets the
 * view through Prepare, then starts ShowMessage, which is virtual: the base version destroys the
 * node at the end, while ToastMessageGlobal2 only deactivates it for the next use. The handle in
 * current lets a new message or Kill stop the running routine.
 */
#include "core/toast/ToastMessageGlobal.h"

#include "core/errors/DescriptiveError.h"
#include "core/ui/Theme.h"
#include "core/ui/Ui.h"
#include "engine/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Tamarind {

using namespace Engine;

namespace {
constexpr Vec2 ToastSize{900, 150};
} // namespace

ToastMessageGlobal& ToastMessageGlobal::Create(Node& parent)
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
    // Long messages shrink to fit, from 54 down to 42 * 0.7 = 29.4.
    label.SetAutoSize(true, Theme::SmallSize * 0.7f, Theme::BodySize);
    label.SetRaycastTarget(false);
    auto& toast = node.AddComponent<ToastMessageGlobal>();
    // The toast holds its parts weakly, so each later use checks that the part still exists.
    toast.image = background.Weak<Graphic>();
    toast.text = label.Weak<Label>();
    return toast;
}

void ToastMessageGlobal::Prepare(const std::string& message)
{
    // The old routine must end first, or its fade-out and closing steps would hit the new message.
    // Only the alpha is reset; the colours stay, and the fade-in starts from nothing.
    current.Stop();
    if (auto* i = image.Get()) i->SetColor(SetAlphaToZero(i->GetColor()));
    if (auto* t = text.Get()) {
        t->SetColor(SetAlphaToZero(t->GetColor()));
        t->SetText(message);
    }
    GetNode().SetActive(true);
}

void ToastMessageGlobal::Message(std::string message, float duration, std::function<void()> action)
{
    Prepare(message);
    current = StartRoutine(ShowMessage(duration, std::move(action)));
}

Routine ToastMessageGlobal::ShowMessage(float duration, std::function<void()> action)
{
    if (auto* t = text.Get()) Tweens::Fade(*t, 1, FadeDuration);
    if (auto* i = image.Get()) Tweens::Fade(*i, 1, FadeDuration);
    // The fades are started, not awaited, so duration includes the fade-in: with 3 s the toast is
    // at full strength for 2.5 s and gone after 3.5 s.
    co_await Seconds{duration};
    if (auto* t = text.Get()) Tweens::Fade(*t, 0, FadeDuration);
    if (auto* i = image.Get()) Tweens::Fade(*i, 0, FadeDuration);
    co_await Seconds{FadeDuration};
    Node& node = GetNode();
    node.SetActive(false);
    // Runs once the toast is hidden but before Destroy, so the node still exists during the
    // callback.
    if (action) action();
    node.Destroy();
}

void ToastMessageGlobal2::Show(std::string message, float duration, std::function<void()> action)
{
    try {
        // Only starts the toast; the action is called later by the routine, after both waits.
        Message(std::move(message), duration, std::move(action));
    } catch (const std::exception& e) {
        DescriptiveError::Log(e, "ShowToastMessage");
    }
}

void ToastMessageGlobal2::Kill()
{
    // Stopping the routine also drops its action, which is then not called. The node is kept, so
    // Show can use it again.
    current.Stop();
    if (auto* i = image.Get()) i->SetColor(SetAlphaToZero(i->GetColor()));
    if (auto* t = text.Get()) t->SetColor(SetAlphaToZero(t->GetColor()));
    GetNode().SetActive(false);
}

Routine ToastMessageGlobal2::ShowMessage(float duration, std::function<void()> action)
{
    if (auto* t = text.Get()) Tweens::Fade(*t, 1, FadeDuration);
    // The picture stops at 0.7 and stays translucent behind the fully opaque text.
    if (auto* i = image.Get()) Tweens::Fade(*i, ImageAlpha, FadeDuration);
    co_await Seconds{duration};
    if (auto* t = text.Get()) Tweens::Fade(*t, 0, FadeDuration);
    if (auto* i = image.Get()) Tweens::Fade(*i, 0, FadeDuration);
    co_await Seconds{FadeDuration};
    // Deactivating ends this routine at its next wait; nothing follows.
    if (action) action();
    current = {};
    GetNode().SetActive(false);
}

} // namespace Tamarind
