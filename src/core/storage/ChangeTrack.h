#pragma once
// A record of values written with "save to memory", by full name and kind.
// The ordinary write path never asks for it, so in practice it stays empty.

#include "core/records/Score.h"
#include "core/time/DateTime.h"

#include <cstdint>
#include <map>
#include <string>

namespace Tamarind {

struct ChangeTrack {
    std::map<std::string, bool> Booleans;
    std::map<std::string, std::int32_t> Integers;
    std::map<std::string, std::int64_t> Longs;
    std::map<std::string, std::string> Strings;
    std::map<std::string, float> Floats;
    std::map<std::string, DateTime> Dates;
    std::map<std::string, Score> Scores;

    bool operator==(const ChangeTrack&) const = default;
};

} // namespace Tamarind
