/*
 * Builds the table from level to question for the stored language, serves the current level's
 * question from it, and keeps the answers and the reward payment in local storage. GetData returns
 * the cached table or rebuilds it from the built-in text, then starts a download where needed and
 * looks for a cloud copy on disk. Fetch, started from a worker job, writes and parses a new copy
 * and posts it to the main thread, where Publish swaps the table. The shared downloads block
 * decides whether such a result is still wanted.
 */
#include "meta/quiz/WordQuizService.h"

#include "core/economy/WalletStore.h"
#include "core/state/AppState.h"
#include "core/storage/LS.h"
#include "core/storage/LSh.h"
#include "core/storage/LocalStorageManager.h"
#include "core/storage/catalogue/SKe.h"
#include "core/workers/Worker.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/Task.h"
#include "meta/menu/strip/InGameProgressService.h"
#include "online/analytics/Tracking.h"
#include "online/repositories/WordQuizQuestionRepository.h"
#include "platform/DataDir.h"
#include "platform/Services.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <sstream>
#include <system_error>

namespace Tamarind::UI {

namespace Fs = std::filesystem;

// What a download job shares with the service: the job publishes only while
// its generation is the latest (no change of language since it was queued)
// and the service is still there. owner is read and cleared on the main
// thread only.
struct WordQuizService::Downloads {
    // GetData raises this on each rebuild, and a job keeps the number it was queued under: a job
    // of generation 1 that ends after the next rebuild finds 2, and its result is dropped.
    std::atomic<int> generation{0};
    WordQuizService* owner = nullptr;
};

namespace {

// A download's result, built on the worker and taken on the main thread.
struct Fetched {
    std::vector<WordQuizQuestion> questions;
    WordQuizTableData table;
};

// The arguments are taken by value, so they live in the coroutine's own frame and stay valid
// across the co_await.
Engine::Task<void> Fetch(Language language, Fs::path file, std::function<void(Fetched)> publish)
{
    std::optional<std::string> text;
    try {
        text = co_await WordQuizQuestionRepository::Get(language).ResumeWhereDone();
    } catch (const std::exception& e) {
        Engine::Log::Error("[WordQuizService] the questions of {} were not downloaded: {}", LanguageName(language),
                           e.what());
        co_return;
    }
    if (!text) co_return; // the cloud has none for this language
    try {
        // Written before anyone asks whether the language is still current, so a download
        // overtaken by a language change still leaves its file for when that language returns. A
        // failure further down removes the file, and a later build downloads it anew.
        Platform::DataDir::WriteFileAtomically(file, *text);
        Fetched fetched;
        fetched.questions = WordQuizTable::ReadRemote(*text);
        // LayOut gets a copy: the list in fetched keeps its source numbers, which a later layout
        // sorts by.
        fetched.table =
            WordQuizTable::LayOut(fetched.questions, WordQuizService::StartLevel, WordQuizService::Interval);
        publish(std::move(fetched));
    } catch (const std::exception& e) {
        std::error_code ignored;
        Fs::remove(file, ignored);
        Engine::Log::Error("[WordQuizService] the downloaded questions of {} are not used: {}", LanguageName(language),
                           e.what());
    }
}

} // namespace

std::string WordQuizService::ResourcePath(Language language)
{
    return fmt::format("LanguageData/{}/questions", LanguageName(language));
}

Fs::path WordQuizService::RemoteFile(Language language)
{
    auto* services = Platform::Services::Current();
    if (!services || !services->Data) return {};
    return services->Data->Resolve(fmt::format("{}/{}.txt", Folder, LanguageName(language)));
}

void WordQuizService::OnStarted()
{
    TamSingleton<WordQuizService>::OnStarted();
    // Made before the listener is registered, since a language change can lead into Download,
    // which reads this block without a test.
    downloads = std::make_shared<Downloads>();
    downloads->owner = this;
    languageListener = LS::RegisterListenerOn(SKe::Language, [self = Weak<WordQuizService>()](const Language&) {
        if (auto* service = self.Get()) service->LanguageChanged();
    });
    listening = true;
    RecoverReward();
}

void WordQuizService::OnDestroyed()
{
    if (listening) LS::RemoveListenerOn(SKe::Language, languageListener);
    listening = false;
    // Jobs still running hold the block through their own shared_ptr; the cleared owner tells
    // their posted results that nobody is left to take them.
    if (downloads) downloads->owner = nullptr;
}

void WordQuizService::LanguageChanged() { Load(); }

void WordQuizService::Load()
{
    if (!AS::HasGameLoaded) return;
    language = LSh::Language();
    GetData(true);
}

const WordQuizTableData& WordQuizService::GetData(bool force)
{
    const auto stored = LSh::Language();
    // The reference returned here and below points into data, which a rebuild or Publish replaces:
    // use it at once and do not keep it.
    if (stored == language && data && !force) return *data;
    language = stored;
    // Whatever a download of before would bring is of another language now,
    // or stale: it is not taken.
    if (downloads) ++downloads->generation;
    WordQuizTableData builtIn;
    const auto path = ResourcePath(language);
    try {
        if (Engine::Assets::Exists(path)) builtIn = WordQuizTable::ReadBuiltIn(Engine::Assets::ReadText(path));
    } catch (const std::exception& e) {
        Engine::Log::Error("[WordQuizService] the built-in questions {} are unreadable: {}", path, e.what());
        builtIn.clear();
    }
    // Flattened to a list because LayOut deals the levels out anew: built-in numbers 1, 2 and 3
    // end on levels 13, 8 and 3.
    std::vector<WordQuizQuestion> records;
    records.reserve(builtIn.size());
    for (auto& [level, question] : builtIn) records.push_back(std::move(question));
    data = std::make_shared<const WordQuizTableData>(WordQuizTable::LayOut(std::move(records), StartLevel, Interval));
    // IsAnswered and Record work on this list, so a question has to be asked for before an answer
    // is recorded; otherwise Record would store a list without the earlier levels. It holds
    // levels, so one answered in one language counts as answered in the others.
    answeredQuestions = LS::Get(SKe::AnsweredGrammarQuestions).value_or(std::vector<int>{});
    // A cloud copy read for another language does not serve this one.
    if (remoteData && remoteLanguage != language) remoteData.reset();
    // Download checks for the file before LoadRemote reads it, so a copy that LoadRemote deletes
    // as damaged is not fetched again in the same unforced pass.
    Download(force);
    LoadRemote(false);
    return *data;
}

void WordQuizService::LoadRemote(bool force)
{
    if (!force && remoteData) return;
    const auto file = RemoteFile(language);
    std::error_code error;
    if (!file.empty() && Fs::exists(file, error)) {
        try {
            remoteData = WordQuizTable::ReadRemote(Platform::DataDir::ReadFile(file));
            remoteLanguage = language;
        } catch (const std::exception& e) {
            // A damaged copy would fail every start: it goes, the built-in
            // questions serve, and the next build fetches it again.
            Engine::Log::Error("[WordQuizService] the downloaded questions {} are unreadable and deleted: {}",
                               file.string(), e.what());
            Fs::remove(file, error);
            remoteData.reset();
            return;
        }
    }
    if (!remoteData) return;
    data = std::make_shared<const WordQuizTableData>(WordQuizTable::LayOut(*remoteData, StartLevel, Interval));
}

void WordQuizService::Download(bool force)
{
    const auto file = RemoteFile(language);
    if (file.empty()) return;
    std::error_code error;
    Fs::create_directories(file.parent_path(), error);
    if (!force && Fs::exists(file, error)) return;
    auto* worker = Worker::Find();
    if (!worker) {
        Engine::Log::Error("[WordQuizService] no workers to download the questions");
        return;
    }
    // The job captures values and the shared block, not this, because the service may be destroyed
    // while it runs. The generation is read at queueing, to be compared when the result comes
    // back.
    worker->AddJob([language = language, file, shared = downloads, generation = downloads->generation.load()] {
        DownloadTask(language, file, shared, generation);
    });
}

void WordQuizService::DownloadTask(Language language, Fs::path file, std::shared_ptr<Downloads> downloads,
                                   int generation)
{
    Fetch(language, std::move(file), [language, downloads, generation](Fetched fetched) {
        Engine::MainThread::Post([language, downloads, generation, fetched = std::move(fetched)]() mutable {
            auto* service = downloads->owner;
            if (!service || downloads->generation.load() != generation || service->language != language) return;
            service->remoteData = std::move(fetched.questions);
            service->remoteLanguage = language;
            service->Publish(std::move(fetched.table));
        });
    });
}

void WordQuizService::Publish(WordQuizTableData table)
{
    const int level = LSh::CurrentLevel();
    // Asked of the old table before it is replaced. With four built-in questions on 3, 8, 13 and
    // 18 and five from the cloud, a player on level 23 gains a question and the strip is set up
    // again.
    const bool had = data && data->contains(level);
    data = std::make_shared<const WordQuizTableData>(std::move(table));
    // Where the current level gains or loses its question, the strip shows
    // it at once rather than after the next level.
    if (had != data->contains(level))
        if (auto* strip = InGameProgressService::Find()) strip->Setup();
}

std::optional<WordQuizQuestion> WordQuizService::GetQuestion()
{
    // Comes first because it also fills answeredQuestions, which IsAnswered reads below.
    const auto& table = GetData(false);
    const int level = LSh::CurrentLevel();
    auto found = table.find(level);
    if (found == table.end() || IsAnswered(level)) return std::nullopt;
    return found->second;
}

bool WordQuizService::HasQuestion(int level) { return GetData(false).contains(level); }

bool WordQuizService::IsAnswered(int level) const
{
    return std::find(answeredQuestions.begin(), answeredQuestions.end(), level) != answeredQuestions.end();
}

void WordQuizService::Record(const WordQuizQuestion& question)
{
    // LevelNo is the quiz level set by LayOut, not the number in the source. Repeated levels are
    // dropped and the first one stays: 3, 8, 3 becomes 3, 8.
    answeredQuestions.push_back(question.LevelNo);
    std::vector<int> unique;
    for (int level : answeredQuestions)
        if (std::find(unique.begin(), unique.end(), level) == unique.end()) unique.push_back(level);
    answeredQuestions = unique;
    LS::Set(SKe::AnsweredGrammarQuestions, std::optional(answeredQuestions));
}

void WordQuizService::QuestionAnswered(const WordQuizQuestion& question, bool isCorrect)
{
    // A second answer, or an answer after a skip, changes no count and sends no event.
    if (IsAnswered(question.LevelNo)) return;
    Record(question);
    if (isCorrect) {
        LS::Set(SKe::CorrectQuestionCount, LS::Get(SKe::CorrectQuestionCount) + 1);
        // Moves together with the count above, but PayReward sets only this one back to 0; the
        // other is a running total.
        LS::Set(SKe::WordQuizRewardQuestionCount, LS::Get(SKe::WordQuizRewardQuestionCount) + 1);
    } else {
        LS::Set(SKe::WrongQuestionCount, LS::Get(SKe::WrongQuestionCount) + 1);
    }
    Services::Tracking::TrackTrivia(question, LS::Get(SKe::CorrectQuestionCount), LS::Get(SKe::WrongQuestionCount),
                                    isCorrect, false);
}

void WordQuizService::QuestionSkipped(const WordQuizQuestion& question)
{
    if (IsAnswered(question.LevelNo)) return;
    Record(question);
    Services::Tracking::TrackTrivia(question, LS::Get(SKe::CorrectQuestionCount), LS::Get(SKe::WrongQuestionCount),
                                    false, true);
}

namespace {
struct RewardPayment {
    int goldBefore = 0;
    int gold = 0;
    std::string countKey;
};

// Each step is safe to repeat: the balance moves only while it still reads
// the balance before the payment.
void Finish(const RewardPayment& payment)
{
    // With 500 before and 50 to pay, a stop after the credit leaves 550, so a repeat adds nothing;
    // a stop before it leaves 500, and the 50 is added then.
    if (WalletStore::GoldAmount() == payment.goldBefore) WalletStore::AddGold(payment.gold);
    LS::Set(payment.countKey, std::int32_t{0});
    auto& store = LocalStorageManager::Store();
    // Deleted last, since the marker is what lets the next start repeat the steps above.
    store.DeleteKey(WordQuizService::RewardMarkerKey);
    store.Save();
}
} // namespace

int WordQuizService::PayReward(int gold)
{
    RewardPayment payment{WalletStore::GoldAmount(), std::max(0, gold), SKe::WordQuizRewardQuestionCount.Key()};
    // Stored before anything changes, as "500;50;" followed by the key of the reward count.
    LS::Set(RewardMarkerKey, fmt::format("{};{};{}", payment.goldBefore, payment.gold, payment.countKey));
    Finish(payment);
    return payment.gold;
}

bool WordQuizService::RecoverReward()
{
    auto& store = LocalStorageManager::Store();
    if (!store.HasKey(RewardMarkerKey)) return false;
    std::istringstream in(store.GetString(RewardMarkerKey));
    RewardPayment payment;
    char first = 0, second = 0;
    // The key is whatever follows the second separator, so it is read by getline once both
    // separators have been checked.
    if (in >> payment.goldBefore >> first >> payment.gold >> second && first == ';' && second == ';' &&
        std::getline(in, payment.countKey) && !payment.countKey.empty()) {
        Finish(payment);
        Engine::Log::Info("[WordQuizService] finished the quiz reward of {} gold left half paid", payment.gold);
    } else {
        Engine::Log::Error("[WordQuizService] the half-paid quiz reward cannot be read and is let go");
        store.DeleteKey(RewardMarkerKey);
    }
    return true;
}

} // namespace Tamarind::UI
