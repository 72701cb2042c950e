#pragma once
// BackgroundImageService: keeps the pictures of the current location and the
// next four in the data folder, fetches a missing one on demand, and catches
// up the pictures of every earlier location, one at a time.
//
// Downloads run as worker jobs that go on, picture after picture, on
// whichever thread the file storage answers; they touch only the picture
// files, the catch-up flag and the read-only world tour. A picture is kept
// only once it decodes, written under a temporary name and renamed, so a
// reader never meets half a picture. A failure ends that job's loop: it is
// reported ("Download bg images could not be completed") and a delayed
// sign-in is asked for; what is missing is fetched by the next trigger.

#include "core/component/TamSingleton.h"
#include "core/storage/KeyListeners.h"

#include <atomic>
#include <cstddef>
#include <memory>
#include <string>

namespace Tamarind {
class Location;
}

namespace Tamarind::Services {

class BackgroundImageService : public TamSingleton<BackgroundImageService> {
public:
    static constexpr int buffer = 5;
    static constexpr std::size_t ForwardLimit = 4'194'304;
    static constexpr std::size_t CatchUpLimit = 2'097'152;
    static constexpr const char* CloudFolder = "BackgroundImages";
    static constexpr const char* FailureMessage = "Download bg images could not be completed";

    ~BackgroundImageService() override;
    void OnStarted() override;

    void CheckAndDownloadImages();
    void OnLevelChange(int levelId);
    void DownloadBefore();
    Engine::Task<void> DownloadForce(int currentLevel, const Location& location);
    void DownloadRemoteImages(int currentLevel, const Location* location, bool checkBefore);

    const std::string& ImagePath() const { return imagePath; }
    bool IsDownloadingBefore() const { return *downloadingBefore; }

    // The sign-in service's delayed sign-in, asked for after a failed download
    // (raised on the main thread).
    static Engine::Signal<>& DelayedLoginRequested();

private:
    struct Job {
        std::string ImagePath;
        std::shared_ptr<std::atomic<bool>> DownloadingBefore;
        std::shared_ptr<const std::atomic<bool>> Stop;
    };
    Job MakeJob() const;
    void Queue(int currentLevel, const Location* location, bool checkBefore);
    static Engine::Task<void> Download(Job job, int currentLevel, const Location* location, bool checkBefore);
    static Engine::Task<void> CheckBefore(Job job, const Location* maxLocation);
    static Engine::Task<void> Fetch(Job job, int backgroundId, std::size_t limit);
    // Fetch, but a picture that does not decode is logged and skipped.
    static Engine::Task<void> FetchOrSkip(Job job, int backgroundId, std::size_t limit);
    static void Report(std::exception_ptr error);

    Routine Init();

    std::string imagePath;
    std::shared_ptr<std::atomic<bool>> downloadingBefore = std::make_shared<std::atomic<bool>>(false);
    ListenerId levelListener = 0;
};

} // namespace Tamarind::Services
