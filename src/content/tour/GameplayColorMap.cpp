/*
 * Parses the three colour texts once and stores each text beside its colour, so a text that does
 * not parse is still kept as given.
 */
#include "content/tour/GameplayColorMap.h"

#include <charconv>
#include <cstdint>

namespace Tamarind {

GameplayColorMap GameplayColorMap::Create(std::string foundBoxColorHex, std::string wordPreviewColorHex,
                                          std::string selectedWheelColorHex)
{
    GameplayColorMap map;
    map.foundBoxColor = ParseHex(foundBoxColorHex);
    map.wordPreviewColor = ParseHex(wordPreviewColorHex);
    map.selectedWheelLetterColor = ParseHex(selectedWheelColorHex);
    // The moves come after the parsing, which still needs the texts.
    map.foundBoxColorHex = std::move(foundBoxColorHex);
    map.wordPreviewColorHex = std::move(wordPreviewColorHex);
    map.selectedWheelLetterColorHex = std::move(selectedWheelColorHex);
    return map;
}

Engine::Color GameplayColorMap::ParseHex(std::string_view hex)
{
    constexpr Engine::Color none{0, 0, 0, 0};
    if (hex.size() != 7 || hex.front() != '#') return none;
    std::uint32_t rgb = 0;
    const auto* last = hex.data() + hex.size();
    const auto [end, error] = std::from_chars(hex.data() + 1, last, rgb, 16);
    // from_chars stops at the first character that is no hex digit: "#12g456" ends after 12, so
    // only reaching last proves six digits.
    if (error != std::errc() || end != last) return none;
    return Engine::Color::Rgb(rgb);
}

} // namespace Tamarind
