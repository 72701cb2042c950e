#pragma once
// ScreenshotService: the developers' tool for the store listing's pictures.
// With one of its two switches on (build settings, both off in a build for
// players) it drives the game by itself once the scene runs: it plays a
// campaign level in every world-tour location in every offered language but
// CH, JPH and JPK and captures each, or it captures the main menu under the
// store's fixed ids (after the levels when both are on). The files go to SCapture/<w>x<h>/<LANG or MainMenu>/
// <id>.png in the data folder, each written under a temporary name and
// renamed; a file already there is skipped, so a run that stopped half-way
// goes on where it stopped at the next start.

#include "core/component/TamSingleton.h"
#include "core/language/Language.h"

#include <array>
#include <filesystem>
#include <functional>
#include <vector>

namespace Tamarind::App {

// The build's two switches.
struct ScreenshotSwitches {
    bool takeScreenShots = false;
    bool takeScreenShotsMenu = false;
    static ScreenshotSwitches OfThisBuild();
};

class ScreenshotService : public TamSingleton<ScreenshotService> {
public:
    static constexpr float StartWait = 3;
    static constexpr float RunTimeScale = 3;
    static constexpr float PlayWait = 2;
    static constexpr float AfterShotWait = 0.5f;
    static constexpr float MenuStartWait = 5;
    static constexpr float MenuShotWait = 2.5f;
    static constexpr float MenuAfterShotWait = 0.2f;
    static constexpr int MenuLevel = 312;
    static constexpr std::array<int, 8> MenuIds{100000, 100002, 100003, 100004, 200000, 200002, 200003, 200004};
    static constexpr const char* Folder = "SCapture";
    static constexpr const char* MenuFolder = "MainMenu";

    // Scene settings: the switches, the frame as a PNG file, the screen's
    // size in pixels and the data folder.
    bool takeScreenShots = false;
    bool takeScreenShotsMenu = false;
    std::function<bool(const std::filesystem::path&)> capture;
    std::function<std::pair<int, int>()> screenPixels;
    std::filesystem::path dataFolder;

    // Every language but CH, JPH and JPK, in declared order.
    static std::vector<Language> Languages();
    // SCapture/<w>x<h>/<folder>/<id>.png under root.
    static std::filesystem::path PictureFile(const std::filesystem::path& root, int width, int height,
                                             const std::string& folder, int id);

    void OnShown() override;
    // For a crossword board: solves half of the other words and leaves the
    // longest one selected on the letter wheel, as a picture of play.
    void Prepare();

    bool Running() const { return running > 0; }

private:
    Routine LocationRun();
    Routine MenuRun();
    void QuietGame();
    std::filesystem::path File(const std::string& folder, int id) const;
    // Draws the frame into file through a temporary name; false on a failure (logged).
    bool Capture(const std::filesystem::path& file);
    int running = 0;
    bool playingLocations = false;
};

} // namespace Tamarind::App
