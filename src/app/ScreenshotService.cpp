/*
 * Drives the game by itself to take pictures of levels and of the main menu. OnShown starts one
 * coroutine for each switch that is on; each brings the game into the wanted state, waits for it
 * to settle and lets Capture write the frame. A finished file is the only record of progress, so
 * both runs look for it before taking a picture. The runs share playingLocations, which makes the
 * menu wait for the levels, and the count behind Running. Prepare stands apart from them and
 * arranges a crossword board.
 */
#include "app/ScreenshotService.h"

#include "content/crossword/CrosswordPuzzle.h"
#include "content/tour/WorldTourData.h"
#include "core/audio/AudioService.h"
#include "core/background/BackgroundView.h"
#include "core/common/Common.h"
#include "core/navigation/UINavigation.h"
#include "core/state/Bootstrap.h"
#include "core/storage/LS.h"
#include "core/storage/LSh.h"
#include "core/storage/catalogue/SKe.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/RichText.h"
#include "gameplay/SinglePlayerProgress.h"
#include "gameplay/crossword/CrosswordDrawer.h"
#include "gameplay/crossword/GameBroker.h"
#include "gameplay/crossword/SelectedWordView.h"
#include "gameplay/crossword/wheel/DragManager.h"
#include "meta/menu/MainButtonView.h"
#include "meta/menu/MenuActionUtility.h"
#include "meta/tutorials/GameplayViewsManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <system_error>

namespace Tamarind::App {

using namespace Engine;

namespace {
void SwitchesOff()
{
    LS::Set(SKe::IsMusicEnabled, false);
    LS::Set(SKe::IsSoundEnabled, false);
}
} // namespace

std::vector<Language> ScreenshotService::Languages()
{
    std::vector<Language> languages;
    for (int i = 0; i < LanguageCount; ++i) {
        auto language = static_cast<Language>(i);
        if (language != Language::CH && language != Language::JPH && language != Language::JPK)
            languages.push_back(language);
    }
    return languages;
}

std::filesystem::path ScreenshotService::PictureFile(const std::filesystem::path& root, int width, int height,
                                                     const std::string& folder, int id)
{
    // For a 1280 by 720 screen, the folder MainMenu and id 100000 this gives
    // SCapture/1280x720/MainMenu/100000.png under root.
    return root / Folder / fmt::format("{0}x{1}", width, height) / folder / fmt::format("{0}.png", id);
}

std::filesystem::path ScreenshotService::File(const std::string& folder, int id) const
{
    // Without the screenPixels hook the size folder is 0x0.
    auto [width, height] = screenPixels ? screenPixels() : std::pair{0, 0};
    return PictureFile(dataFolder, width, height, folder, id);
}

void ScreenshotService::OnShown()
{
    TamSingleton<ScreenshotService>::OnShown();
    if (takeScreenShots) StartRoutine(LocationRun());
    if (takeScreenShotsMenu) StartRoutine(MenuRun());
}

// Each part is looked up anew and skipped if it is not there, so this can be called on any screen.
void ScreenshotService::QuietGame()
{
    SwitchesOff();
    if (auto* drawer = Gameplay::CrosswordDrawer::Find()) drawer->Instant();
    if (auto* audio = Services::AudioService::Find()) audio->SetIsSoundEnabled(false);
    if (auto* views = Gameplay::GameplayViewsManager::Find()) views->NoPopups();
}

bool ScreenshotService::Capture(const std::filesystem::path& file)
{
    // For 100000.png the frame goes to 100000.png.part first. The runs take an existing file as
    // done, so a half-written picture must never bear the final name.
    auto part = file;
    part += ".part";
    std::error_code error;
    if (!capture || !capture(part)) {
        Log::Error("[ScreenshotService] the frame could not be drawn into {}", part.string());
        std::filesystem::remove(part, error);
        return false;
    }
    std::filesystem::rename(part, file, error);
    if (error) {
        // Logged before the removal, because remove reuses error and would overwrite the reason.
        Log::Error("[ScreenshotService] {} could not be written: {}", file.string(), error.message());
        std::filesystem::remove(part, error);
        return false;
    }
    Log::Info("[ScreenshotService] {}", file.string());
    return true;
}

// The desktop keeps running behind other windows by itself, so nothing
// needs to be asked of the platform for that.
Routine ScreenshotService::LocationRun()
{
    ++running;
    // Set before the first wait. MenuRun looks at it only after a wait of its own, so it finds the
    // flag set if both runs are on.
    playingLocations = true;
    co_await Seconds{StartWait};
    GetScene().SetTimeScale(RunTimeScale);
    for (const auto& location : WorldTourData::Locations()) {
        QuietGame();
        for (auto language : Languages()) {
            const auto file = File(std::string(LanguageName(language)), location.LocationId());
            std::error_code error;
            // A failure is not handled here; it shows when Capture cannot write the picture.
            std::filesystem::create_directories(file.parent_path(), error);
            // Looked at before the language is set, which loads its words:
            // a run that goes on skips thousands of pictures.
            if (std::filesystem::exists(file)) continue;
            LSh::SetLanguage(language);
            // Repeated for each picture, after the language change, as QuietGame runs only once
            // per location.
            SwitchesOff();
            SinglePlayerProgress::LevelCompleted();
            // A level inside the location, not its first or last.
            LS::Set(SKe::Level, Common::Random().Next(location.StartLevel() + 1, location.EndLevel()));
            Bootstrap::GameMode = GameMode::SinglePlayer;
            if (auto* nav = UI::UINavigation::Find()) nav->CloseAllPopups();
            if (auto* background = BackgroundView::Find()) background->Unblur();
            if (auto* menu = UI::MenuActionUtility::Find()) menu->Play();
            co_await Seconds{PlayWait};
            // The result is not needed: a failed picture is logged and has no file, so the next
            // start tries it again.
            Capture(file);
            co_await Seconds{AfterShotWait};
        }
    }
    // Lets a waiting MenuRun go on.
    playingLocations = false;
    --running;
}

Routine ScreenshotService::MenuRun()
{
    ++running;
    co_await Seconds{MenuStartWait};
    // With both runs on, the menu is taken once the levels are done, so
    // that neither run's pictures show the other's screen.
    co_await Until{[this] { return !playingLocations; }};
    // Back on the main screen first: the return may offer a popup, which
    // each picture's closing of the popups then takes away.
    if (auto* nav = UI::UINavigation::Find();
        nav && nav->CurrentScreen() && nav->CurrentScreen()->ViewId() != "MainView") {
        nav->CloseAllPopups();
        nav->ToScreenByName("MainView");
        co_await Seconds{MenuShotWait};
    }
    for (int id : MenuIds) {
        LSh::SetLanguage(Language::EN);
        LS::Set(SKe::Level, MenuLevel);
        if (auto* button = UI::MainButtonView::Find()) button->SetButtonText();
        QuietGame();
        auto* nav = UI::UINavigation::Find();
        if (nav) nav->CloseAllPopups();
        const auto file = File(MenuFolder, id);
        std::error_code error;
        std::filesystem::create_directories(file.parent_path(), error);
        SwitchesOff();
        if (std::filesystem::exists(file)) continue;
        if (nav) nav->CloseAllPopups();
        co_await Seconds{MenuShotWait};
        Capture(file);
        co_await Seconds{MenuAfterShotWait};
    }
    --running;
}

void ScreenshotService::Prepare()
{
    auto* broker = Bootstrap::CurrentBroker;
    auto* puzzle = Bootstrap::Puzzle;
    if (!broker || !puzzle) return;
    const auto words = puzzle->AllWords();
    if (words.empty()) return;
    // Counts decoded characters, not bytes, so that an accented letter of two bytes does not make
    // a word look longer. The comparison below is strict, so the first of several longest words
    // wins.
    auto letters = [](const std::string& word) { return DecodeUtf8(word).size(); };
    std::string target = words.front();
    for (const auto& word : words)
        if (letters(word) > letters(target)) target = word;
    // Rounded down over all words, the target included: 7 words give 3 to solve, and a single word
    // gives none. The search starts from the front each time and moves on only because IsSolved is
    // true for the words solved before; it stops early when no other word is left.
    const int half = static_cast<int>(words.size()) / 2;
    for (int i = 0; i < half; ++i) {
        auto next = std::find_if(words.begin(), words.end(),
                                 [&](const std::string& w) { return w != target && !puzzle->IsSolved(w); });
        if (next == words.end()) break;
        broker->SolveWord(*next);
    }
    if (auto* selected = Gameplay::SelectedWordView::Find()) selected->WordNotFound(true);
    if (auto* drag = Gameplay::DragManager::Find()) drag->ForceSelect(target);
}

} // namespace Tamarind::App
