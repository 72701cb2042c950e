/*
 * Builds the picture, gradient and texts a view shows for a location. The public methods differ in
 * how they pick the location and where the country name comes from; Make fills in everything else.
 */
#include "content/pictures/AppBackground.h"

#include "content/pictures/BackgroundImages.h"
#include "content/tour/WorldTourData.h"
#include "core/common/Common.h"
#include "core/storage/LSh.h"

namespace Tamarind {

namespace {
constexpr int GradientCount = 8;
}

BackgroundImage AppBackground::Make(const Location& location)
{
    BackgroundImage image;
    image.ImageTexture = BackgroundImages::GetBackground(location.BackgroundId());
    // The remainder keeps the index within the eight gradients: country order 10 gives gradient 2.
    image.Gradient = BackgroundImages::Gradient(location.CountryOrder() % GradientCount);
    // Only the address is kept, so the location must outlive the image.
    image.Location = &location;
    image.LocationExplanation = WorldTourData::GetLocationName(location);
    return image;
}

BackgroundImage AppBackground::GetForSinglePlayerLevel(int levelId)
{
    const auto& location = WorldTourData::GetLocationForLevel(levelId > 0 ? levelId : LSh::CurrentLevel());
    auto image = Make(location);
    image.LocationName = WorldTourData::GetCountryName(location);
    return image;
}

BackgroundImage AppBackground::GetRandom()
{
    const auto& location = WorldTourData::GetLocationForLevel(Common::Random().Next(1, LSh::CurrentLevel()));
    auto image = Make(location);
    image.LocationName = WorldTourData::GetCountryName(location);
    return image;
}

BackgroundImage AppBackground::Get(const Location& location)
{
    auto image = Make(location);
    image.LocationName = WorldTourData::GetCountryName(location.Country());
    return image;
}

// With buffer 0 the current location itself is returned. With two locations left after it, buffer
// 3 takes two steps, and the third finds no next one and draws at random.
BackgroundImage AppBackground::GetNext(int buffer)
{
    const Location* at = &WorldTourData::Current();
    for (int i = 0; i < buffer; ++i) {
        if (!at->Next()) {
            const auto& all = WorldTourData::Locations();
            at = &all[Common::Random().Next(static_cast<int>(all.size()))];
            // The draw is final: steps still left are not walked from the random location.
            break;
        }
        at = at->Next();
    }
    return Get(*at);
}

} // namespace Tamarind
