/*
 * Turns taps on the menu's buttons into navigation calls. Starting connects the buttons it finds,
 * once, and the actions that open something look at the static MenuLocked first, so a lock set
 * elsewhere takes effect at the next tap with nothing to unbind. Views are named by string and
 * opened through Navigation(); when that gives null the opening is skipped. The hidden taps take a
 * path of their own: they gather in a list, and a match is stored so that later runs no longer
 * need the code.
 */
#include "meta/menu/MenuActionUtility.h"

#include "meta/menu/strip/InGameProgressService.h"

#include "core/audio/AudioService.h"
#include "core/economy/FreeGoldConfig.h"
#include "core/navigation/UINavigation.h"
#include "core/state/Bootstrap.h"
#include "core/state/RunState.h"
#include "core/storage/LS.h"
#include "core/storage/catalogue/SKe.h"
#include "engine/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/controls/Button.h"
#include "meta/menu/HeaderView.h"
#include "meta/rewards/RewardPopups.h"

#ifndef TAMARIND_ADMIN_CODE
#error "TAMARIND_ADMIN_CODE comes from the build settings"
#endif

namespace Tamarind::UI {

using namespace Engine;

bool MenuActionUtility::MenuLocked = false;
bool MenuActionUtility::BackLocked = false;

namespace {
// One id for every button, so a punch on one also finishes a punch still running on another.
constexpr const char* PunchTweenId = "menuPunch";

// A new game starts with the menu open.
const RunState::Part menuLocks{[] { MenuActionUtility::MenuLocked = MenuActionUtility::BackLocked = false; }};

void PlayTight()
{
    if (auto* audio = Services::AudioService::Find()) audio->PlaySound(Audio::UITight2);
}

// Gives an empty ref for a dead node or one without a Button; Wire stores it as it is, because
// bind skips empty refs.
Ref<Button> ButtonOf(const Ref<Node>& node)
{
    auto* n = node.Get();
    auto* button = n ? n->GetComponent<Button>() : nullptr;
    return button ? button->Weak<Button>() : Ref<Button>{};
}
} // namespace

std::string_view MenuActionUtility::AdminCode() { return TAMARIND_ADMIN_CODE; }

// Lifts MenuLocked but leaves BackLocked as it stands. The tap list starts empty, while an unlock
// from an earlier run is read back from storage.
void MenuActionUtility::OnStarted()
{
    MenuLocked = false;
    TamSingleton<MenuActionUtility>::OnStarted();
    Wire();
    clickedAdminButtons.clear();
    adminUnlocked = LS::Get(SKe::AdminUnlocked);
}

// Connects once, since a second pass would run each action twice per tap. The header must exist by
// the first call: wired is set either way, so a header that comes later is not picked up.
void MenuActionUtility::Wire()
{
    if (wired) return;
    wired = true;
    if (auto* header = HeaderView::Find()) {
        if (!backButton) backButton = ButtonOf(header->backButton);
        if (!progressButton) progressButton = ButtonOf(header->progressButton);
        if (!signInButton) signInButton = ButtonOf(header->signInButton);
        if (!settingsButton) settingsButton = ButtonOf(header->settingsButton);
    }
    auto bind = [this](const Ref<Button>& button, void (MenuActionUtility::*action)()) {
        if (auto* b = button.Get()) b->OnClick.Connect([this, action] { (this->*action)(); });
    };
    // The header's back button already goes back through the header itself.
    bind(playButton, &MenuActionUtility::Progress);
    bind(progressButton, &MenuActionUtility::ProgressPopup);
    bind(signInButton, &MenuActionUtility::SignInPopup);
    bind(settingsButton, &MenuActionUtility::SettingsPopup);
    bind(luckyWheelButton, &MenuActionUtility::LuckyWheelPopup);
    bind(brillianceLeaderBoardButton, &MenuActionUtility::BrillianceLeaderBoardPopup);
    for (auto& hidden : adminButtons) {
        if (auto* b = hidden.Get()) {
            // A weak ref, so a tap that finds the node gone passes null and Admin ignores it.
            const auto node = b->GetNode().Weak();
            b->OnClick.Connect([this, node] { Admin(node.Get()); });
        }
    }
}

// Closing comes first; the other way round the new popup would be closed with the rest.
void MenuActionUtility::ClosePopupsAndOpen(const std::string& viewId)
{
    auto* nav = Navigation();
    if (!nav) return;
    nav->CloseAllPopups();
    nav->OpenPopupByName(viewId, nullptr, false);
}

void MenuActionUtility::Punch(const Ref<Button>& button)
{
    auto* b = button.Get();
    if (!b) return;
    // A punch ends where it began; a second tap finishes the first one first.
    Tweens::KillById(PunchTweenId, true);
    Tweens::PunchScale(b->GetNode(), {PunchScale, PunchScale, PunchScale}, PunchSeconds, 1, 1).SetId(PunchTweenId);
}

void MenuActionUtility::Back()
{
    if (MenuLocked || BackLocked) return;
    if (auto* nav = Navigation()) nav->OnBackClick();
}

void MenuActionUtility::Progress()
{
    if (MenuLocked) return;
    if (auto* strip = InGameProgressService::Find()) strip->Continue();
    else Play(); // no strip: the next level, as the strip does without a current item
}

void MenuActionUtility::ProgressPopup()
{
    if (MenuLocked) return;
    ClosePopupsAndOpen("ProgressPopupView");
}

void MenuActionUtility::SettingsPopup()
{
    if (MenuLocked) return;
    ClosePopupsAndOpen("SettingsPopupView");
    PlayTight();
    Punch(settingsButton);
}

void MenuActionUtility::SignInPopup()
{
    if (MenuLocked) return;
    ClosePopupsAndOpen("RegisterPopupView");
    PlayTight();
    Punch(signInButton);
}

// With a spin to use, the wheel replaces whatever is open. Without one, the rewarded popup opens
// and the popups already there stay.
void MenuActionUtility::LuckyWheelPopup()
{
    if (MenuLocked) return;
    auto* nav = Navigation();
    if (!nav) return;
    if (FreeGoldConfig::HasSpin()) {
        auto* wheel = luckyWheelButton.Get();
        // Set before the popup opens, so the button's node is already there for it; an unset
        // button leaves an empty ref, not the last one.
        LuckyWheelPopupView::Button = wheel ? wheel->GetNode().Weak() : Ref<Node>{};
        ClosePopupsAndOpen("LuckyWheelPopupView");
    } else {
        nav->OpenPopupByName("HundoRewardedPopupView", nullptr, false);
    }
}

// The mode is set before the screen changes, so a screen that reads it on opening sees the new
// one.
void MenuActionUtility::Play()
{
    if (MenuLocked) return;
    Bootstrap::GameMode = GameMode::SinglePlayer;
    auto* nav = Navigation();
    if (!nav) return;
    nav->CloseAllPopups();
    nav->ToScreenByName("WordBlocksGameView");
}

void MenuActionUtility::WordQuiz()
{
    if (MenuLocked) return;
    // Over whatever is open: the quiz leads to the level, which closes the rest.
    if (auto* nav = Navigation()) nav->OpenPopupByName("WordQuizPopupView", nullptr, false);
}

void MenuActionUtility::MiniGame()
{
    if (MenuLocked) return;
    Bootstrap::GameMode = GameMode::MiniGame;
    auto* nav = Navigation();
    if (!nav) return;
    nav->CloseAllPopups();
    nav->ToScreenByName("GameplayView");
}

void MenuActionUtility::PunchPlayButton()
{
    PlayTight();
    Punch(playButton);
}

// Taps made under a lock or an open popup are not recorded. The list holds at most seven names:
// after taps on buttons named 1 to 8 in order, the first is dropped and typed is "2345678".
void MenuActionUtility::Admin(Node* tapped)
{
    if (MenuLocked || !tapped) return;
    auto* nav = Navigation();
    if (nav && nav->IsAnyPopupOpen()) return;
    if (nav) nav->CloseAllPopups();
    clickedAdminButtons.push_back(tapped->Name());
    // Only the latest taps can spell the code; older ones are let go.
    if (clickedAdminButtons.size() > AdminCodeLength)
        clickedAdminButtons.erase(clickedAdminButtons.begin(),
                                  clickedAdminButtons.end() - static_cast<std::ptrdiff_t>(AdminCodeLength));
    std::string typed;
    // A nameless button adds no character but still takes one of the seven places.
    for (const auto& name : clickedAdminButtons)
        if (!name.empty()) typed += name.front();
    // Once unlocked, any single accepted tap gets past this check.
    if (typed != AdminCode() && !adminUnlocked) return;
    adminUnlocked = true;
    LS::Set(SKe::AdminUnlocked, true);
    clickedAdminButtons.clear();
    if (nav) nav->OpenPopupByName("AdminPopupView", nullptr, false);
}

} // namespace Tamarind::UI
