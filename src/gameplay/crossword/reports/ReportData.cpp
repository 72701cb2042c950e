#include "gameplay/crossword/reports/ReportData.h"

namespace Tamarind::Gameplay {

std::string_view ReportTypeName(ReportType type)
{
    return type == ReportType::InvalidWord ? "InvalidWord" : "WordMissing";
}

} // namespace Tamarind::Gameplay
