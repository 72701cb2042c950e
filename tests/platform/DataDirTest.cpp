/*
 * Checks that DataDir keeps resolved paths inside its folder and replaces files whole, and that
 * the device id stored there lasts. Every test works in its own TempFolder, so no state passes
 * between them. The device id tests go through DataDir as well, since the id is a file in that
 * folder.
 */
#include "platform/DataDir.h"
#include "../TempFolder.h"
#include "platform/DeviceId.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace Tamarind::Platform;
namespace fs = std::filesystem;

TEST(DataDirTest, CreatesTheFolderAndResolvesInsideIt)
{
    TempFolder temp;
    DataDir data(temp.Path / "a" / "b");
    EXPECT_TRUE(fs::is_directory(temp.Path / "a" / "b"));
    EXPECT_EQ(data.Resolve("Levels/EN/3.bytes"), data.Root() / "Levels" / "EN" / "3.bytes");
    // A ".." is accepted as long as the result stays inside the folder.
    EXPECT_EQ(data.Resolve("x/../y.json"), data.Root() / "y.json");
}

TEST(DataDirTest, RefusesPathsThatLeaveTheFolder)
{
    TempFolder temp;
    DataDir data(temp.Path / "data");
    fs::create_directories(temp.Path / "outside");
    // "link/file" looks harmless as text, so refusing it takes following the link to the outside
    // folder.
    fs::create_symlink(temp.Path / "outside", data.Root() / "link");
    for (const char* bad : {"", "/etc/passwd", "..", "../x", "a/../../x", "link/file", ".", "a/.."})
        EXPECT_THROW(data.Resolve(bad), DataPathError) << bad;
}

TEST(DataDirTest, RefusesAFileWhereTheFolderShouldBe)
{
    TempFolder temp;
    std::ofstream(temp.Path / "file") << "x";
    EXPECT_THROW(DataDir(temp.Path / "file"), DataPathError);
}

TEST(DataDirTest, AtomicWriteReplacesTheWholeFileAndLeavesNoTemporary)
{
    TempFolder temp;
    DataDir data(temp.Path);
    auto path = data.Resolve("sub/config.json");
    // The longer text goes first, so that any of it left behind the second write would show.
    DataDir::WriteFileAtomically(path, "first, longer content");
    DataDir::WriteFileAtomically(path, "second");
    EXPECT_EQ(DataDir::ReadFile(path), "second");
    int files = 0;
    for (auto& e : fs::directory_iterator(path.parent_path())) {
        (void)e;
        ++files;
    }
    EXPECT_EQ(files, 1);
    EXPECT_THROW(DataDir::ReadFile(data.Resolve("missing")), DataPathError);
}

TEST(DeviceIdTest, StableAcrossOpensAndRemadeWhenDamaged)
{
    TempFolder temp;
    std::string first;
    {
        // The scope ends this DataDir, so the id read below has to come from disk.
        DataDir data(temp.Path);
        first = LoadOrCreateDeviceId(data);
    }
    EXPECT_TRUE(IsValidDeviceId(first));
    DataDir again(temp.Path);
    EXPECT_EQ(LoadOrCreateDeviceId(again), first);

    // A damaged file gets a new id, and the next load returns that same id, so the new one was
    // saved.
    std::ofstream(again.Resolve("device-id"), std::ios::trunc) << "not an id\n";
    auto remade = LoadOrCreateDeviceId(again);
    EXPECT_TRUE(IsValidDeviceId(remade));
    EXPECT_NE(remade, first);
    EXPECT_EQ(LoadOrCreateDeviceId(again), remade);

    TempFolder other;
    DataDir otherData(other.Path);
    EXPECT_NE(LoadOrCreateDeviceId(otherData), remade);
}
