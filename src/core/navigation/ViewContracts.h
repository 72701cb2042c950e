#pragma once
// The contracts navigation holds screens and popups by. A view's id is its
// simple class name ("MainView"); subsystems open views by type.

#include <functional>
#include <string>

namespace Tamarind::UI {

enum class PopupSize { None = 0, XSmall = 1, Small = 2, Medium = 3, Large = 4, XLarge = 5 };

class IGameView {
public:
    virtual ~IGameView() = default;
    virtual std::string ViewId() const = 0;
    virtual void OnViewOpen() = 0;
    virtual void OnViewClose() = 0;
    virtual void OnBackClick() = 0;
};

class IGamePopupView {
public:
    virtual ~IGamePopupView() = default;
    virtual std::string ViewId() const = 0;
    virtual bool Closed() const = 0;
    virtual void SetClosed(bool closed) = 0;
    virtual void Initialize() = 0;
    virtual void OnViewOpen(std::function<void()> outCallback) = 0;
    virtual void OnViewClose() = 0;
    virtual void OnBackClick() = 0;
    virtual void Hide(const std::string& id) = 0;
    virtual void Show() = 0;
};

} // namespace Tamarind::UI
