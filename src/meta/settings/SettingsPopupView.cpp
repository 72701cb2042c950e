/*
 * Builds the settings card once and gives it life anew at each opening. Build lays out the column
 * and keeps weak references to its controls; OnOpenStart fills them from storage and connects
 * their handlers; Unbind takes those connections away when the popup closes or navigation removes
 * it. Switch changes go to storage first and then to the audio service or a hook. The button
 * handlers look up navigation, the platform services or MetaHooks at the moment of the tap and do
 * nothing with one that is absent.
 */
#include "meta/settings/SettingsPopupView.h"

#include "core/audio/AudioService.h"
#include "core/background/CanvasService.h"
#include "core/language/LanguageUtil.h"
#include "core/localisation/TextNames.h"
#include "core/navigation/BackKey.h"
#include "core/state/AppState.h"
#include "core/state/CoreHooks.h"
#include "core/storage/LS.h"
#include "core/storage/LSh.h"
#include "core/storage/catalogue/SKe.h"
#include "core/toast/ToastMessageService.h"
#include "core/ui/Theme.h"
#include "core/ui/Ui.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "meta/MetaHooks.h"
#include "meta/settings/ToggleButton.h"
#include "platform/Clipboard.h"
#include "platform/Services.h"
#include "platform/UrlOpener.h"

#ifndef TAMARIND_SUPPORT_MAIL
#error "TAMARIND_SUPPORT_MAIL, TAMARIND_APP_TITLE and TAMARIND_WEB_HOST come from the build settings"
#endif

namespace Tamarind::UI {

using namespace Engine;

namespace {
constexpr Vec2 CardSize{960, 1720};
constexpr Ui::Column Stack{.gap = 32, .top = 70, .bottom = 70};
constexpr float RowWidth = 800;
constexpr float RowHeight = 118;
constexpr float RowIconSize = 78;
// Measured from the row's left edge: 78 for the icon and a gap of 34 give 112.
constexpr float RowTextLeft = RowIconSize + 34;
constexpr Vec2 LanguageButtonSize{380, 118};
constexpr Vec2 WideButtonSize{800, 140};
constexpr Vec2 LinkButtonSize{800, 124};
constexpr float RoundButtonSize = 112;
// Serves both as the id's normal size and as the upper limit of its automatic sizing, so a long id
// can shrink but a short one does not grow.
constexpr float UserIdTextSize = Theme::SmallSize * 0.85f;

// A row of the column: an icon and a caption from the left, room at the right.
Node& Row(Node& card, const std::string& name, const std::string& icon, TextNames caption, float height = RowHeight)
{
    auto& row = card.AddChild(name);
    row.Rect().Place({0.5f, 0.5f}, {RowWidth, height});
    // Positions count from the row's centre, so the left edge is at -400. Half the icon's width is
    // added to that, which puts its centre at -361 and its left side flush with the row.
    auto& glyph = Ui::Icon(row, "icon", icon, {RowIconSize, RowIconSize}, {-RowWidth / 2 + RowIconSize / 2, 0});
    glyph.SetColor(Theme::OrangeDeep);
    glyph.SetRaycastTarget(false);
    // The caption's box is 400 - 112 + 40 = 328 wide with its centre at -400 + 112 + 164 = -124,
    // so it runs from -288 to 40. A longer translation shrinks to fit this box, since wrapping is
    // off.
    auto& label = Ui::Text(row, "caption", caption, Theme::BodySize, {RowWidth / 2 - RowTextLeft + 40, height},
                           {-RowWidth / 2 + RowTextLeft + (RowWidth / 2 - RowTextLeft + 40) / 2, 0});
    label.SetAlignment(TextAlign::Left);
    label.SetWrap(false);
    label.SetAutoSize(true, Theme::SmallSize * 0.7f, Theme::BodySize);
    label.SetColor(Theme::Cocoa);
    label.SetRaycastTarget(false);
    return row;
}

ToggleButton& SwitchRow(Node& card, const std::string& name, const std::string& icon, TextNames caption)
{
    auto& row = Row(card, name + "Row", icon, caption);
    // The switch ends flush with the row's right edge: 400 - 95 puts its centre at 305. The row
    // gets the "Row" suffix so that the switch itself can carry the plain name.
    return ToggleButton::Create(row, name, {RowWidth / 2 - ToggleButton::Size.x / 2, 0});
}

// A secondary button with an icon at its left and the key's text beside it.
Button& IconButton(Node& parent, const std::string& name, const std::string& icon, TextNames text, Vec2 size,
                   Vec2 position)
{
    auto& button = Ui::SecondaryButton(parent, name, text, position, size);
    auto& glyph = Ui::Icon(button.GetNode(), "icon", icon, {64, 64}, {-size.x / 2 + 58, 0});
    glyph.SetColor(Theme::OrangeDeep);
    glyph.SetRaycastTarget(false);
    // The label is stretched over the button, then narrowed by 124 and moved 40 to the right to
    // clear the icon. On a button 800 wide it is 676 wide and runs from -298 to 378, while the
    // icon ends at -310.
    if (auto* label = button.GetNode().Find("label")) {
        label->Rect().Stretch(24);
        label->Rect().SetSizeDelta({-24 - 100, -48});
        label->Rect().SetAnchoredPosition({40, 0});
    }
    return button;
}

// Can be null, and so can its members; the handlers test both before a call.
Platform::Services* Outside() { return Platform::Services::Current(); }
} // namespace

std::string SettingsPopupView::SupportMail() { return TAMARIND_SUPPORT_MAIL; }
std::string SettingsPopupView::AppTitle() { return TAMARIND_APP_TITLE; }
std::string SettingsPopupView::WebHost() { return TAMARIND_WEB_HOST; }

// Nothing is put between host and path, so the path must bring its own leading slash, as
// PrivacyPath and TermsPath do.
std::string SettingsPopupView::WebPage(std::string_view path) { return "https://" + WebHost() + std::string(path); }

std::string SettingsPopupView::FeedbackLink(const std::string& userId)
{
    // FeedbackBody is already percent-encoded and goes into the link as it is; encoding it again
    // would turn each % into %25.
    std::string body(FeedbackBody);
    // The id goes into the link encoded, so that no id can end the body or
    // add a field of its own to the mail.
    const std::string id = Platform::UrlOpener::PercentEncode(userId);
    constexpr std::string_view Marker = "USERIDTEXT";
    // The search resumes behind the inserted id, so an id that itself contains the marker is not
    // replaced again and the loop ends. An empty id just removes the marker.
    for (auto at = body.find(Marker); at != std::string::npos; at = body.find(Marker, at + id.size()))
        body.replace(at, Marker.size(), id);
    // The title is encoded together with " Feedback", because a raw space or & in it would break
    // the link's query.
    return "mailto:" + SupportMail() + "?subject=" + Platform::UrlOpener::PercentEncode(AppTitle() + " Feedback") +
           "&body=" + body;
}

void SettingsPopupView::Build(Node& content)
{
    auto& card = Ui::Card(content, CardSize, Stack);
    verticalLayoutGroup = card.Weak();
    Ui::Title(card, TextNames::SettingsText);
    auto& close = Ui::CloseButton(card);
    BackKey::Register(close);
    // Connected once here and not kept in bindings, so Unbind leaves it alone. The Closed check
    // drops a tap that arrives when the popup is already closed.
    close.OnClick.Connect([this] {
        if (!Closed()) OnBackClick();
    });

    soundToggle = SwitchRow(card, "soundToggle", "UI/Icons/sound", TextNames::SoundText).Weak<ToggleButton>();
    musicToggle = SwitchRow(card, "musicToggle", "UI/Icons/music", TextNames::MusicText).Weak<ToggleButton>();
    notificationToggle =
        SwitchRow(card, "notificationToggle", "UI/Icons/reminder", TextNames::NotificationText).Weak<ToggleButton>();

    auto& languageRow = Row(card, "languageRow", "UI/Icons/language", TextNames::LanguageText);
    auto& language = Ui::SecondaryButton(languageRow, "languageButton", {RowWidth / 2 - LanguageButtonSize.x / 2, 0},
                                         LanguageButtonSize);
    languageButton = language.Weak<Button>();

    // Sign-in and profile both stand in the column; OnOpenStart leaves one of them active.
    loginButton = Ui::PrimaryButton(card, "loginButton", TextNames::LoginText, {}, WideButtonSize).Weak<Button>();
    profileButton = Ui::PrimaryButton(card, "profileButton", TextNames::ingame167, {}, WideButtonSize).Weak<Button>();

    feedbackButton = IconButton(card, "feedbackButton", "UI/Icons/mail", TextNames::ContactUsText, LinkButtonSize, {})
                         .Weak<Button>();
    termsAndConditionsButton = IconButton(card, "termsAndConditionsButton", "UI/Icons/privacy",
                                          TextNames::PrivacyAndDataText, LinkButtonSize, {})
                                   .Weak<Button>();

    // The id, small, with the copy and support buttons at its right.
    auto& idRow = card.AddChild("userIdRow");
    idRow.Rect().Place({0.5f, 0.5f}, {RowWidth, RoundButtonSize});
    // Two round buttons of 112 and two gaps of 20 leave 800 - 224 - 40 = 536 for the id. The text
    // then runs from -400 to 136, the copy button from 156 to 268 and the support button from 288
    // to 400.
    const float textWidth = RowWidth - 2 * RoundButtonSize - 40;
    auto& idText = Ui::Text(idRow, "userIdText", "", UserIdTextSize, {textWidth, RoundButtonSize},
                            {-RowWidth / 2 + textWidth / 2, 0});
    idText.SetAlignment(TextAlign::Left);
    idText.SetWrap(false);
    idText.SetRichText(false); // an id, never markup
    idText.SetAutoSize(true, Theme::SmallSize * 0.5f, UserIdTextSize);
    idText.SetColor(Theme::CocoaSoft);
    userIdText = idText.Weak<Label>();
    userIdCopyButton = Ui::RoundIconButton(idRow, "userIdCopyButton", "UI/Icons/copy", RoundButtonSize,
                                           {RowWidth / 2 - RoundButtonSize * 1.5f - 20, 0}, Theme::Orange)
                           .Weak<Button>();
    supportCheckButton = Ui::RoundIconButton(idRow, "supportCheckButton", "UI/Icons/support", RoundButtonSize,
                                             {RowWidth / 2 - RoundButtonSize / 2, 0}, Theme::Navy)
                             .Weak<Button>();
}

void SettingsPopupView::OnCreated()
{
    GamePopupView<SettingsPopupView>::OnCreated();
    // The hook captures nothing and finds the popup at each call, so it holds no pointer that
    // could outlive it. OnDestroyed clears it.
    CoreHooks::Current().RefreshSettingsLanguageButton = [] {
        if (auto* settings = SettingsPopupView::Find()) settings->SetLangButtonName();
    };
}

void SettingsPopupView::OnDestroyed()
{
    CoreHooks::Current().RefreshSettingsLanguageButton = nullptr;
    GamePopupView<SettingsPopupView>::OnDestroyed();
}

void SettingsPopupView::SetLangButtonName()
{
    auto* button = languageButton.Get();
    if (!button) return;
    // A language without a name must not stop the opening, which calls this too; the button then
    // keeps the text it had.
    try {
        Ui::SetButtonText(*button, LanguageUtil::GetNativeLanguageName(AS::Language));
    } catch (const std::exception& e) {
        Log::Warning("[SettingsPopupView] no name for the language: {}", e.what());
    }
}

void SettingsPopupView::OnOpenStart()
{
    // Clears what an earlier opening may have left, so that no switch ends up with two listeners.
    Unbind();
    SetLangButtonName();
    auto bind = [](const Ref<Button>& button, auto handler) {
        auto* b = button.Get();
        // A missing button gives an empty connection, so its slot in bindings stays harmlessly
        // unused.
        return b ? b->OnClick.ConnectScoped(handler) : ScopedConnection{};
    };
    bindings[0] = bind(languageButton, [this] { OnLanguageClick(); });
    bindings[1] = bind(feedbackButton, [this] { OnFeedbackClick(); });
    bindings[2] = bind(termsAndConditionsButton, [this] { OnTermsClick(); });
    bindings[3] = bind(userIdCopyButton, [this] { OnUserIdClick(); });
    bindings[4] = bind(supportCheckButton, [this] { OnSupportClick(); });
    bindings[5] = bind(loginButton, [this] { OnLoginClick(); });
    bindings[6] = bind(profileButton, [this] { OnProfileClick(); });

    if (auto* sound = soundToggle.Get()) {
        // SetValue tells no listener, so showing the stored state neither writes it back nor
        // reaches the audio service. The same holds for the other two switches.
        sound->SetValue(LS::Get(SKe::IsSoundEnabled));
        // The choice is stored even when there is no audio service to apply it to. The returned id
        // is kept because Unbind needs it to remove the listener.
        soundListener = sound->AddValueListener([](bool on) {
            LS::Set(SKe::IsSoundEnabled, on);
            if (auto* audio = Services::AudioService::Find()) audio->SetIsSoundEnabled(on);
        });
    }
    if (auto* music = musicToggle.Get()) {
        music->SetValue(LS::Get(SKe::IsMusicEnabled));
        musicListener = music->AddValueListener([](bool on) {
            LS::Set(SKe::IsMusicEnabled, on);
            if (auto* audio = Services::AudioService::Find()) audio->SetIsMusicEnabled(on);
        });
    }
    if (auto* reminders = notificationToggle.Get()) {
        reminders->SetValue(LS::Get(SKe::IsNotificationsEnabled));
        notificationListener = reminders->AddValueListener([](bool on) {
            LS::Set(SKe::IsNotificationsEnabled, on);
            // An empty hook is skipped; the stored choice remains.
            if (auto& hook = MetaHooks::Current().SetRemindersEnabled) hook(on);
        });
    }

    const bool registered = LSh::IsRegisteredUser();
    if (auto* login = loginButton.Get()) login->GetNode().SetActive(!registered);
    if (auto* profile = profileButton.Get()) profile->GetNode().SetActive(registered);
    if (auto* label = userIdText.Get()) label->SetText(std::string(UserIdPrefix) + LSh::UserId());
    // Showing one button and hiding the other changes the column, so it is laid out again a frame
    // later. The handle is kept so that Unbind can stop the routine if the popup goes first.
    relayout = StartRoutine(RelayoutNextFrame());
}

Routine SettingsPopupView::RelayoutNextFrame()
{
    co_await NextFrame{};
    // The column is looked up after the wait, since it may have gone in that frame.
    if (auto* column = verticalLayoutGroup.Get()) LayoutRebuilder::ForceRebuildImmediate(*column);
}

void SettingsPopupView::OnCloseEnd() { Unbind(); }

void SettingsPopupView::OnViewClose()
{
    // Taken off by navigation (all popups closed) without its own close.
    Unbind();
    GamePopupView<SettingsPopupView>::OnViewClose();
}

// May run more than once in a row: OnOpenStart, OnCloseEnd and OnViewClose all call it. An id of 0
// stands for no listener, and assigning an empty connection drops the old one.
void SettingsPopupView::Unbind()
{
    if (auto* sound = soundToggle.Get()) sound->RemoveValueListener(soundListener);
    if (auto* music = musicToggle.Get()) music->RemoveValueListener(musicListener);
    if (auto* reminders = notificationToggle.Get()) reminders->RemoveValueListener(notificationListener);
    soundListener = musicListener = notificationListener = 0;
    for (auto& binding : bindings) binding = {};
    relayout.Stop();
}

void SettingsPopupView::OnLanguageClick()
{
    if (auto* nav = Navigation()) nav->OpenPopupByName("LanguagePopupView", nullptr, false);
}

void SettingsPopupView::OnTermsClick()
{
    // This is the privacy page, in keeping with the button's icon and caption, although the method
    // and button are named for the terms. The terms page is reached through OpenHyperlinks.
    if (auto* services = Outside(); services && services->Urls) services->Urls->Open(WebPage(PrivacyPath));
}

void SettingsPopupView::OnFeedbackClick()
{
    if (auto* services = Outside(); services && services->Urls) services->Urls->Open(FeedbackLink(LSh::UserId()));
}

void SettingsPopupView::OnUserIdClick()
{
    // Built like the label's text, prefix included, so what is copied matches what is shown.
    const std::string text = std::string(UserIdPrefix) + LSh::UserId();
    if (auto* services = Outside(); services && services->Clipboard) services->Clipboard->SetText(text);
    auto* toasts = ToastMessageService::Find();
    auto* label = userIdText.Get();
    if (!toasts || !label) return;
    // The toast takes a world height, so the label's canvas position is converted before the rise
    // is added: a label at -2 puts the toast at -1.5.
    const float y = CanvasService::CanvasToWorld(label->Rect().Position()).y + CopiedToastRise;
    toasts->ShowRaw(std::string(CopiedText), CopiedToastSeconds, nullptr, y);
}

void SettingsPopupView::OnSupportClick()
{
    if (auto& hook = MetaHooks::Current().CheckSupportActions) hook();
    else Log::Info("[SettingsPopupView] support actions are not in this build yet");
}

void SettingsPopupView::OnLoginClick() { OpenIfRegistered(RegisterPopupId); }
void SettingsPopupView::OnProfileClick() { OpenIfRegistered(EditProfilePopupId); }

// Sign-in and profile share this path. Asking navigation first turns a tap for an unregistered
// popup into a log line instead of an attempt to open it.
void SettingsPopupView::OpenIfRegistered(const char* viewId)
{
    auto* nav = Navigation();
    if (!nav) return;
    if (!nav->IsRegistered(viewId)) {
        Log::Info("[SettingsPopupView] {} is not in this build yet", viewId);
        return;
    }
    nav->OpenPopupByName(viewId, nullptr, false);
}

} // namespace Tamarind::UI
