// DescriptiveError and ActionLogger against a crash reporter in memory.
#include "core/errors/ActionLogger.h"
#include "core/errors/DescriptiveError.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "platform/Services.h"
#include "platform/desktop/LocalCrashReporter.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Tamarind;
using namespace Tamarind::Platform;

namespace {

// Fails on every call, so a test can show that a broken reporter does not disturb the code that
// logs.
struct ThrowingCrashReporter final : CrashReporter {
    void RecordException(std::string_view, std::string_view) override { throw std::runtime_error("reporter down"); }
    void Log(std::string_view) override { throw std::runtime_error("reporter down"); }
    void SetCustomKey(std::string_view, std::string_view) override { throw std::runtime_error("reporter down"); }
};

class ErrorReportingTest : public ::testing::Test {
protected:
    Engine::VirtualClock clock{Engine::WallTime{}};
    Services services;
    // Borrowed view of the reporter that services owns; it is valid only until services.Crash is
    // replaced.
    LocalCrashReporter* crash = nullptr;
    std::vector<std::string> errors;
    int listener = 0;

    void SetUp() override
    {
        auto reporter = std::make_unique<LocalCrashReporter>(std::filesystem::path(), clock);
        crash = reporter.get();
        services.Crash = std::move(reporter);
        // Install receives the address of a fixture member, so TearDown has to uninstall it before
        // the fixture is destroyed.
        Services::Install(&services);
        // The recorded actions outlive a single test; without the reset, steps from an earlier
        // test would show up in LastActions.
        ActionLogger::Reset();
        listener = Engine::Log::AddListener([this](Engine::LogLevel level, std::string_view text) {
            if (level == Engine::LogLevel::Error) errors.emplace_back(text);
        });
    }
    void TearDown() override
    {
        // The listener captures this fixture, so it must be gone before the fixture is.
        Engine::Log::RemoveListener(listener);
        Services::Install(nullptr);
    }
};

// Counts overlapping matches too, because each search resumes one character after the last hit.
int CountOf(const std::string& text, const std::string& part)
{
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

} // namespace

TEST_F(ErrorReportingTest, MessageJoinsContextAndOriginalWithPlus)
{
    auto error = DescriptiveError::Wrap(std::make_exception_ptr(std::out_of_range("index 5")), "Loading level 12");
    EXPECT_EQ(error.Message(), "Loading level 12 + std.out_of_range: index 5");
    EXPECT_STREQ(error.what(), error.Message().c_str());
    // The full text is the message, the type name and the message again, which is why the context
    // is found twice below.
    EXPECT_EQ(error.ToString(), error.Message() + " + Tamarind.DescriptiveError: " + error.Message());
    EXPECT_EQ(CountOf(error.ToString(), "Loading level 12"), 2);

    auto plain = DescriptiveError::Wrap("no file", "Pictures");
    // Plain text has no exception type of its own and is reported as a runtime_error.
    EXPECT_EQ(plain.Message(), "Pictures + std.runtime_error: no file");
}

TEST_F(ErrorReportingTest, LogWritesTheConsoleAndReachesTheCrashReporterWithLastActions)
{
    ActionLogger::Log("Auth");
    ActionLogger::Log("RConf");
    try {
        throw std::runtime_error("bad bytes");
    } catch (const std::exception& e) {
        DescriptiveError::Log(e, "Reading level");
    }
    ASSERT_EQ(errors.size(), 1u);
    // Two hits mean the console got the long form, while the crash report below carries the
    // message with the context once.
    EXPECT_EQ(CountOf(errors[0], "Reading level"), 2);
    ASSERT_EQ(crash->Reports().size(), 1u);
    auto report = crash->Reports()[0];
    EXPECT_EQ(report.Type, "Tamarind.DescriptiveError");
    EXPECT_EQ(report.Message, "Reading level + std.runtime_error: bad bytes");
    // The actions logged before the failure travel with the report as a custom key, oldest first.
    EXPECT_EQ(report.Keys.at("LastActions"), "Auth|RConf");
}

TEST_F(ErrorReportingTest, ObjectFormUsesTheObjectsTextOrTheNullLine)
{
    int level = 42;
    // The object's text takes the place of the context, so the int 42 becomes "42 + ...".
    DescriptiveError::Log("parse failed", &level);
    // The cast keeps the pointer type, which a bare nullptr would not carry.
    DescriptiveError::Log("parse failed", static_cast<const int*>(nullptr));
    auto reports = crash->Reports();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].Message, "42 + std.runtime_error: parse failed");
    EXPECT_EQ(reports[1].Message, "Description object is null + std.runtime_error: parse failed");
}

TEST_F(ErrorReportingTest, NeitherLogThrowsWhenTheReporterFailsOrIsMissing)
{
    // This destroys the reporter made in SetUp, so the crash pointer must not be used in the rest
    // of this test.
    services.Crash = std::make_unique<ThrowingCrashReporter>();
    EXPECT_NO_THROW(DescriptiveError::Log("boom", "context"));
    EXPECT_NO_THROW(ActionLogger::Log("MainView"));
    EXPECT_EQ(ActionLogger::LastActions(), "MainView"); // still kept for the next report
    EXPECT_EQ(errors.size(), 3u); // the report itself, then one line per failure
    Services::Install(nullptr);
    // Two edge cases at once: no services are installed and the exception pointer is null.
    EXPECT_NO_THROW(DescriptiveError::Log(std::exception_ptr(), "nothing"));
    EXPECT_NO_THROW(ActionLogger::Log("Game"));
}

TEST_F(ErrorReportingTest, ActionLoggerKeepsTheLastThreeJoinedByBar)
{
    // Each row holds a step and the key expected right after it. The fourth step pushes out Auth,
    // and the repeated LevelSet stays as an entry of its own because duplicates are not merged.
    const std::pair<const char*, const char*> steps[] = {
        {"Auth", "Auth"},
        {"RConf", "Auth|RConf"},
        {"Install", "Auth|RConf|Install"},
        {"LevelSet", "RConf|Install|LevelSet"},
        {"LevelSet", "Install|LevelSet|LevelSet"},
    };
    for (auto& [step, key] : steps) {
        ActionLogger::Log(step);
        EXPECT_EQ(crash->CustomKey("LastActions"), key);
    }
}
