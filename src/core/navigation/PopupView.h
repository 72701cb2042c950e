#pragma once
// PopupView<T>: the plain popup base. Opening stores the close callback;
// closing runs it at most once per opening. The back handler marks the popup
// as closing and asks navigation to close the top popup.

#include "core/component/TamSingleton.h"
#include "core/navigation/UINavigation.h"
#include "core/navigation/ViewContracts.h"
#include "engine/Log.h"

namespace Tamarind::UI {

// The cloud-ready wait with an optional deadline (0: none).
WaitCondition WaitForCloudReadyWithin(const Engine::Clock& clock, float timeoutInSeconds);

template <class T>
class PopupView : public TamSingleton<T>, public IGamePopupView {
public:
    std::string ViewId() const override { return Engine::SimpleTypeName(typeid(T)); }
    bool Closed() const override { return closed; }
    void SetClosed(bool c) override { closed = c; }

    void OnCreated() override { TamSingleton<T>::OnCreated(); }
    void Initialize() override {}
    void OnViewOpen(std::function<void()> callback) override
    {
        closed = false;
        outCallback = std::move(callback);
    }
    void OnViewClose() override
    {
        if (!outCallback) return;
        auto callback = std::move(outCallback);
        outCallback = nullptr;
        callback();
    }
    void OnBackClick() override
    {
        closed = true;
        if (auto* nav = this->Navigation()) nav->ClosePopup();
    }
    void Hide(const std::string&) override {}
    void Show() override {}

    virtual void ClosePopup()
    {
        if (auto* nav = this->Navigation()) nav->ClosePopup(ViewId());
    }
    virtual void CloseAllPopups()
    {
        Engine::Log::Info("Close All Popups");
        if (auto* nav = this->Navigation()) nav->CloseAllPopups();
    }
    WaitCondition WaitForCloudReady(float timeoutInSeconds) const
    {
        return WaitForCloudReadyWithin(this->GetScene().GetClock(), timeoutInSeconds);
    }

protected:
    std::function<void()> outCallback;
    bool closed = false;
};

// GameView<T>: the screen base; the four screens derive from it.
template <class T>
class GameView : public SingletonComponent<T>, public IGameView {
public:
    std::string ViewId() const override { return Engine::SimpleTypeName(typeid(T)); }
    void OnViewOpen() override {}
    void OnViewClose() override {}
    void OnBackClick() override {}
};

} // namespace Tamarind::UI
