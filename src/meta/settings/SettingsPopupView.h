#pragma once
// SettingsPopupView: the settings, from the header's gear. Three switches
// (sound effects, music, reminders), stored for every language at each
// change and shown as stored at each opening; the language choice; the
// player's id with a copy button; a feedback mail to support and the privacy
// page, both through the platform's URL opener; and the sign-in, profile and
// support buttons. Sign-in shows for a player who is not signed in, the
// profile for one who is. What the reminder switch and the support button
// reach comes with its own step and waits behind MetaHooks; the sign-in and
// profile popups are opened by their ids once they are registered.
// Every binding lives only while the popup is open.

#include "core/navigation/GamePopupView.h"
#include "engine/Signal.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Tamarind::Engine {
class Button;
class Label;
} // namespace Tamarind::Engine

namespace Tamarind::UI {

class ToggleButton;

class SettingsPopupView : public GamePopupView<SettingsPopupView> {
public:
    static constexpr float CopiedToastSeconds = 3;
    // Above the id's label, in world units (the camera is 10 high).
    static constexpr float CopiedToastRise = 0.5f;
    static constexpr std::string_view UserIdPrefix = "User ID: ";
    static constexpr std::string_view CopiedText = "User ID copied to clipboard";
    static constexpr std::string_view PrivacyPath = "/privacypolicy";
    static constexpr std::string_view TermsPath = "/termsandconditions";
    // Already encoded; USERIDTEXT stands for the player's id.
    static constexpr std::string_view FeedbackBody =
        "Please%20do%20not%20delete%20this%20information%20in%20order%20for%20us%20to%20help%20you%20better."
        "%0D%0AUser%20ID%3A%20USERIDTEXT%0D%0A------------------";
    static constexpr const char* RegisterPopupId = "RegisterPopupView";
    static constexpr const char* EditProfilePopupId = "EditProfilePopupView";

    // Scene parts.
    Engine::Ref<Engine::Button> languageButton;
    Engine::Ref<ToggleButton> soundToggle;
    Engine::Ref<ToggleButton> musicToggle;
    Engine::Ref<ToggleButton> notificationToggle;
    Engine::Ref<Engine::Button> loginButton;
    Engine::Ref<Engine::Button> profileButton;
    Engine::Ref<Engine::Button> supportCheckButton;
    Engine::Ref<Engine::Button> feedbackButton;
    Engine::Ref<Engine::Button> termsAndConditionsButton;
    Engine::Ref<Engine::Button> userIdCopyButton;
    Engine::Ref<Engine::Node> verticalLayoutGroup;
    Engine::Ref<Engine::Label> userIdText;

    // The build's settings: the support mail, the title in its subject and
    // the host of the web pages.
    static std::string SupportMail();
    static std::string AppTitle();
    static std::string WebHost();
    // The feedback mail to support for that player's id; the id and the
    // subject are percent-encoded.
    static std::string FeedbackLink(const std::string& userId);
    // A page of the web host ("/privacypolicy").
    static std::string WebPage(std::string_view path);

    void Build(Engine::Node& content);
    void OnCreated() override;
    void OnDestroyed() override;
    void OnOpenStart() override;
    void OnCloseEnd() override;
    void OnViewClose() override;

    // The language button shows the current language's own name.
    void SetLangButtonName();
    void OnTermsClick();
    void OnFeedbackClick();
    void OnUserIdClick();

private:
    void OnLoginClick();
    void OnProfileClick();
    void OnSupportClick();
    void OnLanguageClick();
    void OpenIfRegistered(const char* viewId);
    void Unbind();
    Routine RelayoutNextFrame();

    std::uint64_t soundListener = 0, musicListener = 0, notificationListener = 0;
    Engine::ScopedConnection bindings[7];
    RoutineHandle relayout;
};

} // namespace Tamarind::UI
