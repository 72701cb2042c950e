#pragma once
// ReportModel: one word report a player sends from the crossword board, as
// stored under "reports". Its JSON keys are the field names in this order;
// the date is ISO 8601 local time with its offset.

#include "engine/Clock.h"

#include <string>

namespace Tamarind {

struct ReportModel {
    std::string Language;  // the stored language's member name
    std::string LevelHash;
    std::string Word;
    std::string Type;      // "WordMissing" or "InvalidWord"
    int LevelId = 0;
    std::string UserId;
    Engine::WallTime Date;

    std::string ToJson() const;
};

// "2026-03-10T18:40:30+01:00": the local time of the instant and the zone's offset then.
std::string FormatLocalTimeWithOffset(Engine::WallTime instant);

} // namespace Tamarind
