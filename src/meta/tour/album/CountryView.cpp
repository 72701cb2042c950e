/*
 * Builds one album card and redraws it from whatever country it is handed. Create lays out the
 * parts once and keeps weak references to them; Initialize then copies the card's data and calls
 * Draw, which tints the face, writes the texts and passes each place to its thumbnail, or hands
 * over to DrawMaster for the challenge card. Since a card is reused for other countries, both
 * drawing paths set the stamp, the lock, the texts and the thumbnails, so nothing of the previous
 * country stays behind. A part that no longer exists is skipped.
 */
#include "meta/tour/album/CountryView.h"

#include "content/tour/Country.h"
#include "content/tour/Location.h"
#include "content/tour/WorldTourData.h"
#include "core/localisation/TextLocalisation.h"
#include "core/storage/LSh.h"
#include "core/ui/Theme.h"
#include "core/ui/Ui.h"
#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/tour/album/LocationThumb.h"

#include <fmt/format.h>

namespace Tamarind::UI {

using namespace Engine;

namespace {
// The card's art: a paper page with photo corners, tinted by the card colour.
constexpr const char* CardPicture = "UI/Album/CountryCard";
constexpr const char* StampPicture = "UI/Album/Collected";
constexpr const char* LockIcon = "UI/Icons/lock";

// In card units from its middle, y up: the name and the level range along the
// top, the stamp in the top-right corner, the places in a row along the bottom.
constexpr float TextLeft = 56;
// The texts start 56 from the card's left edge and are 760 wide, so they end at 288.5 from the
// middle; the stamp, centred at 400 and 150 wide, begins at 325. Widening a box by more than 36
// runs the text under the stamp.
constexpr Vec2 NameBox{760, 72};
constexpr float NameY = 210;
constexpr float NameSize = 60;
constexpr Vec2 LevelsBox{760, 52};
constexpr float LevelsY = 138;
constexpr float LevelsSize = 42;
constexpr Vec2 StampSize{150, 150};
constexpr Vec2 StampPlace{400, 170};
constexpr float ThumbGap = 40;
constexpr float ThumbBottom = 30;
constexpr Vec2 LockSize{160, 160};
constexpr float LockShadeAlpha = 0.35f;

// Adds one left-aligned line whose size shrinks to fit, down to 60% of the size asked for: a
// country name goes from 60 to 36 at the least. Wrapping is off so that a long name shrinks
// instead of taking a second line.
Label& CardText(Node& card, const std::string& name, Vec2 box, float y, float size)
{
    // The position is that of the box's middle, so half its width is added to the left margin:
    // -527.5 + 56 + 380 = -91.5.
    const float x = -CountryView::CardSize.x / 2 + TextLeft + box.x / 2;
    auto& label = Ui::Text(card, name, "", size, box, {x, y});
    label.SetAlignment(TextAlign::Left);
    label.SetWrap(false);
    label.SetAutoSize(true, size * 0.6f, size);
    return label;
}
} // namespace

CountryView& CountryView::Create(Node& parent)
{
    auto& card = parent.AddChild("CountryView");
    card.Rect().Place({0.5f, 0.5f}, CardSize);
    auto& view = card.AddComponent<CountryView>();
    view.colors.assign(std::begin(Theme::AlbumCards), std::end(Theme::AlbumCards));

    auto& face = card.AddChild("image");
    face.Rect().Stretch();
    auto& picture = face.AddComponent<Image>();
    picture.SetSprite(CardPicture); // takes the press of a drag along the list
    view.image = picture.Weak<Image>();

    auto& name = CardText(card, "countryName", NameBox, NameY, NameSize);
    name.SetWeight(Theme::TitleWeight);
    view.countryName = name.Weak<Label>();
    auto& levels = CardText(card, "levelsEx", LevelsBox, LevelsY, LevelsSize);
    levels.SetColor(Theme::CocoaSoft);
    view.levelsEx = levels.Weak<Label>();

    auto& stamp = Ui::Icon(card, "collectedIcon", StampPicture, StampSize, StampPlace);
    stamp.SetColor(Theme::AlbumStamp);
    view.collectedIcon = stamp.GetNode().Weak();

    // Each thumbnail is 190 wide with a gap of 40, so the step is 230 and the four stand at -345,
    // -115, 115 and 345, centred on the card. Their middle is at -270 + 30 + 169 = -71.
    const float step = LocationThumb::Size.x + ThumbGap;
    const float y = -CardSize.y / 2 + ThumbBottom + LocationThumb::Size.y / 2;
    for (std::size_t i = 0; i < ThumbCount; ++i) {
        auto& thumb = LocationThumb::Create(card, fmt::format("locationThumb{}", i));
        const float x = (static_cast<float>(i) - (ThumbCount - 1) / 2.0f) * step;
        thumb.GetNode().Rect().SetAnchoredPosition({x, y});
        view.locationThumbs[i] = thumb.Weak<LocationThumb>();
    }

    // Over the whole card while the challenges are out of reach.
    auto& lock = card.AddChild("lockObj");
    lock.Rect().Stretch();
    auto& shade = lock.AddComponent<Image>();
    // The card's own picture is used again for the shade, so the darkening has the same outline as
    // the card beneath it.
    shade.SetSprite(CardPicture);
    shade.SetColor(Theme::Shade.WithAlpha(LockShadeAlpha));
    Ui::Icon(lock, "lockIcon", LockIcon, LockSize, {0, -60}).SetColor(Theme::Cream);
    lock.SetActive(false);
    view.lockObj = lock.Weak();
    return view;
}

// The copy holds bare pointers to the country and the current location, so both must outlive the
// card's use of them, including any later call of Draw.
void CountryView::Initialize(const CountryData& cellData)
{
    data = cellData;
    Draw();
}

void CountryView::Draw()
{
    // The colours repeat down the list, beginning with the second: with five colours, card 0 takes
    // index 1 and card 4 wraps to index 0. An empty palette is tested first, as the remainder by
    // zero would be undefined.
    if (auto* face = image.Get(); face && !colors.empty())
        face->SetColor(colors[static_cast<std::size_t>(data.Idx + 1) % colors.size()]);
    const auto* country = data.Country;
    if (!country) return;
    if (dynamic_cast<const MasterCountry*>(country)) {
        DrawMaster();
        return;
    }
    // The comparison is strict, because the end level itself still has to be finished: for a
    // country ending at level 40, a player on 40 sees no stamp and a player on 41 does.
    if (auto* stamp = collectedIcon.Get()) stamp->SetActive(country->EndLevel() < LSh::CurrentLevel());
    if (auto* name = countryName.Get()) name->SetText(WorldTourData::GetCountryName(country));
    if (auto* levels = levelsEx.Get())
        levels->SetText(fmt::format("{0} {1} - {2}", TextLocalisation::Text(TextNames::LevelText),
                                    country->StartLevel(), country->EndLevel()));
    // The card may have shown the locked challenges before, so the lock is taken off here.
    if (auto* lock = lockObj.Get()) lock->SetActive(false);
    const auto& places = country->Locations();
    for (std::size_t i = 0; i < ThumbCount; ++i) {
        auto* thumb = locationThumbs[i].Get();
        if (!thumb) continue;
        // A country with fewer than four places, a null place or no current location clears the
        // thumbnail; places beyond the fourth are not drawn.
        if (i < places.size() && places[i] && data.Current) thumb->Initialize(*places[i], *data.Current);
        else thumb->Remove();
    }
}

// Draws the challenge card. Its level range is open-ended, so it shows the start level and a plus
// sign and can never earn the stamp.
void CountryView::DrawMaster()
{
    const auto* country = data.Country;
    if (auto* stamp = collectedIcon.Get()) stamp->SetActive(false);
    if (auto* name = countryName.Get()) name->SetText(country->Name());
    if (auto* levels = levelsEx.Get())
        levels->SetText(fmt::format("{0} {1}+", TextLocalisation::Text(TextNames::LevelText), country->StartLevel()));
    // Reaching the start level is enough: with a start of 500, the card is locked at 499 and open
    // at 500.
    if (auto* lock = lockObj.Get()) lock->SetActive(LSh::CurrentLevel() < country->StartLevel());
    for (auto& thumb : locationThumbs)
        if (auto* t = thumb.Get()) t->Remove();
}

} // namespace Tamarind::UI
