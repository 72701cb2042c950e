#pragma once
// NotificationCarousel: the menu's tip cards as pages, with a row of bullets
// below them, one per card, the current one lit. It is built empty and only
// grows (one card of a kind at most) or turns a page; a single card cannot
// be swiped, so the paging stays off until a second card comes.

#include "core/component/TamSingleton.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"
#include "meta/carousel/InGameNotificationType.h"

#include <functional>
#include <vector>

namespace Tamarind::Engine {
class Button;
class Image;
class Node;
} // namespace Tamarind::Engine

namespace Tamarind::UI {

class HorizontalScrollSnapExt;
class NotificationCarouselItem;

class NotificationCarousel : public TamSingleton<NotificationCarousel> {
public:
    static constexpr float PageDelay = 0.3f;

    // Scene parts.
    Engine::Ref<Engine::Node> listTransform;
    std::function<NotificationCarouselItem&(Engine::Node& parent)> cardTemplate;
    Engine::Ref<Engine::Node> pagination;
    std::function<Engine::Button&(Engine::Node& parent)> paginationBullet;
    Engine::Ref<HorizontalScrollSnapExt> scrollSnap;

    // The carousel filling parent: the pages, and the bullets along its bottom.
    static NotificationCarousel& Create(Engine::Node& parent);

    void OnStarted() override;

    // Empties the carousel.
    void Restart();
    // A card of that type, unless one is there; true when it was added.
    bool Add(InGameNotificationType type);
    // Turns to the next card, after the last back to the first.
    void Next();
    void ToPage(int idx, bool click);
    // Shows the pages and the bullets.
    void ToSlider();

    int NumberOfItems() const { return numberOfItems; }
    int CurrentPage() const { return currenPage; }
    const std::vector<Engine::Ref<NotificationCarouselItem>>& Items() const { return items; }
    bool Has(InGameNotificationType type) const;

private:
    // Goes to the page a moment later, once the layout has the new card.
    void GoToPageLater(int page);
    void LightBullet(int page);

    int numberOfItems = 0;
    int currenPage = 0;
    bool restarted = false;
    std::vector<Engine::Ref<NotificationCarouselItem>> items;
    std::vector<Engine::Ref<Engine::Button>> bullets;
    Engine::Tween paging;
};

} // namespace Tamarind::UI
