// The progress strip: the items of a window of levels (plain levels, quiz
// levels, new locations and countries where the tour has them), which item
// is current, the gift paid once and recorded, the slide after a level, the
// rebuild when the stored level has left the window, and a strip without
// tour data.

#include "content/tour/WorldTourData.h"
#include "core/abtest/ABTests.h"
#include "core/economy/WalletStore.h"
#include "core/navigation/GameScreen.h"
#include "core/navigation/PopupView.h"
#include "core/navigation/UINavigation.h"
#include "core/state/AppState.h"
#include "core/state/RunState.h"
#include "core/storage/LS.h"
#include "core/storage/LocalStorageManager.h"
#include "core/storage/catalogue/SKe.h"
#include "engine/Assets.h"
#include "engine/Clock.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "meta/MetaHooks.h"
#include "meta/menu/MenuActionUtility.h"
#include "meta/menu/strip/InGameProgressService.h"
#include "meta/menu/strip/ProgressItem.h"
#include "meta/menu/strip/ProgressStripPlan.h"
#include "meta/rewards/GemRewardPopupView.h"
#include "platform/Preferences.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>

namespace {

using namespace Tamarind;
using namespace Tamarind::UI;
using T = ProgressItemType;

// The empty views give UINavigation two screens and a popup to switch between; the tests only ask
// which one is showing. The quiz test searches the open popups for the string "WordQuizPopupView",
// so the node name given in the fixture and that string must stay the same.
class WordBlocksGameView : public GameView<WordBlocksGameView> {};
class MainView : public GameView<MainView> {};
class WordQuizPopupView : public PopupView<WordQuizPopupView> {};

// Configures the tour data itself, so it does not depend on the caller having done so. The cast
// yields null for a country that is not a MasterCountry, and just those starts are kept, in the
// order of the list.
std::vector<int> CountryStarts()
{
    WorldTourData::Configure();
    std::vector<int> starts;
    for (const auto* country : *WorldTourData::CountryList())
        if (!dynamic_cast<const MasterCountry*>(country)) starts.push_back(country->StartLevel());
    return starts;
}

// GoogleTest makes a new fixture for each test, so the scene, clock, store and strip start fresh.
// Some tests use only the plan, which works out item types without any nodes; the others drive the
// strip through the stored level and read the outcome from the wallet, the acted list and the
// current screen.
class ProgressStripTest : public ::testing::Test {
protected:
    // The order matters. The run state and the store come first, since later steps may read them;
    // the screens and popups must exist before Initialize is handed their roots; the strip comes
    // last, on the menu screen that is already showing.
    ProgressStripTest()
    {
        RunState::Reset();
        // The storage manager gets a bare pointer while the fixture keeps ownership, so the
        // destructor has to take the pointer back.
        LocalStorageManager::SetStore(store.get());
        AS::Language = Language::EN;
        AS::HasGameLoaded = true;
        WorldTourData::Configure();
        // This plan belongs to the tests. The strip is not given it, so changing plan.hasQuestion
        // has no effect on the strip; tests of the strip set MetaHooks instead.
        plan.countryStartLevels = CountryStarts();

        game.Rect().Stretch();
        nav = &game.AddComponent<UINavigation>();
        game.AddComponent<MenuActionUtility>(); // the play and quiz actions
        auto& screens = game.AddChild("Screens");
        play = &Screen<WordBlocksGameView>(screens, "WordBlocksGameView");
        menu = &Screen<MainView>(screens, "MainView");
        auto& popups = game.AddChild("Popups");
        popups.Rect().Stretch();
        auto& reward = popups.AddChild("GemRewardPopupView");
        // Switched off before its component is added, so the popup starts out closed.
        reward.SetActive(false);
        reward.Rect().Stretch();
        reward.AddComponent<GemRewardPopupView>().Build(reward);
        auto& quiz = popups.AddChild("WordQuizPopupView");
        quiz.SetActive(false);
        quiz.AddComponent<WordQuizPopupView>();
        nav->Initialize({&screens, &popups});
        // Starting on the menu makes Playing() false, so a later true means that the strip really
        // started the level.
        nav->ToScreen<MainView>();
        auto& band = menu->GetNode().AddChild("band");
        band.Rect().Place({0.5f, 0.5f}, {1125, 260});
        strip = &InGameProgressService::Create(band);
        Run(0.1f);
    }
    // This body runs before the members are destroyed, so the store is detached while it still
    // exists.
    ~ProgressStripTest() override
    {
        LocalStorageManager::SetStore(nullptr);
        RunState::Reset();
    }
    // Builds a screen node with its canvas group and GameScreen in place before the view is added,
    // and returns the view so that a test can compare it with the current screen.
    template <class V>
    V& Screen(Engine::Node& root, const std::string& name)
    {
        auto& node = root.AddChild(name);
        node.AddComponent<Engine::CanvasGroup>();
        node.AddComponent<GameScreen>();
        return node.AddComponent<V>();
    }
    // Moves the clock and the scene on together in steps of a sixtieth of a second, so code that
    // reads the clock and code that counts step time agree. The count is rounded and at least one:
    // Run(0.1f) gives 6 frames, Run(8) gives 480.
    void Run(float seconds)
    {
        for (int i = 0, n = std::max(1, static_cast<int>(seconds * 60 + 0.5f)); i < n; ++i) {
            clock.Advance(std::chrono::microseconds(16667));
            scene.Step(1.0f / 60);
        }
    }
    // Stores the level and rebuilds around it. Tests that need the strip to lag behind the stored
    // level, as it does just after a level is won, call LS::Set alone.
    void AtLevel(int level)
    {
        LS::Set(SKe::Level, level);
        strip->Rebuild();
    }
    // Leaves out references whose item no longer exists, so the result can be shorter than the
    // strip's own list. Fetch it again after a rebuild rather than keeping the pointers.
    std::vector<ProgressItem*> Items()
    {
        std::vector<ProgressItem*> items;
        for (auto& ref : strip->Items())
            if (auto* item = ref.Get()) items.push_back(item);
        return items;
    }
    // The cast brings both sides to the IGameView base, so the same object compares equal.
    bool Playing() const { return nav->CurrentScreen() == static_cast<IGameView*>(play); }

    // Members are destroyed in reverse order, so the store declared first outlives the scene and
    // its nodes. The clock likewise stands before the scene, which is constructed from it, and the
    // scene before the game node.
    std::unique_ptr<Platform::Preferences> store = Platform::MemoryPreferences();
    Engine::VirtualClock clock{Engine::WallTime{}};
    Engine::Scene scene{clock};
    Engine::Node& game = scene.Root().AddChild("Game");
    UINavigation* nav = nullptr;
    WordBlocksGameView* play = nullptr;
    MainView* menu = nullptr;
    InGameProgressService* strip = nullptr;
    ProgressStripPlan plan;
};

// Keeps the order of the models, so comparing the result checks which item comes first as well as
// which types there are.
std::vector<T> TypesOf(const std::vector<ProgressItemModel>& models)
{
    std::vector<T> types;
    for (const auto& m : models) types.push_back(m.Type);
    return types;
}

TEST_F(ProgressStripTest, EachLevelGetsItsItemsWhereTheTourAndTheQuizSay)
{
    // 13 is five after 8, as 8 is five after 3, yet it expects a lone plain item. That shows the
    // quiz item depends on this callback and not on the level number alone.
    plan.hasQuestion = [](int level) { return level != 13; }; // no question laid on 13
    struct Case {
        int level;
        std::vector<T> types;
    } cases[] = {
        {1, {T::Normal}},
        {2, {T::Normal}},
        {3, {T::WordQuiz, T::Normal}},
        {6, {T::LocationChange}},
        {8, {T::WordQuiz, T::Normal}},
        {13, {T::Normal}},
        {21, {T::CountryChange}},
        {23, {T::WordQuiz, T::Normal}},
        {1226, {T::LocationChange}}, // the challenge places have no country start
    };
    for (const auto& c : cases) {
        // The 7 is just a slot number that differs from the level; the first model has to carry it
        // unchanged.
        auto made = plan.GetProgressItemTypes(c.level, 7);
        EXPECT_EQ(TypesOf(made), c.types) << "level " << c.level;
        EXPECT_EQ(made.front().Idx, 7);
    }
    // Calling an empty std::function throws, so the plan has to check for one first. Level 3 then
    // loses its quiz item and keeps the plain one.
    plan.hasQuestion = {};
    EXPECT_EQ(TypesOf(plan.GetProgressItemTypes(3, 0)), std::vector<T>{T::Normal});
}

TEST_F(ProgressStripTest, TheCurrentTypeFollowsTheActedListAndPriority)
{
    plan.hasQuestion = [](int) { return true; };
    // Level 3 makes a quiz item and a plain one: with nothing acted the quiz is current, and once
    // it is acted the plain level takes over. At level 6 an acted Gift does not use up the
    // LocationChange, because paying the gift and entering the place are recorded separately.
    struct Case {
        int level;
        std::vector<T> acted;
        T current;
    } cases[] = {
        {3, {}, T::WordQuiz},
        {3, {T::WordQuiz}, T::Normal},
        {21, {}, T::CountryChange},
        {21, {T::Gift, T::CountryChange}, T::CountryChange}, // all acted: the change stays current
        {6, {T::Gift}, T::LocationChange},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProgressStripPlan::GetCurrentModel(plan.GetProgressItemTypes(c.level, 0), c.acted), c.current)
            << "level " << c.level;
}

TEST_F(ProgressStripTest, TheActedListKeepsEachTypeOnceAndNeverAPlainLevel)
{
    // A plain level writes nothing at all: Read gives no value, not an empty list.
    ProgressItem::AddActed(T::Normal, 6);
    EXPECT_FALSE(ProgressActed::Read(6).has_value());
    ProgressItem::AddActed(T::Gift, 6);
    ProgressItem::AddActed(T::LocationChange, 6);
    ProgressItem::AddActed(T::Gift, 6);
    // The second Gift changes nothing, and the list keeps the order in which the types were first
    // added.
    EXPECT_EQ(ProgressActed::Get(6), (std::vector<T>{T::Gift, T::LocationChange}));
    // Reads the stored value through its literal key, built from the language and the level. A
    // change to that format would leave lists already saved under the old key unread.
    EXPECT_EQ(LS::Get<std::optional<std::vector<T>>>("ProgressAnimationPlayedFor_EN_6", std::nullopt)->size(), 2u);
    AS::Language = Language::DE; // another language has its own list
    // Get turns a missing entry into an empty list, where Read would give no value.
    EXPECT_TRUE(ProgressActed::Get(6).empty());
}

TEST_F(ProgressStripTest, AtLevelOneTwelveItemsStartWithTheCurrentOne)
{
    // Has to be set before AtLevel, because the rebuild there decides which quiz items exist.
    MetaHooks::Current().HasQuizQuestion = [](int) { return true; };
    AtLevel(1);
    auto items = Items();
    // Levels 1 to 10 give ten items, and the quiz items at 3 and 8 make twelve.
    ASSERT_EQ(items.size(), 12u);
    EXPECT_EQ(items.front(), strip->Current());
    EXPECT_EQ(items.front()->ItemType, T::Normal);
    EXPECT_TRUE(items.front()->activeParticle->ActiveSelf());
    EXPECT_EQ(items.back()->Level, 10); // quiz items at 3 and 8
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(items[i]->Idx, i);
        EXPECT_FALSE(items[i]->IsPassed);
    }
    EXPECT_FALSE(items[1]->activeParticle->ActiveSelf());
    // A level's item is small, the current one too (with its active look);
    // the quiz and location items keep their full size.
    auto scale = [](const ProgressItem* item) { return item->GetNode().Rect().LocalScale().x; };
    EXPECT_FLOAT_EQ(scale(items.front()), ProgressItem::SmallScale);
    EXPECT_FLOAT_EQ(scale(items[1]), ProgressItem::SmallScale);
    // The location item of level 6 carries its gift and the place's picture.
    auto* place = items[6];
    // The quiz item ahead of level 3 pushes later levels back by one, so level 6 sits at index 6
    // and not 5.
    ASSERT_EQ(place->ItemType, T::LocationChange);
    EXPECT_FLOAT_EQ(scale(place), 1);
    for (auto* item : items)
        if (item->ItemType == T::WordQuiz) EXPECT_FLOAT_EQ(scale(item), 1);
    EXPECT_TRUE(place->GiftShown());
    EXPECT_FALSE(place->locationImage->Texture().empty());
    // A challenge place has no numbered place in a country, so no tooltip.
    AtLevel(1226);
    ASSERT_EQ(strip->Current()->ItemType, T::LocationChange);
    EXPECT_TRUE(strip->Current()->ToolTipText().empty());
}

TEST_F(ProgressStripTest, ALocationGiftIsPaidOnceThenTheLevelStarts)
{
    AtLevel(6);
    // Read before the gift, so the checks compare a difference and do not depend on the starting
    // amount.
    const int gold = WalletStore::GoldAmount();
    auto* item = strip->Current();
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(item->ItemType, T::LocationChange);
    EXPECT_TRUE(item->IsPassed == false && item->GiftShown());

    // One press pays the gift and then goes on to the level without a second one.
    strip->Continue();
    Run(8); // the gems fly, the popup closes, the level follows
    EXPECT_EQ(WalletStore::GoldAmount(), gold + GoldAmount::DefaultGems);
    // Only the gift is recorded at this point, although the level has started. The change of
    // location is recorded by the next Continue.
    EXPECT_EQ(ProgressActed::Get(6), std::vector<T>{T::Gift});
    EXPECT_FALSE(item->GiftShown());
    EXPECT_FALSE(MenuActionUtility::MenuLocked);
    EXPECT_TRUE(Playing()); // no splash is due, so the level follows the gift

    nav->ToScreen<MainView>();
    // With Gift already in the acted list nothing is paid again, and the level starts within this
    // call, with no frames run.
    strip->Continue();
    EXPECT_EQ(WalletStore::GoldAmount(), gold + GoldAmount::DefaultGems);
    EXPECT_EQ(ProgressActed::Get(6), (std::vector<T>{T::Gift, T::LocationChange}));
    EXPECT_TRUE(Playing());

    // Rebuilt, the acted change stays current, drawn as a plain level without a badge.
    AtLevel(6);
    EXPECT_EQ(strip->Current()->ItemType, T::Normal);
    EXPECT_FALSE(strip->Current()->GiftShown());
}

TEST_F(ProgressStripTest, AWordQuizItemOpensTheQuizOnlyWhileItsQuestionWaits)
{
    MetaHooks::Current().HasQuizQuestion = [](int) { return true; };
    bool waiting = false;
    // Two hooks with different jobs: HasQuizQuestion decides whether a level gets a quiz item, and
    // this one whether its question is still open. The flag is captured by reference, so changing
    // it later changes the answer.
    MetaHooks::Current().QuizQuestionWaiting = [&] { return waiting; };
    auto quizOpen = [&] {
        const auto ids = nav->PopupIds();
        return std::find(ids.begin(), ids.end(), "WordQuizPopupView") != ids.end();
    };
    AtLevel(3);
    ASSERT_EQ(strip->Current()->ItemType, T::WordQuiz);
    strip->Continue();
    EXPECT_FALSE(quizOpen()) << "the level's question was answered elsewhere: on to the level";
    EXPECT_TRUE(Playing());
    nav->ToScreen<MainView>();
    AtLevel(8);
    ASSERT_EQ(strip->Current()->ItemType, T::WordQuiz);
    waiting = true;
    strip->Continue();
    EXPECT_TRUE(quizOpen());
    EXPECT_FALSE(Playing());
    nav->CloseAllPopups();
    ProgressItem::AddActed(T::WordQuiz, 8); // the quiz records itself
    // No rebuild happens in between, so Current() must consult the acted list when it is called.
    EXPECT_EQ(strip->Current()->ItemType, T::Normal);
}

TEST_F(ProgressStripTest, AfterALevelTheStripSlidesOnAndPaysTheNextGift)
{
    AtLevel(5);
    const int gold = WalletStore::GoldAmount();
    auto* row = strip->progressTransform.Get();
    // Only the stored level changes. The strip is still built around level 5, which gives Move() a
    // place to slide from.
    LS::Set(SKe::Level, 6);
    strip->Move();
    // The strip counts as sliding from the call itself, before the delay has run out.
    EXPECT_TRUE(strip->IsSliding());
    Run(InGameProgressService::SlideDelay + InGameProgressService::SlideSeconds + 0.2f);
    EXPECT_FALSE(strip->IsSliding());

    auto* current = strip->CurrentItem();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->Level, 6);
    // The item the slide settled on and the one looked up from the stored level have to be the
    // same.
    EXPECT_EQ(current, strip->Current());
    EXPECT_TRUE(current->activeParticle->ActiveSelf());
    // Items come in level order, so the last passed one met in the loop is the one nearest the
    // current level.
    ProgressItem* lastPassed = nullptr;
    for (auto* item : Items()) {
        EXPECT_EQ(item->IsPassed, item->Level < 6) << "level " << item->Level;
        if (item->IsPassed) lastPassed = item;
    }
    ASSERT_NE(lastPassed, nullptr);
    EXPECT_EQ(lastPassed->Level, 5);
    // The last passed item ends where a fresh build puts the first slot.
    EXPECT_NEAR(row->Rect().AnchoredPosition().x + lastPassed->GetNode().Rect().LocalPosition().x,
                InGameProgressService::RowLeft + InGameProgressService::SlideTargetX, 1);
    // The new location's gift came by itself, once.
    Run(8);
    // Continue was not called here; the end of the slide alone set off the payment.
    EXPECT_EQ(WalletStore::GoldAmount(), gold + GoldAmount::DefaultGems);
    EXPECT_TRUE(ProgressActed::Has(6, T::Gift));
}

TEST_F(ProgressStripTest, AStoredLevelPastTheWindowBuildsTheStripAgainAroundIt)
{
    AtLevel(1);
    LS::Set(SKe::Level, 40); // far past the built items, say after a restore
    // Current() looks for the stored level among the built items and gives null when it is not
    // there, so callers must check.
    EXPECT_EQ(strip->Current(), nullptr);
    // A single press both rebuilds the strip around level 40 and starts that level.
    strip->Continue();
    ASSERT_NE(strip->CurrentItem(), nullptr);
    EXPECT_EQ(strip->CurrentItem()->Level, 40);
    EXPECT_TRUE(Playing());

    LS::Set(SKe::Level, 61); // a country start, reached by a move
    // 61 lies outside the strip built around 40, so Move() too has to end with a strip that holds
    // the new level.
    strip->Move();
    Run(2.5f);
    ASSERT_NE(strip->CurrentItem(), nullptr);
    EXPECT_EQ(strip->CurrentItem()->Level, 61);
    EXPECT_EQ(strip->CurrentItem()->ItemType, T::CountryChange);
}

TEST_F(ProgressStripTest, WithoutTourDataTheStripIsEmptyAndPlayStillStartsTheLevel)
{
    // A null list stands for no tour data at all, which is different from an empty list.
    MetaHooks::Current().TourCountries = [] { return static_cast<const std::vector<const Country*>*>(nullptr); };
    auto& band = menu->GetNode().AddChild("band2");
    // The fixture's strip was made while the tour was available, so this case needs its own strip,
    // created after the hook changed.
    auto& bare = InGameProgressService::Create(band);
    LS::Set(SKe::Level, 4);
    bare.Rebuild();
    EXPECT_TRUE(bare.Items().empty());
    EXPECT_EQ(bare.Current(), nullptr);
    // With no items there is no current one, so both calls have to cope with null; Continue()
    // still starts the stored level.
    bare.Move();
    bare.Continue();
    EXPECT_TRUE(Playing());
}

// The strip drawn with the built pictures, before and after the slide to a
// new location. Kept for a look when TAMARIND_LOOK_DIR and
// TAMARIND_TEST_RESOURCES (the built resources) are given.
TEST_F(ProgressStripTest, TheStripDrawsBeforeAndAfterItsSlide)
{
    const char* dir = std::getenv("TAMARIND_LOOK_DIR");
    const char* built = std::getenv("TAMARIND_TEST_RESOURCES");
    // Both folders are needed, one to read the pictures from and one to write to, so an ordinary
    // run skips this test.
    if (!dir || !built) GTEST_SKIP() << "no folder to keep the pictures in";
    Engine::Assets::SetRoot(built);
    auto renderer = Engine::Renderer::CreateHeadless(540, 1170);
    ASSERT_TRUE(renderer);
    renderer->Draw(scene);
    auto& sky = scene.Root().AddChild("sky");
    // Siblings draw in order, so index 0 puts the sky behind the game instead of over it.
    sky.SetSiblingIndex(0);
    sky.Rect().Stretch();
    sky.AddComponent<Engine::Image>().SetColor(Engine::Color::Rgb(0x5B7FB5));
    AtLevel(4);
    Run(0.5f);
    renderer->Draw(scene);
    EXPECT_TRUE(renderer->SaveScreenshot((std::filesystem::path(dir) / "strip-level-4.png").string()));
    LS::Set(SKe::Level, 5);
    strip->Move();
    Run(3);
    renderer->Draw(scene);
    EXPECT_TRUE(renderer->SaveScreenshot((std::filesystem::path(dir) / "strip-level-5.png").string()));
    // The root is shared by the whole process, so it is set back for tests that run later.
    Engine::Assets::SetRoot(".");
}

} // namespace
