// A durable write to the preference store: each one is a committed, synced
// transaction, so this is what every stored value costs the game.

#include "platform/Preferences.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

namespace {

void DurablePreferenceWrite(benchmark::State& state)
{
    namespace fs = std::filesystem;
    auto dir = fs::temp_directory_path() / ("tamarind-bench-prefs-" + std::to_string(getpid()));
    fs::remove_all(dir);
    {
        auto store = Tamarind::Platform::OpenPreferences(dir.string());
        std::int32_t i = 0;
        for (auto _ : state) store->SetInt("GoldAmount", ++i);
    }
    fs::remove_all(dir);
}
BENCHMARK(DurablePreferenceWrite)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
