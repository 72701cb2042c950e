#pragma once
// The kinds of tip card the menu's carousel shows. The values are stored
// nowhere but are kept as they are numbered elsewhere; 1 is not a card.

#include <array>

namespace Tamarind::UI {

enum class InGameNotificationType : int {
    SpinWheel = 0,
    Not1 = 2,
    Not2 = 3,
    Progress = 4,
    Leader = 5,
    Connect = 6,
    Language = 7,
    Not3 = 8,
};

inline constexpr std::array AllNotificationTypes{
    InGameNotificationType::SpinWheel, InGameNotificationType::Not1,   InGameNotificationType::Not2,
    InGameNotificationType::Progress,  InGameNotificationType::Leader, InGameNotificationType::Connect,
    InGameNotificationType::Language,  InGameNotificationType::Not3,
};

} // namespace Tamarind::UI
