// The blocks dictionary and board generator on the built word data.
//
//     build/release/bin/bench_blocks_words [--resources DIR] [--language EN] [--speller /usr/share/hunspell/en_US]
//
// DictionaryLoad reads "BlocksWordsData/{LANG}/all_words" and builds the
// dictionary (its "heap_MB" counter is what the allocator holds afterwards);
// HunspellLoad loads the machine's speller files of the same language, the
// reference. IsWord and HunspellSpell ask both about the same sample: 50,000
// dictionary words and 50,000 random strings of the language's level
// alphabet. BoardCreatorAllLevels generates a board for every built-in level
// of every language under the resources, once each, and gives the median,
// the 99th percentile and the slowest of those single generations.
// Targets: a load under 50 ms, lookups 20 times hunspell's rate, p99 under 20 ms.

#include "content/blocks/BlocksRemoteLevelData.h"
#include "content/blocks/BoardCreator.h"
#include "content/blocks/WordDictionary.h"
#include "content/levels/CharsLookup.h"
#include "engine/Assets.h"
#include "engine/ui/RichText.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#if TAMARIND_BENCH_HUNSPELL
#include <hunspell/hunspell.hxx>
#endif

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <map>
#include <random>

using namespace Tamarind;

namespace {

// Set by main before anything reads it. Benchmark functions take only a State, so the chosen
// language, the speller and the sample reach them through these globals.
Language language = Language::EN;
// Path without extension: the hunspell benchmarks append ".aff" and ".dic". Empty means there is
// no speller, and both of them then report an error instead of running.
std::string speller;

// Debian's speller of each language that has one.
std::string DefaultSpeller(Language of)
{
    // A language without an entry yields an empty string, not a bare directory, so the callers'
    // empty() tests catch it.
    static const std::map<Language, const char*> names{
        {Language::BU, "bg_BG"}, {Language::CS, "cs_CZ"}, {Language::DA, "da_DK"}, {Language::DE, "de_DE"},
        {Language::EN, "en_US"}, {Language::ES, "es_ES"}, {Language::FR, "fr_FR"}, {Language::GR, "el_GR"},
        {Language::HR, "hr_HR"}, {Language::HU, "hu_HU"}, {Language::ID, "id_ID"}, {Language::IT, "it_IT"},
        {Language::LT, "lt_LT"}, {Language::NL, "nl_NL"}, {Language::NO, "nb_NO"}, {Language::PL, "pl_PL"},
        {Language::PT, "pt_PT"}, {Language::BR, "pt_BR"}, {Language::RO, "ro_RO"}, {Language::RU, "ru_RU"},
        {Language::SE, "sv_SE"}, {Language::SK, "sk_SK"}, {Language::SL, "sl_SI"}, {Language::TR, "tr_TR"},
        {Language::UK, "uk_UA"}};
    const auto found = names.find(of);
    return found == names.end() ? "" : std::string("/usr/share/hunspell/") + found->second;
}
// The sample's words side by side in one buffer, as a word just spelled on
// the board is at hand: the lookups measure the dictionary, not the sample.
std::string sampleText;
// Views into sampleText, so that buffer must not change once these are filled.
std::vector<std::string_view> sample;

std::string DictionaryPath() { return fmt::format("BlocksWordsData/{}/all_words", LanguageName(language)); }

// Bytes in the allocator's chunks now in use. Callers take the difference of two readings, so what
// was allocated earlier drops out.
std::size_t HeapBytes() { return mallinfo2().uordblks; }

// Fills sampleText and sample, both of which it appends to, so it is meant to run once. The fixed
// seed gives the same sample for the same data on every run of one build.
void BuildSample(const WordDictionary& dictionary, const std::string& text)
{
    std::mt19937 random(11);
    std::vector<std::string> words;
    for (std::size_t start = 0; start < text.size();) {
        // A last line without a newline ends at the text's size. For "AB|1\nCD|2" the lines end at
        // 4 and 9; start then becomes 10, past the size of 9, and the loop stops.
        auto end = std::min(text.find('\n', start), text.size());
        auto line = std::string_view(text).substr(start, end - start);
        // The word is what stands before the first bar; a line without one adds nothing.
        if (const auto bar = line.find('|'); bar != std::string_view::npos) words.emplace_back(line.substr(0, bar));
        start = end + 1;
    }
    const auto letters = CharsLookup::CharsForLanguage(language);
    std::vector<std::string> chosen;
    // Drawn with replacement, so a word can occur more than once. Without words the loop is
    // skipped, which also avoids a modulo by zero.
    for (int i = 0; i < 50000 && !words.empty(); ++i) chosen.push_back(words[random() % words.size()]);
    for (int i = 0; i < 50000; ++i) {
        std::u32string word;
        // random() % 6 is 0 to 5, so a string has 3 to 8 letters. They are picked as code points
        // and encoded afterwards, so a letter of several bytes is never split.
        for (int n = 3 + static_cast<int>(random() % 6); n > 0; --n) word += letters[random() % letters.size()];
        chosen.push_back(Engine::EncodeUtf8(word));
    }
    // Mixes real words with random strings; otherwise the lookups would see one long run of each.
    // The buffer is laid out after this, in the shuffled order.
    std::shuffle(chosen.begin(), chosen.end(), random);
    // Offsets are kept first because appending may move the buffer; views are made only when it
    // has its final size.
    std::vector<std::size_t> starts;
    for (const auto& word : chosen) {
        starts.push_back(sampleText.size());
        sampleText += word;
    }
    for (std::size_t i = 0; i < chosen.size(); ++i)
        sample.emplace_back(sampleText.data() + starts[i], chosen[i].size());
    // Random strings can happen to be words, so this may exceed the number drawn from the
    // dictionary.
    std::size_t found = 0;
    for (const auto& word : sample) found += dictionary.Contains(word) ? 1 : 0;
    fmt::print("{}: {} words in the dictionary; {} of the {} sample words are in it\n", LanguageName(language),
               dictionary.Count(), found, sample.size());
}

// Each timed pass covers reading the file, building the dictionary and destroying it. The counters
// keep the last pass's values.
void DictionaryLoad(benchmark::State& state)
{
    std::size_t heap = 0;
    std::size_t words = 0;
    for (auto _ : state) {
        const auto before = HeapBytes();
        WordDictionary dictionary(Engine::Assets::ReadText(DictionaryPath()));
        heap = HeapBytes() - before;
        words = dictionary.Count();
        benchmark::DoNotOptimize(dictionary);
    }
    state.counters["words"] = static_cast<double>(words);
    state.counters["heap_MB"] = static_cast<double>(heap) / 1e6;
}
BENCHMARK(DictionaryLoad)->Unit(benchmark::kMillisecond);

void IsWord(benchmark::State& state)
{
    // Built before the loop, so loading is not part of the lookup time.
    const WordDictionary dictionary(Engine::Assets::ReadText(DictionaryPath()));
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(dictionary.Contains(sample[i]));
        // Wraps around to the first word. The sample is never empty, since the random strings are
        // added even when the dictionary has no words.
        if (++i == sample.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(IsWord);

#if TAMARIND_BENCH_HUNSPELL
void HunspellLoad(benchmark::State& state)
{
    if (speller.empty()) return state.SkipWithError("no speller for this language");
    std::size_t heap = 0;
    for (auto _ : state) {
        const auto before = HeapBytes();
        Hunspell hunspell((speller + ".aff").c_str(), (speller + ".dic").c_str());
        heap = HeapBytes() - before;
        benchmark::DoNotOptimize(hunspell);
    }
    state.counters["heap_MB"] = static_cast<double>(heap) / 1e6;
}
BENCHMARK(HunspellLoad)->Unit(benchmark::kMillisecond);

void HunspellSpell(benchmark::State& state)
{
    if (speller.empty()) return state.SkipWithError("no speller for this language");
    // Loaded outside the timed loop, as in IsWord, so that the two item rates compare lookups
    // alone.
    Hunspell hunspell((speller + ".aff").c_str(), (speller + ".dic").c_str());
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(hunspell.spell(std::string(sample[i])));
        if (++i == sample.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(HunspellSpell);
#endif

// Covers every language with a level table, whatever --language says. Reading and parsing the
// tables happens before the timed loop.
void BoardCreatorAllLevels(benchmark::State& state)
{
    std::vector<std::vector<std::string>> levels;
    for (int l = 0; l < LanguageCount; ++l) {
        const auto path = fmt::format("BlockLocalLevels/{}", LanguageName(static_cast<Language>(l)));
        if (!Engine::Assets::Exists(path)) continue;
        const auto table = nlohmann::json::parse(Engine::Assets::ReadText(path));
        for (const auto& [key, value] : table.items())
            levels.push_back(BlocksRemoteLevelData::Deserialize(value.get<std::string>()).Words);
    }
    std::vector<double> micros;
    for (auto _ : state) {
        micros.clear();
        int seed = 1;
        for (const auto& words : levels) {
            std::size_t longest = 0;
            // Counted in letters, not UTF-8 bytes, so accented or Cyrillic words don't enlarge the
            // board.
            for (const auto& word : words) longest = std::max(longest, Engine::DecodeUtf8(word).size());
            const auto start = std::chrono::steady_clock::now();
            // Five words with a longest of seven letters pass 6 and 8. Seeds count up from 1 in
            // each pass, so a level gets the same seed as long as the level list is unchanged.
            auto board = Blocks::BoardCreator::Create(words, static_cast<int>(words.size()) + 1,
                                                      static_cast<int>(longest) + 1, seed++);
            micros.push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
            if (!board) state.SkipWithError("a built-in level has no board");
        }
    }
    // The figures below index into micros and need at least one sample.
    if (micros.empty()) {
        state.SkipWithError("no built-in levels under the resources");
        return;
    }
    std::sort(micros.begin(), micros.end());
    state.counters["levels"] = static_cast<double>(micros.size());
    state.counters["median_us"] = micros[micros.size() / 2];
    // With 1000 levels this is index 990 of the sorted times, leaving nine slower ones.
    state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
    state.counters["max_us"] = micros.back();
}
// One pass already gives a sample per level; without the fixed count the library would choose how
// many passes to run.
BENCHMARK(BoardCreatorAllLevels)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    std::filesystem::path resources = TAMARIND_RESOURCES;
    // Stops one short of the end so that argv[i + 1] exists. Other arguments are passed over here
    // and stay in argv for the benchmark library.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--resources") == 0) resources = argv[i + 1];
        if (std::strcmp(argv[i], "--speller") == 0) speller = argv[i + 1];
        if (std::strcmp(argv[i], "--language") == 0)
            if (auto parsed = ParseLanguage(argv[i + 1])) language = *parsed;
    }
    // Must follow the loop: the default depends on the final language, in whichever order the
    // options came.
    if (speller.empty()) speller = DefaultSpeller(language);
    Engine::Assets::SetRoot(resources);
    // Missing data ends the run with a message and status 0, so a caller doesn't see it as a
    // failure.
    if (!Engine::Assets::Exists(DictionaryPath())) {
        fmt::print("bench_blocks_words: no {} under {}: build the content first\n", DictionaryPath(),
                   resources.string());
        return 0;
    }
    const auto text = Engine::Assets::ReadText(DictionaryPath());
    // Must come before the benchmarks run, as the lookups index the sample from their first
    // iteration.
    BuildSample(WordDictionary(text), text);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
