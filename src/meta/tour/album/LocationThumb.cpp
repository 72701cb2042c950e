/*
 * Shows one location's picture in one of three states: revealed and tappable, locked, or blank.
 * Initialize remembers the location and picks between the first two by comparing end levels, while
 * Remove blanks the tile. Every state sets the picture, the lock, the frame and the tap handling
 * together, so a reused thumbnail can go from any state to any other. A tap on a revealed one runs
 * Show, which opens the popup and fills it with the location.
 */
#include "meta/tour/album/LocationThumb.h"

#include "content/pictures/BackgroundImages.h"
#include "content/tour/Location.h"
#include "core/navigation/UINavigation.h"
#include "core/ui/Theme.h"
#include "core/ui/Ui.h"
#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "meta/tour/LocationPopupView.h"

namespace Tamarind::UI {

using namespace Engine;

namespace {
constexpr const char* FramePicture = "UI/Album/ThumbFrame";
constexpr const char* LockedPicture = "UI/Album/LockedThumb";
constexpr const char* LockIcon = "UI/Icons/lock";
// The photograph lies inside the frame's white border.
constexpr float FrameBorder = 10;
constexpr Vec2 LockSize{96, 96};
} // namespace

// The button sits on the photograph, beneath the frame and the lock. Those two ignore raycasts,
// otherwise they would take the tap before it reached the button.
LocationThumb& LocationThumb::Create(Node& parent, const std::string& name)
{
    auto& node = parent.AddChild(name);
    node.Rect().Place({0.5f, 0.5f}, Size);
    auto& thumb = node.AddComponent<LocationThumb>();

    auto& picture = node.AddChild("image");
    picture.Rect().Stretch(FrameBorder);
    thumb.image = picture.AddComponent<RawImage>().Weak<RawImage>();
    thumb.button = picture.AddComponent<Button>().Weak<Button>();
    auto& border = Ui::Icon(node, "frame", FramePicture, Size);
    border.SetRaycastTarget(false);
    thumb.frame = border.GetNode().Weak();
    auto& lock = Ui::Icon(node, "lockImage", LockIcon, LockSize);
    lock.SetColor(Theme::Cream);
    lock.SetRaycastTarget(false);
    thumb.lockImage = lock.GetNode().Weak();
    return thumb;
}

void LocationThumb::Initialize(const Location& shown, const Location& current)
{
    // Kept by address for the later tap, so the location must outlive its stay on this thumbnail.
    location = &shown;
    // With the player's location ending at level 30, places ending at 15 and 30 are revealed and
    // one ending at 45 is locked.
    if (current.EndLevel() < shown.EndLevel()) Hide();
    else Reveal();
}

void LocationThumb::Reveal()
{
    if (auto* picture = image.Get()) {
        picture->SetColor(Theme::White);
        picture->SetTexture(location ? BackgroundImages::GetThumb(location->BackgroundId()) : std::string());
    }
    if (auto* lock = lockImage.Get()) lock->SetActive(false);
    SetFrame(true);
    if (auto* b = button.Get()) {
        b->SetInteractable(true);
        // The connection is held in a single member, so a thumbnail revealed again for another
        // country does not open the popup twice on one tap.
        clicked = b->OnClick.ConnectScoped([this] { Show(); });
    }
    tappable = true;
}

void LocationThumb::Hide()
{
    if (auto* picture = image.Get()) {
        picture->SetColor(LockedTint);
        picture->SetTexture(LockedPicture);
    }
    if (auto* lock = lockImage.Get()) lock->SetActive(true);
    SetFrame(false);
    TakeNoTap();
}

// Blanks the tile by clearing its tint and texture; the node itself stays active and keeps its
// place in the row.
void LocationThumb::Remove()
{
    if (auto* picture = image.Get()) {
        picture->SetColor(Color::Clear());
        picture->SetTexture({});
    }
    if (auto* lock = lockImage.Get()) lock->SetActive(false);
    SetFrame(false);
    TakeNoTap();
}

void LocationThumb::Show()
{
    if (!location) return;
    auto* nav = Navigation();
    if (!nav) return;
    // The popup has to be opened before it can be looked up and given its location; if the lookup
    // finds none, nothing is filled in.
    nav->OpenPopup<LocationPopupView>();
    if (auto* popup = nav->GetPopup<LocationPopupView>()) popup->Initialize(*location);
}

void LocationThumb::SetFrame(bool shown)
{
    if (auto* border = frame.Get()) border->SetActive(shown);
}

// The counterpart of the last steps of Reveal: the connection, the button and the flag change
// together, so that Tappable agrees with what a tap does.
void LocationThumb::TakeNoTap()
{
    clicked.Reset();
    if (auto* b = button.Get()) b->SetInteractable(false);
    tappable = false;
}

} // namespace Tamarind::UI
