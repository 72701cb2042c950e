// Sign-in at start-up and the Google and Facebook links through the account
// chooser, played through the driver's commands.

#include "ScenarioHarness.h"

#include "cloud/CloudService.h"
#include "cloud/server/WebSocketServer.h"
#include "core/records/AuthResult.h"
#include "core/state/AppState.h"
#include "core/storage/LS.h"
#include "core/storage/catalogue/SKe.h"
#include "online/accounts/AuthenticationService.h"
#include "platform/Services.h"
#include "platform/cloud/CloudAuth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

using namespace Tamarind;
using Scenarios::Harness;
using json = nlohmann::json;

namespace {
// Sent right after a harness is built, this lets start-up pass the language question that the
// first test below has to tap through.
const json LanguageChosen = {{"do", "prefs"}, {"set", {{"GameMilestone__FirstLanguageSelected", 1}, {"Language", 7}}}};

// Asks whichever services are current, so in the test with two installs the answer belongs to the
// one running at that moment.
std::string CurrentUserId() { return Platform::Services::Current()->Auth->CurrentUserId(); }
// Goes straight through the current user, so call it once a sign-in has produced one.
bool SignedInAnonymously() { return Platform::Services::Current()->Auth->CurrentUser()->IsAnonymous; }

// True if the step was at some time the newest entry of a LastActions record. A missing file
// yields no lines and so false.
bool StepLogged(const Harness& game, const std::string& step)
{
    std::ifstream file(game.DataDir() / "crash-reports.jsonl");
    for (std::string line; std::getline(file, line);) {
        auto record = json::parse(line, nullptr, false);
        if (record.value("key", "") != "LastActions") continue;
        std::string value = record.value("value", "");
        // For "A|B|Auth" the last bar is at 3 and the text from 4 on is "Auth". Without a bar,
        // rfind gives npos, and npos + 1 wraps to 0, so the whole value is compared.
        if (value.substr(value.rfind('|') + 1) == step) return true;
    }
    return false;
}

// The text a node shows, its own or its first child's that has one.
std::string ShownText(const json& node)
{
    if (node.contains("text")) return node["text"];
    // Depth first: one child's whole subtree is searched before the next child, and an empty
    // result means the search goes on.
    for (const auto& child : node["children"])
        if (auto text = ShownText(child); !text.empty()) return text;
    return {};
}

// Finds the popup anywhere in the stack, covered or on top. The list is copied out first because
// both iterators must come from the same object.
bool PopupOpen(Harness& game, const std::string& id)
{
    auto popups = game.Look()["popups"];
    return std::find(popups.begin(), popups.end(), id) != popups.end();
}

// Starts a link as a connect button would and keeps what it reports,
// storing a successful result as the sign-in screen does.
struct Link {
    // Empty means no answer yet, which the tests keep apart from an answer whose IsSuccess is
    // false.
    std::optional<AuthResult> reported;
    void Start(AuthType type)
    {
        // Clears the last answer, so that a Link used again can't pass a check on the strength of
        // an earlier result.
        reported.reset();
        // The answer comes through the captured this during a later Wait, so the Link has to stay
        // where it is between Start and that Wait.
        Services::AuthenticationService::Instance()->Register(type, [this](AuthResult result) {
            // A cancelled result skips the store; the cancel checks rely on this when they compare
            // LS with the earlier link.
            if (result.IsSuccess) LS::Set(SKe::AuthResult, result);
            reported = result;
        });
    }
};
} // namespace

TEST(SignInScenario, AFirstStartMakesAnAnonymousAccountThatTheNextStartKeeps)
{
    Harness game("signin-first");
    // The popup has to be open before a language can be tapped, and the confirm button shows only
    // after that tap, hence a wait before each.
    game.Wait(1.2);
    game.Tap("EN");
    game.Wait(0.6);
    game.Tap("confirmButton");
    game.Wait(3);

    auto uid = CurrentUserId();
    ASSERT_FALSE(uid.empty());
    EXPECT_TRUE(SignedInAnonymously());
    EXPECT_TRUE(AS::IsCloudReady);
    EXPECT_TRUE(StepLogged(game, "Auth"));
    auto recorded = game.Do({{"do", "cloud"}, {"path", "recordedUserId"}})["value"];
    // The braces make an object with one member, uid to uid. The same comparison after the restart
    // shows that no second user was added.
    EXPECT_EQ(recorded, json({{uid, uid}})) << "the device identity is the first cloud user";
    EXPECT_FALSE(LS::Get(SKe::AuthResult)) << "nothing was linked, so nothing is stored";

    game.Restart();
    game.Wait(4);
    EXPECT_EQ(CurrentUserId(), uid);
    EXPECT_TRUE(AS::IsCloudReady);
    EXPECT_EQ(game.Do({{"do", "cloud"}, {"path", "recordedUserId"}})["value"], json({{uid, uid}}));
}

TEST(SignInScenario, AFailingSignInLeavesTheCloudUnreadyAndTheGameGoesOn)
{
    Harness game("signin-fault");
    game.Do(LanguageChosen);
    // Set before the first wait, so that the sign-in made during start-up already meets the fault.
    game.Do({{"do", "fault"}, {"service", "signin"}, {"mode", "fail"}});
    game.Wait(5);
    EXPECT_EQ(game.Look()["screen"], "MainView");
    EXPECT_FALSE(AS::IsCloudReady);
    // The step is logged after a failed sign-in too, so "Auth" in the record doesn't prove
    // success; the null value below shows that no user was recorded.
    EXPECT_TRUE(StepLogged(game, "Auth"));
    EXPECT_TRUE(game.Do({{"do", "cloud"}, {"path", "recordedUserId"}})["value"].is_null());
}

// Types into a field of the chooser as a player does.
static void Type(Harness& game, const std::string& field, const std::string& text)
{
    // The tap gives the field the focus, and the text is then added to what the field already
    // holds.
    game.Tap(field);
    game.Do({{"do", "type"}, {"text", text}});
}

static std::string ErrorShown(Harness& game)
{
    auto look = game.Look();
    // Find points into the look it is given, so the look stays in a variable for as long as the
    // pointer is used. No node, or one without text, gives an empty string.
    auto* error = Harness::Find(look, "errorText");
    return error ? error->value("text", "") : std::string();
}

TEST(SignInScenario, AGoogleLinkThroughTheChooserKeepsTheUserAndSurvivesCancels)
{
    Harness game("signin-google");
    game.Do(LanguageChosen);
    game.Wait(4);
    auto uid = CurrentUserId();
    ASSERT_FALSE(uid.empty());
    game.Do({{"do", "back"}}); // the daily gift
    game.Wait(1);

    Link link;
    link.Start(AuthType::Google);
    game.Wait(0.6);
    ASSERT_TRUE(PopupOpen(game, "AccountChooserView"));
    auto look = game.Look();
    EXPECT_EQ(Harness::Find(look, "account0"), nullptr) << "no Google account exists yet";
    game.Tap("nameField");
    game.Do({{"do", "type"}, {"text", "Al"}});
    game.Tap("newAccountButton");
    look = game.Look();
    auto error = Harness::Find(look, "errorText");
    ASSERT_NE(error, nullptr);
    EXPECT_EQ((*error)["text"], "Your name needs at least 3 characters.");
    // The refused try left "Al" in the field, so "ice" completes it to "Alice", five characters
    // against the minimum of three.
    game.Tap("nameField");
    game.Do({{"do", "type"}, {"text", "ice"}});
    game.Tap("passwordField");
    game.Do({{"do", "type"}, {"text", "alice-pass"}});
    game.Tap("newAccountButton");
    game.Wait(2.5);
    // Stops the test here if no answer came, because the lines below read through the optional.
    ASSERT_TRUE(link.reported);
    EXPECT_TRUE(link.reported->IsSuccess);
    EXPECT_EQ(link.reported->LoginType, AuthType::Google);
    ASSERT_TRUE(link.reported->SocialId);
    EXPECT_EQ(CurrentUserId(), uid) << "the anonymous account was linked, not replaced";
    EXPECT_FALSE(SignedInAnonymously());
    // Takes the raw stored text from the prefs rather than LS::Get, whose result is the readable
    // AuthResult. An empty SocialId would be found at position 0 and fail the check.
    auto stored = game.Do({{"do", "prefs"}})["prefs"]["AuthResult"].get<std::string>();
    EXPECT_EQ(stored.find(*link.reported->SocialId), std::string::npos) << "the id token is sealed";

    // Cancelled links, Google's and Facebook's, keep the Google link.
    auto linked = *LS::Get(SKe::AuthResult);
    // Google comes first and must list the account just made; for Facebook the list isn't checked,
    // only the cancel.
    for (auto type : {AuthType::Google, AuthType::Facebook}) {
        link.Start(type);
        game.Wait(0.6);
        look = game.Look();
        auto account = Harness::Find(look, "account0");
        if (type == AuthType::Google) {
            ASSERT_NE(account, nullptr);
            EXPECT_EQ(ShownText(*account), "Alice");
        }
        game.Tap("cancelButton");
        game.Wait(2.5);
        // A cancel does answer: reported is filled, with IsSuccess false and the type that was
        // asked for.
        ASSERT_TRUE(link.reported) << static_cast<int>(type);
        EXPECT_FALSE(link.reported->IsSuccess);
        EXPECT_EQ(link.reported->LoginType, type);
        EXPECT_EQ(LS::Get(SKe::AuthResult), linked) << static_cast<int>(type);
    }

    // The chosen account again, picked this time.
    link.Start(AuthType::Google);
    game.Wait(0.6);
    // Picking a listed account needs no password, unlike making one or signing in by name.
    game.Tap("account0");
    game.Wait(2.5);
    ASSERT_TRUE(link.reported);
    EXPECT_TRUE(link.reported->IsSuccess);
    EXPECT_EQ(CurrentUserId(), uid);

    // The next start signs in again through Google, as the same user.
    game.Restart();
    game.Wait(4);
    EXPECT_TRUE(AS::IsCloudReady);
    EXPECT_EQ(CurrentUserId(), uid);
    EXPECT_FALSE(SignedInAnonymously());
}

// Two installs on one hosted cloud: the second reaches the first one's Google
// account through the chooser by its name and password, after a wrong one.
TEST(SignInScenario, ASecondInstallReachesTheAccountByNameAndPassword)
{
    Cloud::ServiceOptions options;
    options.StoreDir = std::filesystem::path(::testing::TempDir()) / "tamarind-signin-two-store";
    // A store left by an earlier run could already hold Robin, and the phone's new account would
    // then clash with it.
    std::filesystem::remove_all(options.StoreDir);
    // Three wrong passwords and no allowance back, however slowly the test runs.
    options.Rates.FailedPasswordPerConnection = options.Rates.FailedPasswordPerAddress = {3, 0};
    // Service and server are declared before the harnesses, so they are destroyed after the games
    // that connect to them.
    Cloud::CloudService service(options);
    service.Start();
    // Port 0 lets the system choose a free port; the real one is read back through Port() once the
    // server has started.
    Cloud::WebSocketServer server(service, "127.0.0.1", 0);
    server.Start();
    auto url = "ws://127.0.0.1:" + std::to_string(server.Port());

    std::string uid;
    {
        // The block closes the phone before the tablet is built, so singletons such as
        // AuthenticationService serve one game at a time. Only uid outlives it.
        Harness phone("signin-two-phone", url);
        phone.Do(LanguageChosen);
        phone.Wait(4);
        uid = CurrentUserId();
        ASSERT_FALSE(uid.empty());
        Link link;
        link.Start(AuthType::Google);
        phone.Wait(0.6);
        Type(phone, "nameField", "Robin");
        Type(phone, "passwordField", "robin-pass");
        phone.Tap("newAccountButton");
        phone.Wait(2.5);
        ASSERT_TRUE(link.reported && link.reported->IsSuccess);
        EXPECT_EQ(CurrentUserId(), uid);
    }

    Harness tablet("signin-two-tablet", url);
    tablet.Do(LanguageChosen);
    tablet.Wait(4);
    // The tablet starts with an anonymous user of its own, so the later match with uid has to come
    // from the sign-in.
    EXPECT_NE(CurrentUserId(), uid);
    Link link;
    link.Start(AuthType::Google);
    tablet.Wait(0.6);
    ASSERT_TRUE(PopupOpen(tablet, "AccountChooserView"));
    EXPECT_EQ(Harness::Find(tablet.Look(), "account0"), nullptr) << "nothing of the other install is listed";

    Type(tablet, "nameField", "Robin");
    Type(tablet, "passwordField", "not-robin");
    auto look = tablet.Look();
    auto* field = Harness::Find(look, "passwordField");
    // Makes sure the field is in the look; otherwise the password could be absent simply because
    // the field is.
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(look.dump().find("not-robin"), std::string::npos) << "the password is masked";
    tablet.Tap("passwordSignInButton");
    tablet.Wait(2.5);
    EXPECT_TRUE(PopupOpen(tablet, "AccountChooserView")) << "a wrong password stays in the chooser";
    EXPECT_EQ(ErrorShown(tablet), "Wrong name or password.");
    EXPECT_FALSE(link.reported) << "nothing is answered yet";

    // Typing adds to a field, so this works only if the failed try emptied the password. The name
    // is still there and isn't typed again.
    Type(tablet, "passwordField", "robin-pass");
    tablet.Tap("passwordSignInButton");
    tablet.Wait(2.5);
    ASSERT_TRUE(link.reported);
    EXPECT_TRUE(link.reported->IsSuccess);
    // Here the user does change, from the tablet's anonymous one to the phone's, where the Google
    // link above kept its user.
    EXPECT_EQ(CurrentUserId(), uid) << "the same account as on the first install";
    EXPECT_FALSE(PopupOpen(tablet, "AccountChooserView"));
    auto log = tablet.Do({{"do", "log"}});
    EXPECT_EQ(log.dump().find("robin-pass"), std::string::npos) << "no password in the log";

    // A sign-out forgets the account the game uses, never the install's list.
    auto logout = Services::AuthenticationService::Instance()->Logout();
    // Gives the sign-out time to finish before the next link starts.
    tablet.Wait(2.5);
    link.Start(AuthType::Google);
    tablet.Wait(0.6);
    look = tablet.Look();
    auto* row = Harness::Find(look, "account0");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(ShownText(*row), "Robin");
    // The game quits while the chooser waits for another try: nothing it
    // holds keeps the cloud from closing.
    Type(tablet, "nameField", "Robin");
    Type(tablet, "passwordField", "wrong-again");
    tablet.Tap("passwordSignInButton");
    tablet.Wait(2.5);
    EXPECT_EQ(ErrorShown(tablet), "Wrong name or password.");
    // The third wrong password is the last one tried; then the chooser says to wait.
    for (const char* password : {"wrong-3", "wrong-4"}) {
        // "not-robin", "wrong-again" and "wrong-3" use up the three tries, so "wrong-4" meets the
        // limit. The correct password in between gave none back.
        Type(tablet, "passwordField", password);
        tablet.Tap("passwordSignInButton");
        tablet.Wait(2.5);
    }
    EXPECT_EQ(ErrorShown(tablet), "Too many tries. Wait a minute and try again.");
}

TEST(SignInScenario, AFacebookLinkStillSignsInTwoHoursLaterAsTheSameUser)
{
    Harness game("signin-facebook");
    // Fixes the time before the first sign-in, so that the gap to the second start is exactly two
    // hours.
    game.Do({{"do", "clock"}, {"now", "2026-03-10T10:00:00"}});
    game.Do(LanguageChosen);
    game.Wait(4);
    auto uid = CurrentUserId();
    ASSERT_FALSE(uid.empty());
    game.Do({{"do", "back"}}); // the daily gift
    game.Wait(1);

    Link link;
    link.Start(AuthType::Facebook);
    game.Wait(0.6);
    ASSERT_TRUE(PopupOpen(game, "AccountChooserView"));
    Type(game, "nameField", "Bea");
    Type(game, "passwordField", "bea-pass");
    game.Tap("newAccountButton");
    game.Wait(2.5);
    ASSERT_TRUE(link.reported);
    ASSERT_TRUE(link.reported->IsSuccess);
    EXPECT_EQ(CurrentUserId(), uid);

    // The access token of the link has lapsed by now; the sign-in gets a fresh one.
    game.Restart();
    // Set after the restart but before the wait, so that the new start's sign-in already runs at
    // the later hour.
    game.Do({{"do", "clock"}, {"now", "2026-03-10T12:00:00"}});
    game.Wait(4);
    EXPECT_TRUE(AS::IsCloudReady);
    EXPECT_EQ(CurrentUserId(), uid);
    EXPECT_FALSE(SignedInAnonymously());
    auto stored = LS::Get(SKe::AuthResult);
    ASSERT_TRUE(stored && stored->AccessToken);
    // The Link belongs to the test and is untouched by the restart, so it still holds the first
    // token to compare with the stored one.
    EXPECT_NE(*stored->AccessToken, *link.reported->AccessToken) << "the fresh token is kept";
}
