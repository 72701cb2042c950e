/*
 * Follows background pictures from raw JPEG bytes to the record a view shows. The fixture puts one
 * small real JPEG under the path of each tour and challenge location, stores a level, adds the
 * service and lets it run. The tests then compare the list of downloads with the files on disk.
 * The level must be stored before the component is added, because the first window of pictures
 * depends on it. Expected downloads follow from the level: five levels share a location, and the
 * window is that location and the next four.
 */
#include "content/pictures/BackgroundImageService.h"
#include "../../core/localisation/TextTableFixture.h"
#include "../levelsets/DownloadFixture.h"
#include "content/pictures/AppBackground.h"
#include "content/pictures/BackgroundImages.h"
#include "content/pictures/JpegPicture.h"
#include "content/tour/Location.h"
#include "content/tour/WorldTourData.h"
#include "core/storage/LS.h"
#include "core/storage/catalogue/SKe.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

using namespace Tamarind;
using Services::BackgroundImageService;
namespace fs = std::filesystem;

namespace {

// A small real JPEG made by SDL_image, in the given size.
std::vector<std::uint8_t> Jpeg(const fs::path& folder, int width, int height)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 120, 60, 255));
    // Each call overwrites the same file, so only the returned bytes last. The picture goes
    // through the disk because IMG_SaveJPG writes to a path.
    auto file = folder / "fixture.jpg";
    EXPECT_EQ(IMG_SaveJPG(surface, file.string().c_str(), 80), 0) << IMG_GetError();
    SDL_FreeSurface(surface);
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The frame header's size fields, rewritten.
std::vector<std::uint8_t> WithHeaderSize(std::vector<std::uint8_t> bytes, int width, int height)
{
    // Walks the JPEG segments, starting at 2 to step over the two-byte start marker. The bound
    // keeps the size fields, up to at + 8, inside the data.
    for (std::size_t at = 2; at + 9 < bytes.size();) {
        // C0 marks a baseline frame and C2 a progressive one. After the marker come two length
        // bytes and one precision byte, which puts height at +5 and width at +7, high byte first:
        // 4097 is stored as 0x10, 0x01.
        if (bytes[at + 1] == 0xC0 || bytes[at + 1] == 0xC2) {
            bytes[at + 5] = height >> 8, bytes[at + 6] = height & 0xFF;
            bytes[at + 7] = width >> 8, bytes[at + 8] = width & 0xFF;
            return bytes;
        }
        // The stored length counts its own two bytes but not the two marker bytes, hence the extra
        // 2: a segment of length 16 moves the walk on by 18.
        at += 2 + ((bytes[at + 2] << 8) | bytes[at + 3]);
    }
    ADD_FAILURE() << "no frame header";
    return bytes;
}

TEST(JpegPicture, TheSizeIsReadFromTheHeaderAndADamagedPictureIsRefused)
{
    TempFolder folder;
    // Width and height differ, so a reader that swapped them would fail the next check.
    auto good = Jpeg(folder.Path, 24, 40);
    EXPECT_EQ(JpegPicture::Check(good), (std::pair{24, 40}));

    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<std::uint8_t> cut(good.begin(), good.begin() + good.size() / 2);
    std::vector<std::uint8_t> headerOnly(good.begin(), good.begin() + 12);
    const Case cases[] = {
        {"empty", {}},
        {"not a JPEG", {'G', 'I', 'F', '8', '9', 'a'}},
        {"the header ends early", headerOnly},
        {"cut in the middle of its pixels", cut},
        {"wider than 4096", WithHeaderSize(good, 4097, 40)},
        {"taller than 4096", WithHeaderSize(good, 24, 60000)},
        {"no pixels", WithHeaderSize(good, 0, 40)},
    };
    for (const auto& c : cases) EXPECT_THROW(JpegPicture::Check(c.bytes), PictureError) << c.name;
    // 4096 is the largest side accepted, as 4097 is refused above. ReadSize is used here since the
    // pixel data still belongs to a 24 by 40 picture.
    EXPECT_EQ(JpegPicture::ReadSize(WithHeaderSize(good, 4096, 4096)), (std::pair{4096, 4096}))
        << "the size guard reads the header alone, before any decoding";
}

class PictureServiceTest : public Testing::DownloadFixture {
protected:
    std::vector<std::uint8_t> picture = Jpeg(folder.Path, 18, 32);
    BackgroundImageService* service = nullptr;
    int delayedLogins = 0;
    // Declared after delayedLogins so that it is destroyed first: the callback writes to that
    // counter through this.
    Engine::ScopedConnection loginWatch =
        BackgroundImageService::DelayedLoginRequested().ConnectScoped([this] { ++delayedLogins; });

    PictureServiceTest()
    {
        WorldTourData::Configure();
        // The same picture stands under each path, so tests tell downloads apart by path, not by
        // content.
        for (int id : AllIds()) files->Put(fmt::format("BackgroundImages/{}.jpg", id), picture);
    }
    // Tour ids come from the table and challenge ids from the fixed range 10001 to 10100, which
    // gives 244 + 100 paths.
    static std::vector<int> AllIds()
    {
        std::vector<int> ids;
        for (const auto& l : WorldTourData::Locations()) ids.push_back(l.BackgroundId());
        for (int id = 10001; id <= 10100; ++id) ids.push_back(id);
        return ids;
    }
    void Start(int level)
    {
        LS::Set(SKe::Level, level);
        service = &node.AddComponent<BackgroundImageService>();
        Run(1.5);
    }
    std::vector<std::string> Downloaded() const
    {
        auto list = files->Downloads();
        // Makes the comparison independent of the order of fetching. The sort is by text, so
        // "10001" comes before "204" in the expected lists.
        std::sort(list.begin(), list.end());
        return list;
    }
    bool OnDisk(int id) const { return fs::exists(DataPath(fmt::format("Backgrounds/{}.jpg", id))); }
};

TEST_F(PictureServiceTest, TheStartFetchesTheCurrentLocationAndTheNextFourButNotTheBuiltInOnes)
{
    Start(1);
    // Level 1 belongs to location 11, so the window is 11, 12, 13, 14 and 21. Only the last two
    // are fetched.
    EXPECT_EQ(Downloaded(), (std::vector<std::string>{"BackgroundImages/14.jpg", "BackgroundImages/21.jpg"}));
    EXPECT_TRUE(OnDisk(14) && OnDisk(21));
    EXPECT_FALSE(OnDisk(11)) << "built in";
    for (auto limit : files->Limits()) EXPECT_EQ(limit, BackgroundImageService::ForwardLimit);
    // The three answers differ in form: a resource path without extension for a built-in picture,
    // a full file path for a downloaded one, and an empty string for one that is not there.
    EXPECT_EQ(BackgroundImages::GetBackground(11), "Backgrounds/FullSize/11");
    EXPECT_EQ(BackgroundImages::GetBackground(14), DataPath("Backgrounds/14.jpg").string());
    EXPECT_EQ(BackgroundImages::GetBackground(22), "") << "not downloaded yet";

    // A level change moves the window; pictures on disk are not fetched again.
    LS::Set(SKe::Level, 16);
    // Level 16 is the first of location 14's five levels, so the window is now 14, 21, 22, 23 and
    // 24.
    Run(1.5);
    EXPECT_EQ(files->Downloads().size(), 5u) << "14 and 21 are there: 22, 23, 24 are new";
}

TEST_F(PictureServiceTest, TheWindowRunsOnIntoTheChallengesAndEndsWithThem)
{
    // Level 1218 lies in 1216 to 1220, the levels of location 204, the last one before the
    // challenges begin.
    Start(1218);
    EXPECT_EQ(Downloaded(), (std::vector<std::string>{"BackgroundImages/10001.jpg", "BackgroundImages/10002.jpg",
                                                      "BackgroundImages/10003.jpg", "BackgroundImages/10004.jpg",
                                                      "BackgroundImages/204.jpg"}));
    LS::Set(SKe::Level, 1720);
    Run(1.5);
    EXPECT_EQ(files->Downloads().size(), 6u) << "10100, then four steps without a location";
    EXPECT_TRUE(OnDisk(10100));
}

TEST_F(PictureServiceTest, OneCatchUpAtATimeWithTheSmallerLimitAndItsFlagClearedOnEveryWayOut)
{
    Start(21); // location 21: the catch-up walks Italy's four
    files->Put("BackgroundImages/14.jpg", picture);
    // fs::remove returns false for a file that is absent, so this works whether or not the start
    // had fetched picture 14.
    fs::remove(DataPath("Backgrounds/14.jpg"));
    auto before = files->Downloads().size();
    service->DownloadBefore();
    service->DownloadBefore();
    // The flag is up before another frame has run. The count below shows that the second call
    // added no download.
    EXPECT_TRUE(service->IsDownloadingBefore());
    Run(1.5);
    EXPECT_FALSE(service->IsDownloadingBefore());
    auto downloads = files->Downloads();
    ASSERT_EQ(downloads.size(), before + 1) << "one catch-up, for picture 14 alone";
    EXPECT_EQ(downloads.back(), "BackgroundImages/14.jpg");
    EXPECT_EQ(files->Limits().back(), BackgroundImageService::CatchUpLimit);

    // A failing catch-up is reported, asks for a sign-in, and lets the next one start.
    fs::remove(DataPath("Backgrounds/14.jpg"));
    files->SetOffline(true);
    // The picture was deleted again so that this catch-up has something to fetch and can fail. Had
    // the flag stayed up afterwards, the third catch-up below would be turned away and 14 would
    // stay missing.
    service->DownloadBefore();
    Run(1.5);
    EXPECT_FALSE(service->IsDownloadingBefore());
    EXPECT_EQ(delayedLogins, 1);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find(BackgroundImageService::FailureMessage), std::string::npos) << errors.back();
    files->SetOffline(false);
    service->DownloadBefore();
    Run(1.5);
    EXPECT_TRUE(OnDisk(14));
}

TEST_F(PictureServiceTest, APictureThatDoesNotDecodeIsSkippedNeverKeptAndADamagedFileGoes)
{
    // The data opens as a JFIF picture does and then stops, so a look at the first bytes alone
    // would not refuse it.
    files->Put("BackgroundImages/14.jpg", {0xFF, 0xD8, 0xFF, 0xE0, 0, 16, 'J', 'F', 'I', 'F'});
    Start(1);
    EXPECT_FALSE(OnDisk(14)) << "refused before it was written";
    EXPECT_TRUE(OnDisk(21)) << "the next location still comes";
    EXPECT_EQ(delayedLogins, 0) << "a damaged picture is no reason to sign in again";
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find("picture 14 is not kept"), std::string::npos) << errors.front();

    // A damaged file on disk is deleted when shown, so it is fetched again.
    fs::create_directories(DataPath("Backgrounds"));
    // Planted by hand, because 22 lies outside the window of level 1.
    std::ofstream(DataPath("Backgrounds/22.jpg"), std::ios::binary) << "not a picture";
    // The lookup changes the disk: it removes the file and answers as if the picture had never
    // been downloaded.
    EXPECT_EQ(BackgroundImages::GetBackground(22), "");
    EXPECT_FALSE(OnDisk(22));
    for (const auto& entry : fs::directory_iterator(DataPath("Backgrounds")))
        EXPECT_EQ(entry.path().extension(), ".jpg") << "no temporary file is left";
}

TEST_F(PictureServiceTest, ForcedDownloadOfOneLocationAndTheViewsRecord)
{
    // The record carries localised texts: an English table of "EN <key>".
    auto previousRoot = Engine::Assets::Root();
    // The asset root and the loaded texts are shared by the whole process. Both are put back at
    // the end, and the checks here are EXPECTs, so a failed one still reaches that cleanup.
    Engine::Assets::SetRoot(folder.Path);
    TextLocalisation::Reset();
    fs::create_directories(folder.Path / "LanguageData/EN");
    auto table = Testing::MakeTable(Language::EN);
    std::ofstream(folder.Path / "LanguageData/EN/strings.bytes", std::ios::binary)
        .write(reinterpret_cast<const char*>(table.data()), static_cast<std::streamsize>(table.size()));
    service = &node.AddComponent<BackgroundImageService>();
    Run(1.5);
    const auto& russia = WorldTourData::GetLocationForLevel(1201);
    // Stepped until the task reports that it is done, instead of for a fixed time.
    auto forced = service->DownloadForce(1201, russia);
    while (!forced.IsDone()) Step();
    EXPECT_TRUE(OnDisk(201));

    auto image = AppBackground::GetForSinglePlayerLevel(1201);
    EXPECT_EQ(image.ImageTexture, DataPath("Backgrounds/201.jpg").string());
    // The three expected gradients fit CountryOrder modulo 8: 62 gives 6, 20 gives 4, and a
    // challenge, whose order is 0 in the tour, gives 0.
    EXPECT_EQ(image.Gradient, "Backgrounds/Gradients/6") << "Russia, CountryOrder 62";
    EXPECT_EQ(AppBackground::GetForSinglePlayerLevel(381).Gradient, "Backgrounds/Gradients/4") << "Ukraine, 20";
    EXPECT_EQ(AppBackground::GetForSinglePlayerLevel(1300).Gradient, "Backgrounds/Gradients/0") << "a challenge";
    LS::Set(SKe::Level, 1);
    // At level 1 the random pick can only be location 11, so no seed is needed.
    EXPECT_EQ(AppBackground::GetRandom().Location->LocationId(), 11);
    EXPECT_EQ(image.LocationName, "EN Russia");
    EXPECT_EQ(AppBackground::Get(*image.Location).LocationName, "EN Russia");
    TextLocalisation::Reset();
    Engine::Assets::SetRoot(previousRoot);
}

} // namespace
