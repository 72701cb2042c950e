/*
 * Puts the process-wide state that these tests share into a known condition and offers the steps
 * they build on: choosing a first language, serving sections from a map and searching the
 * collected log lines. The served reads are finished or failed tasks from the start, so no network
 * is involved.
 */
#pragma once
// Local storage in memory, the remote configuration empty, the main thread
// bound and the console collected: the ground for configuration, A/B test and
// start-up task tests.

#include "../../TempFolder.h"
#include "../storage/StorageFixture.h"
#include "core/abtest/AB.h"
#include "core/config/RemoteConfig.h"
#include "core/setup/StartupHooks.h"
#include "core/storage/LS.h"
#include "engine/MainThread.h"

#include <map>
#include <string>

namespace Tamarind::Testing {

class ConfigFixture : public StorageFixture {
protected:
    ConfigFixture()
    {
        Engine::MainThread::Bind();
        // Runs what an earlier test may have left in the queue, so that it cannot run in the
        // middle of this one.
        Engine::MainThread::RunPending();
        Setup::RemoteConfig::SetConfigPath(folder.Path.string());
        console =
            Engine::Log::AddListener([this](Engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
    }
    // The listener captures this and writes to lines, so it is removed before the members are
    // destroyed.
    ~ConfigFixture() override { Engine::Log::RemoveListener(console); }

    void ChooseFirstLanguage(Language language)
    {
        // Setting the language alone is not enough: until this milestone is recorded, lookups use
        // only Global.
        LS::Milestone(Milestone::FirstLanguageSelected);
        AS::Language = language;
    }
    // A source that answers from fixed sections; a missing language fails.
    void ServeSections(std::map<std::string, Setup::ConfigSection> sections)
    {
        // The source outlives this call, so its lambdas share ownership of the map instead of
        // referring to the parameter.
        auto shared = std::make_shared<std::map<std::string, Setup::ConfigSection>>(std::move(sections));
        Setup::RemoteConfig::SetSource({
            .GetGlobal = [shared] { return Answer(*shared, "Global"); },
            .Get = [shared](Language l) { return Answer(*shared, std::string(LanguageName(l))); },
            .CheckForAdBan = [](std::string) { return Engine::FromResult(false); },
        });
    }
    bool Logged(const std::string& start) const
    {
        // rfind with position 0 can match only at the start of the line, which makes this a prefix
        // test.
        for (auto& line : lines)
            if (line.rfind(start, 0) == 0) return true;
        return false;
    }

    TempFolder folder;
    std::vector<std::string> lines;
    int console = 0;

private:
    static Engine::Task<Setup::ConfigSection> Answer(const std::map<std::string, Setup::ConfigSection>& sections,
                                                     const std::string& name)
    {
        auto it = sections.find(name);
        // A missing section arrives as a failed task, the way a failed read would, and not as an
        // exception from the call itself.
        if (it == sections.end())
            return Engine::Task<Setup::ConfigSection>::FromException(std::runtime_error("no section " + name));
        return Engine::FromResult(it->second);
    }
};

} // namespace Tamarind::Testing
