/*
 * Builds a small letter wheel and lays a puzzle's letters out on it in a shuffled order. The
 * static Create makes the disc, its marker nodes, the line and the drag component and links them
 * by weak references. The member Create then fills the wheel: it destroys the old letters, makes
 * new ones, derives the radii from the markers and hands letters and pick radius to the drag
 * manager. ReportData::Puzzle has to be set before that call, or the wheel stays empty.
 */
#include "gameplay/crossword/reports/ReportWheel.h"

#include "core/common/Common.h"
#include "core/ui/Theme.h"
#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "gameplay/crossword/WheelLetterView.h"
#include "gameplay/crossword/reports/ReportData.h"
#include "gameplay/crossword/reports/ReportDragManager.h"
#include "gameplay/crossword/reports/ReportLineManager.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace Tamarind::Gameplay {

using namespace Engine;

namespace {
float Distance(Vec2 a, Vec2 b)
{
    auto d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y);
}
} // namespace

ReportWheel& ReportWheel::Create(Node& parent, Vec2 position)
{
    auto& node = parent.AddChild("ReportWheel");
    node.Rect().Place({0.5f, 0.5f}, {Diameter, Diameter}, position);
    auto& disc = node.AddComponent<Image>();
    disc.SetSprite(Theme::CircleSprite);
    disc.SetColor(Theme::Navy.WithAlpha(0.85f));

    auto& center = node.AddChild("wheelCenterTransform");
    center.Rect().Place({0.5f, 0.5f}, {0, 0});
    auto& rim = node.AddChild("wheelRadiusTransform");
    // The rim marker's distance from the centre is the letters' circle: 560 / 2 - 90 = 190. The
    // member Create measures it, so moving the marker resizes the circle.
    rim.Rect().Place({0.5f, 0.5f}, {0, 0}, {0, Diameter / 2 - RimInset});
    auto& dragStart = node.AddChild("wheelDragStart");
    dragStart.Rect().Place({0.5f, 0.5f}, {0, 0}, {0, Diameter / 2});

    auto& line = ReportLineManager::Create(center);
    auto& drag = node.AddComponent<ReportDragManager>();
    drag.wheelCenter = center.Weak();
    drag.wheelDragStart = dragStart.Weak();
    drag.reportLineManager = line.Weak<ReportLineManager>();

    auto& wheel = node.AddComponent<ReportWheel>();
    wheel.wheelCenterTransform = center.Weak();
    wheel.wheelRadiusTransform = rim.Weak();
    wheel.wheelLetterTemplate = WheelLetterView::Create;
    wheel.reportDragManager = drag.Weak<ReportDragManager>();
    return wheel;
}

// Views that have been destroyed are skipped, so the result can be shorter than letterViews.
std::vector<WheelLetterView*> ReportWheel::Letters() const
{
    std::vector<WheelLetterView*> letters;
    for (auto& letter : letterViews)
        if (auto* view = letter.Get()) letters.push_back(view);
    return letters;
}

// Fewer letters are drawn larger. Counts outside 3 to 6 keep the scale the template came with.
float ReportWheel::LetterScale(int count, float templateScale)
{
    switch (count) {
    case 3: return 1.35f;
    case 4: return 1.25f;
    case 5: return 1.15f;
    case 6: return 1.0f;
    default: return templateScale;
    }
}

void ReportWheel::Create()
{
    GetNode().SetActive(true);
    for (auto& letter : letterViews)
        if (auto* view = letter.Get()) view->Destroy();
    letterViews.clear();
    auto* center = wheelCenterTransform.Get();
    if (!center || !wheelLetterTemplate || !ReportData::Puzzle) return;

    // The seed letters in a random order.
    std::vector<std::pair<int, char32_t>> keyed;
    // Each letter gets a random key and sorting by key shuffles them. Equal keys fall back to the
    // order of the code points, and repeated letters stay separate entries.
    for (char32_t c : ReportData::Puzzle->Letters) keyed.emplace_back(Common::Random().Next(1 << 30), c);
    std::sort(keyed.begin(), keyed.end());
    int n = static_cast<int>(keyed.size());
    for (auto& [key, c] : keyed) {
        auto& letter = wheelLetterTemplate(*center);
        // Its label is shown now, not when the letter first comes to life.
        if (!letter.text)
            if (auto* label = letter.GetNode().FindDeep("text"))
                if (auto* t = label->GetComponent<Label>()) letter.text = t->Weak<Label>();
        letter.Rect().SetLocalScale(LetterScale(n, letter.Rect().LocalScale().x));
        letter.SetLetter(c);
        letterViews.push_back(letter.Weak<WheelLetterView>());
    }
    // The angles and the pick radius below divide by n.
    if (n == 0) return;

    // Wheels of fewer than six letters use a tighter circle: 190 becomes 161.5.
    float f = n < 6 ? 0.85f : 1.0f;
    auto* rim = wheelRadiusTransform.Get();
    float local = rim ? Distance(rim->Rect().AnchoredPosition(), center->Rect().AnchoredPosition()) : 0;
    // Subtracting the mapped origin removes the wheel's translation, which leaves the length of
    // one local unit in world space.
    auto scale = GetNode().Rect().WorldMatrix().Apply(Vec2{1, 0}) - GetNode().Rect().WorldMatrix().Apply(Vec2{0, 0});
    wheelRadius = f * local * std::sqrt(scale.x * scale.x + scale.y * scale.y);
    localWheelRadius = f * local;
    // The drag works in the centre's own units, so its radius is the local one.
    selectableRadius = 0.8f * std::sin(std::numbers::pi_v<float> / static_cast<float>(n)) * localWheelRadius;

    auto letters = Letters();
    for (int i = 0; i < n; ++i) {
        // Starts at 90 degrees and turns clockwise. With four letters, i = 1 gives angle 0, the
        // rightmost place.
        float theta = std::numbers::pi_v<float> / 2 -
                      2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(n);
        Vec2 at{localWheelRadius * std::cos(theta), localWheelRadius * std::sin(theta)};
        auto d = letters[static_cast<std::size_t>(i)]->TargetPosition() - at;
        // Compares squared lengths: a letter within 0.00001 of its place is not moved.
        if (d.x * d.x + d.y * d.y >= 1e-10f) {
            letters[static_cast<std::size_t>(i)]->SetPosition(at);
            letters[static_cast<std::size_t>(i)]->SetAlpha(false);
        }
    }
    if (auto* drag = reportDragManager.Get()) drag->SetLetters(letters, selectableRadius);
}

} // namespace Tamarind::Gameplay
