/*
 * Builds the top bar and moves its buttons between states kept on a stack. ToState animates from
 * the top state to a new one and pushes it; Revert animates back to the state beneath and pops.
 * Both go through Animate, which compares the two states by button name and moves only what
 * differs. The shared duration field sets the speed of the next change and returns to StateSeconds
 * after it.
 */
#include "meta/menu/HeaderView.h"

#include "core/economy/Wallet.h"
#include "core/navigation/BackKey.h"
#include "core/navigation/UINavigation.h"
#include "core/storage/LSh.h"
#include "core/ui/Theme.h"
#include "core/ui/Ui.h"
#include "engine/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "meta/menu/MainButtonView.h"
#include "meta/menu/MenuActionUtility.h"

namespace Tamarind::UI {

using namespace Engine;

namespace {
constexpr float ButtonSize = 150;
constexpr float LeftX = 110;         // the back button's centre from the left edge when shown
// Half of the 150 wide button is 75, so its right edge rests at -160 + 75 = -85, fully outside the
// bar.
constexpr float LeftHiddenX = -160;  // off the screen on the left
constexpr float BadgeRightX = -190;  // the gem counter's centre from the right edge
constexpr float SignInHiddenY = 300; // above the bar
constexpr float ProgressX = 280;     // the progress button, right of the back and settings place
constexpr float SignInX = 450;       // the sign-in button, right of the progress button
// The order must match the shown array in State, which pairs the two by index. Animate compares
// against the same strings.
constexpr const char* ButtonNames[] = {"backButton", "progressButton", "signInButton", "settingsButton"};

// Markers draw nothing; Animate reads their anchored positions as targets. They share the buttons'
// left-centre anchor, so the coordinates can be used for a button unchanged.
Node& Marker(Node& bar, const std::string& name, Vec2 anchor, Vec2 position)
{
    auto& node = bar.AddChild(name);
    node.Rect().Place(anchor, {10, 10}, position);
    return node;
}
} // namespace

HeaderView& HeaderView::Create(Node& parent)
{
    auto& bar = parent.AddChild("Header");
    bar.Rect().SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({0, Height}).SetAnchoredPosition({});
    auto& view = bar.AddComponent<HeaderView>();

    view.leftXPosition = Marker(bar, "leftXPosition", {0, 0.5f}, {LeftX, 0}).Weak();
    view.leftXHiddenPosition = Marker(bar, "leftXHiddenPosition", {0, 0.5f}, {LeftHiddenX, 0}).Weak();
    view.signInPosition = Marker(bar, "signInPosition", {0, 0.5f}, {SignInX, 0}).Weak();

    auto& back = Ui::RoundIconButton(bar, "backButton", Theme::BackIcon, ButtonSize, {}, Theme::OrangeDeep);
    back.GetNode().Rect().SetAnchors({0, 0.5f}, {0, 0.5f}).SetAnchoredPosition({LeftHiddenX, 0});
    // Finds the header at click time instead of capturing the view, so the handler holds no
    // reference to it.
    back.OnClick.Connect([] {
        if (auto* header = HeaderView::Find()) header->Back();
    });
    BackKey::Register(back);
    back.GetNode().SetActive(false);
    view.backButton = back.GetNode().Weak();

    // The settings button shares the back button's place: the main menu shows
    // one, the other screens the other.
    auto& settings = Ui::RoundIconButton(bar, "settingsButton", Theme::SettingsIcon, ButtonSize, {}, Theme::OrangeDeep);
    settings.GetNode().Rect().SetAnchors({0, 0.5f}, {0, 0.5f}).SetAnchoredPosition({LeftHiddenX, 0});
    settings.GetNode().SetActive(false);
    view.settingsButton = settings.GetNode().Weak();

    auto& progress = Ui::RoundIconButton(bar, "progressButton", Theme::ProgressIcon, ButtonSize, {}, Theme::OrangeDeep);
    progress.GetNode().Rect().SetAnchors({0, 0.5f}, {0, 0.5f}).SetAnchoredPosition({ProgressX, 0});
    // This button hides by scale and the sign-in button by height, and both stay active. Only back
    // and settings are switched off when hidden.
    progress.GetNode().Rect().SetLocalScale(0);
    view.progressButton = progress.GetNode().Weak();

    auto& signIn = Ui::RoundIconButton(bar, "signInButton", Theme::SignInIcon, ButtonSize, {}, Theme::Green);
    signIn.GetNode().Rect().SetAnchors({0, 0.5f}, {0, 0.5f}).SetAnchoredPosition({SignInX, SignInHiddenY});
    view.signInButton = signIn.GetNode().Weak();

    auto& badge = Ui::Badge(bar, "goldBadge", Theme::GemIcon, "", {});
    badge.Rect().SetAnchors({1, 0.5f}, {1, 0.5f}).SetAnchoredPosition({BadgeRightX, 0});
    if (auto* icon = badge.Find("icon")) view.goldIcon = icon->Weak();
    // The amountText child must carry a Label, as the component is used without a check.
    if (auto* text = badge.Find("amountText")) view.goldText = text->GetComponent<Label>()->Weak<Label>();
    return view;
}

void HeaderView::OnCreated()
{
    TamSingleton<HeaderView>::OnCreated();
    // The all-hidden base of the stack, pushed before the wallet check so that it exists without a
    // wallet too. Revert never removes it.
    previousStates.push_back(State(false, false, false, false));
    if (!Wallet::Exists()) return;
    auto* wallet = Wallet::Instance();
    wallet->CoinIconTransform = goldIcon;
    wallet->coinAmountText = goldText;
    wallet->UpdateGoldText();
}

HeaderView::HeaderState HeaderView::State(bool back, bool progress, bool signIn, bool settings)
{
    const bool shown[] = {back, progress, signIn, settings};
    HeaderState state;
    // Every state holds all four names, so looping over the target state in Animate covers every
    // button.
    for (int i = 0; i < 4; ++i) state[ButtonNames[i]] = shown[i];
    return state;
}

// Answers from the top state, not from the screen: true as soon as ToState is called, while the
// button is still moving. An unknown name gives false.
bool HeaderView::IsShown(const std::string& buttonName) const
{
    if (previousStates.empty()) return false;
    auto it = previousStates.back().find(buttonName);
    return it != previousStates.back().end() && it->second;
}

// Pushes even when the new state equals the current one, so each call needs its own Revert to get
// back.
void HeaderView::ToState(bool back, bool progress, bool signIn, bool settings)
{
    auto next = State(back, progress, signIn, settings);
    // Must run before the push, while the top of the stack is still the state being left.
    Animate(previousStates.empty() ? State(false, false, false, false) : previousStates.back(), next);
    previousStates.push_back(std::move(next));
    duration = StateSeconds;
    if (auto* playButton = MainButtonView::Find()) playButton->SetButtonText();
}

void HeaderView::Revert()
{
    if (previousStates.size() < 2) return; // the first state stays
    // With the stack hidden, menu, game this animates from game to menu, and the pop then leaves
    // hidden, menu. Popping first would lose the state to start from.
    Animate(previousStates.back(), previousStates[previousStates.size() - 2]);
    previousStates.pop_back();
    duration = StateSeconds;
}

void HeaderView::HideAll()
{
    // Set before ToState, which animates with this value and then puts StateSeconds back, so the
    // slower speed lasts for one change. The hidden state is pushed like any other and can be
    // reverted.
    duration = HideAllSeconds;
    ToState(false, false, false, false);
}

void HeaderView::Back()
{
    // Through the menu's actions, so its locks hold for the back button too.
    if (auto* menu = MenuActionUtility::Find()) menu->Back();
    else if (auto* nav = Navigation()) nav->OnBackClick();
}

void HeaderView::Animate(const HeaderState& from, const HeaderState& to)
{
    auto x = [](const Ref<Node>& marker) { return marker ? marker->Rect().AnchoredPosition().x : 0.0f; };
    for (const auto& [name, shown] : to) {
        auto was = from.find(name);
        if (was != from.end() && was->second == shown) continue;
        Node* button = name == "backButton"       ? backButton.Get()
                       : name == "progressButton" ? progressButton.Get()
                       : name == "signInButton"   ? signInButton.Get()
                                                  : settingsButton.Get();
        if (!button) continue;
        // Stops a move still under way. If a button were shown again while sliding out, the old
        // tween's completion would otherwise switch it off after it came back.
        Tweens::Kill(button);
        if (name == "progressButton") {
            Tweens::Scale(*button, shown ? 1.0f : 0.0f, duration);
        } else if (name == "signInButton") {
            // A registered user never gets this button, whatever the state asks for: the target
            // stays at the hidden height of 300. IsShown still reports the requested value.
            const bool show = shown && !LSh::IsRegisteredUser();
            float y = show && signInPosition ? signInPosition->Rect().AnchoredPosition().y : SignInHiddenY;
            Tweens::AnchorPosY(*button, y, duration);
        } else {
            // A hidden button is switched off, so the back key cannot press it.
            if (shown) button->SetActive(true);
            auto move = Tweens::AnchorPosX(*button, shown ? x(leftXPosition) : x(leftXHiddenPosition), duration)
                            .SetEase(shown ? Ease::OutBack : Ease::InQuad);
            // Switched off only once the slide has ended, so the button stays visible on its way
            // out. The weak reference covers a button destroyed before then.
            if (!shown) {
                const auto ref = button->Weak();
                move.OnComplete([ref] {
                    if (auto* b = ref.Get()) b->SetActive(false);
                });
            }
        }
    }
}

} // namespace Tamarind::UI
