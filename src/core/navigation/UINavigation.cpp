#include "core/navigation/UINavigation.h"

#include "core/background/BackgroundView.h"

#include "core/navigation/GameScreen.h"
#include "core/navigation/NavigationErrors.h"
#include "engine/Node.h"

#include <algorithm>

namespace Tamarind::UI {

using namespace Engine;

void UINavigation::OnCreated() { TamSingleton<UINavigation>::OnCreated(); }

void UINavigation::SetGeneralCloseButtonNode(Node* node)
{
    // The button's CloseButton runs the back action; wiring it here as well
    // would close two popups with one click.
    generalCloseButton = node ? node->Weak() : Ref<Node>{};
}

void UINavigation::Initialize(const std::vector<Node*>& navigationRoots)
{
    availablePopups.clear();
    availableViews.clear();
    isViewPopup.clear();
    viewObjects.clear();
    screenObjects.clear();
    for (auto* root : navigationRoots) {
        if (!root) continue;
        for (int i = 0; i < root->ChildCount(); ++i) {
            Node* child = root->Child(i);
            if (auto* popup = child->GetComponent<IGamePopupView>()) {
                auto id = popup->ViewId();
                availablePopups[id] = popup;
                availableViews.erase(id);
                isViewPopup[id] = true;
                viewObjects[id] = child->Weak();
            } else if (auto* view = child->GetComponent<IGameView>()) {
                auto id = view->ViewId();
                availableViews[id] = view;
                availablePopups.erase(id);
                isViewPopup[id] = false;
                viewObjects[id] = child->Weak();
                auto* screen = child->GetComponent<GameScreen>();
                screenObjects[id] = screen;
                if (screen) screen->Hide(false, true);
            }
        }
    }
}

bool UINavigation::IsPopupId(const std::string& id) const
{
    auto it = isViewPopup.find(id);
    return it != isViewPopup.end() && it->second;
}

IGamePopupView* UINavigation::LookupPopup(const std::string& id)
{
    LogOpen(id);
    auto it = isViewPopup.find(id);
    if (it == isViewPopup.end()) throw std::out_of_range("No view is registered as " + id);
    if (!it->second) return nullptr;
    auto p = availablePopups.find(id);
    return p == availablePopups.end() ? nullptr : p->second;
}

Node* UINavigation::ViewObject(const std::string& id) const
{
    auto it = viewObjects.find(id);
    return it == viewObjects.end() ? nullptr : it->second.Get();
}

Node* UINavigation::ObjectOf(IGamePopupView* view) const
{
    if (auto* c = dynamic_cast<Component*>(view)) return &c->GetNode();
    return nullptr;
}

void UINavigation::OpenPopupByName(const std::string& id, std::function<void()> outCallback, bool withCallback)
{
    auto* popup = LookupPopup(id);
    if (!popup) return; // a screen
    if (!withCallback && CurrentPopup() && CurrentPopup()->ViewId() == popup->ViewId()) return;
    // A popup that is already on the stack is not stacked twice: the stack
    // would then hold one object in two places and its callback would be
    // replaced without running.
    if (std::find(popupScreens.begin(), popupScreens.end(), popup) != popupScreens.end()) return;
    OpenPopup(id, popup, std::move(outCallback));
}

void UINavigation::OpenPopup(const std::string& id, IGamePopupView* view, std::function<void()> outCallback)
{
    if (auto* node = ObjectOf(view)) node->SetActive(true);
    view->OnViewOpen(std::move(outCallback));
    if (!popupScreens.empty() && !CurrentPopup()->Closed()) {
        CurrentPopup()->Hide(id);
        covered.insert(CurrentPopup());
    }
    popupScreens.push_back(view);
    SetGeneralCloseButton(true);
}

void UINavigation::OnBackClick()
{
    if (popupScreens.empty()) {
        if (currentScreen) currentScreen->OnBackClick();
        return;
    }
    // The popup below comes back as the top one starts closing.
    if (popupScreens.size() == 1) SetGeneralCloseButton(false);
    else Uncover(popupScreens[popupScreens.size() - 2]);
    popupScreens.back()->OnBackClick();
}

void UINavigation::ClosePopup()
{
    if (popupScreens.empty()) return;
    auto* top = popupScreens.back();
    popupScreens.pop_back();
    try {
        top->OnViewClose();
    } catch (const std::exception& e) {
        ReportNavigationError(e, "ClosePopup " + top->ViewId());
    }
    if (auto* node = ObjectOf(top)) node->SetActive(false);
    covered.erase(top);
    if (!popupScreens.empty()) {
        if (auto* node = ObjectOf(popupScreens.back()); node && !node->ActiveSelf()) node->SetActive(true);
        Uncover(popupScreens.back());
    } else {
        PopupsGone();
    }
}

void UINavigation::Uncover(IGamePopupView* view)
{
    // Only a popup that another one covered is shown again, once, and not
    // when it is closing already (a completion of the one above closed it).
    if (covered.erase(view) > 0 && !view->Closed()) view->Show();
}

void UINavigation::PopupsGone()
{
    SetGeneralCloseButton(false);
    // An animated popup that closed over a plain one left its shade for the
    // one below; with no popup left, nothing may stay shaded.
    if (auto* background = BackgroundView::Find(); background && background->CurrentBlurStrength() > 0)
        background->Unblur();
}

void UINavigation::ClosePopup(const std::string& viewId)
{
    // Every other popup keeps its place, even when a close handler throws.
    std::vector<IGamePopupView*> closing;
    std::vector<IGamePopupView*> kept;
    for (auto* p : popupScreens) (p->ViewId() == viewId ? closing : kept).push_back(p);
    popupScreens = std::move(kept);
    for (auto it = closing.rbegin(); it != closing.rend(); ++it) {
        try {
            (*it)->OnViewClose();
        } catch (const std::exception& e) {
            ReportNavigationError(e, "ClosePopup " + viewId);
        }
        if (auto* node = ObjectOf(*it)) node->SetActive(false);
        covered.erase(*it);
    }
    // Closed through its own control, the top one leaves the popup below it
    // on top: that one comes back as it would after the back action.
    if (popupScreens.empty()) PopupsGone();
    else Uncover(popupScreens.back());
}

void UINavigation::CloseAllPopups()
{
    while (!popupScreens.empty()) ClosePopup();
}

std::vector<std::string> UINavigation::PopupIds() const
{
    std::vector<std::string> ids;
    for (auto* p : popupScreens) ids.push_back(p->ViewId());
    return ids;
}

bool UINavigation::IsGamePlay() const
{
    return popupScreens.empty() && currentScreen && currentScreen->ViewId() == "GameplayView";
}

void UINavigation::ToScreenByName(const std::string& id)
{
    LogOpen(id);
    auto it = isViewPopup.find(id);
    if (it == isViewPopup.end()) throw std::out_of_range("No view is registered as " + id);
    if (it->second) return;
    SetScreen(id, availableViews.at(id));
}

void UINavigation::SetScreen(const std::string& id, IGameView* view)
{
    if (currentScreen) {
        currentScreen->OnViewClose();
        if (auto s = screenObjects.find(currentScreen->ViewId()); s != screenObjects.end() && s->second)
            s->second->Hide(false, false);
    }
    auto* screen = screenObjects.contains(id) ? screenObjects[id] : nullptr;
    if (screen) screen->Show(false, false);
    view->OnViewOpen();
    currentScreen = view;
    // The zero-length show overrides the animated one: the new screen is in
    // place at once and only the old one animates out.
    if (screen) screen->Show(false, true);
}

void UINavigation::DisableBodyClose()
{
    generalCloseDisabledFromOutSide = true;
    if (auto* b = generalCloseButton.Get()) b->SetActive(false);
}

void UINavigation::EnableBodyClose(bool force)
{
    generalCloseDisabledFromOutSide = false;
    if (force)
        if (auto* b = generalCloseButton.Get()) b->SetActive(true);
}

void UINavigation::SetGeneralCloseButton(bool isActive)
{
    if (isActive && generalCloseDisabledFromOutSide) return;
    if (auto* b = generalCloseButton.Get()) b->SetActive(isActive);
}

bool UINavigation::IsGeneralCloseShown() const
{
    auto* b = generalCloseButton.Get();
    return b && b->ActiveInHierarchy();
}

void UINavigation::ShowProgressBar()
{
    if (auto* v = loadingView.Get()) v->SetActive(true);
}

void UINavigation::HideProgressBar()
{
    if (auto* v = loadingView.Get()) v->SetActive(false);
}

} // namespace Tamarind::UI
