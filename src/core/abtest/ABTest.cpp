/*
 * Settles a player's group once and keeps it in the preference store. Start keeps a stored group,
 * writes the default or calls Initialize, and only then does GetValue stop throwing. SetValue does
 * the writing for drawn, committed and default groups alike, so they all end up under Key().
 */
#include "core/abtest/ABTest.h"

#include "core/common/EnumerableExtensions.h"
#include "core/config/RemoteConfig.h"
#include "core/storage/LSh.h"
#include "core/storage/LocalStorageManager.h"
#include "engine/Log.h"

#include <stdexcept>
#include <vector>

namespace Tamarind {

using Setup::RemoteConfig;

Engine::Signal<std::string, int>& ABTest::GroupDrawn()
{
    static Engine::Signal<std::string, int> signal;
    return signal;
}

void ABTest::Start()
{
    if (ShouldInitialize()) {
        // The default is stored as well, so HasKey is true from then on and a later start cannot
        // draw for this player.
        if (!ShouldTest()) SetValue(DefaultValue());
        else Initialize();
    }
    started = true;
}

bool ABTest::ShouldTest() const
{
    return LSh::InstallationVersion() >= StartVersion() && LSh::InstallationDate() >= StartDate();
}

bool ABTest::ShouldInitialize() const { return !LocalStorageManager::Store().HasKey(Key()); }

int ABTest::GetValue() const
{
    if (!started) throw std::invalid_argument(TestName() + " is not started");
    return LocalStorageManager::Get<std::int32_t>(Key(), DefaultValue());
}

void ABTest::SetValue(int value)
{
    // Written straight to the store, outside the key catalogue; the store
    // saves with every write.
    LocalStorageManager::Set<std::int32_t>(Key(), value);
}

void ABTest::Initialize()
{
    int committed = RemoteConfig::GetValue<int>(CommittedPrefix + TestName(), NoCommitment);
    if (committed == NoCommitment) {
        int group = Draw();
        SetValue(group);
        // Listeners should use the group passed here: during Start the test does not count as
        // started yet, so GetValue would throw.
        GroupDrawn().Emit(TestName(), group);
        return;
    }
    SetValue(RemoteConfig::GetValue<int>(CommittedPrefix + TestName(), DefaultValue()));
}

void ABTest::Restart() { SetValue(Draw()); }

int ABTest::Draw() const
{
    std::string list = RemoteConfig::GetValue<std::string>(TestName(), DefaultConfig());
    std::vector<std::string> pieces;
    std::size_t from = 0;
    // "50|100|200" gives the pieces 50, 100 and 200. An empty list still gives one empty piece, so
    // Random has something to pick.
    for (std::size_t bar; (bar = list.find('|', from)) != std::string::npos; from = bar + 1)
        pieces.push_back(list.substr(from, bar - from));
    pieces.push_back(list.substr(from));
    std::string piece = Extensions::Random(pieces);
    if (auto group = RemoteConfig::ParseInt(piece)) return *group;
    Engine::Log::Warning("[ABTest] {}: the group \"{}\" of \"{}\" is not a number; the default group is used",
                         TestName(), piece, list);
    return DefaultValue();
}

} // namespace Tamarind
