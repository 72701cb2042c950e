/*
 * Checks a set of small UI components, each in a real scene driven frame by frame. The first tests
 * need navigation and share NavigationScene, whose Build has to run before home or the current
 * screen can be used. The language tests also replace process-wide hooks, the storage backend and
 * the loaded flag, and restore them afterwards. Most of the remaining tests set a node up while it
 * is inactive and then activate it, so that the component finds its settings complete when it
 * starts.
 */
#include "core/background/CanvasService.h"
#include "core/common/Common.h"
#include "core/navigation/GamePopupView.h"
#include "core/navigation/GameScreen.h"
#include "core/navigation/UINavigation.h"
#include "core/state/AppState.h"
#include "core/state/CoreHooks.h"
#include "core/storage/LS.h"
#include "core/storage/catalogue/SKe.h"
#include "core/ui/behaviours/AdjustWrapping.h"
#include "core/ui/behaviours/AlphaController.h"
#include "core/ui/behaviours/BustersAnimationHandler.h"
#include "core/ui/behaviours/CloseButton.h"
#include "core/ui/behaviours/LanguageChangeService.h"
#include "core/ui/behaviours/MoveToBottomAccordingToSafeArea.h"
#include "core/ui/behaviours/ToggleSliderHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"

#include "../../engine/ui/UiScene.h"
#include "core/storage/LocalStorageManager.h"
#include "platform/Preferences.h"

#include <set>
#include <stdexcept>

using namespace Tamarind;
using namespace Tamarind::UI;
using Tamarind::Engine::Label;

using namespace Tamarind::Engine;

namespace {

class HomeView : public GameView<HomeView> {
public:
    int backClicks = 0;
    // Counting calls instead of navigating lets the test see exactly how often the back action
    // ran.
    void OnBackClick() override { ++backClicks; }
};
class SettingsPopupView : public GamePopupView<SettingsPopupView> {};

// A navigation with one screen and, when asked, the settings popup.
class NavigationScene : public UiTest::UiScene {
protected:
    Node& game = scene.Root().AddChild("Game");
    UINavigation& nav = game.AddComponent<UINavigation>();
    HomeView* home = nullptr;

    void Build(bool withSettingsPopup)
    {
        auto& screens = game.AddChild("Screens");
        auto& homeNode = screens.AddChild("HomeView");
        homeNode.AddComponent<Engine::CanvasGroup>();
        homeNode.AddComponent<GameScreen>();
        home = &homeNode.AddComponent<HomeView>();
        auto& popups = game.AddChild("Popups");
        if (withSettingsPopup) {
            auto& popup = popups.AddChild("SettingsPopupView");
            // Switched off before the view component is added, so the popup begins hidden.
            popup.SetActive(false);
            popup.AddChild("Content").AddComponent<Engine::CanvasGroup>();
            popup.AddComponent<SettingsPopupView>();
        }
        nav.Initialize({&screens, &popups});
        // Navigation has to know its screens and popups before it can open one. The home screen
        // then receives the back action.
        nav.ToScreen<HomeView>();
        Frame();
    }
};

class CloseButtonTest : public NavigationScene {};

TEST_F(CloseButtonTest, RunsTheBackActionOnceAClickOnlyWhileShown)
{
    Build(false);
    auto& holder = game.AddChild("closeHolder");
    auto& button = holder.AddComponent<Button>();
    // The component is added while hidden, so its button reference is in place before it is first
    // shown.
    holder.SetActive(false);
    holder.AddComponent<CloseButton>().button = button.Weak<Button>();

    button.OnClick.Emit();
    EXPECT_EQ(home->backClicks, 0); // hidden: not wired

    holder.SetActive(true);
    holder.SetActive(false);
    holder.SetActive(true); // shown twice: still one listener
    button.OnClick.Emit();
    EXPECT_EQ(home->backClicks, 1);

    holder.SetActive(false);
    button.OnClick.Emit();
    EXPECT_EQ(home->backClicks, 1);
}

class LanguageChangeServiceTest : public NavigationScene {
protected:
    // The fixture owns the store and storage gets a plain pointer, so the destructor clears that
    // pointer while the store is still alive.
    std::unique_ptr<Platform::Preferences> store = Platform::MemoryPreferences();
    std::vector<std::string> calls;

    LanguageChangeServiceTest()
    {
        LocalStorageManager::SetStore(store.get());
        CoreHooks::Current().RefreshSettingsLanguageButton = [this] { calls.push_back("settings"); };
        CoreHooks::Current().RefreshMainButtonText = [this] { calls.push_back("mainButton"); };
        CoreHooks::Current().RebuildNotificationCarousel = [this] {
            calls.push_back("carousel");
            // Throws after recording its call, so the steps that follow show whether one failing
            // refresh stops the rest.
            throw std::runtime_error("carousel broke");
        };
        CoreHooks::Current().RebuildProgressStrip = [this] { calls.push_back("progress"); };
        CoreHooks::Current().RefreshMenuBrilliance = [this] { calls.push_back("brilliance"); };
    }
    ~LanguageChangeServiceTest() override
    {
        // The hooks capture this fixture and are shared by the whole process, so leaving them set
        // would let later tests call into a destroyed object.
        CoreHooks::Current() = {};
        AS::HasGameLoaded = false;
        LocalStorageManager::SetStore(nullptr);
    }
    Node& AddService()
    {
        auto& node = game.AddChild("languageChange");
        node.AddComponent<LanguageChangeService>();
        // The service subscribes when it starts, so a language set before this frame would not
        // reach it.
        Frame(); // started: listening
        return node;
    }
};

TEST_F(LanguageChangeServiceTest, AfterStartUpRefreshesInOrderPastAFailingStep)
{
    Build(true);
    AddService();
    LS::Set(SKe::Language, Language::DE);
    EXPECT_TRUE(calls.empty()); // start-up not finished

    AS::HasGameLoaded = true;
    // Another language than before, so the stored value really changes this time.
    LS::Set(SKe::Language, Language::FR);
    EXPECT_EQ(calls, (std::vector<std::string>{"settings", "mainButton", "carousel", "progress", "brilliance"}));
}

TEST_F(LanguageChangeServiceTest, WithoutTheSettingsPopupSkipsOnlyItsButton)
{
    Build(false);
    AddService();
    AS::HasGameLoaded = true;
    LS::Set(SKe::Language, Language::DE);
    // The settings hook is still set; its step is skipped because this navigation has no settings
    // popup.
    EXPECT_EQ(calls, (std::vector<std::string>{"mainButton", "carousel", "progress", "brilliance"}));
}

TEST_F(LanguageChangeServiceTest, ADestroyedServiceNoLongerListens)
{
    Build(false);
    auto& node = AddService();
    // With loading marked as finished, silence can only come from the service being gone, not from
    // the start-up check.
    AS::HasGameLoaded = true;
    node.Destroy();
    Frame();
    LS::Set(SKe::Language, Language::DE);
    EXPECT_TRUE(calls.empty());
}

using BehaviourScene = UiTest::UiScene;

TEST_F(BehaviourScene, AdjustWrappingLetsTheFirstTextDecideForAll)
{
    // With at most 3 words on one line, a fourth word (a third space) wraps.
    struct Case {
        const char* text;
        bool wraps;
    } cases[] = {{"one two three", false}, {"one two three four", true}, {"<color=#ff0000>a b</color> c", false}};
    for (auto& c : cases) {
        auto& node = scene.Root().AddChild("wrapping");
        node.SetActive(false);
        auto& first = node.AddChild("first").AddComponent<Label>();
        auto& second = node.AddChild("second").AddComponent<Label>();
        first.SetText(c.text);
        // One word would never wrap by itself, so a change here shows that the first text decided.
        second.SetText("x");
        // Both labels start with the opposite of the expected setting, so a component that does
        // nothing fails in each case.
        first.SetWrap(!c.wraps);
        second.SetWrap(!c.wraps);
        auto& adjust = node.AddComponent<AdjustWrapping>();
        adjust.maxWordCount = 3;
        // Weak references, as the labels belong to their own nodes. The order matters: the first
        // entry is the one whose words are counted.
        adjust.texts = {first.Weak<Label>(), second.Weak<Label>()};
        node.SetActive(true);
        Frame(2);
        EXPECT_EQ(first.Wrap(), !c.wraps) << c.text << ": not before the third frame";
        Frame();
        EXPECT_EQ(first.Wrap(), c.wraps) << c.text;
        EXPECT_EQ(second.Wrap(), c.wraps) << c.text;
        node.Destroy();
    }
}

TEST_F(BehaviourScene, MissingSettingsAreNamedAndNothingRuns)
{
    std::vector<std::string> errors;
    // The listener captures the local vector, so it has to be removed before the test returns.
    int listener = Log::AddListener([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) errors.emplace_back(text);
    });
    auto& node = scene.Root().AddChild("unset");
    node.SetActive(false);
    auto& label = node.AddComponent<Label>();
    label.SetWrap(true);
    auto& noCount = node.AddComponent<AdjustWrapping>();
    noCount.texts = {label.Weak<Label>()};
    // This one lacks both settings, yet two errors are expected in all: one names the count, the
    // other the texts.
    node.AddComponent<AdjustWrapping>(); // no texts either
    node.SetActive(true);
    Frame(4);
    Log::RemoveListener(listener);
    EXPECT_EQ(errors, (std::vector<std::string>{"Please set maxWordCount!", "Please set texts!"}));
    // Wrapping was switched on beforehand, so a component that ran in spite of the error and
    // switched it off would be noticed.
    EXPECT_TRUE(label.Wrap());
}

TEST_F(BehaviourScene, MoveToBottomAppliesTheTopInsetOnceAndThenOnlyItsGrowth)
{
    auto& services = scene.Root().AddChild("services");
    auto& canvas = services.AddComponent<CanvasService>();
    // 2400 pixels high, 2 pixels a unit; the safe area stops 80 pixels below the top.
    ScreenMetrics m = ScreenMetrics::ForWindow({1080, 2400}, {0, 80, 1080, 2320});
    m.scale = 2;
    m.canvas = {540, 1200};
    // In canvas units, measured from the bottom: 1200 - 1160 = 40 units, the same inset as 80
    // pixels at 2 pixels a unit.
    m.safeArea = {0, 0, 540, 1160};
    scene.SetMetrics(m);
    // The scene and the event system each hold their own metrics, so both get the same values,
    // here and after the change below.
    events.SetScreenMetrics(m);
    Frame();
    canvas.UpdateSize({1080, 2400}, 2);

    auto& node = scene.Root().AddChild("header");
    node.SetActive(false);
    node.Rect().SetAnchoredPosition({0, 500});
    node.AddComponent<MoveToBottomAccordingToSafeArea>();
    node.SetActive(true);
    Frame(3);
    // The inset of 80 pixels is 40 units, so the header moves down from 500 to 460.
    EXPECT_FLOAT_EQ(node.Rect().AnchoredPosition().y, 460);

    node.SetActive(false);
    node.SetActive(true);
    Frame(3);
    EXPECT_FLOAT_EQ(node.Rect().AnchoredPosition().y, 460); // same inset: stays

    m.safeArea = {0, 0, 540, 1140}; // the inset grows to 120 pixels
    scene.SetMetrics(m);
    events.SetScreenMetrics(m);
    node.SetActive(false);
    node.SetActive(true);
    Frame(3);
    // 120 pixels are 60 units, of which 40 were applied already, so it moves by the remaining 20.
    // Applying the whole inset again would give 400.
    EXPECT_FLOAT_EQ(node.Rect().AnchoredPosition().y, 440);
}

TEST_F(BehaviourScene, AlphaControllerFadesWhatWasActiveAtTheFirstCall)
{
    auto& root = scene.Root().AddChild("panel");
    auto& picture = root.AddComponent<Image>();
    picture.SetColor({1, 0, 0, 1});
    auto& label = root.AddChild("label").AddComponent<Label>();
    auto& raw = root.AddChild("raw").AddComponent<RawImage>();
    auto& hidden = root.AddChild("hidden");
    hidden.SetActive(false);
    auto& hiddenLabel = hidden.AddComponent<Label>();
    auto& controller = root.AddComponent<AlphaController>();

    // The first call collects the active graphics and keeps that list. A duration of 0 sets the
    // alpha at once, with no frame needed.
    controller.ToAlpha(0.5f, 0);
    for (float a : {picture.GetColor().a, label.GetColor().a, raw.GetColor().a}) EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(picture.GetColor().r, 1); // the colour stays
    EXPECT_FLOAT_EQ(hiddenLabel.GetColor().a, 1);

    hidden.SetActive(true); // too late to be collected
    controller.ToAlpha(1, 0.3f);
    Frame(9);
    EXPECT_GT(label.GetColor().a, 0.5f);
    EXPECT_LT(label.GetColor().a, 1);
    controller.ToAlpha(0, 0); // a new request replaces the running fade
    // Longer than the 0.3 s fade would have needed, so an old fade still running would bring the
    // alpha back up to 1.
    Frame(20);
    for (float a : {picture.GetColor().a, label.GetColor().a, raw.GetColor().a}) EXPECT_FLOAT_EQ(a, 0);
    EXPECT_FLOAT_EQ(hiddenLabel.GetColor().a, 1);
}

TEST_F(BehaviourScene, ADragStartingOnTheToggleHandleDoesNotScrollTheList)
{
    Node& viewNode = AddBox("list", {100, 500, 600, 1000});
    auto& view = viewNode.AddComponent<ScrollView>();
    view.SetHorizontal(false);
    Node& content = viewNode.AddChild("content");
    content.Rect().SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({0, 3000});
    view.SetContent(&content);
    // Boxes are placed from the content's lower-left corner, 3000 below its top.
    AddBox(content, "row", {0, 2000, 600, 1000});
    // Fills the top 200 units of the content. The view's top is at 500 + 1000 = 1500, so on screen
    // the handle spans x 100 to 300 and y 1300 to 1500.
    auto& handle = AddBox(content, "handle", {0, 2800, 200, 200});
    handle.AddComponent<ToggleSliderHandle>();
    Frame();

    Drag({200, 1400}, {200, 1800}, 4); // from the handle
    Frame(10);
    EXPECT_FLOAT_EQ(content.Rect().AnchoredPosition().y, 0);
    // Starts at x 500, to the right of the handle, with the same upward movement of 400, so only
    // the starting point differs.
    Drag({500, 1000}, {500, 1400}, 4); // from a plain row
    EXPECT_GT(content.Rect().AnchoredPosition().y, 100);
}

TEST_F(BehaviourScene, BustersDrawEachLabelALetterOfItsOwn)
{
    // A fixed seed gives the same letters on each run; without it the check that all three turn up
    // would depend on chance.
    Common::Random().Seed(7);
    auto& node = scene.Root().AddChild("tiles");
    auto& handler = node.AddComponent<BustersAnimationHandler>();
    std::vector<Label*> labels;
    for (int i = 0; i < 6; ++i) {
        labels.push_back(&node.AddChild("tile").AddComponent<Label>());
        handler.texts.push_back(labels.back()->Weak<Label>());
    }
    // UTF-32 holds one letter per element. In UTF-8 Ä and Ç take two bytes each, so drawing single
    // bytes would split them.
    handler.alpha = U"ÄBÇ";
    std::set<std::string> seen;
    for (int round = 0; round < 10; ++round) {
        handler.ChangeCharecter();
        for (auto* label : labels) {
            EXPECT_TRUE(label->Text() == "Ä" || label->Text() == "B" || label->Text() == "Ç") << label->Text();
            seen.insert(label->Text());
        }
    }
    // The set drops repeats: 6 labels over 10 rounds make 60 draws, and the three letters must all
    // be among them.
    EXPECT_EQ(seen.size(), 3u);
}

} // namespace
