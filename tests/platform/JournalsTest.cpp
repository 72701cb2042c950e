// The crash reporter and the analytics journal: memory for queries, JSON
// lines in the data folder.
#include "../TempFolder.h"
#include "engine/Clock.h"
#include "platform/desktop/AnalyticsJournal.h"
#include "platform/desktop/LocalCrashReporter.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

using namespace Tamarind::Platform;
using Tamarind::Engine::VirtualClock;
using Tamarind::Engine::WallTime;

namespace {
// Every line is parsed, and parse throws on broken JSON, so a damaged line fails the test that
// reads it. A file that cannot be opened gives an empty list.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file)
{
    std::vector<nlohmann::json> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
}
} // namespace

TEST(CrashReporterTest, ReportsCarryTheKeysSetBeforeThem)
{
    TempFolder temp;
    VirtualClock clock(WallTime{std::chrono::seconds(1000)});
    LocalCrashReporter crash(temp.Path / "crash.jsonl", clock);
    crash.SetCustomKey("DeviceModel", "Desktop");
    crash.SetCustomKey("LastActions", "Auth");
    // Replaces the value in memory, yet still adds a line to the file.
    crash.SetCustomKey("LastActions", "Auth|RConf");
    crash.Log("a line");
    crash.RecordException("Tamarind.DescriptiveError", "context + boom");

    EXPECT_EQ(crash.CustomKey("LastActions"), "Auth|RConf");
    EXPECT_EQ(crash.CustomKey("Missing"), std::nullopt);
    ASSERT_EQ(crash.Reports().size(), 1u);
    // The report holds the keys as they stood when the exception was recorded, so the replaced
    // value "Auth" is not in it.
    auto report = crash.Reports()[0];
    EXPECT_EQ(report.Message, "context + boom");
    EXPECT_EQ(report.Keys.at("LastActions"), "Auth|RConf");
    EXPECT_EQ(report.Keys.at("DeviceModel"), "Desktop");
    EXPECT_EQ(report.Time, 1000);
    EXPECT_EQ(crash.LogLines(), std::vector<std::string>{"a line"});

    auto lines = ReadLines(temp.Path / "crash.jsonl");
    // Three key lines, one log line and one exception line, in call order; the log line is
    // therefore at index 3.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[3]["kind"], "log");
    EXPECT_EQ(lines[4]["kind"], "exception");
    EXPECT_EQ(lines[4]["keys"]["LastActions"], "Auth|RConf");
    EXPECT_EQ(lines[4]["type"], "Tamarind.DescriptiveError");
}

TEST(CrashReporterTest, AnUnwritableFileKeepsReportsInMemory)
{
    TempFolder temp;
    VirtualClock clock(WallTime{});
    // The parent folder does not exist, so the file cannot be opened. Neither the constructor nor
    // the recording may throw because of that.
    LocalCrashReporter crash(temp.Path / "no-such-folder" / "crash.jsonl", clock);
    crash.RecordException("T", "m");
    EXPECT_EQ(crash.Reports().size(), 1u);
}

TEST(AnalyticsTest, SinksAppendLinesAndTakeNewReturnsOnlyWhatIsNew)
{
    TempFolder temp;
    AnalyticsJournal journal(temp.Path / "analytics.jsonl");
    // Both sinks write to one journal, which keeps their events in the order of the calls and
    // marks each with its sink's name.
    JournalSink attribution("attribution", journal);
    JournalSink cloud("cloud", journal);

    attribution.LogEvent("level_complete", {{"level", 12}, {"timestamp", 1700000000}});
    cloud.LogEvent("app_open");
    auto first = journal.TakeNew();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0], (nlohmann::json{{"sink", "attribution"},
                                        {"name", "level_complete"},
                                        {"params", {{"level", 12}, {"timestamp", 1700000000}}}}));
    EXPECT_EQ(first[1]["params"], nlohmann::json::object());
    // Taking moves on past what was returned, so a second call at once finds nothing.
    EXPECT_TRUE(journal.TakeNew().empty());

    cloud.LogEvent("odd", nlohmann::json::array({1, 2})); // not an object: recorded as {}
    auto second = journal.TakeNew();
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0]["name"], "odd");
    EXPECT_EQ(second[0]["params"], nlohmann::json::object());

    auto lines = ReadLines(temp.Path / "analytics.jsonl");
    // TakeNew removes nothing from the file or from the count: all three events are still there
    // after two takes.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], first[0]);
    EXPECT_EQ(journal.Count(), 3u);
}

TEST(AnalyticsTest, InvalidUtf8InParametersStillGivesValidLines)
{
    TempFolder temp;
    AnalyticsJournal journal(temp.Path / "analytics.jsonl");
    // The byte 0xff never occurs in valid UTF-8, and nlohmann::json throws on such text when
    // writing it out with its default settings. The journal has to record the event all the same,
    // and ReadLines proves the line parses. The space after \xff matters: without it the "b" would
    // be read as another hex digit.
    journal.Record("cloud", "name", {{"text", std::string("bad \xff byte")}});
    EXPECT_EQ(journal.TakeNew().size(), 1u);
    EXPECT_EQ(ReadLines(temp.Path / "analytics.jsonl").size(), 1u);
}
