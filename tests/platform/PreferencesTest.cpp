/*
 * Runs one contract suite against both the memory store and the file store, then tests what only a
 * file can show: values outliving their handle, a missing folder, rows of the wrong shape and
 * files that must be refused. Each file test works in its own TempDir, and Sql, ReadAll and plain
 * streams reach the file behind the store's back. The refused files come from a table of BadFile
 * recipes that share one test body. Wherever a file is altered from outside, the store that wrote
 * it has been closed first.
 */
#include "platform/Preferences.h"

#include "engine/Log.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>

using namespace Tamarind::Platform;
namespace fs = std::filesystem;

namespace {

// A fresh folder per test, removed afterwards.
struct TempDir {
    TempDir()
    {
        auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "." + info->name();
        // Parameterised tests have slashes in their names, which would turn into nested folders:
        // "Stores/StoreContract.DeletesAndListsEverything/File" becomes
        // "Stores_StoreContract.DeletesAndListsEverything_File".
        std::replace(name.begin(), name.end(), '/', '_');
        path = fs::temp_directory_path() / ("tamarind-prefs-" + std::to_string(::getpid()) + "-" + name);
        // An earlier run that was killed may have left a folder under the same process id, so the
        // test clears it before starting.
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
    std::string Str() const { return path.string(); }
    fs::path path;
};

// Binary mode keeps the bytes exact, as callers compare whole files before and after. A file that
// can't be opened reads as an empty string.
std::string ReadAll(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// sqlite3_open creates a missing file, which the ForeignDatabase recipe relies on. A failed ASSERT
// leaves only this helper, and the calling test runs on.
void Sql(const std::string& file, const char* sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Both stores keep the same contract.
class StoreContract : public ::testing::TestWithParam<bool> {
protected:
    TempDir dir;
    // Declared after dir so that it is destroyed first: the store closes its file before the
    // folder is removed.
    std::unique_ptr<Preferences> store = GetParam() ? OpenPreferences(dir.Str()) : MemoryPreferences();
};

TEST_P(StoreContract, KeepsEachKindAndReadsOtherKindsAsTheFallback)
{
    store->SetInt("i", std::numeric_limits<std::int32_t>::min());
    store->SetFloat("f", 0.1f);
    // The explicit length carries the string past its zero byte, where a plain literal would end.
    // A store that treats text as zero-terminated fails here.
    store->SetString("s", std::string("Türkçe\0tail", 12));
    store->SetString("empty", "");

    EXPECT_EQ(store->GetInt("i"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(store->GetFloat("f"), 0.1f);
    EXPECT_EQ(store->GetString("s"), std::string("Türkçe\0tail", 12));
    EXPECT_TRUE(store->HasKey("empty"));
    EXPECT_EQ(store->GetString("empty", "fallback"), "");

    // Reading under another kind gives the caller's fallback; nothing is converted.
    EXPECT_EQ(store->GetInt("s", 7), 7);
    EXPECT_EQ(store->GetString("i", "x"), "x");
    EXPECT_EQ(store->GetFloat("missing", 2.5f), 2.5f);
    EXPECT_FALSE(store->HasKey("missing"));

    // A new kind replaces the old one under the same name.
    store->SetString("i", "now text");
    EXPECT_EQ(store->GetInt("i", -1), -1);
    EXPECT_EQ(store->GetString("i"), "now text");
}

TEST_P(StoreContract, NanAndInfinityFloatsSurvive)
{
    store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    store->SetFloat("inf", -std::numeric_limits<float>::infinity());
    // NaN equals nothing, itself included, so isnan has to check it. The fallback of 1 makes a
    // lost value show up as a failure.
    EXPECT_TRUE(std::isnan(store->GetFloat("nan", 1)));
    EXPECT_EQ(store->GetFloat("inf"), -std::numeric_limits<float>::infinity());
}

TEST_P(StoreContract, DeletesAndListsEverything)
{
    store->SetInt("a", 1);
    store->SetString("b", "2");
    store->DeleteKey("a");
    // Deleting an absent key must be accepted quietly.
    store->DeleteKey("never there");
    EXPECT_FALSE(store->HasKey("a"));
    auto all = store->All();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(std::get<std::string>(all.at("b")), "2");
    store->DeleteAll();
    EXPECT_TRUE(store->All().empty());
}

TEST_P(StoreContract, WritesTogetherLandWholeOrAreUndoneWhole)
{
    store->SetInt("gold", 100);
    store->SetInt("spins", 2);
    store->WriteTogether([&] {
        store->SetInt("gold", 150);
        // A set inside a set joins it.
        store->WriteTogether([&] { store->SetInt("spins", 3); });
        store->DeleteKey("gone");
    });
    EXPECT_EQ(store->GetInt("gold"), 150);
    EXPECT_EQ(store->GetInt("spins"), 3);

    // The three writes need different undoing: gold goes back from 999 to 150, the deleted spins
    // returns as 3, and new disappears. The exception must still reach the caller afterwards.
    EXPECT_THROW(store->WriteTogether([&] {
        store->SetInt("gold", 999);
        store->DeleteKey("spins");
        store->SetString("new", "x");
        throw std::runtime_error("the caller gave up");
    }),
                 std::runtime_error);
    EXPECT_EQ(store->GetInt("gold"), 150);
    EXPECT_EQ(store->GetInt("spins"), 3);
    EXPECT_FALSE(store->HasKey("new"));
    // The store goes on after an undone set.
    store->SetInt("gold", 160);
    EXPECT_EQ(store->GetInt("gold"), 160);
}

INSTANTIATE_TEST_SUITE_P(Stores, StoreContract, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "File" : "Memory"; });

TEST(FilePreferences, ValuesOutliveTheProcessHandle)
{
    TempDir dir;
    {
        // The inner block destroys this handle before the second open, so the values read below
        // can only come from the file.
        auto store = OpenPreferences(dir.Str());
        store->SetInt("Level_EN", 12);
        store->SetString("UserName", "Ayşe");
    }
    auto store = OpenPreferences(dir.Str());
    EXPECT_EQ(store->GetInt("Level_EN"), 12);
    EXPECT_EQ(store->GetString("UserName"), "Ayşe");
}

TEST(FilePreferences, CreatesAMissingDataFolder)
{
    TempDir dir;
    auto nested = (dir.path / "a" / "b").string();
    OpenPreferences(nested)->SetInt("x", 1);
    EXPECT_EQ(OpenPreferences(nested)->GetInt("x"), 1);
}

TEST(FilePreferences, AStoredValueOfTheWrongShapeReadsAsAbsent)
{
    TempDir dir;
    OpenPreferences(dir.Str())->SetInt("ok", 3);
    auto file = PreferencesPath(dir.Str());
    // Three rows no setter here would write: text where an integer belongs, 9999999999, which is
    // above the 32-bit limit of 2147483647, and a kind of 7.
    Sql(file, "INSERT INTO prefs VALUES('textInIntRow', 0, 'abc'), ('tooBig', 0, 9999999999), ('oddKind', 7, 1)");

    auto store = OpenPreferences(dir.Str());
    EXPECT_EQ(store->GetInt("textInIntRow", -1), -1);
    EXPECT_EQ(store->GetInt("tooBig", -1), -1);
    EXPECT_FALSE(store->Get("oddKind").has_value());
    // Only "ok" is listed, so All skips the malformed rows just as the single reads do.
    EXPECT_EQ(store->All().size(), 1u);
}

// 2026-03-10 18:40:30 UTC, the time a damaged store is moved aside at.
const auto MoveTime = std::chrono::system_clock::time_point(std::chrono::seconds(1773168030));

struct BadFile {
    const char* name;
    std::function<void(const std::string& file)> make;
    // A fragment looked for inside the error's message, not the whole text.
    const char* reason;
    // GoogleTest finds this by argument lookup and prints the case by its name.
    friend void PrintTo(const BadFile& file, std::ostream* out) { *out << file.name; }
};

class UnusableStore : public ::testing::TestWithParam<BadFile> {};

// Each unusable file is refused with its reason and left as it was, and moving
// it aside lets a fresh store start.
TEST_P(UnusableStore, IsRefusedUntouchedThenMovedAside)
{
    TempDir dir;
    auto file = PreferencesPath(dir.Str());
    GetParam().make(file);
    // Taken after the recipe has closed its handles, so a later difference can only come from the
    // refused open.
    auto before = ReadAll(file);

    try {
        OpenPreferences(dir.Str());
        FAIL() << "opened an unusable store";
    } catch (const PreferencesError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().reason), std::string::npos) << e.what();
        EXPECT_EQ(e.Path(), file);
        // Holds for all four recipes, a newer schema and a foreign database included.
        EXPECT_TRUE(e.Damaged());
    }
    EXPECT_EQ(ReadAll(file), before);

    std::vector<std::string> warnings;
    // The listener writes to the local vector by reference, so it is removed right after the move,
    // before any assertion can leave the test.
    int listener = Tamarind::Engine::Log::AddListener([&](auto level, std::string_view text) {
        if (level == Tamarind::Engine::LogLevel::Warning) warnings.emplace_back(text);
    });
    auto moved = MovePreferencesAside(dir.Str(), MoveTime);
    Tamarind::Engine::Log::RemoveListener(listener);

    EXPECT_EQ(moved, file + ".damaged-20260310-184030");
    EXPECT_EQ(ReadAll(moved), before);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(moved), std::string::npos);

    auto store = OpenPreferences(dir.Str());
    store->SetInt("fresh", 1);
    EXPECT_EQ(store->GetInt("fresh"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnusableStore,
    ::testing::Values(
        BadFile{"NotADatabase", [](const std::string& f) { std::ofstream(f) << "this is a text file, not a store\n"; },
                "not a preference store"},
        BadFile{"ForeignDatabase",
                [](const std::string& f) { Sql(f, "CREATE TABLE other(x); INSERT INTO other VALUES(1)"); },
                "different database"},
        BadFile{"NewerSchema",
                [](const std::string& f) {
                    {
                        // Recipes receive the file's path while OpenPreferences takes its folder,
                        // hence the parent path. The block closes the store before the version is
                        // changed.
                        auto s = OpenPreferences(fs::path(f).parent_path().string());
                        s->SetInt("a", 1);
                    }
                    Sql(f, "PRAGMA user_version = 99");
                },
                "newer version"},
        BadFile{"DamagedPages",
                [](const std::string& f) {
                    {
                        auto s = OpenPreferences(fs::path(f).parent_path().string());
                        // 400 values of 200 characters make 80,000 bytes of text, so the middle of
                        // the file lies far past the header and the 8192 junk bytes fit before its
                        // end.
                        for (int i = 0; i < 400; ++i) s->SetString("key" + std::to_string(i), std::string(200, 'x'));
                    }
                    // Scribble over the middle of the file, past its header.
                    std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
                    // Opening for both reading and writing keeps the existing contents; output
                    // mode alone would truncate the file.
                    io.seekp(static_cast<std::streamoff>(fs::file_size(f) / 2));
                    std::string junk(8192, '\x5a');
                    io.write(junk.data(), static_cast<std::streamsize>(junk.size()));
                },
                "damaged"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FilePreferences, MovingAsideWithNoFileDoesNothing)
{
    TempDir dir;
    EXPECT_EQ(MovePreferencesAside(dir.Str(), MoveTime), "");
}

} // namespace
