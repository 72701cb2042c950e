#include "content/crossword/generator/CrosswordSeries.h"

#include "engine/ui/RichText.h"

#include <algorithm>
#include <map>
#include <set>

namespace Tamarind {
namespace {

constexpr int SmallestWheel = 3;
constexpr int LargestWheel = 8;

struct Candidate {
    Level Made;
    double Difficulty; // the mean rank of its grid words among the common words
};

double Difficulty(const Level& level, const CrosswordWordPool& common)
{
    double total = 0;
    int count = 0;
    for (const auto& word : level.Words()) {
        if (!word.IsPlaced()) continue;
        total += common.RankOf(Engine::DecodeUtf8(word.Value)).value_or(static_cast<int>(common.Words().size()));
        ++count;
    }
    return count ? total / count : 0;
}

} // namespace

const std::vector<CrosswordSeries::Stage>& CrosswordSeries::Road()
{
    static const std::vector<Stage> road = {
        {1, 4, 2, 3}, {21, 4, 3, 4}, {61, 5, 3, 5}, {301, 6, 4, 6}, {801, 7, 4, 7}, {1401, 7, 5, 8},
    };
    return road;
}

std::vector<Level> CrosswordSeries::Build(const CrosswordWordPool& common, const CrosswordWordPool& dictionary,
                                          int count, std::uint64_t seed)
{
    std::mt19937_64 random(seed);
    // Wheels: the letter sets of common words, by size, the most common word's
    // first; then those of the other dictionary words, whose letters may still
    // spell enough common words for a grid.
    std::map<int, std::vector<std::vector<std::uint8_t>>> wheels;
    std::set<std::vector<std::uint8_t>> known;
    for (const auto* pool : {&common, &dictionary}) {
        for (const auto& word : pool->Words()) {
            auto codes = word.Codes;
            std::sort(codes.begin(), codes.end());
            const int size = static_cast<int>(codes.size());
            if (size >= SmallestWheel && size <= LargestWheel && known.insert(codes).second)
                wheels[size].push_back(std::move(codes));
        }
    }
    std::map<int, std::size_t> nextWheel; // how far each size's list has been tried
    std::vector<Level> levels;
    const auto& road = Road();
    for (std::size_t s = 0; s < road.size() && static_cast<int>(levels.size()) < count; ++s) {
        const auto& stage = road[s];
        const int last = s + 1 < road.size() ? std::min(count, road[s + 1].FirstLevel - 1) : count;
        const auto wanted = static_cast<std::size_t>(last - stage.FirstLevel + 1);
        CrosswordGenerator::Options options;
        options.MinWords = stage.MinWords;
        options.MaxWords = stage.MaxWords;
        // Its own size first, then one larger, then one smaller, until the stage is full.
        std::vector<Candidate> found;
        for (int size : {stage.Seeds, stage.Seeds + 1, stage.Seeds - 1}) {
            auto& list = wheels[size];
            auto& next = nextWheel[size];
            // Twice what is needed, so that the easiest can be chosen.
            while (next < list.size() && found.size() < wanted * 2) {
                if (auto level = CrosswordGenerator::Generate(list[next++], common, dictionary, options, random))
                    found.push_back({std::move(*level), 0});
            }
            if (found.size() >= wanted) break;
        }
        for (auto& candidate : found) candidate.Difficulty = Difficulty(candidate.Made, common);
        std::sort(found.begin(), found.end(),
                  [](const Candidate& a, const Candidate& b) { return a.Difficulty < b.Difficulty; });
        // Wheels tried but not taken stay unused: later stages want other sizes.
        for (std::size_t i = 0; i < found.size() && i < wanted; ++i) levels.push_back(std::move(found[i].Made));
    }
    return levels;
}

} // namespace Tamarind
