/*
 * Draws a simulated video from plain nodes and keeps its clock. Build lays everything out once and
 * keeps weak references; Play resets the clock and shows the node; OnUpdate then advances the
 * clock and has Draw work out every position, size and number from the elapsed and remaining time.
 * Nothing here ends the video: reaching zero and pressing the close button only raise signals, and
 * the overlay stays up until Stop is called.
 */
#include "online/ads/RewardedVideoView.h"

#include "core/ui/Theme.h"
#include "core/ui/Ui.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"

#include <cmath>
#include <string>

namespace Tamarind::Services {

using namespace Engine;

namespace {
constexpr Color VideoBackdrop = Color::Rgb(0x101828);
constexpr Vec2 CountdownSize{170, 110};
constexpr float CountdownMargin = 60;
constexpr float ProgressHeight = 18;
constexpr float ProgressBottom = 110;
constexpr float ProgressInset = 90;
constexpr Vec2 GemSize{300, 300};
constexpr float OrbitSpeed = 1.3f;  // radians a second
constexpr float PulseSpeed = 4.0f;
// Indexed together with the balls array in Build, so it needs at least as many entries as there
// are balls.
constexpr std::array<Color, 3> BallColors = {Theme::Orange, Theme::Green, Theme::Cream};

Image& Fill(Node& node, const char* sprite, Color color)
{
    auto& image = node.AddComponent<Image>();
    image.SetSprite(Ui::SlicedSprite(sprite));
    image.SetType(ImageType::Sliced);
    image.SetColor(color);
    return image;
}
} // namespace

// Play and Stop switch this component's own node, so content has to be that node for Play to undo
// the SetActive(false) at the end.
void RewardedVideoView::Build(Node& content)
{
    content.Rect().Stretch();
    auto& backdrop = content.AddComponent<RawImage>();
    backdrop.SetColor(VideoBackdrop); // also keeps taps from the game below

    auto& stage = content.AddChild("video");
    stage.Rect().Stretch();
    for (std::size_t i = 0; i < balls.size(); ++i) {
        auto& ball = stage.AddChild("ball" + std::to_string(i));
        ball.Rect().Place({0.5f, 0.5f}, {BallSize, BallSize});
        auto& image = ball.AddComponent<Image>();
        image.SetSprite(Theme::CircleSprite);
        image.SetColor(BallColors[i].WithAlpha(0.8f));
        image.SetRaycastTarget(false);
        balls[i] = ball.Weak();
    }
    auto& gemImage = Ui::Icon(stage, "gem", Theme::GemIcon, GemSize);
    gemImage.SetRaycastTarget(false);
    gem = gemImage.GetNode().Weak();

    auto& countdown = content.AddChild("countdown");
    countdown.Rect().Place({0, 1}, CountdownSize, {CountdownMargin, -CountdownMargin}, {0, 1});
    Fill(countdown, Theme::PillSprite, Theme::NavyPill).SetRaycastTarget(false);
    auto& text = Ui::Text(countdown, "countdownText", "", Theme::HeaderSize, CountdownSize);
    text.SetColor(Theme::White);
    countdownText = text.Weak<Label>();
    // Shares the pill with the number; Draw shows just one of the two. Its side is 110 * 0.7 = 77.
    auto& check =
        Ui::Icon(countdown, "countdownCheck", Theme::CheckIcon, {CountdownSize.y * 0.7f, CountdownSize.y * 0.7f});
    check.SetRaycastTarget(false);
    countdownCheck = check.GetNode().Weak();

    auto& closeHolder = content.AddChild("closeHolder");
    closeHolder.Rect().Stretch(CountdownMargin * 0.4f);
    auto& close = Ui::CloseButton(closeHolder, "closeVideoButton");
    close.OnClick.Connect([this] { CloseRequested.Emit(); });
    closeButton = close.Weak<Button>();

    auto& track = content.AddChild("progress");
    // Anchored to both sides of the parent, so the negative size delta is an inset: a parent 1080
    // wide gives a track of 1080 - 180 = 900.
    track.Rect()
        .SetAnchors({0, 0}, {1, 0})
        .SetSizeDelta({-2 * ProgressInset, ProgressHeight})
        .SetAnchoredPosition({0, ProgressBottom});
    Fill(track, Theme::SliderTrackSprite, Theme::White.WithAlpha(0.25f)).SetRaycastTarget(false);
    auto& fill = track.AddChild("progressFill");
    // With no size of its own, the fill is exactly as wide as its anchors span. Draw grows it by
    // moving the right anchor alone.
    fill.Rect().SetAnchors({0, 0}, {0, 1}).SetSizeDelta({}).SetAnchoredPosition({}).SetPivot({0, 0.5f});
    Fill(fill, Theme::SliderTrackSprite, Theme::Orange).SetRaycastTarget(false);
    progressFill = fill.Weak();

    content.SetActive(false);
}

void RewardedVideoView::Play(float seconds)
{
    // A zero or negative length starts already at the end: the check shows at once, HasFinished()
    // is true, and Finished is not raised because the countdown never ran.
    length = seconds > 0 ? seconds : 0;
    left = length;
    elapsed = 0;
    playing = true;
    GetNode().SetActive(true);
    Draw();
}

void RewardedVideoView::Stop()
{
    playing = false;
    GetNode().SetActive(false);
}

void RewardedVideoView::OnUpdate(float deltaTime)
{
    if (!playing) return;
    elapsed += deltaTime;
    // Taken before left changes, so Finished fires just on the frame that crosses zero. playing
    // stays true afterwards, which keeps the animation moving and HasFinished() true until Stop.
    bool wasRunning = left > 0;
    left = std::max(0.0f, length - elapsed);
    Draw();
    if (wasRunning && left <= 0) Finished.Emit();
}

void RewardedVideoView::Draw()
{
    if (auto* text = countdownText.Get()) {
        text->GetNode().SetActive(left > 0);
        // Rounded up so that a running countdown never reads 0: 14.2 seconds left shows 15, and
        // 0.3 shows 1.
        text->SetText(std::to_string(static_cast<int>(std::ceil(left))));
    }
    if (auto* check = countdownCheck.Get()) check->SetActive(left <= 0);
    if (auto* fill = progressFill.Get()) {
        // With 3.75 of 15 seconds left this is 1 - 0.25 = 0.75. A zero length counts as fully
        // watched, which also avoids dividing by zero.
        float done = length > 0 ? 1 - left / length : 1;
        fill->Rect().SetAnchors({0, 0}, {done, 1});
    }
    for (std::size_t i = 0; i < balls.size(); ++i) {
        auto* ball = balls[i].Get();
        if (!ball) continue;
        // The offset is a third of a turn in radians, which keeps the three balls evenly spaced on
        // the circle. At elapsed 0 the first sits at (280, 0) and the second near (-140, 242).
        float angle = elapsed * OrbitSpeed + static_cast<float>(i) * 2.0944f;
        ball->Rect().SetAnchoredPosition({OrbitRadius * std::cos(angle), OrbitRadius * std::sin(angle)});
    }
    if (auto* g = gem.Get()) {
        // Swings between 0.92 and 1.08 of the normal size.
        float scale = 1 + 0.08f * std::sin(elapsed * PulseSpeed);
        g->Rect().SetLocalScale({scale, scale, 1});
    }
    GetScene().MarkDirty();
}

} // namespace Tamarind::Services
