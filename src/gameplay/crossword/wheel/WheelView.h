#pragma once
// WheelView: the letter wheel below the grid. It places the level's seed
// letters in a random order on a circle, clockwise from the top, and tells
// the broker where they are and how close a finger must come to pick one.
//
// Sizes follow the number of letters (3 to 10): the circle grows a little
// with the count, while a letter's pick distance is a share of the gap to
// its neighbours, so crowded wheels stay unambiguous. The world radius and
// the local one are the same circle: the local unit is the canvas unit at
// the reference height (287.09747 / 1.1785613 = 243.6 canvas units a world
// unit). The letters stay invisible until the drawer brings them in.

#include "engine/Math.h"
#include "engine/Ref.h"
#include "gameplay/crossword/GameplayObject.h"

#include <map>
#include <vector>

namespace Tamarind::Engine {
class CanvasGroup;
class Image;
class Node;
} // namespace Tamarind::Engine

namespace Tamarind::Gameplay {

class WheelLetterView;

class WheelView : public GameplayObject<WheelView> {
public:
    static constexpr int MinLetters = 3;
    static constexpr int MaxLetters = 10;
    static constexpr float WorldRadiusPerFactor = 1.1785613f;
    static constexpr float LocalRadiusPerFactor = 287.09747f;
    // The disc is a soft, see-through navy under white letters: its face is
    // navy, and the disc as a whole lets the picture through (the drawer
    // fades the face itself in and out).
    static constexpr Engine::Color DiscColor = Engine::Color::Rgb(0x1E2E52);
    static constexpr float DiscOpacity = 0.7f;
    static constexpr Engine::Color DiscRimColor = Engine::Color::Rgb(0xFFFFFF, 0.3f);
    static constexpr float DiscRim = 14;

    // The disc, the line's layer, the letters' centre and the place of the
    // shuffle button, under a node with its canvas group; placed on the
    // wheel's marker of the layout and hidden until a board activates it.
    static WheelView& Create(Engine::Node& parent);

    // Builds the wheel of the puzzle in play and hands it to the broker.
    // A puzzle without 3 to 10 seed letters gets no wheel (logged).
    void Create();
    // Removes the letters and hides the wheel.
    void Destroy();

    // Pick distance of a letter at the current layout's scale 1, in world units.
    float WheelRadius() const { return wheelRadius; }
    float SelectableRadiusWorld() const { return selectableRadius; }
    float LocalWheelRadius() const { return localWheelRadius; }
    const std::vector<WheelLetterView*>& LetterViews() const { return letterViews; }

    // The geometry of a wheel of n letters; false when n is out of the table.
    struct Geometry {
        float wheelRadius = 0;
        float selectableRadius = 0;
        float localWheelRadius = 0;
        float letterScale = 1;
    };
    bool GeometryFor(int n, Geometry& out) const;
    // Letter i of n: at angle pi/2 - 2 pi i / n on a circle of the given radius.
    static Engine::Vec2 LetterPlace(int i, int n, float radius);

    // Scene settings.
    Engine::Ref<Engine::Node> wheelCenterTransform;
    Engine::Ref<Engine::Node> wheelTransform;
    Engine::Ref<Engine::Image> wheelImage;
    Engine::Ref<Engine::CanvasGroup> wheelCanvasGroup;
    // The layer between the disc and the letters where the drag's line is drawn.
    Engine::Ref<Engine::Node> lineLayer;
    // The middle of the wheel, where the shuffle button sits.
    Engine::Ref<Engine::Node> shuffleButtonPlace;

    std::map<int, float> letterFactors{{3, 0.8f},   {4, 0.835f}, {5, 0.855f}, {6, 0.885f},
                                       {7, 0.915f}, {8, 0.935f}, {9, 0.915f}, {10, 0.915f}};
    std::map<int, float> selectableRadiusFactors{{3, 0.7f}, {4, 0.7f},  {5, 0.7f},  {6, 0.7f},
                                                 {7, 0.7f}, {8, 0.65f}, {9, 0.65f}, {10, 0.65f}};
    std::map<int, float> letterScales{{3, 1.4f}, {4, 1.3f},  {5, 1.2f},  {6, 1.1f},
                                      {7, 1.0f}, {8, 0.95f}, {9, 0.95f}, {10, 0.95f}};

private:
    void DestroyLetters();

    float wheelRadius = 0;
    float selectableRadius = 0;
    float localWheelRadius = 0;
    std::vector<WheelLetterView*> letterViews;
    std::vector<Engine::Ref<WheelLetterView>> letterRefs;
};

} // namespace Tamarind::Gameplay
