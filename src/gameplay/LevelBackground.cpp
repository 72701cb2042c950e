/*
 * A coroutine that gets hold of the picture first, then waits for the background's change to end
 * before it plays the level-start sound.
 */
#include "gameplay/LevelBackground.h"

#include "content/pictures/BackgroundImageService.h"
#include "core/audio/AudioService.h"
#include "core/background/BackgroundView.h"
#include "core/navigation/UINavigation.h"
#include "core/storage/LSh.h"

namespace Tamarind::Gameplay {

Routine AdjustLevelBackground(TamBehaviour* host, BackgroundImage image, std::function<BackgroundImage()> reread,
                              bool instant, LevelBackgroundTimes times)
{
    // A fetch needs an empty texture, a location and an existing service; if one is lacking, the
    // picture is used as it was passed in.
    if (image.ImageTexture.empty() && image.Location && Services::BackgroundImageService::Exists()) {
        auto* nav = host->Navigation();
        if (nav) nav->ShowProgressBar();
        auto* service = Services::BackgroundImageService::Instance();
        auto download = service->DownloadForce(LSh::CurrentLevel(), *image.Location);
        co_await host->WaitForTask(download, times.downloadSeconds);
        service->DownloadBefore();
        co_await Engine::Seconds{times.catchUpWait};
        // The picture passed in dates from before the download and has no texture, so keeping it
        // would leave the background without one.
        image = reread();
        if (nav) nav->HideProgressBar();
    }
    if (auto* background = BackgroundView::Find())
        co_await background->AdjustForGameplay(image.ImageTexture, instant, times.fadeSeconds);
    if (auto* audio = Services::AudioService::Find()) audio->PlaySound(Audio::LevelStart);
}

} // namespace Tamarind::Gameplay
