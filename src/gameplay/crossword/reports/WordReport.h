#pragma once
// WordReport: how both report popups send what the player picked. The word
// goes to the cloud as one record; the player is thanked only once the
// write is confirmed, and told it did not go when it failed or took longer
// than the wait. A missing word the level knows already needs no record: it
// is thanked at once. A word of two letters or fewer is no word to report.

#include "core/component/TamBehaviour.h"
#include "engine/Routine.h"
#include "engine/Task.h"
#include "gameplay/crossword/reports/ReportData.h"
#include "online/repositories/ReportModel.h"

#include "core/localisation/TextNames.h"

#include <functional>
#include <optional>
#include <string>

namespace Tamarind::Gameplay {

class WordReport {
public:
    static constexpr float SendWaitSeconds = 3;
    static constexpr float ThanksSeconds = 2;
    static constexpr float EmptySeconds = 3;
    static constexpr std::size_t MinLetters = 3;
    // Shown as they stand in every language.
    static constexpr const char* NoWordEntered = "Please enter a word!";
    static constexpr const char* NoWordSelected = "Please select a word!";

    enum class Outcome { Empty, Known, Sent, Failed };

    // The record of a report of word on the level in ReportData.
    static ReportModel Record(const std::string& word, ReportType type);
    // Whether the level has word among its words or bonus words.
    static bool IsKnown(const std::string& word);
    // A selection of two letters or fewer counts as none.
    static bool IsEmpty(const std::string& word);

    // Sends a report of word and shows the toast of its outcome, with the
    // loading overlay while the write is on its way; done gets the outcome.
    // The host's clock bounds the wait.
    static Routine Send(const TamBehaviour* host, std::string word, ReportType type, std::function<void(Outcome)> done);

    // The record writer (the cloud's report repository unless a test sets another).
    static std::function<Engine::Task<void>(ReportModel)>& Writer();
    // Shows a toast at the bottom: the key's text, or the literal when there is no key.
    static std::function<void(std::optional<TextNames> key, const std::string& literal, float seconds)>& Toaster();
};

} // namespace Tamarind::Gameplay
