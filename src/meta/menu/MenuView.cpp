/*
 * Moves the menu's parts between a few looks, such as the full menu, a level and a finished board.
 * Each look is a method that asks the parts one by one to show or hide through small helpers,
 * which consult currentStates and skip a part already asked for that state. The sun, the strip and
 * the shade stand outside that record, so every request reaches them. The view also listens to the
 * background's gameplay signal and fills two CoreHooks entries, so code that does not know the
 * menu can drive it.
 */
#include "meta/menu/MenuView.h"

#include "core/state/CoreHooks.h"
#include "meta/sun/SunAnimationView.h"

#include "meta/menu/strip/InGameProgressService.h"

#include "core/background/BackgroundView.h"
#include "core/state/Bootstrap.h"
#include "core/ui/behaviours/LanguageChangeService.h"
#include "engine/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "meta/menu/MainButtonView.h"

namespace Tamarind::UI {

using namespace Engine;

namespace {
// Fade and scale times of the menu's parts, in seconds.
constexpr float CarouselIn = 0.3f;
constexpr float LowerIn = 0.5f;
constexpr float LowerOut = 0.3f;
constexpr float CharacterIn = 0.2f;
constexpr float CharacterOut = 0.1f;
constexpr float UpperIn = 0.5f;
constexpr float UpperOut = 0.3f;
constexpr float LogoMove = 0.4f;
constexpr float LogoIn = 0.5f;
constexpr float ButtonsOut = 0.5f;
constexpr float CarouselOut = 0.1f;
constexpr float SearchOut = 0.5f;
constexpr float ShadeSeconds = 0.5f;

const std::string& NameOf(const Node* node)
{
    static const std::string none;
    return node ? node->Name() : none;
}

// Scales run on the node and fades on its CanvasGroup, so a part that may have either needs both
// targets cleared.
void Stop(Node& node, const void* graphic = nullptr)
{
    Tweens::Kill(&node);
    if (graphic) Tweens::Kill(graphic);
}
} // namespace

// These starting looks are set directly and not recorded, so the first request for each part is
// still carried out: the first MainMenu() fades the character in from 0.
void MenuView::OnCreated()
{
    TamSingleton<MenuView>::OnCreated();
    if (auto* button = brillienceButtonVisibility.Get()) button->SetActive(false);
    if (auto* character = mainCharAnimation.Get()) character->SetAlpha(0);
    if (auto* s = shade.Get()) s->SetActive(false);
    // The hooks capture nothing and look the view up at each call, so they do nothing while it is
    // absent.
    CoreHooks::Current().RefreshMainButtonText = [] {
        if (auto* playButton = MainButtonView::Find()) playButton->SetButtonText();
    };
    CoreHooks::Current().RefreshMenuBrilliance = [] {
        if (auto* menuView = MenuView::Find()) menuView->LanguageChanged();
    };
    // This handler does capture this; the connection is a member, so it ends with the view.
    gameplayLook = BackgroundView::MenuGameplayLook().ConnectScoped([this] { Gameplay(); });
}

// The hooks live outside this object and do not go with it, so they are emptied by hand.
void MenuView::OnDestroyed()
{
    CoreHooks::Current().RefreshMainButtonText = nullptr;
    CoreHooks::Current().RefreshMenuBrilliance = nullptr;
    TamSingleton<MenuView>::OnDestroyed();
}

// Hiding a part never asked before answers true, hiding it again false, showing it then true. The
// key is the node's name, so two parts must not share one. A part switched directly elsewhere
// leaves its entry behind, and the next request for the recorded state is then ignored.
bool MenuView::ShouldChangeState(const std::string& name, bool newState)
{
    auto it = currentStates.find(name);
    const bool same = it != currentStates.end() && it->second == newState;
    currentStates[name] = newState;
    return !same;
}

void MenuView::Add(const Ref<Node>& node)
{
    auto* n = node.Get();
    if (n && ShouldChangeState(n->Name(), true)) n->SetActive(true);
}

void MenuView::Remove(const Ref<Node>& node)
{
    auto* n = node.Get();
    if (n && ShouldChangeState(n->Name(), false)) n->SetActive(false);
}

// The alpha is not reset, so a group caught at 0.4 on its way out fades from 0.4 to 1. A duration
// of 0 acts at once even when immediate is false.
void MenuView::AddAlpha(const Ref<CanvasGroup>& group, bool immediate, float duration)
{
    auto* g = group.Get();
    if (!g || !ShouldChangeState(NameOf(&g->GetNode()), true)) return;
    // A fade-out left running would switch the node off again at its end.
    Stop(g->GetNode(), g);
    g->GetNode().SetActive(true);
    if (immediate || duration <= 0) g->SetAlpha(1);
    else Tweens::Fade(*g, 1, duration);
}

void MenuView::RemoveAlpha(const Ref<CanvasGroup>& group, bool immediate, float duration)
{
    auto* g = group.Get();
    if (!g || !ShouldChangeState(NameOf(&g->GetNode()), false)) return;
    Stop(g->GetNode(), g);
    if (immediate || duration <= 0) {
        g->SetAlpha(0);
        g->GetNode().SetActive(false);
        return;
    }
    const auto node = g->GetNode().Weak();
    // The node may be destroyed before the fade ends, so the handler holds only a weak ref.
    Tweens::Fade(*g, 0, duration).OnComplete([node] {
        if (auto* n = node.Get()) n->SetActive(false);
    });
}

// Only the group's tweens are stopped and the node is never switched off, so whatever animates the
// character itself goes on.
void MenuView::FadeCharacter(bool shown, bool immediate, float duration)
{
    auto* g = mainCharAnimation.Get();
    if (!g || !ShouldChangeState(NameOf(&g->GetNode()), shown)) return;
    Tweens::Kill(g);
    if (immediate || duration <= 0) g->SetAlpha(shown ? 1 : 0);
    else Tweens::Fade(*g, shown ? 1 : 0, duration);
}

void MenuView::AddScale(const Ref<Node>& node, bool immediate, float duration)
{
    auto* n = node.Get();
    if (!n || !ShouldChangeState(n->Name(), true)) return;
    Stop(*n);
    n->SetActive(true);
    if (immediate || duration <= 0) n->Rect().SetLocalScale(1);
    else Tweens::Scale(*n, 1, duration);
}

void MenuView::RemoveScale(const Ref<Node>& node, bool immediate, float duration)
{
    auto* n = node.Get();
    if (!n || !ShouldChangeState(n->Name(), false)) return;
    Stop(*n);
    if (immediate || duration <= 0) {
        // The scale goes to 0 as well as the node going off, so a later AddScale grows it from
        // nothing.
        n->Rect().SetLocalScale(0);
        n->SetActive(false);
        return;
    }
    const auto ref = n->Weak();
    Tweens::Scale(*n, 0, duration).OnComplete([ref] {
        if (auto* r = ref.Get()) r->SetActive(false);
    });
}

// The wheel button appears and the leaderboard button goes at once, while the groups fade in. The
// strip's fade takes 0.5 s and its move 0.8 s, so it is fully visible before it settles.
void MenuView::MainMenu()
{
    AddScale(luckyWheelButtonVisibilty, true, 0);
    RemoveScale(brillienceButtonVisibility, true, 0);
    AddAlpha(carouselVisibility, false, CarouselIn);
    Add(notificationVisibility);
    AddAlpha(lowerMenuVisibility, false, LowerIn);
    ShowStrip(true, LowerIn);
    FadeCharacter(true, false, CharacterIn);
    ConfigureUpperMenuVisibility(true, false);
    if (auto* strip = InGameProgressService::Find()) strip->ToMainPosition(StripReturnSeconds);
}

void MenuView::Gameplay()
{
    if (auto* strip = InGameProgressService::Find()) strip->ToMainPosition(0);
    HideAll();
}

// Passing false with a duration of 0 still hides at once; only the wheel and leaderboard buttons
// shrink, over 0.5 s.
void MenuView::HideAll()
{
    RemoveAlpha(carouselVisibility, true, 0);
    if (auto* sun = sunVisibility.Get()) sun->Hide();
    Remove(notificationVisibility);
    RemoveScale(logoVisibility, false, 0);
    RemoveAlpha(upperMenuVisibility, false, 0);
    RemoveAlpha(lowerMenuVisibility, false, 0);
    ShowStrip(false, 0);
    FadeCharacter(false, false, 0);
    RemoveScale(luckyWheelButtonVisibilty, false, ButtonsOut);
    RemoveScale(brillienceButtonVisibility, false, ButtonsOut);
}

// Brings the lower group, strip and character back over the board. The sun is shown only outside
// single player, and the logo and the two side buttons keep the state they had.
void MenuView::EndGame()
{
    AddAlpha(lowerMenuVisibility, false, LowerIn);
    ShowStrip(true, LowerIn);
    FadeCharacter(true, false, CharacterIn);
    if (!Bootstrap::IsSinglePlayer())
        if (auto* sun = sunVisibility.Get()) sun->Show();
    RemoveAlpha(upperMenuVisibility, false, UpperOut);
    RemoveAlpha(carouselVisibility, false, CarouselOut);
}

void MenuView::MultiplayerSearch()
{
    if (auto* sun = sunVisibility.Get()) sun->Hide();
    Remove(notificationVisibility);
    RemoveScale(logoVisibility, false, SearchOut);
    RemoveAlpha(upperMenuVisibility, false, SearchOut);
    RemoveAlpha(lowerMenuVisibility, false, SearchOut);
    ShowStrip(false, SearchOut);
    FadeCharacter(false, false, SearchOut);
    RemoveScale(luckyWheelButtonVisibilty, false, SearchOut);
    RemoveScale(brillienceButtonVisibility, false, SearchOut);
}

// Unlike EndGame, this shows the sun in every game mode and leaves the carousel alone.
void MenuView::AfterReport()
{
    AddAlpha(lowerMenuVisibility, false, LowerIn);
    ShowStrip(true, LowerIn);
    FadeCharacter(true, false, CharacterIn);
    RemoveAlpha(upperMenuVisibility, false, UpperOut);
    if (auto* sun = sunVisibility.Get()) sun->Show();
}

// Keeps no record, so each call stops the running fade and starts anew from the current alpha.
// Touch switches at once, not at the end of the fade: a strip on its way out no longer takes taps.
void MenuView::ShowStrip(bool shown, float duration)
{
    auto* group = stripVisibility.Get();
    if (!group) return;
    Tweens::Kill(group);
    group->SetBlocksRaycasts(shown);
    group->SetInteractable(shown);
    if (duration <= 0) group->SetAlpha(shown ? 1.0f : 0.0f);
    else Tweens::Fade(*group, shown ? 1.0f : 0.0f, duration);
}

void MenuView::ShowLogo() { AddScale(logoVisibility, false, LogoIn); }

void MenuView::CollectBrilliance(int brillianceReward)
{
    if (auto* sun = sunVisibility.Get()) sun->Collect(brillianceReward);
}

Node* MenuView::CurrentSun() const
{
    auto* sun = sunVisibility.Get();
    return sun ? sun->Current() : nullptr;
}

// Does nothing when no sun is showing. The flight lasts 0.5 s towards the holder's centre as it
// was at the start; a holder that moves meanwhile is not followed.
void MenuView::ReturnSun()
{
    auto* sun = CurrentSun();
    auto* holder = sunVisibility ? &sunVisibility->GetNode() : nullptr;
    if (!sun || !holder) return;
    const auto sunRef = sun->Weak();
    const auto holderRef = holder->Weak();
    const Vec2 target = holder->Rect().LocalToWorld(holder->Rect().LocalRect().Center());
    Tweens::Move(*sun, target, SunReturnSeconds).SetEase(Ease::InOutBack).OnComplete([sunRef, holderRef] {
        auto* s = sunRef.Get();
        auto* h = holderRef.Get();
        // The parent changes only on arrival, so until then the sun stays under the node that
        // borrowed it; both must still exist by then.
        if (s && h) s->SetParent(*h);
    });
}

// Switched on before the fade, which runs from the current alpha to 0.5. A shade without a
// CanvasGroup simply appears.
void MenuView::Shade()
{
    auto* s = shade.Get();
    if (!s) return;
    auto* group = s->GetComponent<CanvasGroup>();
    s->SetActive(true);
    if (group) {
        Tweens::Kill(group);
        Tweens::Fade(*group, ShadeAlpha, ShadeSeconds);
    }
}

// The node goes off only once the fade reaches 0; without a group there is nothing to fade, so it
// goes at once.
void MenuView::Unshade()
{
    auto* s = shade.Get();
    if (!s) return;
    auto* group = s->GetComponent<CanvasGroup>();
    if (!group) {
        s->SetActive(false);
        return;
    }
    Tweens::Kill(group);
    const auto ref = s->Weak();
    Tweens::Fade(*group, 0, ShadeSeconds).OnComplete([ref] {
        if (auto* n = ref.Get()) n->SetActive(false);
    });
}

void MenuView::LanguageChanged()
{
    if (auto* sun = sunVisibility.Get()) sun->LanguageChanged();
}

// The sun's Show and Hide take no timing, so immediate affects only the logo and the upper group.
void MenuView::ConfigureUpperMenuVisibility(bool newState, bool immediate)
{
    if (newState) {
        if (auto* sun = sunVisibility.Get()) sun->Show();
        AddScale(logoVisibility, immediate, LogoMove);
        AddAlpha(upperMenuVisibility, immediate, UpperIn);
    } else {
        if (auto* sun = sunVisibility.Get()) sun->Hide();
        RemoveScale(logoVisibility, immediate, LogoMove);
        RemoveAlpha(upperMenuVisibility, immediate, UpperOut);
    }
}

// Moves the lower group and the character together; the strip is not part of this and needs its
// own ShowStrip call.
void MenuView::ConfigureLowerMenuVisibility(bool newState, bool immediate)
{
    if (newState) {
        AddAlpha(lowerMenuVisibility, immediate, LowerIn);
        FadeCharacter(true, immediate, CharacterIn);
    } else {
        RemoveAlpha(lowerMenuVisibility, immediate, LowerOut);
        FadeCharacter(false, immediate, CharacterOut);
    }
}

} // namespace Tamarind::UI
