#pragma once
// WordQuizService: the word quiz's questions of the current language, and
// which campaign level carries which. The built-in questions
// ("LanguageData/<LANG>/questions") serve until a copy from the cloud
// ("questions/<LANG>") has been downloaded into the data folder
// ("QuestionData/<LANG>.txt"); from then on that copy serves. The questions
// lie on the levels 3, 8, 13 and every fifth level after, as many as there
// are. The service also keeps which quiz levels were answered or skipped,
// the right and wrong answers, and the right answers towards the reward.
//
// Nothing is read before the first question is asked for. The cloud copy is
// fetched when its file is missing and again after every change of language;
// the fetch runs on a worker, writes the file under a temporary name, and
// hands the new table to the main thread, which takes it only when no
// further change of language came meanwhile (the strip is built again when
// the current level gains or loses its question). A downloaded file that cannot
// be read is deleted and the built-in questions serve; a built-in file that
// cannot be read gives no questions, as a missing one does.
//
// Main thread only, but for the download job.

#include "core/component/TamSingleton.h"
#include "core/language/Language.h"
#include "core/storage/KeyListeners.h"
#include "meta/quiz/WordQuizTable.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tamarind::UI {

class WordQuizService : public TamSingleton<WordQuizService> {
public:
    static constexpr int StartLevel = 3;
    static constexpr int Interval = 5;
    static constexpr const char* Folder = "QuestionData";
    // A reward being paid: "gold before;amount;count key", until it is done.
    static constexpr const char* RewardMarkerKey = "WordQuizRewardPaying";

    // "LanguageData/EN/questions".
    static std::string ResourcePath(Language language);
    // The downloaded copy of a language in the data folder.
    static std::filesystem::path RemoteFile(Language language);

    void OnStarted() override;
    void OnDestroyed() override;

    // Builds the questions of the stored language again (and fetches its
    // cloud copy); nothing before the game has loaded.
    void Load();
    // The current campaign level's question; none when it has none, or its
    // question was answered or skipped.
    std::optional<WordQuizQuestion> GetQuestion();
    // Whether the level carries a question, answered or not.
    bool HasQuestion(int level);
    void QuestionAnswered(const WordQuizQuestion& question, bool isCorrect);
    void QuestionSkipped(const WordQuizQuestion& question);

    // Pays the reward of the right answers: the reward count back to 0 and
    // the gold credited, committed by one write (the marker) and finished on
    // the next start when the app ends in between. Returns the gold paid.
    static int PayReward(int gold);
    // Finishes a payment the app left half done; true when there was one.
    static bool RecoverReward();

    const WordQuizTableData& Data() { return GetData(false); }
    Language TableLanguage() const { return language; }

private:
    struct Downloads;

    const WordQuizTableData& GetData(bool force);
    void LoadRemote(bool force);
    void Download(bool force);
    static void DownloadTask(Language language, std::filesystem::path file, std::shared_ptr<Downloads> downloads,
                             int generation);
    void Publish(WordQuizTableData table);
    bool IsAnswered(int level) const;
    void Record(const WordQuizQuestion& question);
    void LanguageChanged();

    std::shared_ptr<const WordQuizTableData> data;
    std::optional<std::vector<WordQuizQuestion>> remoteData;
    Language remoteLanguage = Language::EN;
    std::vector<int> answeredQuestions;
    Language language = Language::EN;
    std::shared_ptr<Downloads> downloads;
    ListenerId languageListener = 0;
    bool listening = false;
};

} // namespace Tamarind::UI
