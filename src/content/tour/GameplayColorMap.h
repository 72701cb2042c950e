#pragma once
// GameplayColorMap: the crossword board's colours for a location (found box,
// word preview, selected wheel letter), kept as the HTML colour texts the
// table gives ("#ffab08") and as colours.
//
// The texts are parsed when the map is made rather than on first read: the
// table is read from worker threads as well, and a map that never changes
// after creation needs no lock.

#include "engine/Math.h"

#include <string>
#include <string_view>

namespace Tamarind {

class GameplayColorMap {
public:
    // A text that is not "#" and six hex digits gives the all-zero colour.
    static GameplayColorMap Create(std::string foundBoxColorHex, std::string wordPreviewColorHex,
                                   std::string selectedWheelColorHex);

    const std::string& FoundBoxColorHex() const { return foundBoxColorHex; }
    const std::string& WordPreviewColorHex() const { return wordPreviewColorHex; }
    const std::string& SelectedWheelLetterColorHex() const { return selectedWheelLetterColorHex; }

    Engine::Color FoundBoxColor() const { return foundBoxColor; }
    Engine::Color WordPreviewColor() const { return wordPreviewColor; }
    Engine::Color SelectedWheelLetterColor() const { return selectedWheelLetterColor; }

    // "#rrggbb" as an opaque colour; the all-zero colour for anything else.
    static Engine::Color ParseHex(std::string_view hex);

private:
    std::string foundBoxColorHex;
    std::string wordPreviewColorHex;
    std::string selectedWheelLetterColorHex;
    Engine::Color foundBoxColor{0, 0, 0, 0};
    Engine::Color wordPreviewColor{0, 0, 0, 0};
    Engine::Color selectedWheelLetterColor{0, 0, 0, 0};
};

} // namespace Tamarind
