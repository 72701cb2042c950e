#include "meta/menu/MainView.h"

#include "meta/MetaHooks.h"
#include "meta/sun/SunAnimationView.h"

#include "meta/menu/strip/InGameProgressService.h"

#include "core/abtest/AB.h"
#include "core/abtest/ABTests.h"
#include "core/economy/FreeGoldConfig.h"
#include "core/errors/ActionLogger.h"
#include "core/state/RunState.h"
#include "core/storage/LSh.h"
#include "core/ui/Theme.h"
#include "core/ui/Ui.h"
#include "engine/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "meta/menu/HeaderView.h"
#include "meta/menu/MainButtonView.h"
#include "meta/menu/MenuActionUtility.h"
#include "meta/menu/MenuView.h"

#include <stdexcept>
#include <string>

namespace Tamarind::UI {

using namespace Engine;

bool MainView::isFirstOpen = true;

namespace {
const RunState::Part firstOpen{[] { MainView::isFirstOpen = true; }};

// The layout, in canvas units of the 1125 x 2436 reference, y up.
constexpr const char* LogoText = "Tamarind";
constexpr Vec2 LogoBox{1000, 240};
constexpr float LogoY = -330; // from the top
constexpr int HiddenButtonCount = 10;
constexpr Vec2 SunPlace{330, 330};
constexpr float SunY = -640;                // from the top
constexpr Vec2 NotificationBox{900, 150};
constexpr float NotificationY = -960;       // from the top
constexpr float CharacterSize = 380;
constexpr float CharacterBottom = 840;      // above the strip
constexpr float CharacterBob = 28;
constexpr float CharacterBobSeconds = 1.8f;
constexpr float StripHeight = 260;
constexpr float StripBottom = 560;          // the strip's band, above the play button
constexpr Vec2 CarouselBox{1000, 230};
constexpr float CarouselBottom = 1230;      // above the character, below the sun
constexpr float LowerHeight = 520;
constexpr Vec2 PlaySize{620, 190};
constexpr float PlayY = 300;                // from the bottom
constexpr float SideButtonSize = 170;
constexpr float SideButtonX = 420;

// A part that fades: its own canvas group, starting faded out and switched off.
CanvasGroup& FadingGroup(Node& node)
{
    auto& group = node.AddComponent<CanvasGroup>();
    group.SetAlpha(0);
    node.SetActive(false);
    return group;
}

Node& Character(Node& parent, const std::string& name, const std::string& picture)
{
    auto& image = Ui::Icon(parent, name, picture, {CharacterSize, CharacterSize});
    auto& node = image.GetNode();
    // A gentle idle bob, up and down for as long as the menu lives.
    Tweens::AnchorPosY(node, CharacterBob, CharacterBobSeconds).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    return node;
}

Button& SideButton(Node& parent, const std::string& name, const std::string& icon, float x)
{
    auto& button = Ui::RoundIconButton(parent, name, icon, SideButtonSize, {x, 0}, Theme::Cream);
    button.GetNode().Rect().SetAnchors({0.5f, 0}, {0.5f, 0}).SetAnchoredPosition({x, PlayY});
    button.GetNode().Rect().SetLocalScale(0);
    button.GetNode().SetActive(false);
    return button;
}
} // namespace

void MainView::Build(Node& content)
{
    auto& menu = content.AddComponent<MenuView>();
    auto& actions = content.AddComponent<MenuActionUtility>();

    // The logo, with the hidden row of admin buttons over its letters.
    auto& logo = content.AddChild("logoVisibility");
    logo.Rect().Place({0.5f, 1}, LogoBox, {0, LogoY});
    auto& logoText = Ui::Text(logo, "logoText", LogoText, Theme::LogoSize, LogoBox);
    logoText.SetWeight(Theme::TitleWeight);
    logoText.SetColor(Theme::LogoFace);
    logoText.SetOutline(Theme::LogoRim, 10);
    logoText.SetWrap(false);
    const float cell = LogoBox.x / HiddenButtonCount;
    for (int i = 0; i < HiddenButtonCount; ++i) {
        auto& hidden = logo.AddChild(std::to_string(i) + "-adminButton");
        hidden.Rect().Place({0, 0.5f}, {cell, LogoBox.y}, {cell * (i + 0.5f), 0});
        hidden.AddComponent<Image>().SetColor(Color::Clear());
        actions.adminButtons.push_back(hidden.AddComponent<Button>().Weak<Button>());
    }
    logo.Rect().SetLocalScale(0);
    logo.SetActive(false);
    menu.logoVisibility = logo.Weak();

    // The upper group: the notification area.
    auto& upper = Ui::Layer(content, "upperMenuVisibility");
    menu.upperMenuVisibility = FadingGroup(upper).Weak<CanvasGroup>();
    // The sun lives beside the upper group, not in it: it collects a level's
    // brilliance over the board while the upper group stays away.
    auto& sun = content.AddChild("sunHolder");
    sun.Rect().Place({0.5f, 1}, SunPlace, {0, SunY});
    menu.sunVisibility = SunAnimationView::Create(sun).Weak<SunAnimationView>();
    auto& notification = upper.AddChild("notificationVisibility");
    notification.Rect().Place({0.5f, 1}, NotificationBox, {0, NotificationY});
    notification.SetActive(false);
    menu.notificationVisibility = notification.Weak();

    // The menu character: one of two, by the player's test group.
    auto& character = content.AddChild("mainCharAnimation");
    character.Rect().Place({0.5f, 0}, {CharacterSize, CharacterSize}, {0, CharacterBottom + CharacterSize / 2});
    auto& characterGroup = character.AddComponent<CanvasGroup>();
    characterGroup.SetBlocksRaycasts(false);
    menu.mainCharAnimation = characterGroup.Weak<CanvasGroup>();
    yogaAnimation = Character(character, "yogaAnimation", Theme::MenuCharacterIcon).Weak();
    auntAnimation = Character(character, "auntAnimation", Theme::MenuCharacterIcon2).Weak();
    auntAnimation->SetActive(false);

    auto& carousel = content.AddChild("carouselVisibility");
    carousel.Rect().Place({0.5f, 0}, CarouselBox, {0, CarouselBottom}, {0.5f, 0});
    menu.carouselVisibility = FadingGroup(carousel).Weak<CanvasGroup>();

    // The strip's band across the screen, above the play button.
    auto& strip = content.AddChild("progressStrip");
    strip.Rect()
        .SetAnchors({0, 0}, {1, 0})
        .SetPivot({0.5f, 0})
        .SetSizeDelta({0, StripHeight})
        .SetAnchoredPosition({0, StripBottom});
    // Shown and hidden with the lower group, but never switched off: the
    // strip keeps its state and routines between the menu and a level.
    auto& stripGroup = strip.AddComponent<CanvasGroup>();
    stripGroup.SetAlpha(0);
    stripGroup.SetBlocksRaycasts(false);
    menu.stripVisibility = stripGroup.Weak<CanvasGroup>();
    InGameProgressService::Create(strip);

    // The lower group: the play button with the wheel and leaderboard buttons.
    auto& lower = content.AddChild("lowerMenuVisibility");
    lower.Rect().SetAnchors({0, 0}, {1, 0}).SetPivot({0.5f, 0}).SetSizeDelta({0, LowerHeight}).SetAnchoredPosition({});
    menu.lowerMenuVisibility = FadingGroup(lower).Weak<CanvasGroup>();
    auto& play = Ui::PrimaryButton(lower, "playButton", Vec2{}, PlaySize);
    play.GetNode().Rect().SetAnchors({0.5f, 0}, {0.5f, 0}).SetAnchoredPosition({0, PlayY});
    auto& playLabel = Ui::ButtonLabel(play);
    playLabel.SetFontSize(Theme::PlayTextSize);
    playLabel.SetWrap(false);
    playLabel.SetAutoSize(true, Theme::SmallSize, Theme::PlayTextSize);
    play.GetNode().AddComponent<MainButtonView>().buttonText = playLabel.Weak<Label>();
    actions.playButton = play.Weak<Button>();
    auto& wheel = SideButton(lower, "luckyWheelButtonVisibilty", Theme::LuckyWheelIcon, -SideButtonX);
    actions.luckyWheelButton = wheel.Weak<Button>();
    menu.luckyWheelButtonVisibilty = wheel.GetNode().Weak();
    auto& leaderboard = SideButton(lower, "brillienceButtonVisibility", Theme::LeaderboardIcon, SideButtonX);
    actions.brillianceLeaderBoardButton = leaderboard.Weak<Button>();
    menu.brillienceButtonVisibility = leaderboard.GetNode().Weak();

    // Over the whole menu while a match is searched for.
    auto& shade = Ui::Layer(content, "shade");
    shade.AddComponent<Image>().SetColor(Theme::Shade);
    shade.AddComponent<CanvasGroup>().SetAlpha(0);
    menu.shade = shade.Weak();
}

void MainView::OnViewOpen()
{
    ActionLogger::Log("MainView");
    GameView<MainView>::OnViewOpen();
    int group = 0;
    try {
        group = AB::Value<MainCharacter>();
    } catch (const std::out_of_range&) {
        // The tests have not started: the first character.
    }
    if (auto* yoga = yogaAnimation.Get()) yoga->SetActive(group == 0);
    if (auto* aunt = auntAnimation.Get()) aunt->SetActive(group == 1);
    if (DontDraw) DontDraw = false;
    else StartRoutine(Draw());
    OfferWheel();
}

Routine MainView::Draw()
{
    co_await WaitForGameLoad(0);
    co_await NextFrame{};
    if (auto* menuView = MenuView::Find()) menuView->MainMenu();
    if (auto* header = HeaderView::Find()) header->ToState(false, true, !LSh::IsRegisteredUser(), true);
    if (auto& carousel = MetaHooks::Current().InGameNotificationCreate) carousel();
}

void MainView::OfferWheel()
{
    if (!FreeGoldConfig::ShouldShowLuckyWheel()) return;
    if (isFirstOpen) {
        isFirstOpen = false;
        return;
    }
    if (LSh::CurrentLevel() >= WheelOfferMinLevel && MenuActionUtility::Exists())
        MenuActionUtility::Instance()->LuckyWheelPopup();
}

void MainView::OnBackClick()
{
    GameView<MainView>::OnBackClick();
    if (auto* menuView = MenuView::Find()) menuView->MainMenu();
    if (auto& carousel = MetaHooks::Current().InGameNotificationCreate) carousel();
}

} // namespace Tamarind::UI
