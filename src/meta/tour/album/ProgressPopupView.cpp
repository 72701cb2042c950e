/*
 * Runs the album's full-screen page from building to closing. Build lays out the backdrop, the
 * scrolling column and the logo and creates the list controller, which OnCreated connects to
 * scrolling before the first opening fills it. Each opening makes the cards anew, raises the
 * header over the page and turns off the general close; closing gives these back, partly at its
 * start and partly once the view is gone. In between, Hide and Show fade the page through one
 * shared tween, and whoever sets the opacity kills that tween first.
 */
#include "meta/tour/album/ProgressPopupView.h"

#include "core/localisation/TextNames.h"
#include "core/navigation/UINavigation.h"
#include "core/ui/Theme.h"
#include "core/ui/Ui.h"
#include "engine/Node.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "meta/MetaHooks.h"
#include "meta/menu/HeaderView.h"

namespace Tamarind::UI {

using namespace Engine;

namespace {
// The small logo sits in the header's band, between its back button and its
// gem counter; the list begins below the band.
constexpr Vec2 LogoSize{420, 120};
constexpr float LogoIconSize = 84;
constexpr float LogoTextWidth = 280;
constexpr float ListTop = Theme::HeaderHeight;
constexpr float ListPaddingTop = 10;
constexpr float ListPaddingBottom = 80;
// The header draws above the album while it is open, so that its back button
// (the album's only close) is not hidden under the full-screen page.
constexpr int HeaderSorting = 40;

// Raises the header over the album or puts it back. The header gets its own canvas the first time
// it is needed, and that canvas stays on it for later openings.
void HeaderAbove(bool above)
{
    auto* header = HeaderView::Find();
    if (!header) return;
    auto& node = header->GetNode();
    auto* canvas = node.GetComponent<Canvas>();
    if (!canvas) canvas = &node.AddComponent<Canvas>();
    canvas->SetSorting(above, HeaderSorting);
}

Node& SmallLogo(Node& parent)
{
    auto& logo = parent.AddChild("smallLogo");
    logo.Rect().Place({0.5f, 1}, LogoSize, {0, -Theme::HeaderHeight / 2});
    auto& pill = logo.AddComponent<Image>();
    pill.SetSprite(Ui::SlicedSprite(Theme::PillSprite));
    pill.SetType(ImageType::Sliced);
    pill.SetColor(Theme::Navy);
    // The row is laid out from the left: the icon's middle is at -210 + 30 + 42 = -138, and the
    // text's at -138 + 42 + 12 + 140 = 56. The text therefore ends at 196, which leaves 14 before
    // the pill's right edge.
    const float iconX = -LogoSize.x / 2 + 30 + LogoIconSize / 2;
    Ui::Icon(logo, "icon", Theme::ProgressIcon, {LogoIconSize, LogoIconSize}, {iconX, 0}).SetColor(Theme::Orange);
    auto& title = Ui::Text(logo, "titleText", TextNames::ingame521, Theme::HeaderSize, {LogoTextWidth, LogoSize.y - 20},
                           {iconX + LogoIconSize / 2 + 12 + LogoTextWidth / 2, 0});
    title.SetWeight(Theme::TitleWeight);
    title.SetColor(Theme::Cream);
    title.SetWrap(false);
    title.SetAutoSize(true, Theme::SmallSize * 0.7f, Theme::HeaderSize);
    // Starts at nothing, since OnOpenStart grows the logo in.
    logo.Rect().SetLocalScale(0);
    return logo;
}
} // namespace

void ProgressPopupView::Build(Node& content)
{
    // Full screen and never scaled; it fades in and out where it stands.
    settings.popupSize = PopupSize::None;
    settings.disableMoveUpDown = true;
    auto& page = Ui::Layer(content, "Content");
    group = page.AddComponent<CanvasGroup>().Weak<CanvasGroup>();

    auto& backdrop = Ui::Layer(page, "background");
    auto& picture = backdrop.AddComponent<RawImage>();
    picture.SetTexture(Theme::AppBackground);
    background = picture.Weak<RawImage>();

    auto& list = page.AddChild("scrollRect");
    // Stretched over the page, then shortened by the header's height. The pivot is at the bottom,
    // so the whole cut comes off the top: on a page 2000 high with a band of 200, the list would
    // fill the lower 1800.
    list.Rect().SetAnchors({0, 0}, {1, 1}).SetPivot({0.5f, 0}).SetSizeDelta({0, -ListTop}).SetAnchoredPosition({});
    // Clear, so that a drag between the cards moves the list too.
    list.AddComponent<Image>().SetColor(Color::Clear());
    auto& scroll = list.AddComponent<ScrollView>();
    scroll.SetHorizontal(false);
    scrollRect = scroll.Weak<ScrollView>();
    auto& cards = list.AddChild("verticalContent");
    // Hung from the top edge with no height of its own; the size fitter below sets the height from
    // the rows, and the column grows downwards.
    cards.Rect().SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({0, 0});
    auto& column = cards.AddComponent<VerticalLayoutGroup>();
    // The column sets the width of its rows but leaves their height alone, so each row must bring
    // its own.
    column.SetChildControlSize(true, false);
    column.SetChildForceExpand(true, false);
    column.SetPadding({.top = ListPaddingTop, .bottom = ListPaddingBottom});
    verticalContent = column.Weak<VerticalLayoutGroup>();
    cards.AddComponent<ContentSizeFitter>().SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    scroll.SetContent(&cards);
    controller = std::make_unique<ProgressScrollController>(cards, scroll);

    smallLogo = SmallLogo(page).Weak();
}

void ProgressPopupView::OnCreated()
{
    GamePopupView<ProgressPopupView>::OnCreated();
    if (controller) controller->Setup();
}

// Prepares every opening from scratch, because the same view may have been left faded out,
// scrolled down or with its logo at full size. The cards are generated before the scroll position
// is set, so that the position applies to the new content.
void ProgressPopupView::OnOpenStart()
{
    fade.Kill();
    if (auto* g = group.Get()) g->SetAlpha(1);
    if (controller) controller->GenerateData();
    if (auto* scroll = scrollRect.Get()) scroll->SetNormalizedPosition({0, 1});
    HeaderAbove(true);
    // The flag ties one header state to one Revert; a second ToState without a Revert between
    // would leave a state that RevertHeader does not give back.
    if (auto* header = HeaderView::Find(); header && !headerPushed) {
        header->ToState(true, false, false, false);
        headerPushed = true;
    }
    if (auto* logo = smallLogo.Get()) {
        logo->Rect().SetLocalScale(0);
        Tweens::Scale(*logo, 1, LogoInSeconds).SetEase(Ease::OutBack);
    }
    if (auto* picture = background.Get()) {
        picture->SetColor(Theme::White.WithAlpha(0));
        Tweens::Fade(*picture, 1, BackgroundSeconds);
    }
    if (auto* nav = Navigation()) nav->DisableBodyClose();
}

void ProgressPopupView::OnCloseStart()
{
    if (auto* nav = Navigation()) nav->EnableBodyClose(false);
    // The unused assets are unloaded once the logo has shrunk, 0.51 seconds later. The callback
    // captures nothing of the view, so it does not matter if the view is gone by then.
    if (auto* logo = smallLogo.Get())
        Tweens::Scale(*logo, 0, LogoOutSeconds).OnComplete([] {
            if (auto& unload = MetaHooks::Current().UnloadUnusedAssets) unload();
        });
    RevertHeader();
}

// The last step of closing. RevertHeader may already have run in OnCloseStart, and its flag makes
// the second call do nothing. The header is lowered here and not at the start, so it stays above
// the page while the page is closing.
void ProgressPopupView::OnViewClose()
{
    // Also when navigation takes the album away without its close.
    if (!Closed())
        if (auto* nav = Navigation()) nav->EnableBodyClose(false);
    RevertHeader();
    HeaderAbove(false);
    GamePopupView<ProgressPopupView>::OnViewClose();
}

void ProgressPopupView::RevertHeader()
{
    if (!headerPushed) return;
    // Cleared before the header is looked up, so a header that no longer exists does not leave the
    // flag set for the next opening.
    headerPushed = false;
    if (auto* header = HeaderView::Find()) header->Revert();
}

void ProgressPopupView::Hide(const std::string&)
{
    KillAnimation();
    fade.Kill();
    // The tween is kept so that an uncovering in the middle of this fade can stop it; two fades on
    // one group would fight over its opacity.
    if (auto* g = group.Get()) fade = Tweens::Fade(*g, 0, CoverSeconds);
}

// Waits 0.2 seconds before fading in over 0.35, so the page is fully back 0.55 seconds after the
// call.
void ProgressPopupView::Show()
{
    KillAnimation();
    fade.Kill();
    if (auto* g = group.Get()) fade = Tweens::Fade(*g, 1, UncoverSeconds).SetDelay(UncoverDelay);
}

// Sets the opacity at once. A fade still running would overwrite it on its next step, hence the
// kill.
void ProgressPopupView::SetAlpha(bool shown)
{
    fade.Kill();
    if (auto* g = group.Get()) g->SetAlpha(shown ? 1 : 0);
}

} // namespace Tamarind::UI
