#pragma once
// ProgressItem: one round item of the progress strip. It draws itself by its
// type and state (a numbered disc for a level, the country's round flag, the
// location's picture, the quiz mark; larger with an orange ring when current,
// dimmed with a check when passed), carries the gold gift badge of a new
// country or location, shows its tooltip when tapped, and performs the play
// action when it is the current item: the quiz, the gift and the splash, or
// the next level. The strip creates and destroys items; a move changes them
// in place.

#include "core/component/TamBehaviour.h"
#include "core/records/ProgressItemType.h"
#include "engine/Math.h"
#include "engine/Ref.h"

#include <functional>

namespace Tamarind::Engine {
class Button;
class Graphic;
class Image;
class Label;
class Node;
class RawImage;
} // namespace Tamarind::Engine

namespace Tamarind {
class Location;
class ToastMessageGlobal2;
} // namespace Tamarind

namespace Tamarind::UI {

class ProgressItem : public TamBehaviour {
public:
    // The item's design size: a country, location, quiz or mini-game item
    // still ahead keeps it; a level's item, current or not, and every passed
    // item show at SmallScale (the current one with its active look).
    static constexpr float Size = 200;
    static constexpr float SmallScale = 0.5f;
    static constexpr float PassSeconds = 0.5f;
    static constexpr float ActivateSeconds = 1.0f;
    static constexpr float ToastSeconds = 3.0f;
    static constexpr float ThumbRetrySeconds = 0.1f;
    static constexpr float GiftStartScale = 0.3f;
    static constexpr float BadgeFadeDelay = 0.3f;
    static constexpr float BadgeFadeSeconds = 0.1f;
    static constexpr float FollowUpWait = 0.3f;
    // Background ids from here on are challenge places, which have no
    // numbered place within a country.
    static constexpr int FirstChallengeBackground = 9001;

    // Builds an item in parent (the strip's row), with every part in place.
    static ProgressItem& Create(Engine::Node& parent);

    ProgressItemType ItemType = ProgressItemType::None;
    int Level = 0;
    bool IsCurrent = false;
    bool IsPassed = false;
    int Idx = 0;
    bool IsActed = false;
    // Re-lays the strip's row while the item resizes.
    std::function<void()> Layout;

    // Scene parts.
    Engine::Ref<ToastMessageGlobal2> toast;
    Engine::Ref<Engine::Node> activeParticle;
    Engine::Ref<Engine::Node> toastAnchor;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Image> baseImage;
    Engine::Ref<Engine::Image> nextImage;
    Engine::Ref<Engine::Image> finalImage;
    Engine::Ref<Engine::Image> passedCheck; // the check drawn over finalImage
    Engine::Ref<Engine::RawImage> locationImage;
    Engine::Ref<Engine::Image> countryImage;
    Engine::Ref<Engine::Label> levelText;
    Engine::Ref<Engine::Node> gemRewardObject;
    Engine::Ref<Engine::Label> gemRewardText;
    Engine::Ref<Engine::Node> toastPos1;
    Engine::Ref<Engine::Node> toastPos2;

    void Setup(ProgressItemType itemType, int level, bool isCurrent, bool passed, int idx,
               std::function<void()> layout);
    void SetNotActed();
    void Draw();
    void SetGifts(bool isActive);
    bool GiftShown() const;
    // The passed animation: fades to the passed picture and shrinks.
    void Passed();
    // The item turns current after a move.
    void UpdateToActive();
    void ToolTip();
    void KillToast();
    // The play action on this item.
    void Act();
    void AddActed(ProgressItemType type) const { AddActed(type, Level); }
    static void AddActed(ProgressItemType type, int level);
    // Pays the gift, then the splash or the next level.
    void GiveRewards();
    // The tooltip's text for this item; empty when it has none.
    std::string ToolTipText() const;
    const Location* ItemLocation() const { return location; }

    void OnShown() override;
    void OnHidden() override;

private:
    void ForwardProgress();
    bool ChangeItem(ProgressItemType type);
    void AfterGift();
    Routine CheckThumbnail();
    void StartThumbnailCheck();
    Routine FollowUp();
    void DrawPassed();
    void SetScale(float scale);

    const Location* location = nullptr;
    bool checkLocation = false;
    RoutineHandle thumbnailCheck;
};

} // namespace Tamarind::UI
