/*
 * Fetches missing background pictures from cloud storage in two kinds of walk. The forward walk
 * starts at a level's location and follows Next; the catch-up goes through the earlier locations
 * in tour order. Triggers copy what a walk needs into a Job and queue it on a worker, or start
 * Download directly. Download and CheckBefore then run as static coroutines that never touch the
 * service object, and both end in Fetch, which stores the bytes. OnStarted must run first, as it
 * sets the data folder and starts the wait after which the cloud folder is known.
 */
#include "content/pictures/BackgroundImageService.h"

#include "content/pictures/BackgroundImages.h"
#include "content/pictures/JpegPicture.h"
#include "content/tour/WorldTourData.h"
#include "core/errors/DescriptiveError.h"
#include "core/storage/LS.h"
#include "core/storage/LSh.h"
#include "core/storage/catalogue/SKe.h"
#include "core/workers/Worker.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "platform/DataDir.h"
#include "platform/Services.h"
#include "platform/cloud/CloudError.h"
#include "platform/cloud/CloudFiles.h"

#include <fmt/format.h>

#include <algorithm>

namespace Tamarind::Services {

using Engine::Task;

Engine::Signal<>& BackgroundImageService::DelayedLoginRequested()
{
    // The signal belongs to the function, not to a service, so Report can raise it even when the
    // service is gone.
    static Engine::Signal<> signal;
    return signal;
}

BackgroundImageService::~BackgroundImageService()
{
    // The listener holds this service's address, so it must not outlive it.
    if (levelListener) LS::RemoveListenerOn(SKe::Level, levelListener);
}

void BackgroundImageService::OnStarted()
{
    if (auto* services = Platform::Services::Current(); services && services->Data)
        BackgroundImages::SetDataFolder(services->Data->Root());
    StartRoutine(Init());
    // A second start replaces the earlier listener, so one level change does not queue two
    // downloads.
    if (levelListener) LS::RemoveListenerOn(SKe::Level, levelListener);
    levelListener = LS::RegisterListenerOn(SKe::Level, [this](const int& level) { OnLevelChange(level); });
    *downloadingBefore = false;
}

Routine BackgroundImageService::Init()
{
    // The cloud folder stays empty until the game has loaded, and Fetch refuses to run with an
    // empty one.
    co_await WaitForGameLoad(0);
    imagePath = CloudFolder;
    CheckAndDownloadImages();
}

BackgroundImageService::Job BackgroundImageService::MakeJob() const
{
    // Without workers the flag pointer stays null, which is why the walks test the pointer before
    // they read the flag.
    std::shared_ptr<const std::atomic<bool>> stop;
    if (Worker::Exists()) stop = Worker::Instance()->Pool().StopFlag();
    return {imagePath, downloadingBefore, std::move(stop)};
}

void BackgroundImageService::Queue(int currentLevel, const Location* location, bool checkBefore)
{
    auto* worker = Worker::Find();
    if (!worker) {
        Engine::Log::Error("[BackgroundImageService] no workers to download pictures");
        // DownloadBefore has already set the flag; left set with no job to clear it, every later
        // catch-up would return at once.
        if (checkBefore) *downloadingBefore = false;
        return;
    }
    // MakeJob runs here, on the caller's thread, so the job carries its own copies. Download
    // catches and reports download failures itself, so its task can be dropped.
    worker->AddJob(
        [job = MakeJob(), currentLevel, location, checkBefore] { Download(job, currentLevel, location, checkBefore); });
}

void BackgroundImageService::CheckAndDownloadImages() { Queue(LSh::CurrentLevel(), nullptr, false); }

void BackgroundImageService::OnLevelChange(int levelId) { Queue(levelId, nullptr, false); }

void BackgroundImageService::DownloadBefore()
{
    // The exchange tests and sets in one step, so of two calls at the same time only one queues a
    // catch-up.
    if (downloadingBefore->exchange(true)) return;
    Queue(LSh::CurrentLevel(), nullptr, true);
}

Task<void> BackgroundImageService::DownloadForce(int currentLevel, const Location& location)
{
    // A failed download is reported inside Download and does not fail this task; ask
    // HasImageDownloaded whether the picture arrived.
    return Download(MakeJob(), currentLevel, &location, false);
}

void BackgroundImageService::DownloadRemoteImages(int currentLevel, const Location* location, bool checkBefore)
{
    // Runs on the calling thread up to the first wait, with no worker job in between.
    Download(MakeJob(), currentLevel, location, checkBefore);
}

Task<void> BackgroundImageService::Fetch(Job job, int backgroundId, std::size_t limit)
{
    auto* services = Platform::Services::Current();
    if (!services || !services->Files)
        throw Platform::CloudError(Platform::CloudErrorCode::Unavailable, "no file storage is installed");
    if (job.ImagePath.empty()) throw std::runtime_error("the picture folder is not known before the game has loaded");
    // Picture 14 is read from "BackgroundImages/14.jpg" in the cloud but kept under the local
    // folder that BackgroundImages names.
    auto path = fmt::format("{}/{}.jpg", job.ImagePath, backgroundId);
    auto bytes = co_await services->Files->Download(path, limit).ResumeWhereDone();
    // Store throws PictureError for bytes that do not decode, which is what FetchOrSkip looks for.
    BackgroundImages::Store(backgroundId, bytes);
}

Task<void> BackgroundImageService::FetchOrSkip(Job job, int backgroundId, std::size_t limit)
{
    // One damaged picture in the cloud must not hold up the ones behind it;
    // a transport error still ends the walk, as the next call would fail too.
    try {
        co_await Fetch(std::move(job), backgroundId, limit).ResumeWhereDone();
    } catch (const PictureError& e) {
        Engine::Log::Error("[BackgroundImageService] picture {} is not kept: {}", backgroundId, e.what());
    }
}

void BackgroundImageService::Report(std::exception_ptr error)
{
    // Failures surface on worker or storage threads, so the signal is posted over to the main
    // thread.
    Engine::MainThread::Post([] { DelayedLoginRequested().Emit(); });
    DescriptiveError::Log(error, FailureMessage);
}

Task<void> BackgroundImageService::Download(Job job, int currentLevel, const Location* location, bool checkBefore)
{
    // A catch-up skips the forward loop, a given location means that one picture, and otherwise
    // the walk covers five locations starting with the level's own.
    int count = checkBefore ? 0 : location ? 1 : buffer;
    const Location* start = location;
    std::exception_ptr error;
    try {
        if (!start) start = &WorldTourData::GetLocationForLevel(currentLevel);
        // Picture 0 only serves to find the folder. With no data folder set this throws, and the
        // failure is reported below.
        std::filesystem::create_directories(BackgroundImages::PictureFile(0).parent_path());
        const Location* at = start;
        for (int i = 0; i < count; ++i) {
            if (job.Stop && *job.Stop) break;
            if (!at) continue; // past the last challenge: the step only counts
            // Pictures already there still use up a step: with the first three on disk, only the
            // last two are fetched.
            if (!BackgroundImages::HasImageDownloaded(at->BackgroundId()))
                co_await FetchOrSkip(job, at->BackgroundId(), ForwardLimit).ResumeWhereDone();
            at = at->Next();
        }
    } catch (...) {
        error = std::current_exception();
    }
    // The exception is held rather than passed on, so that the catch-up below still runs.
    if (error) Report(error);
    // The catch-up clears its flag however it ends, also with nothing to walk.
    if (checkBefore) co_await CheckBefore(job, start).ResumeWhereDone();
}

// Walks the tour in order of country, then of location within the country, and stops before
// maxLocation. With rows (1,1), (1,2), (2,1) and the last as the limit, the first two are looked
// at.
Task<void> BackgroundImageService::CheckBefore(Job job, const Location* maxLocation)
{
    std::exception_ptr error;
    try {
        if (maxLocation) {
            std::vector<const Location*> rows;
            for (const auto& row : WorldTourData::Locations()) rows.push_back(&row);
            std::ranges::sort(rows, [](const Location* a, const Location* b) {
                return std::pair(a->CountryOrder(), a->LocationOrder()) <
                       std::pair(b->CountryOrder(), b->LocationOrder());
            });
            for (const Location* row : rows) {
                if (job.Stop && *job.Stop) break;
                std::filesystem::create_directories(BackgroundImages::PictureFile(0).parent_path());
                // Matched by id, not by position: if no row has this id, the walk covers the whole
                // tour.
                if (row->LocationId() == maxLocation->LocationId()) break;
                if (BackgroundImages::HasImageDownloaded(row->BackgroundId())) continue;
                co_await FetchOrSkip(job, row->BackgroundId(), CatchUpLimit).ResumeWhereDone();
            }
        }
    } catch (...) {
        error = std::current_exception();
    }
    // Finished, stopped and failed walks all come through here, so the flag is cleared after each
    // of them.
    if (error) Report(error);
    *job.DownloadingBefore = false;
}

} // namespace Tamarind::Services
