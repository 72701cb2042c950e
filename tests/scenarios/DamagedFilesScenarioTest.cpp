/*
 * Starts the game, damages one of its stored files across a restart, and checks that it comes up
 * again with a working store and a signed-in user. The parameterised test runs the same course for
 * each pair of file and damage listed at the end, while the two StoredCloudUser tests share
 * LoseTheCloudUser and compare the user ids before and after. A first run has to come before the
 * damage, since it creates the files to be damaged.
 */
#include "ScenarioHarness.h"

#include "core/state/AppState.h"
#include "gameplay/blocks/WordBlocksGameService.h"
#include "platform/Services.h"
#include "platform/cloud/CloudAuth.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace Tamarind;
using Scenarios::Harness;
using json = nlohmann::json;
namespace fs = std::filesystem;

namespace {

// One case of the parameterised test. The name becomes part of the test's name, so it must be
// unique and hold only letters, digits and underscores.
struct Damage {
    const char* name;
    const char* file; // in the data folder
    void (*make)(const fs::path&);
};

// Overwrites the file with a fixed pattern of the same length, so neither its size nor a random
// seed changes the outcome. Byte 0 is 7, byte 1 is 138, and byte 2 is 269 % 251 = 18.
void Garbage(const fs::path& file)
{
    // The size must be read before the stream opens, because trunc empties the file.
    auto size = fs::file_size(file);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    for (std::uintmax_t i = 0; i < size; ++i) out.put(static_cast<char>((i * 131 + 7) % 251));
}

// Keeps the first half, rounded down: 4097 bytes become 2048.
void Truncated(const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }

void Text(const fs::path& file) { std::ofstream(file, std::ios::trunc) << "these are my notes, not a store\n"; }

// Puts a folder where the file was. The file goes first, since a folder cannot be made under a
// name a file holds, and the inner folder keeps the outer one from being empty, so a plain remove
// cannot clear it.
void Folder(const fs::path& file)
{
    fs::remove(file);
    fs::create_directories(file / "inside");
}

// What lies beside the file under the moved-aside name, or an empty path.
fs::path MovedAside(const fs::path& file)
{
    // The name must begin with the full file name and ".damaged-", so the new store under the
    // plain name is not matched.
    for (const auto& entry : fs::directory_iterator(file.parent_path()))
        if (entry.path().filename().string().starts_with(file.filename().string() + ".damaged-")) return entry.path();
    return {};
}

// Looks for the part anywhere in a line; a line without text counts as empty.
bool LogSays(const json& log, const std::string& part)
{
    for (const auto& line : log["console"])
        if (line.value("text", "").find(part) != std::string::npos) return true;
    return false;
}

class DamagedFile : public ::testing::TestWithParam<Damage> {};

// The game starts on a damaged store of its own, keeps the damaged file
// aside, and plays a level.
TEST_P(DamagedFile, IsMovedAsideAndTheGameStartsAndPlays)
{
    const auto& damage = GetParam();
    Harness game(std::string("damaged-") + damage.name);
    const json returning = {{"consent_answer", 1}, {"GameMilestone__FirstLanguageSelected", 1}, {"Language", 7}};
    game.Do({{"do", "prefs"}, {"set", returning}});
    game.Wait(3);
    ASSERT_EQ(game.Look()["screen"], "MainView");

    const auto file = game.DataDir() / damage.file;
    // Without the file there would be nothing to damage, and the helpers that ask for its size
    // would throw.
    ASSERT_TRUE(fs::exists(file));
    // The path handed to the callback is ignored here, as file is already the full path.
    game.Restart([&](const fs::path&) { damage.make(file); });
    // The preferences may be the very store that was damaged, so the returning player is set up
    // again in every case.
    game.Do({{"do", "prefs"}, {"set", returning}});
    game.Wait(3);
    EXPECT_EQ(game.Look()["screen"], "MainView");
    EXPECT_TRUE(AS::IsCloudReady) << "the cloud signs in on the new store";
    auto log = game.Do({{"do", "log"}});
    // Either wording will do, as the cases damage different stores.
    EXPECT_TRUE(LogSays(log, "moved aside") || LogSays(log, "Moved the store aside")) << log["console"].dump(1);

    auto* auth = game.App().Services().Auth.get();
    EXPECT_EQ(game.Do({{"do", "prefs"}})["prefs"]["USER_IDENTITY"], auth->CurrentUserId())
        << "the player's id is the cloud user's";

    // The damaged file is kept, beside a sound new one.
    const auto aside = MovedAside(damage.file == std::string("preferences.db") ? file : file.parent_path());
    // For the preferences the file itself is looked for under the new name. For the cloud's files
    // it is their whole folder: damage to "cloud/tree.db" should leave a "cloud.damaged-" entry in
    // the data folder.
    ASSERT_FALSE(aside.empty());
    // A regular file, not just something of that name: in the Folder cases a folder left in place
    // would also exist.
    EXPECT_TRUE(fs::is_regular_file(file));

    game.Do({{"do", "open"}, {"view", "WordBlocksGameView"}});
    game.Wait(2);
    EXPECT_EQ(game.Look()["screen"], "WordBlocksGameView");
    auto* service = Blocks::WordBlocksGameService::Instance();
    ASSERT_NE(service, nullptr);
    EXPECT_TRUE(service->ActiveLevelSaveData().boardData.has_value());

    // And the next start finds everything in order.
    game.Restart();
    game.Wait(3);
    EXPECT_TRUE(AS::IsCloudReady);
    // The part "aside" covers both wordings accepted above.
    EXPECT_FALSE(LogSays(game.Do({{"do", "log"}}), "aside"));
}

// Asks the running app each time and answers with a string of its own, so an id taken before a
// restart can be compared after it.
std::string CloudUserId(Harness& game) { return game.App().Services().Auth->CurrentUserId(); }

// A returning player whose kept cloud user is then damaged by the given
// change; answers the user ids before and after.
std::pair<std::string, std::string> LoseTheCloudUser(Harness& game, void (*damage)(const fs::path&), const char* file)
{
    const json returning = {{"GameMilestone__FirstLanguageSelected", 1}, {"Language", 7}};
    game.Do({{"do", "prefs"}, {"set", returning}});
    game.Wait(3);
    auto before = CloudUserId(game);
    EXPECT_FALSE(before.empty());
    // The stored id matches the cloud user before the damage, so a difference afterwards comes
    // from the restart.
    EXPECT_EQ(game.Do({{"do", "prefs"}})["prefs"]["USER_IDENTITY"], before);
    // Here the callback's own path is used, and file is relative to it.
    game.Restart([&](const fs::path& dir) { damage(dir / file); });
    game.Wait(3);
    return {before, CloudUserId(game)};
}

// The stored player id follows a new anonymous user, so the player's own
// records are written under an id the cloud takes.
TEST(StoredCloudUser, AnUnreadableUserFileMovesThePlayerIdToTheNewUser)
{
    Harness game("cloud-user-unreadable");
    auto [before, after] = LoseTheCloudUser(game, Text, "cloud-user.json");
    // Checked first, because an empty id would also differ from the old one and pass the next
    // line.
    ASSERT_FALSE(after.empty());
    EXPECT_NE(after, before);
    EXPECT_EQ(game.Do({{"do", "prefs"}})["prefs"]["USER_IDENTITY"], after);
    EXPECT_TRUE(LogSays(game.Do({{"do", "log"}}), "follows the new cloud user " + after));
    // Reads the record back from the cloud under the new id, which shows that a write under that
    // id was accepted.
    EXPECT_EQ(game.Do({{"do", "cloud"}, {"path", "recordedUserId/" + after}})["value"], after);
}

TEST(StoredCloudUser, ADamagedKeyIsMadeAgainOnceAndTheNewUserStays)
{
    Harness game("cloud-user-key");
    auto [before, after] = LoseTheCloudUser(game, Garbage, "cloud-user.key");
    ASSERT_FALSE(after.empty());
    EXPECT_NE(after, before);
    EXPECT_EQ(game.Do({{"do", "prefs"}})["prefs"]["USER_IDENTITY"], after);
    // This restart does no damage: the key made on the start before must now be readable, or yet
    // another user would appear.
    game.Restart();
    game.Wait(3);
    EXPECT_EQ(CloudUserId(game), after) << "no new account on the next start";
    EXPECT_FALSE(LogSays(game.Do({{"do", "log"}}), "follows"));
}

// The last argument names each case after its Damage, so a failure reads PrefsGarbage or KeyText
// instead of an index.
INSTANTIATE_TEST_SUITE_P(Stores, DamagedFile,
                         ::testing::Values(Damage{"PrefsGarbage", "preferences.db", Garbage},
                                           Damage{"PrefsTruncated", "preferences.db", Truncated},
                                           Damage{"PrefsText", "preferences.db", Text},
                                           Damage{"PrefsFolder", "preferences.db", Folder},
                                           Damage{"TreeGarbage", "cloud/tree.db", Garbage},
                                           Damage{"TreeTruncated", "cloud/tree.db", Truncated},
                                           Damage{"TreeFolder", "cloud/tree.db", Folder},
                                           Damage{"KeyText", "cloud/service.key", Text},
                                           Damage{"KeyTruncated", "cloud/service.key", Truncated}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
