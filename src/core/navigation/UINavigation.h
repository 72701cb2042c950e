#pragma once
// UINavigation: the one place that changes screens and opens and closes
// popups.
//
// Screens and popups sit in the scene as direct children of the navigation
// roots. Initialize() registers them by view id (screens are hidden at once,
// popups stay as the scene has them); afterwards everyone asks for them by
// class. Exactly one screen is current; popups stack above it, the top being
// the current popup. A popup covered by one opened above it comes back when
// it is the top again, however the one above closed: the back action shows it
// as the top one starts closing, a close by id or by its control once it has.

#include "core/component/TamSingleton.h"
#include "core/navigation/ViewContracts.h"
#include "engine/Component.h"
#include "engine/Log.h"

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tamarind::UI {

class GameScreen;

class UINavigation : public TamSingleton<UINavigation> {
public:
    void OnCreated() override;

    // Registers every screen and popup directly under the roots; rebuilds the tables.
    void Initialize(const std::vector<Engine::Node*>& navigationRoots);

    template <class T>
    void OpenPopup()
    {
        OpenPopupByName(Engine::SimpleTypeName(typeid(T)), nullptr, false);
    }
    template <class T>
    void OpenPopup(std::function<void()> outCallback)
    {
        OpenPopupByName(Engine::SimpleTypeName(typeid(T)), std::move(outCallback), true);
    }
    // The registered popup of that class, open or not; empty for a screen or another type.
    template <class T>
    T* GetPopup()
    {
        auto* view = LookupPopup(Engine::SimpleTypeName(typeid(T)));
        return dynamic_cast<T*>(view);
    }
    template <class T>
    void ToScreen()
    {
        ToScreenByName(Engine::SimpleTypeName(typeid(T)));
    }

    // By view id, for the driver's "open" and the generic operations above.
    // Unknown ids throw std::out_of_range after the "To screen " log line.
    void OpenPopupByName(const std::string& id, std::function<void()> outCallback, bool withCallback);
    void ToScreenByName(const std::string& id);
    bool IsRegistered(const std::string& id) const { return isViewPopup.contains(id); }
    bool IsPopupId(const std::string& id) const;

    void OnBackClick();
    void ClosePopup();
    void ClosePopup(const std::string& viewId);
    void CloseAllPopups();

    IGamePopupView* CurrentPopup() const { return popupScreens.empty() ? nullptr : popupScreens.back(); }
    int CurrentPopupCount() const { return static_cast<int>(popupScreens.size()); }
    bool IsAnyPopupOpen() const { return !popupScreens.empty(); }
    // Popup ids, bottom first.
    std::vector<std::string> PopupIds() const;
    bool IsGamePlay() const;
    IGameView* CurrentScreen() const { return currentScreen; }

    void DisableBodyClose();
    void EnableBodyClose(bool force);
    void SetGeneralCloseButton(bool isActive);
    bool IsGeneralCloseShown() const;
    void ShowProgressBar();
    void HideProgressBar();

    // Cores behind the generic operations.
    void OpenPopup(const std::string& id, IGamePopupView* view, std::function<void()> outCallback);
    void SetScreen(const std::string& id, IGameView* view);

    // Scene settings.
    void SetLoadingView(Engine::Node* node) { loadingView = node ? node->Weak() : Engine::Ref<Engine::Node>{}; }
    // The general close button, shown while popups are open; a CloseButton
    // on it runs the back action.
    void SetGeneralCloseButtonNode(Engine::Node* node);
    Engine::Node* GeneralCloseButtonNode() const { return generalCloseButton.Get(); }

private:
    // The last popup has left the stack.
    void PopupsGone();
    // Shows a popup again that an opening above it had covered.
    void Uncover(IGamePopupView* view);
    IGamePopupView* LookupPopup(const std::string& id);
    Engine::Node* ViewObject(const std::string& id) const;
    Engine::Node* ObjectOf(IGamePopupView* view) const;
    void LogOpen(const std::string& id) const { Engine::Log::Info("To screen {}", id); }

    Engine::Ref<Engine::Node> loadingView;
    Engine::Ref<Engine::Node> generalCloseButton;
    std::vector<IGamePopupView*> popupScreens;
    std::set<IGamePopupView*> covered; // faded out under a popup opened above them
    std::map<std::string, IGamePopupView*> availablePopups;
    std::map<std::string, IGameView*> availableViews;
    std::map<std::string, bool> isViewPopup;
    std::map<std::string, Engine::Ref<Engine::Node>> viewObjects;
    std::map<std::string, GameScreen*> screenObjects;
    IGameView* currentScreen = nullptr;
    bool generalCloseDisabledFromOutSide = false;
};

} // namespace Tamarind::UI
