#pragma once
// MetaHooks: what the menu and its parts ask of the other rooms (the scores,
// the world tour, the quiz, the notification carousel), one set that app/
// fills as it assembles the game and RunState::Reset empties. An empty hook
// does what its line says.

#include <functional>
#include <string>
#include <vector>

namespace Tamarind {
class Country;
}

namespace Tamarind::UI {

struct MetaHooks {
    // The player's all-time brilliance and the addition to it, which the
    // score services keep. Empty: none and nowhere.
    std::function<int()> ReadBrilliance;
    std::function<void(int amount)> AddToBrilliance;
    // Whether a quiz question is laid on a level; whether the current
    // level's question is still to be answered; whether the country or the
    // location splash is due. Empty: no question, no splash.
    std::function<bool(int level)> HasQuizQuestion;
    std::function<bool()> QuizQuestionWaiting;
    std::function<bool()> ShouldChangeCountry;
    std::function<bool()> ShouldChangeLocation;
    // The tour's countries in level order, the challenge places last; null
    // when the tour is not there. Empty: the world-tour table's own list.
    std::function<const std::vector<const Country*>*()> TourCountries;
    // The notification carousel comes with its own step; the menu asks for
    // it here. Empty: no carousel.
    std::function<void()> InGameNotificationCreate;
    // The reminder service, which comes with its own step: switched on or
    // off from the settings (off also cancels every scheduled and shown
    // reminder), and the lines of what leaving the app would schedule, for
    // the developers' panel. Empty: the switch is only stored; no lines.
    std::function<void(bool on)> SetRemindersEnabled;
    std::function<std::vector<std::string>()> ReminderSchedule;
    // Reads and applies the support actions waiting for this player. Empty: none.
    std::function<void()> CheckSupportActions;
    // Lets go of the pictures nothing shows any more (the album's thumbnails
    // once it closes). Empty: they stay cached.
    std::function<void()> UnloadUnusedAssets;

    // The one set the menu uses.
    static MetaHooks& Current();
};

} // namespace Tamarind::UI
