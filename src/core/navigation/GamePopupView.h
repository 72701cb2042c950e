#pragma once
// GamePopupView<T>: the animated popup base.
//
// On top of the plain popup it scales its content to the screen width by a
// size class, slides the content down from above while fading it in, plays
// the open and close sounds, blurs the app background while it is the only
// popup, animates its own close before it leaves the stack, and fades out
// while another popup covers it. The content is the popup's first child.
// At most one open/close sequence runs; a new one kills the last where it is.

#include "core/navigation/PopupMotion.h"
#include "core/navigation/PopupView.h"

namespace Tamarind::UI {

template <class T>
class GamePopupView : public PopupView<T> {
public:
    PopupMotion::Settings settings; // scene settings: size class, cap, fade/move switches, wait

    float TargetScale() const { return motion.TargetScale(); }
    PopupMotion& Motion() { return motion; }

    void OnCreated() override
    {
        PopupView<T>::OnCreated();
        motion.Bind(this->GetNode(), settings);
    }
    void OnShown() override
    {
        this->SetClosed(false);
        UpdateScale();
        OpenningSound();
        OnOpenStart();
        Appear();
    }
    void OnBackClick() override
    {
        this->SetClosed(true);
        ClosingSound();
        OnCloseStart();
        Disappear(false);
    }
    void Hide(const std::string&) override { motion.Cover(); }
    void Show() override { motion.Uncover(); }

    virtual void OnCloseStart() {}
    virtual void OnCloseEnd() {}
    virtual void OnOpenStart() {}
    virtual void OnOpenEnd() {}
    virtual void UpdateScale() { motion.UpdateScale(); }
    virtual void UpdateCanvasGroup() { motion.CanvasGroup(); }
    // The popup's own open and close motion replaces the component base's
    // pop-in of a "Content" child, which animated popups never use.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Woverloaded-virtual"
    virtual void Appear()
    {
        motion.Open([this] { OnOpenEnd(); });
    }
    virtual void Disappear(bool force)
    {
        auto* nav = this->Navigation();
        bool onlyPopup = nav && nav->CurrentPopupCount() == 1;
        motion.Close(force, onlyPopup, [this] {
            OnCloseEnd();
            this->ClosePopup();
        });
    }
#pragma clang diagnostic pop
    virtual void OpenningSound() { PopupMotion::PlaySound("GeneralOpen"); }
    virtual void ClosingSound() { PopupMotion::PlaySound("GeneralClose"); }
    void KillAnimation() { motion.Kill(); }

private:
    PopupMotion motion;
};

} // namespace Tamarind::UI
