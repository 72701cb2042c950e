/*
 * Builds a small asset folder on disk, makes it the asset root and looks resources up in it by
 * path, with or without an extension. Find reports a missing resource by an empty result, whereas
 * the read functions throw an AssetError that names it. The root is shared by the process, so each
 * test restores the earlier one.
 */
#include "engine/Assets.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

using namespace Tamarind::Engine;
namespace fs = std::filesystem;

namespace {

class AssetsTest : public ::testing::Test {
protected:
    fs::path root = fs::temp_directory_path() / ("tamarind-assets-" + std::to_string(::getpid()));
    // Taken before SetUp replaces the root.
    fs::path previous = Assets::Root();
    void SetUp() override
    {
        fs::remove_all(root);
        fs::create_directories(root / "UI/Icons");
        std::ofstream(root / "UI/Icons/close.png") << "png";
        std::ofstream(root / "UI/Icons/close.json") << "json"; // .png comes first
        std::ofstream(root / "texts.txt") << "hello\nworld";
        Assets::SetRoot(root);
    }
    void TearDown() override
    {
        Assets::SetRoot(previous);
        fs::remove_all(root);
    }
};

TEST_F(AssetsTest, FindsByPathWithoutExtension)
{
    EXPECT_EQ(Assets::Find("UI/Icons/close"), root / "UI/Icons/close.png");
    EXPECT_EQ(Assets::Find("UI/Icons/close.json"), root / "UI/Icons/close.json");
    EXPECT_EQ(Assets::ReadText("texts"), "hello\nworld");
    auto bytes = Assets::ReadBytes("texts");
    // Five letters, the line break and five letters: the bytes come back without a terminator or a
    // converted line ending.
    ASSERT_EQ(bytes.size(), 11u);
    EXPECT_EQ(bytes[0], std::byte{'h'});
    // A downloaded file in the data folder passes through as it is.
    auto absolute = (root / "texts.txt").string();
    EXPECT_EQ(Assets::Find(absolute), root / "texts.txt");
}

TEST_F(AssetsTest, MissingResourcesAreErrorsThatNameThem)
{
    EXPECT_FALSE(Assets::Find("UI/Icons/open"));
    EXPECT_FALSE(Assets::Find(""));
    EXPECT_FALSE(Assets::Find("UI/Icons")); // a folder is not a resource
    try {
        Assets::ReadText("UI/Icons/open");
        FAIL() << "no error";
    } catch (const AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("UI/Icons/open"), std::string::npos);
    }
    // An absolute path skips the root, but a missing file there is still an error.
    EXPECT_THROW(Assets::ReadBytes((root / "nothing.png").string()), AssetError);
}

} // namespace
