/*
 * Builds the pages and bullets and keeps them in step. Add puts a card in the list, hands it to
 * the snap component for layout, gives it a bullet and plans a turn to it; Next plans a turn too,
 * while a bullet's tap turns at once. The planned turn is the single tween in paging, so a newer
 * one replaces it and Restart cancels it. These methods share currenPage, which the snap
 * component's page signal also sets, so that swipes are followed.
 */
#include "meta/carousel/NotificationCarousel.h"

#include "core/ui/Theme.h"
#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "meta/carousel/HorizontalScrollSnapExt.h"
#include "meta/carousel/NotificationCarouselItem.h"

#include <algorithm>

namespace Tamarind::UI {

using namespace Engine;

namespace {
constexpr float BulletRowHeight = 40;
constexpr float BulletSize = 24;
constexpr float BulletGap = 18;

Button& Bullet(Node& parent)
{
    auto& node = parent.AddChild("paginationBullet");
    node.Rect().Place({0.5f, 0.5f}, {BulletSize, BulletSize});
    auto& dot = node.AddComponent<Image>();
    dot.SetSprite(Theme::CircleSprite);
    dot.SetColor(Theme::CreamShade);
    return node.AddComponent<Button>();
}

// Both parts are switched together, as the view moves with the finger and the snap component turns
// the page when the drag ends.
void SetPaging(HorizontalScrollSnapExt* snap, bool on)
{
    if (!snap) return;
    snap->SetEnabled(on);
    if (auto* view = snap->GetComponent<ScrollView>()) view->SetEnabled(on);
}
} // namespace

NotificationCarousel& NotificationCarousel::Create(Node& parent)
{
    auto& node = parent.AddChild("NotificationCarousel");
    node.Rect().Stretch();
    auto& carousel = node.AddComponent<NotificationCarousel>();

    auto& pages = node.AddChild("scrollSnap");
    // A height 40 less, raised by 20, leaves the top edge where it was and frees the bottom 40 for
    // the bullets.
    pages.Rect().Stretch().SetSizeDelta({0, -BulletRowHeight}).SetAnchoredPosition({0, BulletRowHeight / 2});
    auto& view = pages.AddComponent<ScrollView>();
    auto& list = pages.AddChild("listTransform");
    view.SetContent(&list);
    carousel.scrollSnap = pages.AddComponent<HorizontalScrollSnapExt>().Weak<HorizontalScrollSnapExt>();
    carousel.listTransform = list.Weak();
    carousel.cardTemplate = NotificationCarouselItem::Create;

    auto& row = node.AddChild("pagination");
    row.Rect().SetAnchors({0, 0}, {1, 0}).SetPivot({0.5f, 0}).SetSizeDelta({0, BulletRowHeight});
    auto& layout = row.AddComponent<HorizontalLayoutGroup>();
    layout.SetSpacing(BulletGap);
    layout.SetChildControlSize(false, false);
    layout.SetChildForceExpand(false, false);
    layout.SetChildAlignment(Alignment::MiddleCenter);
    carousel.pagination = row.Weak();
    carousel.paginationBullet = Bullet;
    return carousel;
}

void NotificationCarousel::OnStarted()
{
    TamSingleton<NotificationCarousel>::OnStarted();
    if (auto* snap = scrollSnap.Get())
        snap->OnPageChanged.Connect([this](int page) {
            currenPage = page;
            LightBullet(page);
        });
}

void NotificationCarousel::Restart()
{
    if (!restarted) {
        restarted = true;
        SetPaging(scrollSnap.Get(), false);
        ToSlider();
    }
    // A turn still waiting would otherwise go to a page that is about to be removed.
    paging.Kill();
    items.clear();
    // Off at once, so the paging no longer counts them; gone at the frame's end.
    if (auto* list = listTransform.Get())
        for (auto& child : list->Children()) {
            child->SetActive(false);
            child->Destroy();
        }
    // Must follow the switching off above, because the layout skips inactive children only.
    if (auto* snap = scrollSnap.Get()) snap->UpdateLayout();
    for (auto& bullet : bullets)
        if (auto* b = bullet.Get()) b->GetNode().Destroy();
    bullets.clear();
    numberOfItems = 0;
    currenPage = 0;
}

bool NotificationCarousel::Has(InGameNotificationType type) const
{
    return std::ranges::any_of(items, [type](const auto& item) { return item && item->NotificationType == type; });
}

bool NotificationCarousel::Add(InGameNotificationType type)
{
    if (Has(type)) return false;
    auto* list = listTransform.Get();
    if (!list || !cardTemplate) return false;
    auto& card = cardTemplate(*list);
    card.SetItem(type);
    items.push_back(card.Weak<NotificationCarouselItem>());

    auto* snap = scrollSnap.Get();
    if (items.size() > 1) SetPaging(snap, true);
    // The template has already put the card in the list; this call places it beside the others and
    // widens the content.
    if (snap) snap->AddChild(card.GetNode());
    numberOfItems = static_cast<int>(items.size());

    if (auto* row = pagination.Get(); row && paginationBullet) {
        auto& bullet = paginationBullet(*row);
        // The handler keeps this index for good; it stays right because cards are only appended,
        // and Restart drops cards and bullets together.
        const int page = numberOfItems - 1;
        bullet.OnClick.Connect([this, page] { ToPage(page, true); });
        bullets.push_back(bullet.Weak<Button>());
    }
    if (numberOfItems > 1) GoToPageLater(numberOfItems - 1);
    else LightBullet(0);
    return true;
}

void NotificationCarousel::Next()
{
    // Wraps round: with 3 cards, page 2 goes to (2 + 1) % 3 = 0. The test keeps an empty carousel
    // from a modulo by zero.
    currenPage = numberOfItems > 0 ? (currenPage + 1) % numberOfItems : currenPage + 1;
    GoToPageLater(currenPage);
}

void NotificationCarousel::ToPage(int idx, bool)
{
    // A bullet's tap outranks the turn to a card just added.
    paging.Kill();
    currenPage = idx;
    if (auto* snap = scrollSnap.Get()) snap->GoToPage(idx);
}

void NotificationCarousel::ToSlider()
{
    if (auto* snap = scrollSnap.Get()) snap->GetNode().SetActive(true);
    if (auto* row = pagination.Get()) row->SetActive(true);
}

void NotificationCarousel::GoToPageLater(int page)
{
    // Set at once, not when the turn happens, so two calls to Next within the 0.3 seconds count on
    // from 0 to 1 to 2 and only the last turn is made.
    currenPage = page;
    paging.Kill();
    // A weak reference, since the carousel may be destroyed before the delay is over.
    const auto self = Weak<NotificationCarousel>();
    paging = Tweens::Delay(PageDelay).OnComplete([self, page] {
        if (auto* carousel = self.Get())
            if (auto* snap = carousel->scrollSnap.Get()) snap->GoToPage(page);
    });
    LightBullet(page);
}

// Recolours the whole row, so the bullet lit before goes out without having to be remembered.
void NotificationCarousel::LightBullet(int page)
{
    for (std::size_t i = 0; i < bullets.size(); ++i)
        if (auto* b = bullets[i].Get())
            if (auto* dot = b->GetComponent<Image>())
                dot->SetColor(static_cast<int>(i) == page ? Theme::OrangeDeep : Theme::CreamShade);
}

} // namespace Tamarind::UI
