#pragma once
// AdViewResult: how a rewarded-video request ended. Every request gets
// exactly one, and only Viewed pays.

namespace Tamarind {

enum class AdViewResult {
    NotDisplayed = -1, // no video could be shown
    NotViewed = 0,     // shown, but closed before the end
    Viewed = 1,        // watched to the end
};

} // namespace Tamarind
