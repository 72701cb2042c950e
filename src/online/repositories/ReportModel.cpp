/*
 * Turns a word report into the JSON text the cloud stores. The report's date goes through the
 * formatter here, which joins the local time to its zone offset.
 */
#include "online/repositories/ReportModel.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cstdlib>

namespace Tamarind {

std::string FormatLocalTimeWithOffset(Engine::WallTime instant)
{
    auto local = Engine::ToLocal(instant);
    long offset = local.utcOffsetSeconds;
    // The sign is written apart, so hours and minutes come from the magnitude: -12600 seconds
    // gives 210 minutes, hence "-03:30".
    long magnitude = std::labs(offset) / 60;
    return fmt::format("{}{}{:02}:{:02}", Engine::FormatLocalTime(instant), offset < 0 ? '-' : '+', magnitude / 60,
                       magnitude % 60);
}

std::string ReportModel::ToJson() const
{
    nlohmann::ordered_json json;
    json["Language"] = Language;
    json["LevelHash"] = LevelHash;
    json["Word"] = Word;
    json["Type"] = Type;
    json["LevelId"] = LevelId;
    json["UserId"] = UserId;
    json["Date"] = FormatLocalTimeWithOffset(Date);
    return json.dump();
}

} // namespace Tamarind
