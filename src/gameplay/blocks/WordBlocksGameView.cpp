#include "gameplay/blocks/WordBlocksGameView.h"

#include "content/pictures/AppBackground.h"
#include "content/pictures/BackgroundImageService.h"
#include "content/pictures/BackgroundImages.h"
#include "content/tour/Location.h"
#include "core/background/BackgroundView.h"
#include "core/storage/LSh.h"

namespace Tamarind::Blocks {

using Services::BackgroundImageService;

void WordBlocksGameView::OnViewOpen() { StartRoutine(ShowLevelPicture()); }

Routine WordBlocksGameView::ShowLevelPicture()
{
    auto image = AppBackground::GetForSinglePlayerLevel(0);
    if (image.ImageTexture.empty() && image.Location && BackgroundImageService::Exists()) {
        auto* service = BackgroundImageService::Instance();
        auto download = service->DownloadForce(LSh::CurrentLevel(), *image.Location);
        co_await WaitForTask(download, ForcedDownloadSeconds);
        image.ImageTexture = BackgroundImages::GetBackground(image.Location->BackgroundId());
        if (image.ImageTexture.empty()) service->DownloadBefore();
    }
    if (auto* background = BackgroundView::Exists() ? BackgroundView::Instance() : nullptr)
        background->StartRoutine(background->AdjustForGameplay(image.ImageTexture, false, PictureFadeSeconds));
}

} // namespace Tamarind::Blocks
