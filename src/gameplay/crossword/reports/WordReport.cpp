/*
 * Checks a reported word, writes it as a record and tells the player how it went. Send is the
 * coroutine that runs the steps: it turns away a word that is too short, skips the write for a
 * missing word the level has, and otherwise waits a limited time for the writer. Each path shows a
 * toast and then calls done if one was given. Writer and Toaster hand out references to function
 * objects, so assigning through them redirects every later report.
 */
#include "gameplay/crossword/reports/WordReport.h"

#include "core/localisation/TextLocalisation.h"
#include "core/navigation/UINavigation.h"
#include "core/storage/LSh.h"
#include "core/toast/ToastMessageService.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "online/repositories/ReportRepository.h"

#include <algorithm>

namespace Tamarind::Gameplay {

namespace {
// UTF-8 continuation bytes have 10 as their top bits and are skipped, so the five bytes of "ŞƏK"
// count as 3.
std::size_t Letters(const std::string& word)
{
    // Code points, not bytes: "ŞƏK" has three letters.
    return static_cast<std::size_t>(
        std::count_if(word.begin(), word.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}
} // namespace

std::function<Engine::Task<void>(ReportModel)>& WordReport::Writer()
{
    static std::function<Engine::Task<void>(ReportModel)> writer = [](ReportModel model) {
        return ReportRepository().Send(std::move(model));
    };
    return writer;
}

std::function<void(std::optional<TextNames>, const std::string&, float)>& WordReport::Toaster()
{
    static std::function<void(std::optional<TextNames>, const std::string&, float)> toaster =
        [](std::optional<TextNames> key, const std::string& literal, float seconds) {
            // The literal is used only when there is no key. Without a toast service nothing is
            // shown.
            if (auto* toasts = ToastMessageService::Instance())
                toasts->Show(key ? TextLocalisation::Text(*key) : literal, seconds, nullptr, ToastPosition::Bottom);
        };
    return toaster;
}

ReportModel WordReport::Record(const std::string& word, ReportType type)
{
    ReportModel model;
    model.Language = std::string(LanguageName(LSh::Language()));
    // With no puzzle loaded the record still goes out, with an empty hash.
    model.LevelHash = ReportData::Puzzle ? ReportData::Puzzle->LevelHash : std::string();
    model.Word = word;
    model.Type = std::string(ReportTypeName(type));
    model.LevelId = LSh::CurrentLevel();
    model.UserId = LSh::UserId();
    model.Date = std::chrono::system_clock::now();
    return model;
}

// The match is exact, byte for byte, with no case folding.
bool WordReport::IsKnown(const std::string& word)
{
    if (!ReportData::Puzzle) return false;
    auto words = ReportData::Puzzle->AllWords();
    auto& bonus = ReportData::Puzzle->AllBonusWords();
    return std::find(words.begin(), words.end(), word) != words.end() ||
           std::find(bonus.begin(), bonus.end(), word) != bonus.end();
}

bool WordReport::IsEmpty(const std::string& word) { return Letters(word) < MinLetters; }

// The word is taken by value because the coroutine still needs it after the caller has returned.
// The host is a plain pointer and must outlive the wait.
Routine WordReport::Send(const TamBehaviour* host, std::string word, ReportType type, std::function<void(Outcome)> done)
{
    if (IsEmpty(word)) {
        Toaster()(std::nullopt, type == ReportType::WordMissing ? NoWordEntered : NoWordSelected, EmptySeconds);
        if (done) done(Outcome::Empty);
        co_return;
    }
    auto* nav = UI::UINavigation::Find();
    if (nav) nav->ShowProgressBar();
    // Stays Known when a missing word is already on the level and the write is skipped. An
    // invalid-word report is written even though the level knows the word.
    auto outcome = Outcome::Known;
    if (type == ReportType::InvalidWord || !IsKnown(word)) {
        auto write = Writer()(Record(word, type));
        co_await host->WaitForTask(write, SendWaitSeconds);
        // The wait can end by timeout or by a fault as well, so the task itself is asked. Anything
        // but completion counts as Failed.
        outcome = write.IsCompleted() ? Outcome::Sent : Outcome::Failed;
        if (!write.IsCompleted())
            Engine::Log::Warning("[WordReport] The report was not sent: {}",
                                 write.IsFaulted() ? write.ErrorMessage() : "no answer in time");
    }
    // Reached after success, failure and skipped writes alike, so the overlay shown above does not
    // stay up.
    if (nav) nav->HideProgressBar();
    Toaster()(outcome == Outcome::Failed ? TextNames::reportNotSentMsg : TextNames::ingame40, "", ThanksSeconds);
    if (done) done(outcome);
}

} // namespace Tamarind::Gameplay
