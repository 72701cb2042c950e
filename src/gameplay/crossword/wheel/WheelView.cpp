/*
 * Makes the wheel's nodes and fills them with a puzzle's letters in random order. Create with a
 * parent builds the disc, the line layer and the centre; Create without one removes the old
 * letters, looks up the sizes for the letter count, shuffles, places the new letters and reports
 * them to the broker with their pick distance. Destroy takes the letters back from both and hides
 * the node. letterViews and letterRefs list the same letters: the first is handed out, the second
 * is used for removal because its entries can be checked for letters already gone.
 */
#include "gameplay/crossword/wheel/WheelView.h"

#include "content/tour/Location.h"
#include "core/common/Common.h"
#include "core/ui/Theme.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "gameplay/crossword/CrosswordDrawer.h"
#include "gameplay/crossword/CrosswordLayout.h"
#include "gameplay/crossword/WheelLetterView.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <tuple>

namespace Tamarind::Gameplay {

using namespace Engine;

WheelView& WheelView::Create(Node& parent)
{
    const float size = CrosswordLayout::WheelDiameter;
    auto& node = parent.AddChild("wheelView");
    node.Rect().Place({0.5f, 0}, {size, size}, {0, CrosswordLayout::WheelCenterY});
    auto& group = node.AddComponent<CanvasGroup>();

    // The rim is a slightly larger disc behind the face.
    auto& rim = node.AddChild("wheelRim");
    rim.Rect().Stretch(-DiscRim);
    rim.AddComponent<CanvasGroup>().SetAlpha(DiscOpacity);
    auto& rimImage = rim.AddComponent<Image>();
    rimImage.SetSprite(Theme::CircleSprite);
    rimImage.SetColor(DiscRimColor);
    rimImage.SetRaycastTarget(false);
    auto& disc = rim.AddChild("wheelImage");
    // The face is a child of the rim, so this inset of 14 undoes the rim's outset and brings the
    // face back to the wheel's diameter. As a child it also shares the rim's group opacity.
    disc.Rect().Stretch(DiscRim);
    auto& discImage = disc.AddComponent<Image>();
    discImage.SetSprite(Theme::CircleSprite);
    discImage.SetColor(DiscColor);
    discImage.SetRaycastTarget(false);

    // Siblings are drawn in the order they are added, so this layer has to come after the disc and
    // before the centre that carries the letters.
    auto& line = node.AddChild("lineLayer");
    line.Rect().Place({0.5f, 0.5f}, {0, 0});
    auto& center = node.AddChild("wheelCenterTransform");
    center.Rect().Place({0.5f, 0.5f}, {0, 0});
    auto& shuffle = node.AddChild("shuffleButtonPlace");
    shuffle.Rect().Place({0.5f, 0.5f}, {0, 0});

    auto& view = node.AddComponent<WheelView>();
    view.wheelTransform = node.Weak();
    view.wheelCenterTransform = center.Weak();
    view.wheelImage = discImage.Weak<Image>();
    view.wheelCanvasGroup = group.Weak<CanvasGroup>();
    view.lineLayer = line.Weak();
    view.shuffleButtonPlace = shuffle.Weak();
    node.SetActive(false);
    return view;
}

bool WheelView::GeometryFor(int n, Geometry& out) const
{
    auto letter = letterFactors.find(n);
    auto selectable = selectableRadiusFactors.find(n);
    auto scale = letterScales.find(n);
    if (letter == letterFactors.end() || selectable == selectableRadiusFactors.end() || scale == letterScales.end())
        return false;
    // Six letters give 0.885 * 1.1785613 = 1.043 here. The sine of 30 degrees is 0.5, so the pick
    // distance is 0.7 * 0.5 * 1.043 = 0.365, below half the gap of 1.043 between neighbours.
    out.wheelRadius = letter->second * WorldRadiusPerFactor;
    // Half the straight gap between neighbours, times the factor.
    out.selectableRadius = selectable->second * std::sin(Pi / static_cast<float>(n)) * out.wheelRadius;
    out.localWheelRadius = letter->second * LocalRadiusPerFactor;
    out.letterScale = scale->second;
    return true;
}

Vec2 WheelView::LetterPlace(int i, int n, float radius)
{
    // With four letters, 0 is at the top, 1 at the right, 2 at the bottom and 3 at the left.
    float angle = Pi / 2 - 2 * Pi * static_cast<float>(i) / static_cast<float>(n);
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

void WheelView::DestroyLetters()
{
    for (auto& ref : letterRefs) {
        // Caught for each letter, so one that fails to go does not keep the rest from being
        // removed or the lists from being cleared.
        try {
            if (auto* letter = ref.Get()) letter->Destroy();
        } catch (const std::exception& e) {
            Log::Warning("[WheelView] A wheel letter could not be removed: {}", e.what());
        }
    }
    letterRefs.clear();
    letterViews.clear();
}

void WheelView::Create()
{
    GetNode().SetActive(true);
    DestroyLetters();
    auto* broker = gameBroker.Get();
    // Emptied before the checks below, as an early return would otherwise leave the broker with
    // the letters just removed.
    if (broker) {
        broker->SetWheelLetters({});
        broker->SetSelectedLetters({});
    }
    if (!puzzle) {
        Log::Error("[WheelView] No puzzle to build a wheel for");
        return;
    }
    const int n = static_cast<int>(puzzle->Letters.size());
    Geometry geometry;
    if (!GeometryFor(n, geometry)) {
        Log::Error("[WheelView] No wheel for {} letters (3 to 10)", n);
        return;
    }

    // A random key for each seed letter orders the wheel.
    // (Equal keys keep the seed order.)
    std::vector<std::tuple<int, std::size_t, char32_t>> keyed;
    for (std::size_t i = 0; i < puzzle->Letters.size(); ++i)
        keyed.emplace_back(Common::Random().Next(INT_MAX), i, puzzle->Letters[i]);
    // Keys 70, 12 and 40 for A, B and C put the wheel in the order B, C, A.
    std::sort(keyed.begin(), keyed.end());

    Color selection = Color::Rgb(0xFFAB08);
    if (levelInformation && levelInformation->Location())
        selection = levelInformation->Location()->ColorMap().SelectedWheelLetterColor();
    Node* center = wheelCenterTransform.Get();
    Node& parent = center ? *center : GetNode();
    for (auto& [key, place, c] : keyed) {
        auto& letter = WheelLetterView::Create(parent);
        letter.GetNode().Rect().SetLocalScale(geometry.letterScale);
        letter.SetSelectionColor(selection);
        letter.SetLetter(c);
        letterViews.push_back(&letter);
        letterRefs.push_back(letter.Weak<WheelLetterView>());
    }

    wheelRadius = geometry.wheelRadius;
    selectableRadius = geometry.selectableRadius;
    localWheelRadius = geometry.localWheelRadius;
    for (int i = 0; i < n; ++i) letterViews[i]->SetPosition(LetterPlace(i, n, localWheelRadius));

    if (broker) {
        broker->SetWheelLetters(letterViews);
        // The geometry is for scale 1, so the broker gets the distance for the scale on screen:
        // 0.365 on a wheel at 0.5 becomes about 0.18.
        float scale = 1;
        if (auto* drawer = CrosswordDrawer::Find()) scale = drawer->TargetWheelScale();
        broker->SetSelectableRadius(selectableRadius * scale);
    }
}

void WheelView::Destroy()
{
    DestroyLetters();
    if (auto* broker = gameBroker.Get()) {
        broker->SetWheelLetters({});
        broker->SetSelectedLetters({});
    }
    StopAllRoutines();
    GetNode().SetActive(false);
}

} // namespace Tamarind::Gameplay
