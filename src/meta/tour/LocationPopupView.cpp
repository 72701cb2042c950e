/*
 * Shows one location full screen and takes it away again. Build makes the page once; Initialize
 * then swaps in the picture, starts the fade-in and launches SetTexts, which adds the names after
 * a delay. Close fades the page out and steps back in the navigation. The fade member holds
 * whichever page fade is running, and the exit flag both blocks a second close and stops names
 * that are still waiting. OnShown has to clear that flag before the delay of SetTexts ends.
 */
#include "meta/tour/LocationPopupView.h"

#include "content/pictures/AppBackground.h"
#include "content/pictures/BackgroundImageService.h"
#include "content/pictures/BackgroundImages.h"
#include "content/tour/Location.h"
#include "core/background/BackgroundAnimation.h"
#include "core/background/CanvasService.h"
#include "core/localisation/TextLocalisation.h"
#include "core/navigation/BackKey.h"
#include "core/ui/Theme.h"
#include "core/ui/Ui.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "meta/MetaHooks.h"
#include "meta/menu/HeaderView.h"
#include "meta/tour/album/ProgressPopupView.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Tamarind::UI {

using namespace Engine;

namespace {
constexpr float CloseButtonSize = 150;
constexpr Vec2 ClosePlace{110, -Theme::HeaderHeight / 2}; // where the header's back button stands
// The names stand in the lower part of the photograph, the country above its place.
constexpr Vec2 TitleBox{1000, 150};
constexpr float TitleY = 560; // from the bottom
constexpr float TitleSize = 120;
constexpr Vec2 PlaceBox{1000, 180};
constexpr float PlaceY = 410;
constexpr float PlaceSize = 64;
// A name reads on any photograph: white letters over a navy copy of them a
// little lower.
constexpr Vec2 NameShadowOffset{0, -8};
constexpr Color NameShadow = Color::Rgb(0x1E2E52, 0.85f);

// An empty node that only holds a place and a box for a name; y is measured from the parent's
// bottom edge.
Node& Marker(Node& parent, const std::string& name, Vec2 box, float y)
{
    auto& node = parent.AddChild(name);
    node.Rect().Place({0.5f, 0}, box, {0, y});
    return node;
}

// A name in two layers, faded in as one.
Node& FadeInName(Node& parent, const Node& at, const std::string& text, float size, bool bold)
{
    auto& node = parent.AddChild("nameLabel");
    node.Rect().Place({0.5f, 0}, at.Rect().Size(), at.Rect().AnchoredPosition());
    auto& group = node.AddComponent<CanvasGroup>();
    group.SetAlpha(0);
    group.SetBlocksRaycasts(false);
    // The shadow comes first, so the face is drawn over it.
    for (bool face : {false, true}) {
        auto& label = Ui::Text(node, face ? "text" : "secondText", text, size, at.Rect().Size(),
                               face ? Vec2{} : NameShadowOffset);
        // Names are shown letter for letter, even if they contain something that looks like
        // markup.
        label.SetRichText(false);
        label.SetColor(face ? Theme::White : NameShadow);
        label.SetWeight(bold ? Theme::TitleWeight : Theme::BodyWeight);
        label.SetAutoSize(true, size * 0.5f, size);
    }
    // Fading the group rather than the labels keeps the shadow's own alpha of 0.85 in proportion
    // to the face.
    Tweens::Fade(group, 1, LocationPopupView::NamesFadeSeconds);
    return node;
}
} // namespace

void LocationPopupView::Build(Node& content)
{
    auto& page = Ui::Layer(content, "Content");
    auto& group = page.AddComponent<CanvasGroup>();
    group.SetAlpha(0);
    canvasGroup = group.Weak<CanvasGroup>();
    // The photograph takes every tap that is not the close button's.
    page.AddComponent<Image>().SetColor(Theme::Shade);
    // Made before the close button, so that the picture and names inside it stay beneath the
    // button.
    wrapper = Ui::Layer(page, "wrapper").Weak();
    titlePosition = Marker(page, "titlePosition", TitleBox, TitleY).Weak();
    textPosition = Marker(page, "textPosition", PlaceBox, PlaceY).Weak();

    auto& close = Ui::RoundIconButton(page, "closeButton", Theme::CloseIcon, CloseButtonSize, {}, Theme::OrangeDeep);
    close.GetNode().Rect().SetAnchors({0, 1}, {0, 1}).SetAnchoredPosition(ClosePlace);
    // Lets the back key act on this button too, so both ways out go through Close.
    BackKey::Register(close);
    button = close.Weak<Button>();
}

void LocationPopupView::OnShown()
{
    PopupView<LocationPopupView>::OnShown();
    if (auto* header = HeaderView::Find()) header->HideAll();
    // The connection is scoped: a new one replaces the old, and OnHidden drops it, so one tap
    // never calls Close twice.
    if (auto* b = button.Get()) closeConnection = b->OnClick.ConnectScoped([this] { Close(); });
    exit = false;
}

void LocationPopupView::OnHidden()
{
    closeConnection = {};
    // A SetTexts still in its delay sees this and adds no names to a hidden popup.
    exit = true;
    // The closing fade's callback uses this popup and navigates back, so it must not outlive the
    // showing.
    fade.Kill();
    if (auto* header = HeaderView::Find()) header->Revert();
    PopupView<LocationPopupView>::OnHidden();
}

void LocationPopupView::Initialize(const Location& shown)
{
    // Only the address is kept, so the location must live as long as the popup uses it.
    location = &shown;
    fade.Kill();
    if (auto* group = canvasGroup.Get()) {
        group->SetAlpha(0);
        // Unused assets are unloaded once the page is opaque, which keeps that work out of the
        // fade.
        fade = Tweens::Fade(*group, 1, FadeInSeconds).OnComplete([] {
            if (auto& unload = MetaHooks::Current().UnloadUnusedAssets) unload();
        });
    }
    data = AppBackground::Get(shown);

    // Names and picture of an earlier location go first, so a popup used again does not stack
    // them.
    ClearNames();
    if (auto* old = current.Get()) old->GetNode().Destroy();
    current.Reset();

    auto* parent = wrapper.Get();
    if (!parent) return;
    auto& layer = BackgroundAnimation::Create(*parent, "picture");
    layer.GetNode().SetSiblingIndex(0); // behind the names
    auto* canvas = CanvasService::Find();
    const Vec2 at = CanvasService::CanvasToWorld(GetNode().Rect().Position());
    const std::string picture = BackgroundImages::GetBackground(shown.BackgroundId());
    // Without a canvas service the picture takes the standard image size.
    const float width = canvas ? canvas->ExpectedWidth : CanvasService::ImageWidth;
    const float height = canvas ? canvas->ExpectedHeight : CanvasService::ImageHeight;
    // An empty picture asks the picture service to catch up on earlier places.
    layer.SetTexture(picture, width, height, at.x, at.y, 1);
    if (canvas) layer.SetScreenSize(canvas->ScreenHeight, canvas->ScreenWidth);
    current = layer.Weak<BackgroundAnimation>();

    StartRoutine(SetTexts());
}

Routine LocationPopupView::SetTexts()
{
    co_await Seconds(NamesDelay);
    // The popup may have been closed or hidden during the two seconds.
    if (exit) co_return;
    // The picture record's own name wins; the country is looked up only when that is empty. If the
    // lookup throws, neither name is shown.
    if (data.LocationName.empty()) {
        try {
            data.LocationName = GetCountry();
        } catch (const std::runtime_error& e) {
            Log::Error("[LocationPopupView] {}", e.what());
            co_return;
        }
    }
    auto* parent = wrapper.Get();
    auto* title = titlePosition.Get();
    auto* text = textPosition.Get();
    if (!parent || !title || !text) co_return;
    // Kept weakly for ClearNames, since the names belong to the wrapper.
    names.push_back(FadeInName(*parent, *title, data.LocationName, TitleSize, true).Weak());
    names.push_back(FadeInName(*parent, *text, data.LocationExplanation, PlaceSize, false).Weak());
}

std::string LocationPopupView::GetCountry() const
{
    if (!location) return {};
    const std::string& english = location->CountryName();
    if (english.empty()) throw std::runtime_error(fmt::format("{0} country name empty", location->LocationId()));
    std::string key = english;
    // Text keys hold no spaces or hyphens: "New Zealand" is looked up as "NewZealand".
    std::erase_if(key, [](char c) { return c == ' ' || c == '-'; });
    // A location without a name of its own gives an empty title, even though its country is known.
    if (location->Name().empty()) return {};
    if (auto name = ParseTextName(key)) return TextLocalisation::Text(*name);
    return english;
}

void LocationPopupView::Close()
{
    // Taken once: the fade's end goes back one step, to the album.
    if (exit) return;
    exit = true;
    // Stops a fade-in still under way, so that two tweens do not set the same alpha. The fade-out
    // starts from whatever alpha was reached.
    fade.Kill();
    auto* group = canvasGroup.Get();
    if (!group) return;
    // Going back waits for the fade's end; until then the popup stays open, with further closes
    // ignored.
    fade = Tweens::Fade(*group, 0, FadeOutSeconds).OnComplete([this] {
        if (auto* nav = Navigation()) nav->OnBackClick();
        if (auto* album = ProgressPopupView::Find()) album->SetAlpha(true);
    });
}

void LocationPopupView::ClearNames()
{
    // References whose node is already gone are skipped, and the list ends empty either way.
    for (auto& name : names)
        if (auto* node = name.Get()) node->Destroy();
    names.clear();
}

} // namespace Tamarind::UI
