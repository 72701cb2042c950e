// The store pictures' tool in a game linked with both of its switches on:
// the pictures already taken are skipped, the missing ones are played and
// written whole, and the menu's are taken under their fixed ids.

#include "ScenarioHarness.h"

#include "app/ScreenshotService.h"
#include "content/tour/WorldTourData.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace Tamarind;
using App::ScreenshotService;
using Scenarios::Harness;
using json = nlohmann::json;

namespace {

void Touch(const std::filesystem::path& file)
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "taken before";
}

// The width and height a PNG file says it has; {0, 0} when it is none.
std::pair<int, int> PngSize(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    unsigned char head[24] = {};
    in.read(reinterpret_cast<char*>(head), sizeof head);
    if (!in || head[1] != 'P' || head[2] != 'N' || head[3] != 'G') return {0, 0};
    auto big = [&](int at) { return head[at] << 24 | head[at + 1] << 16 | head[at + 2] << 8 | head[at + 3]; };
    return {big(16), big(20)};
}

} // namespace

TEST(ScreenshotService, AStartedRunCapturesOnlyTheMissingPicturesAndTheMenus)
{
    Harness game("screenshots");
    WorldTourData::Configure();
    const auto& locations = WorldTourData::Locations();
    ASSERT_GE(locations.size(), 3u);
    const auto root = game.DataDir();
    auto file = [&](const std::string& folder, int id) {
        return ScreenshotService::PictureFile(root, 540, 960, folder, id);
    };
    // As after a run that stopped: everything is there but two locations in
    // English and Russian, and two of the menu's pictures.
    const std::vector<int> missing{locations[1].LocationId(), locations[2].LocationId()};
    for (const auto& location : locations)
        for (auto language : ScreenshotService::Languages()) {
            const bool wanted = (language == Language::EN || language == Language::RU) &&
                                std::ranges::count(missing, location.LocationId()) > 0;
            if (!wanted) Touch(file(std::string(LanguageName(language)), location.LocationId()));
        }
    for (int id : ScreenshotService::MenuIds)
        if (id != 100000 && id != 200004) Touch(file(ScreenshotService::MenuFolder, id));
    EXPECT_EQ(ScreenshotService::Languages().size(), 28u);

    game.Do({{"do", "prefs"}, {"set", {{"GameMilestone__FirstLanguageSelected", 1}, {"Language", 7}}}});
    game.Wait(1);
    ASSERT_NE(ScreenshotService::Find(), nullptr);
    EXPECT_TRUE(ScreenshotService::Find()->Running());
    for (int i = 0; i < 30 && ScreenshotService::Find()->Running(); ++i) game.Wait(2);
    EXPECT_FALSE(ScreenshotService::Find()->Running());
    // The menu's pictures come last, of the main screen.
    EXPECT_EQ(game.Look()["screen"], "MainView");

    for (const char* language : {"EN", "RU"})
        for (int id : missing) EXPECT_EQ(PngSize(file(language, id)), (std::pair{540, 960})) << language << " " << id;
    for (int id : {100000, 200004}) EXPECT_EQ(PngSize(file(ScreenshotService::MenuFolder, id)), (std::pair{540, 960}));
    // What was there stays as it was, and nothing is left half-written.
    EXPECT_EQ(PngSize(file("DE", missing[0])), (std::pair{0, 0}));
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / ScreenshotService::Folder))
        EXPECT_NE(entry.path().extension(), ".part") << entry.path();
    // The switches stored the game silent.
    EXPECT_EQ(game.Pref("IsSoundEnabled"), 0);
    EXPECT_EQ(game.Pref("IsMusicEnabled"), 0);
}
