#pragma once
// LevelInformation: the level being played on the crossword board, as its
// broker keeps it: where in the world tour it is, its number, the level, the
// puzzle made of it and its language. Created empty and filled by the broker.
// The world tour keeps its locations for the whole run, so the location is a
// plain pointer that is never owned here.

#include "content/crossword/CrosswordPuzzle.h"
#include "content/crossword/Level.h"

#include <optional>

namespace Tamarind {

class Location;

class LevelInformation {
public:
    const ::Tamarind::Location* Location() const { return location; }
    void SetLocation(const ::Tamarind::Location* value) { location = value; }
    int LevelId() const { return levelId; }
    void SetLevelId(int value) { levelId = value; }
    const std::optional<::Tamarind::Level>& Level() const { return level; }
    void SetLevel(std::optional<::Tamarind::Level> value) { level = std::move(value); }
    // The puzzle in play; the board changes its progress.
    std::optional<CrosswordPuzzle>& Puzzle() { return puzzle; }
    const std::optional<CrosswordPuzzle>& Puzzle() const { return puzzle; }
    void SetPuzzle(std::optional<CrosswordPuzzle> value) { puzzle = std::move(value); }
    ::Tamarind::Language Language() const { return language; }
    void SetLanguage(::Tamarind::Language value) { language = value; }

private:
    const ::Tamarind::Location* location = nullptr;
    int levelId = 0;
    std::optional<::Tamarind::Level> level;
    std::optional<CrosswordPuzzle> puzzle;
    ::Tamarind::Language language = ::Tamarind::Language::AZ;
};

} // namespace Tamarind
