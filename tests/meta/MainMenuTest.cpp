// The main menu: the header's state stack, the play button's label, the
// menu's locks, the hidden tap sequence, the wheel offer on a return to the
// menu, and the menu's parts put away for a level and brought back.

#include "../TempFolder.h"
#include "../core/storage/StorageFixture.h"
#include "core/background/BackgroundView.h"
#include "core/economy/FreeGoldConfig.h"
#include "core/localisation/TextLocalisation.h"
#include "core/navigation/GamePopupView.h"
#include "core/navigation/GameScreen.h"
#include "core/navigation/UINavigation.h"
#include "core/state/AppState.h"
#include "core/state/Bootstrap.h"
#include "core/state/CoreHooks.h"
#include "core/storage/LS.h"
#include "core/storage/catalogue/SKe.h"
#include "core/ui/behaviours/LanguageChangeService.h"
#include "engine/Assets.h"
#include "engine/Clock.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "meta/menu/HeaderView.h"
#include "meta/menu/MainButtonView.h"
#include "meta/menu/MainView.h"
#include "meta/menu/MenuActionUtility.h"
#include "meta/menu/MenuView.h"
#include "meta/wheel/LuckyWheelPopupView.h"
#include "platform/Services.h"

#include <flatbuffers/flexbuffers.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <map>

namespace {

using namespace Tamarind;
using UI::HeaderView;
using UI::MainView;
using UI::MenuActionUtility;
using UI::MenuView;

// Stand-ins registered under the real views' ids.
class WordBlocksGameView : public UI::GameView<WordBlocksGameView> {
public:
    // Counts the back clicks that reach the screen, so a test can tell one that was ignored from
    // one that was passed on.
    void OnBackClick() override { ++backs; }
    int backs = 0;
};
class GameplayView : public UI::GameView<GameplayView> {};
class LuckyWheelPopupView : public UI::GamePopupView<LuckyWheelPopupView> {};
class HundoRewardedPopupView : public UI::GamePopupView<HundoRewardedPopupView> {};
class ProgressPopupView : public UI::GamePopupView<ProgressPopupView> {};
class RegisterPopupView : public UI::GamePopupView<RegisterPopupView> {};
class SettingsPopupView : public UI::GamePopupView<SettingsPopupView> {};
class AdminPopupView : public UI::GamePopupView<AdminPopupView> {};

class MainMenuTest : public Testing::StorageFixture {
protected:
    MainMenuTest()
    {
        services.Clock = &clock;
        Platform::Services::Install(&services);
        FreeGoldConfig::MarkRunStart();
        AS::HasGameLoaded = true;
        // These are the texts the play button can show, in two languages. They are stored in mixed
        // case, so a label in capitals proves that the button converts them.
        WriteTexts(Language::EN, {{TextNames::LevelText, "Level"},
                                  {TextNames::lhminileveltext5, "Word Quiz"},
                                  {TextNames::vqminileveltext1, "Mini Game"}});
        WriteTexts(Language::TR, {{TextNames::LevelText, "Seviye"},
                                  {TextNames::lhminileveltext5, "Kelime Testi"},
                                  {TextNames::vqminileveltext1, "Mini Oyun"}});
        Engine::Assets::SetRoot(resources.Path);
        // The loaded texts are static and outlive a test, so they are dropped here, once the asset
        // root points at the new files, and again in the destructor.
        TextLocalisation::Reset();
        LS::Set(SKe::Language, Language::EN);
        // Level 12 is the number the play label tests expect, and it lies above the wheel's limit
        // of five.
        LS::Set(SKe::Level, 12);

        auto& game = scene.Root().AddChild("Game");
        game.Rect().Stretch();
        // The tree stays switched off while it is built, so the views do not run before the
        // screens, header and popups they work with are there.
        game.SetActive(false);
        game.AddComponent<Bootstrap>();
        nav = &game.AddComponent<UI::UINavigation>();
        auto& canvas = game.AddChild("DefaultCanvas");
        canvas.Rect().Stretch();
        auto& screens = canvas.AddChild("Screens");
        screens.Rect().Stretch();
        main = &Screen<MainView>(screens, "MainView");
        blocks = &Screen<WordBlocksGameView>(screens, "WordBlocksGameView");
        Screen<GameplayView>(screens, "GameplayView");
        // Build puts the menu's parts on the canvas, beside the screens and not inside them, which
        // is why Node searches from the canvas down.
        main->Build(canvas);
        header = &HeaderView::Create(canvas);
        auto& popups = canvas.AddChild("Popups");
        AddPopup<LuckyWheelPopupView>(popups, "LuckyWheelPopupView");
        AddPopup<HundoRewardedPopupView>(popups, "HundoRewardedPopupView");
        AddPopup<ProgressPopupView>(popups, "ProgressPopupView");
        AddPopup<RegisterPopupView>(popups, "RegisterPopupView");
        AddPopup<SettingsPopupView>(popups, "SettingsPopupView");
        AddPopup<AdminPopupView>(popups, "AdminPopupView");
        auto& close = canvas.AddChild("generalCloseButton");
        close.SetActive(false);
        nav->SetGeneralCloseButtonNode(&close);
        game.SetActive(true);
        nav->Initialize({&screens, &popups});
        // A few frames pass before the two instances are fetched, so that the menu's components
        // have had their start.
        Run(0.1f);
        menu = MenuView::Instance();
        actions = MenuActionUtility::Instance();
    }
    ~MainMenuTest() override
    {
        // Undoes the static state in the reverse order of the set-up, while the folder and the
        // services it refers to still exist.
        TextLocalisation::Reset();
        Engine::Assets::SetRoot(".");
        Platform::Services::Install(nullptr);
    }

    template <class T>
    T& Screen(Engine::Node& root, const std::string& name)
    {
        auto& node = root.AddChild(name);
        node.Rect().Stretch();
        node.AddComponent<Engine::CanvasGroup>();
        node.AddComponent<UI::GameScreen>();
        return node.AddComponent<T>();
    }
    template <class T>
    void AddPopup(Engine::Node& root, const std::string& name)
    {
        auto& node = root.AddChild(name);
        node.SetActive(false);
        node.AddChild("Content").AddComponent<Engine::CanvasGroup>();
        node.AddComponent<T>();
    }
    // Every other text reads as its key's name.
    void WriteTexts(Language language, const std::map<TextNames, std::string>& texts)
    {
        // Writes one flexbuffers vector in which a text's position is the number of its TextNames
        // value. No entry may be left out, or the texts after it would each move up to the wrong
        // name.
        flexbuffers::Builder builder;
        builder.Vector([&] {
            for (int i = 0; i < TextNameCount; ++i) {
                auto it = texts.find(static_cast<TextNames>(i));
                builder.String(it != texts.end() ? it->second : std::string(TextName(static_cast<TextNames>(i))));
            }
        });
        builder.Finish();
        auto path = resources.Path / "LanguageData" / std::string(LanguageName(language)) / "strings.bytes";
        std::filesystem::create_directories(path.parent_path());
        const auto& bytes = builder.GetBuffer();
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // when the function returns.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    void Run(float seconds)
    {
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5f); i < n; ++i) {
            clock.Advance(std::chrono::microseconds(16667));
            scene.Step(1.0f / 60);
        }
    }
    // Opens the main screen (from the game screen when it is already open).
    std::vector<std::string> OpenMain()
    {
        // Popups left from the last opening are closed first; they would otherwise be returned as
        // if this opening had offered them.
        nav->CloseAllPopups();
        // Going to a screen that is already open would be no return to the menu, so the game
        // screen is visited in between. On the first call another screen or none is open, and this
        // step is skipped.
        if (nav->CurrentScreen() && nav->CurrentScreen()->ViewId() == "MainView") nav->ToScreenByName("GameplayView");
        Run(0.1f);
        nav->ToScreenByName("MainView");
        // One second lets the menu's opening animations finish and gives an offer time to appear
        // before the popups are read.
        Run(1);
        return nav->PopupIds();
    }
    // Answers null for a name that is not under the canvas. Active takes that as not active; the
    // helpers below it go straight on to the node and need it to exist.
    Engine::Node* Node(const std::string& name) { return scene.Root().Find("Game/DefaultCanvas")->FindDeep(name); }
    bool Active(const std::string& name) { return Node(name) && Node(name)->ActiveSelf(); }
    float Alpha(const std::string& name) { return Node(name)->GetComponent<Engine::CanvasGroup>()->Alpha(); }
    float Scale(const std::string& name) { return Node(name)->Rect().LocalScale().x; }
    void Click(const std::string& name) { Node(name)->GetComponent<Engine::Button>()->OnClick(); }
    std::string PlayLabel() { return Node("playButton")->GetComponentInChildren<Engine::Label>(true)->Text(); }

    TempFolder resources;
    // The clock comes before the scene that refers to it, so it is destroyed after it.
    Engine::VirtualClock clock{Engine::WallTime{}};
    Platform::Services services;
    Engine::Scene scene{clock};
    UI::UINavigation* nav = nullptr;
    MainView* main = nullptr;
    WordBlocksGameView* blocks = nullptr;
    HeaderView* header = nullptr;
    MenuView* menu = nullptr;
    MenuActionUtility* actions = nullptr;
};

TEST_F(MainMenuTest, OpeningTheMainScreenDrawsTheMenuAndItsHeader)
{
    OpenMain();
    EXPECT_EQ(PlayLabel(), "LEVEL 12");
    EXPECT_TRUE(Active("lowerMenuVisibility"));
    EXPECT_FLOAT_EQ(Alpha("lowerMenuVisibility"), 1);
    EXPECT_FLOAT_EQ(Scale("logoVisibility"), 1);
    EXPECT_FLOAT_EQ(Scale("luckyWheelButtonVisibilty"), 1);
    // The brilliance button, the shade and the aunt stay hidden in this state, so the test notices
    // a part that is shown by mistake as well as one that is missing.
    EXPECT_FALSE(Active("brillienceButtonVisibility"));
    EXPECT_FALSE(Active("shade"));
    EXPECT_TRUE(Active("yogaAnimation"));
    EXPECT_FALSE(Active("auntAnimation"));
    // The menu's header: settings, progress and (not registered) sign-in, no back.
    EXPECT_TRUE(Active("settingsButton"));
    EXPECT_FALSE(Active("backButton"));
    EXPECT_FLOAT_EQ(Scale("progressButton"), 1);
    // The sign-in button is judged by its place: when shown it rests at the height of
    // signInPosition.
    EXPECT_FLOAT_EQ(Node("signInButton")->Rect().AnchoredPosition().y,
                    header->signInPosition->Rect().AnchoredPosition().y);
}

TEST_F(MainMenuTest, HeaderStatesStackAndRevertRestoresTheStateBelow)
{
    OpenMain();
    ASSERT_EQ(header->PreviousStates().size(), 2u); // the first, all hidden, and the menu's
    // The menu's own state is taken off and an explicit one put on, so the rest of the test starts
    // from flags that can be read here. The first flag is the back button and the second the
    // progress button, as the checks below bear out.
    header->Revert();
    header->ToState(false, true, true, true);

    header->ToState(true, false, false, false); // a popup with its own header
    // 36 frames, a little more than the 0.5 s a change of state takes, so the scales have reached
    // their end values and can be compared exactly.
    Run(0.6f);
    EXPECT_TRUE(Active("backButton"));
    EXPECT_FALSE(Active("settingsButton"));
    EXPECT_FLOAT_EQ(Scale("progressButton"), 0);

    // Nothing says what to go back to: the header finds the earlier flags on its stack and brings
    // back settings, progress and sign-in.
    header->Revert();
    Run(0.6f);
    EXPECT_FALSE(Active("backButton"));
    EXPECT_TRUE(Active("settingsButton"));
    EXPECT_FLOAT_EQ(Scale("progressButton"), 1);
    EXPECT_TRUE(header->IsShown("signInButton"));

    // HideAll animates over 0.6 s; the next state over 0.5 s again.
    header->HideAll();
    // 33 frames fall short of the 0.6 s and 6 more go past it, which tells this duration from the
    // 0.5 s of an ordinary change. The next state is bracketed in the same way, at 0.45 s and 0.55
    // s.
    Run(0.55f);
    EXPECT_GT(Scale("progressButton"), 0) << "still shrinking at 0.55 s";
    Run(0.1f);
    EXPECT_FLOAT_EQ(Scale("progressButton"), 0);
    header->ToState(false, true, false, false);
    Run(0.45f);
    EXPECT_LT(Scale("progressButton"), 1);
    Run(0.1f);
    EXPECT_FLOAT_EQ(Scale("progressButton"), 1);

    // The first state is never removed.
    for (int i = 0; i < 6; ++i) header->Revert();
    EXPECT_EQ(header->PreviousStates().size(), 1u);
}

TEST_F(MainMenuTest, ThePlayLabelFollowsTheLanguageAndTheCurrentItem)
{
    using UI::MainButtonView;
    struct Case {
        Language language;
        ProgressItemType current;
        const char* label;
    };
    // Turkish turns a small i into a dotted capital, so Seviye becomes SEVİYE and Testi becomes
    // TESTİ; a plain conversion would give I. Quiz and mini game labels carry no level number, and
    // None falls back to the level label.
    const Case cases[] = {
        {Language::EN, ProgressItemType::Normal, "LEVEL 12"},
        {Language::TR, ProgressItemType::Normal, "SEVİYE 12"},
        {Language::EN, ProgressItemType::WordQuiz, "WORD QUIZ"},
        {Language::TR, ProgressItemType::WordQuiz, "KELİME TESTİ"},
        {Language::EN, ProgressItemType::MiniGame, "MINI GAME"},
        {Language::EN, ProgressItemType::None, "LEVEL 12"},
    };
    for (const auto& c : cases) {
        LS::Set(SKe::Language, c.language);
        // ButtonText is static and works from the stored language and level, so the table needs no
        // open menu.
        EXPECT_EQ(MainButtonView::ButtonText(c.current), c.label) << LanguageName(c.language);
    }

    // A language change refreshes the button through its hook.
    OpenMain();
    ASSERT_TRUE(CoreHooks::Current().RefreshMainButtonText);
    // A new level and a new language are stored together; after one call of the hook the label
    // must show both, so the hook reads current values and not those of the opening.
    LS::Set(SKe::Level, 31);
    LS::Set(SKe::Language, Language::TR);
    CoreHooks::Current().RefreshMainButtonText();
    EXPECT_EQ(PlayLabel(), "SEVİYE 31");
}

TEST_F(MainMenuTest, LocksIgnoreEveryMenuAction)
{
    OpenMain();
    // The lock is static and stays set until it is cleared further down. It has to cover the play,
    // header, wheel and hidden admin buttons alike.
    MenuActionUtility::MenuLocked = true;
    for (auto* name : {"playButton", "settingsButton", "progressButton", "signInButton", "luckyWheelButtonVisibilty",
                       "5-adminButton"})
        Click(name);
    // Play is also called directly, which shows that the action itself checks the lock and not
    // just the button in front of it.
    actions->Play();
    // The half second would bring out a popup or a screen change that was merely delayed.
    Run(0.5f);
    EXPECT_EQ(nav->CurrentScreen()->ViewId(), "MainView");
    EXPECT_FALSE(nav->IsAnyPopupOpen());
    EXPECT_TRUE(actions->ClickedAdminButtons().empty());

    // Back is ignored while either lock is set.
    MenuActionUtility::MenuLocked = false;
    nav->ToScreenByName("WordBlocksGameView");
    MenuActionUtility::BackLocked = true;
    header->Back();
    EXPECT_EQ(blocks->backs, 0);
    MenuActionUtility::BackLocked = false;
    header->Back();
    EXPECT_EQ(blocks->backs, 1);

    // Unlocked, the buttons act.
    nav->ToScreenByName("MainView");
    Run(1);
    Click("settingsButton");
    EXPECT_EQ(nav->PopupIds(), std::vector<std::string>{"SettingsPopupView"});
    Click("signInButton");
    EXPECT_EQ(nav->PopupIds(), std::vector<std::string>{"RegisterPopupView"}) << "each closes what was open";
    // The register popup is still open at this point; starting a level has to close it as well as
    // change the screen.
    Click("playButton");
    Run(0.1f);
    EXPECT_EQ(nav->CurrentScreen()->ViewId(), "WordBlocksGameView");
    EXPECT_FALSE(nav->IsAnyPopupOpen());
    EXPECT_EQ(Bootstrap::GameMode, GameMode::SinglePlayer);
}

TEST_F(MainMenuTest, TheHiddenButtonsSpellingTheCodeOpenTheAdminPanel)
{
    OpenMain();
    // The hidden buttons carry their digit at the front of their name, so a digit is enough to
    // find and click one.
    auto tap = [&](char digit) { Click(std::string(1, digit) + "-adminButton"); };
    const std::string code(MenuActionUtility::AdminCode());
    // The code comes from the build setting, and the rest of the test takes its digits from the
    // string. An unexpected value stops the test here.
    ASSERT_EQ(code, "5748065") << "the build setting's default";

    // A wrong tap first: only the last seven count.
    tap(code[0] == '1' ? '2' : '1');
    // With the wrong tap, seven are now recorded, as many as the code has digits, but they do not
    // spell it and nothing may open.
    for (char digit : code.substr(0, code.size() - 1)) tap(digit);
    EXPECT_FALSE(nav->IsAnyPopupOpen());

    // A tap while a popup is open is not recorded.
    const auto before = actions->ClickedAdminButtons();
    nav->OpenPopupByName("ProgressPopupView", nullptr, false);
    // This is the digit that would complete the code. If it were recorded behind the popup, the
    // panel would open here and the tap further down would prove nothing.
    tap(code.back());
    EXPECT_EQ(actions->ClickedAdminButtons(), before);
    nav->CloseAllPopups();
    EXPECT_FALSE(LS::Get(SKe::AdminUnlocked));

    // The eighth recorded tap pushes the wrong one out of the last seven. The panel opens, the
    // unlocking is stored and the recorded taps are cleared.
    tap(code.back());
    EXPECT_EQ(nav->PopupIds(), std::vector<std::string>{"AdminPopupView"});
    EXPECT_TRUE(LS::Get(SKe::AdminUnlocked));
    EXPECT_TRUE(actions->ClickedAdminButtons().empty());

    // Once unlocked, any single tap opens the panel.
    nav->CloseAllPopups();
    // One digit does not spell the code, so it is the stored flag that opens the panel this time.
    tap('0');
    EXPECT_EQ(nav->PopupIds(), std::vector<std::string>{"AdminPopupView"});
}

TEST_F(MainMenuTest, TheWheelIsOfferedOnReturnsToTheMenuPastLevelFive)
{
    // Level 20 is high enough for the offer, so the empty answer comes from the first opening
    // alone, and it clears isFirstOpen for the openings below.
    LS::Set(SKe::Level, 20);
    EXPECT_EQ(OpenMain(), std::vector<std::string>{}) << "the first opening that finds the offer due offers nothing";
    EXPECT_FALSE(MainView::isFirstOpen);

    // The first opening is behind, which leaves the level as the reason for the empty answer: 5 is
    // still too low and 6, tried next, is the lowest that gets the wheel.
    LS::Set(SKe::Level, 5);
    EXPECT_EQ(OpenMain(), std::vector<std::string>{});

    LS::Set(SKe::Level, 6);
    EXPECT_EQ(OpenMain(), std::vector<std::string>{"LuckyWheelPopupView"});
    EXPECT_EQ(UI::LuckyWheelPopupView::Button.Get(), Node("luckyWheelButtonVisibilty"))
        << "the wheel grows out of the menu's wheel button";

    // The wheel's buffer runs from its last showing.
    LS::Set(SKe::LuckyWheelShowTime, DateTime::LocalNow(clock));
    EXPECT_EQ(OpenMain(), std::vector<std::string>{});

    // Past the buffer with every spin used: the gems-for-video offer.
    LS::Set(SKe::LuckyWheelShowTime, DateTime::MinValue());
    for (int i = 0; i < FreeGoldConfig::MaxDailySpinCount; ++i) FreeGoldConfig::IncreaseSpinCount();
    EXPECT_EQ(OpenMain(), std::vector<std::string>{"HundoRewardedPopupView"});
}

TEST_F(MainMenuTest, TheMenuGoesAwayForALevelOnceAndComesBackWhole)
{
    OpenMain();
    // Takes down what can change in each part: whether it is active, with its alpha if it fades or
    // its scale if it shrinks. The notification has just its active flag, and the constant 1 fills
    // the second place. Whole snapshots can then be compared, which is exact because they are
    // taken when the parts are at rest.
    auto snapshot = [&] {
        std::map<std::string, std::pair<bool, float>> parts;
        for (auto* name : {"lowerMenuVisibility", "upperMenuVisibility", "carouselVisibility", "mainCharAnimation"})
            parts[name] = {Active(name), Alpha(name)};
        for (auto* name : {"logoVisibility", "luckyWheelButtonVisibilty", "brillienceButtonVisibility"})
            parts[name] = {Active(name), Scale(name)};
        parts["notificationVisibility"] = {Active("notificationVisibility"), 1};
        return parts;
    };
    const auto shown = snapshot();

    // The menu is not called directly here: it listens to the background's signal and puts its
    // parts away on its own.
    BackgroundView::MenuGameplayLook().Emit(); // the background's switch to a level
    Run(0.6f);
    const auto away = snapshot();
    EXPECT_FALSE(away.at("lowerMenuVisibility").first);
    EXPECT_FALSE(away.at("logoVisibility").first);
    EXPECT_FLOAT_EQ(away.at("mainCharAnimation").second, 0);
    EXPECT_TRUE(away.at("mainCharAnimation").first) << "the character fades, it is not switched off";

    // A second request finds the menu already away. The equal snapshot shows that no part was
    // brought back or moved by it.
    menu->Gameplay();
    Run(0.6f);
    EXPECT_EQ(snapshot(), away);

    menu->MainMenu();
    Run(1);
    EXPECT_EQ(snapshot(), shown);

    // A fade under way is not restarted by asking for it again.
    menu->Gameplay();
    menu->MainMenu();
    Run(0.25f);
    const float halfway = Alpha("lowerMenuVisibility");
    menu->MainMenu();
    // 0.02 s is a single frame (1.2 + 0.5, cut to 1). The alpha must have risen in it; a fade
    // begun again from the start would have thrown it back below halfway.
    Run(0.02f);
    EXPECT_GT(Alpha("lowerMenuVisibility"), halfway);
}

} // namespace
