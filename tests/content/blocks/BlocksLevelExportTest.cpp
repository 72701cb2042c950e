/*
 * Exports the levels of a language as one numbered JSON file and checks the number, the contents
 * and the stop on a gap. The fixture keeps built-in levels in one folder and downloaded levels and
 * exports in another.
 */
#include "content/blocks/BlocksLevelExport.h"

#include "../../TempFolder.h"
#include "content/blocks/AllWordsStorage.h"
#include "core/state/AppState.h"
#include "engine/Assets.h"
#include "platform/DataDir.h"
#include "platform/Services.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace Tamarind {
namespace {

namespace fs = std::filesystem;

void Write(const fs::path& path, std::string_view text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

class BlocksLevelExportTest : public ::testing::Test {
protected:
    TempFolder resources;
    TempFolder folder;
    Platform::Services services;

    BlocksLevelExportTest()
    {
        Engine::Assets::SetRoot(resources.Path);
        services.Data = std::make_unique<Platform::DataDir>(folder.Path);
        Platform::Services::Install(&services);
    }
    ~BlocksLevelExportTest() override
    {
        // Services goes back to null before the member it points to is destroyed. The language is
        // reset too, so that nothing a test leaves there reaches the next one.
        Platform::Services::Install(nullptr);
        Engine::Assets::SetRoot(".");
        AS::Language = Language::AZ;
    }
    void WriteLevels(Language language, int count)
    {
        nlohmann::json table;
        // Level 7 reads "7A|7B*null", so a text shows its own number.
        for (int n = 1; n <= count; ++n) table[std::to_string(n)] = fmt::format("{}A|{}B*null", n, n);
        Write(resources.Path / fmt::format("BlockLocalLevels/{}.json", LanguageName(language)), table.dump());
    }
};

TEST_F(BlocksLevelExportTest, WritesWhatTheGameServesUnderTheNextNumber)
{
    WriteLevels(Language::EN, 2000);
    WriteLevels(Language::DE, 2000);
    Write(folder.Path / "Levels/DE/7.bytes", "SIEBEN|ACHT*Zahlen");
    // Export numbers are shared between languages: the highest one present is the French 4, so
    // English gets 5 and German 6.
    Write(folder.Path / "RemoteLevelData/FR/4.txt", "{}");
    const auto written = BlocksLevelExport::Export(*services.Data, {Language::EN, Language::DE});
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[0], folder.Path / "RemoteLevelData/EN/5.txt");
    EXPECT_EQ(written[1], folder.Path / "RemoteLevelData/DE/6.txt");
    const auto german = nlohmann::json::parse(Platform::DataDir::ReadFile(written[1]));
    EXPECT_EQ(german.size(), 2000u);
    EXPECT_EQ(german["7"], "SIEBEN|ACHT*Zahlen") << "the downloaded level";
    EXPECT_EQ(german["2000"], "2000A|2000B*null");
}

TEST_F(BlocksLevelExportTest, ALevelMissingFromBothStops)
{
    // One short of the 2000 levels an export holds. The gap throws instead of being filled by a
    // wrapped level, and a downloaded level 2000 closes it.
    WriteLevels(Language::EN, 1999);
    EXPECT_THROW(BlocksLevelExport::Export(*services.Data, {Language::EN}), MissingLevelError);
    Write(folder.Path / "Levels/EN/2000.bytes", "LAST|ONE*null");
    EXPECT_EQ(BlocksLevelExport::Export(*services.Data, {Language::EN}).size(), 1u);
}

} // namespace
} // namespace Tamarind
