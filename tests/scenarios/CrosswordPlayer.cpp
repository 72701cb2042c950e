/*
 * Plays a crossword through the driver, turning a word into points on the wheel and sending them
 * as press, move and release commands. PlayToTheEnd takes words from the puzzle in play and hands
 * each to Drag, which asks Spell for the points, and Spell asks Wheel for the letters on show. The
 * wheel is read again for every drag, so no position is carried over from one word to the next.
 * The board has to be open before a word can be dragged.
 */
#include "CrosswordPlayer.h"

#include "content/crossword/CrosswordPuzzle.h"
#include "core/state/Bootstrap.h"
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

namespace Tamarind::Scenarios {

using json = nlohmann::json;

namespace {
// Walks depth first, a parent before its children. The pointers lead into the tree given as node,
// so that tree must outlive out.
void Collect(const json& node, const std::string& type, std::vector<const json*>& out)
{
    for (const auto& t : node["types"])
        if (t == type) {
            out.push_back(&node);
            // A node that lists the type twice is still added once.
            break;
        }
    for (const auto& child : node["children"]) Collect(child, type, out);
}

// The text of the node or of its first labelled descendant.
std::string TextOf(const json& node)
{
    if (node.contains("text") && !node["text"].get<std::string>().empty()) return node["text"];
    for (const auto& child : node["children"])
        if (auto text = TextOf(child); !text.empty()) return text;
    return {};
}

// The rect is read as x, y, width, height: [10, 20, 40, 60] gives the point (30, 50).
Engine::Vec2 Centre(const json& node)
{
    const auto& r = node["rect"];
    return {r[0].get<float>() + r[2].get<float>() / 2, r[1].get<float>() + r[3].get<float>() / 2};
}
} // namespace

void CrosswordPlayer::Open()
{
    game.Do({{"do", "open"}, {"view", "GameplayView"}, {"mode", "SinglePlayer"}});
    // The picture, the title's wait, the cells and the wheel's letters.
    game.Wait(3);
}

// The answer points into look: keep look in a variable for as long as the pointers are used, since
// a temporary would leave them dangling.
std::vector<const json*> CrosswordPlayer::WithType(const json& look, const std::string& type)
{
    std::vector<const json*> out;
    for (const auto& node : look["nodes"]) Collect(node, type, out);
    return out;
}

std::vector<WheelLetter> CrosswordPlayer::Wheel()
{
    std::vector<WheelLetter> letters;
    const auto look = game.Look();
    for (const auto* node : WithType(look, "WheelLetterView")) {
        const auto letter = Engine::DecodeUtf8(node->value("letter", ""));
        // What the letter shows is what it spells.
        EXPECT_EQ(TextOf(*node), node->value("letter", "")) << node->dump();
        // Only a letter of exactly one code point is kept, so the list can be shorter than the
        // number of nodes.
        if (letter.size() == 1) letters.push_back({letter[0], Centre(*node)});
    }
    return letters;
}

std::optional<std::vector<Engine::Vec2>> CrosswordPlayer::Spell(const std::string& word)
{
    auto wheel = Wheel();
    // One mark for each wheel letter, so a repeated letter needs its own place: "SEES" takes two S
    // and two E, and on a wheel with one E it has no spelling.
    std::vector<bool> used(wheel.size(), false);
    std::vector<Engine::Vec2> points;
    for (char32_t c : Engine::DecodeUtf8(word)) {
        bool found = false;
        for (std::size_t i = 0; i < wheel.size() && !found; ++i)
            if (!used[i] && wheel[i].letter == c) {
                // Setting found also ends the inner loop, so one letter of the word takes one
                // place.
                used[i] = found = true;
                points.push_back(wheel[i].centre);
            }
        if (!found) return std::nullopt;
    }
    return points;
}

bool CrosswordPlayer::Drag(const std::string& word, double settleSeconds)
{
    const auto points = Spell(word);
    // An empty word gives a list without points rather than nullopt, and front() on that would be
    // undefined.
    if (!points || points->empty()) return false;
    game.Do({{"do", "press"}, {"x", points->front().x}, {"y", points->front().y}});
    // The first move repeats the point of the press, so a word of five letters sends five moves.
    for (const auto& p : *points) game.Do({{"do", "move"}, {"x", p.x}, {"y", p.y}});
    game.Do({{"do", "release"}, {"x", points->back().x}, {"y", points->back().y}});
    game.Wait(settleSeconds);
    return true;
}

int CrosswordPlayer::PlayToTheEnd(double lastSettleSeconds, double settleSeconds)
{
    int played = 0;
    // A drag that solves nothing would leave the same word in front for ever; the guard ends that
    // after 60 rounds.
    for (int guard = 0; guard < 60; ++guard) {
        // Puzzle and words are read anew each round, because the drag before may have changed
        // both.
        auto* puzzle = Bootstrap::Puzzle;
        if (!puzzle || Bootstrap::IsLevelFinished) break;
        const auto words = puzzle->UnsolvedWords();
        if (words.empty()) break;
        const bool last = words.size() == 1;
        EXPECT_TRUE(Drag(words.front(), last ? lastSettleSeconds : settleSeconds))
            << "the wheel cannot spell " << words.front();
        // Counts drags tried, including one the wheel could not spell, as EXPECT_TRUE does not
        // leave the loop.
        ++played;
    }
    return played;
}

} // namespace Tamarind::Scenarios
