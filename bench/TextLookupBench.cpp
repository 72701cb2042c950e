// One text lookup in the current table: the cost of every label refresh.
// Target: under 100 ns a lookup.
//     build/release/bin/bench_text_lookup --resources build/release/resources

#include "core/localisation/TextLocalisation.h"
#include "core/storage/LocalStorageManager.h"
#include "engine/Assets.h"
#include "platform/Preferences.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>

using namespace Tamarind;

namespace {
void TextLookup(benchmark::State& state)
{
    int key = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(TextLocalisation::Text(static_cast<TextNames>(key)));
        // Steps of 97 spread the lookups over the table instead of reading neighbours. As 97 is
        // prime, every key comes up before one repeats, unless the count is a multiple of 97.
        key = (key + 97) % TextNameCount;
    }
}
BENCHMARK(TextLookup);
} // namespace

int main(int argc, char** argv)
{
    std::filesystem::path resources = TAMARIND_RESOURCES;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--resources") == 0) resources = argv[i + 1];
    Engine::Assets::SetRoot(resources);
    auto store = Platform::MemoryPreferences();
    // The manager gets a plain pointer, so the store stays owned here and is detached below before
    // it is destroyed. It is in place before the language is set.
    LocalStorageManager::SetStore(store.get());
    TextLocalisation::SetLanguage(Language::DE);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    LocalStorageManager::SetStore(nullptr);
    return 0;
}
