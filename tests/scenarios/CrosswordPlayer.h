#pragma once
// A player of the crossword board that sees only what the driver's look
// shows: the cells and the wheel's letters with their rects. It reads the
// level's words from the puzzle in play and drags each over the wheel as a
// finger would: press on the first letter, move over each next one, release.

#include "ScenarioHarness.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace Tamarind::Scenarios {

struct WheelLetter {
    char32_t letter = 0;
    Engine::Vec2 centre;
};

class CrosswordPlayer {
public:
    explicit CrosswordPlayer(Harness& game) : game(game) {}

    // Opens the board in single-player mode and waits until it takes input.
    void Open();
    // Every node of the look that carries a component of that type.
    static std::vector<const nlohmann::json*> WithType(const nlohmann::json& look, const std::string& type);
    std::vector<WheelLetter> Wheel();
    // The points of the wheel that spell the word, each letter of the wheel
    // used once; none when the wheel cannot spell it.
    std::optional<std::vector<Engine::Vec2>> Spell(const std::string& word);
    // Drags the word over the wheel; false when the wheel cannot spell it.
    bool Drag(const std::string& word, double settleSeconds = 1.6);
    // Drags every unsolved word of the puzzle in play, waiting settleSeconds
    // after each; answers how many.
    int PlayToTheEnd(double lastSettleSeconds = 1.6, double settleSeconds = 1.6);

private:
    Harness& game;
};

} // namespace Tamarind::Scenarios
