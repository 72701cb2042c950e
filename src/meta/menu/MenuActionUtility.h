#pragma once
// MenuActionUtility: the menu's two locks. While MenuLocked is set every
// menu action is ignored (a reward is being paid, a gift is on screen);
// while BackLocked is set the menu's back action is ignored. Main thread only.

namespace Tamarind::UI {

struct MenuActionUtility {
    static inline bool MenuLocked = false;
    static inline bool BackLocked = false;
};

} // namespace Tamarind::UI
