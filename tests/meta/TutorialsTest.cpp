// The blocks tutorials and the welcome gift on a live board in a small
// scene: the first-word tutorial's sentences, its answer to presses and its
// end; the button tutorials' content and the icon's flight to the real
// button on the scene's clock; the welcome gift paying once.

#include "../TempFolder.h"
#include "../gameplay/BoardRows.h"
#include "content/blocks/AllWordsStorage.h"
#include "core/economy/WalletStore.h"
#include "core/localisation/TextLocalisation.h"
#include "core/navigation/GameScreen.h"
#include "core/navigation/UINavigation.h"
#include "core/state/AppState.h"
#include "core/state/RunState.h"
#include "core/storage/LS.h"
#include "core/storage/LocalStorageManager.h"
#include "engine/Assets.h"
#include "engine/Clock.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"
#include "engine/ui/controls/Button.h"
#include "gameplay/blocks/WordBlocksGameService.h"
#include "gameplay/blocks/grid/GameGridView.h"
#include "meta/rewards/GemRewardPopupView.h"
#include "meta/tutorials/GameplayTutorialView2.h"
#include "meta/tutorials/Hint2TutorialView2.h"
#include "meta/tutorials/HintTutorialView2.h"
#include "meta/tutorials/ShuffleTutorialView2.h"
#include "meta/tutorials/WelcomeGiftView.h"
#include "platform/Preferences.h"
#include "platform/Services.h"

#include <flatbuffers/flexbuffers.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

namespace {

using namespace Tamarind;
using namespace Tamarind::Gameplay;
using Blocks::BoardData;
using Blocks::GridPosition;
using Blocks::SelectableWord;
using Blocks::WordBlocksGameService;
using Engine::Vec2;

// Sets up a blocks screen, its service and the tutorial popups under a real navigation, with word
// lists, a level and texts written to a temporary folder. A test opens a popup through the
// navigation, plays frames on the virtual clock, and acts as the player by pressing the grid,
// handing a found word to the service or clicking a button. What follows is read from the popup's
// own parts, the navigation's stack, the saved milestones and the wallet. This empty view gives
// the navigation a screen to stand on.
class WordBlocksGameView : public UI::GameView<WordBlocksGameView> {};

// A power-up button that remembers what the tutorial did to it.
struct StandInButton : IGameplayActionButton {
    // Starts off but visible and with its badge, so hiding, showing and enabling each leave a
    // trace of their own.
    bool enabled = false;
    bool visible = true;
    bool badge = true;
    void SetEnabled(bool on) override { enabled = on; }
    void RemoveAmountIndicator() override { badge = false; }
    void ShowAmountIndicatior() override { badge = true; }
    void Execute() override {}
    // Alpha touches only visible; enabled is a separate flag, which is why the tests look at both.
    void RemoveAlpha() override { visible = false; }
    void AddAlpha() override { visible = true; }
};

using GameplayTest::Board;

// Shared by all tutorial tests: the constructor ends with the board screen open and no level set
// up, so a test that needs words calls StartLevel first. Popups are built once, hidden, and opened
// by the tests.
class TutorialsTest : public ::testing::Test {
protected:
    // Distance between neighbouring tile centres. Tiles are 140 wide, so 10 is left between them,
    // and the first and third letters of a row lie 300 apart.
    static constexpr float TileStep = 150;

    TutorialsTest()
    {
        // Cleared here as well as in the destructor, so nothing kept by earlier tests in the same
        // run shapes this one.
        RunState::Reset();
        LocalStorageManager::SetStore(store.get());
        services.Clock = &clock;
        Platform::Services::Install(&services);
        AS::Language = Language::EN;
        Write(resources.Path / "BlocksWordsData/EN/all_words.txt", "CAT|1\nDOG|1\nSUN|1\n");
        Write(resources.Path / "BlockLocalLevels/EN.json", R"({"1": "CAT|DOG|SUN*null"})");
        // XXX marks where the tutorial puts the word, so the first text reads "Swipe to spell
        // CAT!" on the board used here.
        WriteTexts({{TextNames::Intro1Text, "Swipe to spell XXX!"}, {TextNames::Intro2Text, "Now find XXX."}});
        Engine::Assets::SetRoot(resources.Path);
        TextLocalisation::Reset();
        // Loaded only after the root points to the temporary folder, where the three-word list has
        // just been written.
        AllWordsStorage::LoadLanguage(Language::EN);

        game.Rect().Stretch();
        nav = &game.AddComponent<UI::UINavigation>();
        auto& screens = game.AddChild("Screens");
        auto& screen = screens.AddChild("WordBlocksGameView");
        screen.AddComponent<Engine::CanvasGroup>();
        screen.AddComponent<UI::GameScreen>();
        screen.AddComponent<WordBlocksGameView>();
        grid = &screen.AddChild("grid");
        grid->Rect().Stretch();
        auto& popups = game.AddChild("Popups");
        popups.Rect().Stretch();
        firstWord = &Popup<GameplayTutorialView2>(popups, "GameplayTutorialView2");
        // The tutorial asks for a word's tiles through this callback, so the bubble and the hand
        // can be placed without a drawn grid.
        firstWord->wordTiles = [this](const SelectableWord& word) { return Tiles(word); };
        shuffle = &Popup<ShuffleTutorialView2>(popups, "ShuffleTutorialView2");
        hint = &Popup<HintTutorialView2>(popups, "HintTutorialView2");
        hint2 = &Popup<Hint2TutorialView2>(popups, "Hint2TutorialView2");
        gift = &Popup<WelcomeGiftView>(popups, "WelcomeGiftView");
        Popup<UI::GemRewardPopupView>(popups, "GemRewardPopupView");
        buttonNode = &game.AddChild("button");
        buttonNode->Rect().Place({1, 0}, {150, 150}, {-120, 300});
        // Comes after the screen and all popups have been added, so both containers are complete
        // when the navigation receives them.
        nav->Initialize({&screens, &popups});
        nav->ToScreen<WordBlocksGameView>();
        service = &screen.AddComponent<WordBlocksGameService>();
        Step();
    }
    ~TutorialsTest() override
    {
        TextLocalisation::Reset();
        Engine::Assets::SetRoot(".");
        // Follows the root's return to the working folder, since the word list is read relative to
        // the root.
        AllWordsStorage::LoadLanguage(Language::RU);
        Platform::Services::Install(nullptr);
        LocalStorageManager::SetStore(nullptr);
        RunState::Reset();
    }

    static void Write(const std::filesystem::path& path, std::string_view text)
    {
        // Parent folders are made first because opening an output stream does not create them.
        std::filesystem::create_directories(path.parent_path());
        // Binary mode and the view's own length keep the bytes as they are, including zero bytes
        // and line ends.
        std::ofstream(path, std::ios::binary) << text;
    }
    // Every other text reads as its key's name.
    void WriteTexts(const std::map<TextNames, std::string>& texts)
    {
        flexbuffers::Builder builder;
        builder.Vector([&] {
            for (int i = 0; i < TextNameCount; ++i) {
                auto it = texts.find(static_cast<TextNames>(i));
                builder.String(it != texts.end() ? it->second : std::string(TextName(static_cast<TextNames>(i))));
            }
        });
        builder.Finish();
        const auto& bytes = builder.GetBuffer();
        // The length is passed along because the buffer is binary; a view made from the pointer
        // alone would stop at the first zero byte.
        Write(resources.Path / "LanguageData/EN/strings.bytes",
              std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }
    template <class T>
    T& Popup(Engine::Node& root, const std::string& name)
    {
        auto& node = root.AddChild(name);
        // Switched off before the view is added, so the popup is not active until the navigation
        // opens it.
        node.SetActive(false);
        node.Rect().Stretch();
        auto& view = node.AddComponent<T>();
        view.Build(node);
        return view;
    }

    // CAT along the bottom row, SUN down column 0, DOG up column 3.
    void StartLevel(std::optional<std::string> hintText = std::nullopt)
    {
        LevelSaveData save;
        // The board comes in as a saved game, so the letters lie where the tests expect them and
        // are not left to a generator. Dots are empty cells.
        save.boardData = Board({U"S...", U"U..G", U"N..O", U"CATD"});
        service->SetupGame(BlocksLevelData(1, {{"CAT", "DOG", "SUN"}, std::move(hintText)}), save);
    }
    // A stand-in tile per cell, where the grid would draw it.
    std::vector<Engine::Node*> Tiles(const SelectableWord& word)
    {
        std::vector<Engine::Node*> tiles;
        // Tiles come back in the order of the word's letters, so front() is the first letter and
        // back() the last.
        for (auto cell : service->GetSeletableWordCells(word)) {
            // Looking a cell up adds an empty reference the first time. Later calls return the
            // same node while it lives, so the tutorial and the test measure the same tiles; a
            // destroyed node is replaced.
            auto& tile = tileAt[{cell.row, cell.col}];
            if (!tile) {
                auto& node = grid->AddChild("tile");
                node.Rect().Place({0, 0}, {140, 140}, {300 + cell.col * TileStep, 500 + cell.row * TileStep});
                tile = node.Weak();
            }
            tiles.push_back(tile.Get());
        }
        return tiles;
    }
    // Plays the first readable word, as the grid would hand it over.
    std::string FindWord()
    {
        // Needs a level with a word still to find, as the result is dereferenced unchecked.
        SelectableWord word = *service->GetSeletableWord();
        // The word is handed over between press and release, as in a real swipe, so the tutorial
        // has already reacted to the press when the word counts.
        GameGridViewPress(true);
        service->OnGridHandlerWordSelected(word.word, service->GetSeletableWordCells(word));
        GameGridViewPress(false);
        return word.word;
    }
    static void GameGridViewPress(bool down) { Blocks::GameGridView::DragChange(down); }

    void Step()
    {
        clock.Advance(std::chrono::microseconds(16667));
        scene.Step(1.0f / 60);
    }
    void Run(float seconds)
    {
        // Rounded to the nearest whole frame: 0.7 s plays 42 steps.
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5f); i < n; ++i) Step();
    }
    std::string BubbleText() const { return firstWord->text->PlainText(); }
    float BubbleScale() const { return firstWord->boxTransform->Rect().LocalScale().x; }
    float HandAlpha() const { return firstWord->handImage->GetColor().a; }
    bool Open(const std::string& id) const
    {
        // Tells whether the popup is on the navigation's stack. Its node being active is a
        // separate matter, so tests of a closed popup often check both.
        auto ids = nav->PopupIds();
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }

    TempFolder resources;
    std::unique_ptr<Platform::Preferences> store = Platform::MemoryPreferences();
    Engine::VirtualClock clock{Engine::WallTime{}};
    Platform::Services services;
    Engine::Scene scene{clock};
    Engine::Node& game = scene.Root().AddChild("Game");
    Engine::Node* grid = nullptr;
    Engine::Node* buttonNode = nullptr;
    // Weak references, so an entry turns empty when its tile is destroyed and does not dangle.
    std::map<std::pair<int, int>, Engine::Ref<Engine::Node>> tileAt;
    UI::UINavigation* nav = nullptr;
    WordBlocksGameService* service = nullptr;
    GameplayTutorialView2* firstWord = nullptr;
    ShuffleTutorialView2* shuffle = nullptr;
    HintTutorialView2* hint = nullptr;
    Hint2TutorialView2* hint2 = nullptr;
    WelcomeGiftView* gift = nullptr;
    StandInButton button;
};

TEST_F(TutorialsTest, FirstWordTutorialAsksForAWordThenTheNextAndLeavesAfterTheSecond)
{
    StartLevel();
    nav->OpenPopup<GameplayTutorialView2>();
    EXPECT_TRUE(LS::HasMilestoneReached(Milestone::GameplayTutorialCompleted)); // at once
    EXPECT_FALSE(nav->IsGeneralCloseShown());
    // Just past the one-second wait before the first sentence appears.
    Run(1.1f);
    EXPECT_EQ(firstWord->BubbleKey(), TextNames::Intro1Text);
    EXPECT_EQ(BubbleText(), "Swipe to spell CAT!");
    EXPECT_TRUE(firstWord->text->RichText()); // the word wears its colour
    // The bubble is one world unit above the word's tiles (all in one row), across the middle.
    auto tiles = Tiles(*firstWord->DemonstratedWord());
    Vec2 c = tiles.front()->Rect().Position(), t = tiles.back()->Rect().Position();
    Vec2 bubble = firstWord->boxTransform->Rect().Position();
    // A world unit here is a tenth of the canvas height.
    float unit = scene.CanvasSize().y / 10;
    EXPECT_NEAR(bubble.x, scene.CanvasSize().x / 2, 0.5f);
    EXPECT_NEAR(bubble.y, c.y + unit, 0.5f);

    // The hand starts on C once the popup has grown, and runs to T.
    Run(0.6f);
    ASSERT_TRUE(firstWord->HandAnimating());
    EXPECT_NEAR(firstWord->handTransform->Rect().Position().x, c.x, 0.5f);
    // By now the hand has finished its run and is still resting on the last letter.
    Run(2.0f);
    EXPECT_NEAR(firstWord->handTransform->Rect().Position().x, t.x, 0.5f);
    EXPECT_NEAR(t.x - c.x, 2 * TileStep, 0.5f);

    EXPECT_EQ(FindWord(), "CAT");
    Run(1.2f);
    // Either DOG or SUN may come next, so the test takes the word from the tutorial and builds the
    // expected sentence around it.
    std::string next = firstWord->DemonstratedWord()->word;
    EXPECT_NE(next, "CAT");
    EXPECT_EQ(firstWord->BubbleKey(), TextNames::Intro2Text);
    EXPECT_EQ(BubbleText(), "Now find " + next + ".");
    EXPECT_TRUE(Open("GameplayTutorialView2"));

    EXPECT_EQ(FindWord(), next);
    // The second word ends the tutorial, and this leaves time for the popup to close.
    Run(0.7f);
    EXPECT_FALSE(Open("GameplayTutorialView2"));
    EXPECT_FALSE(firstWord->GetNode().ActiveSelf());
}

TEST_F(TutorialsTest, APressPutsHandAndBubbleAwayAndAReleaseBringsThemBackASecondLater)
{
    StartLevel();
    nav->OpenPopup<GameplayTutorialView2>();
    // Long enough for the bubble to reach full size and the hand to start, so the press below has
    // something to put away.
    Run(2.0f);
    ASSERT_TRUE(firstWord->HandAnimating());
    ASSERT_FLOAT_EQ(BubbleScale(), 1);

    GameGridViewPress(true);
    Run(0.4f);
    EXPECT_FALSE(firstWord->HandAnimating());
    EXPECT_FLOAT_EQ(HandAlpha(), 0);
    EXPECT_FLOAT_EQ(BubbleScale(), 0);

    // Released without a word: the same word again after a second.
    GameGridViewPress(false);
    // Still inside the second of waiting after the release. The next 0.8 s takes it to 1.7 s, when
    // both are back.
    Run(0.9f);
    EXPECT_FLOAT_EQ(BubbleScale(), 0);
    Run(0.8f);
    EXPECT_GT(BubbleScale(), 0.9f);
    EXPECT_TRUE(firstWord->HandAnimating());
    // Nothing was found in between, so the first word and the first sentence return and the
    // tutorial does not move on.
    EXPECT_EQ(firstWord->DemonstratedWord()->word, "CAT");
    EXPECT_EQ(firstWord->BubbleKey(), TextNames::Intro1Text);
}

TEST_F(TutorialsTest, FirstWordTutorialWithoutAWordToShowLeavesTheStack)
{
    // No level set up: no word to show.
    nav->OpenPopup<GameplayTutorialView2>();
    Run(1.1f);
    EXPECT_FALSE(Open("GameplayTutorialView2"));
    EXPECT_FALSE(firstWord->GetNode().ActiveSelf());
    // No board at all: it goes as soon as it has been opened.
    service->GetNode().RemoveComponent(*service);
    // One frame lets the removal take effect before the popup opens without a service.
    Step();
    nav->OpenPopup<GameplayTutorialView2>();
    Step();
    EXPECT_FALSE(Open("GameplayTutorialView2"));
    EXPECT_FALSE(firstWord->GetNode().ActiveSelf());
}

TEST_F(TutorialsTest, HintTutorialShowsTheLevelsHintOnlyWhenItHasOne)
{
    // The level with a hint comes first, so the second pass also proves that the same popup hides
    // a holder it has shown before.
    for (auto [level, shown] : {std::pair{std::optional<std::string>("Pets"), true}, {std::nullopt, false}}) {
        StartLevel(level);
        nav->OpenPopup<HintTutorialView2>();
        EXPECT_EQ(hint->questionHolder->ActiveSelf(), shown);
        if (shown) EXPECT_EQ(hint->questionText->Text(), "Pets");
        EXPECT_EQ(hint->text->Text(), "A"); // the alphabet's first letter
        hint->OnBackClick();
        // The popup has to leave the stack before the loop opens it again; the assertion below
        // stops the test if it has not.
        Run(0.5f);
        ASSERT_FALSE(Open("HintTutorialView2"));
    }
}

TEST_F(TutorialsTest, ShuffleAndTileHintCardsShowDistinctLettersOfTheLanguage)
{
    nav->OpenPopup<ShuffleTutorialView2>();
    nav->OpenPopup<Hint2TutorialView2>();
    for (const auto* fields : {&shuffle->letterFields, &hint2->letterFields}) {
        std::set<std::string> letters;
        for (const auto& label : *fields) {
            // Decoded so that the size counts letters and not bytes.
            std::u32string letter = Engine::DecodeUtf8(label->Text());
            ASSERT_EQ(letter.size(), 1u);
            EXPECT_GE(letter[0], U'A');
            EXPECT_LE(letter[0], U'Z');
            letters.insert(label->Text());
        }
        // A set drops repeats, so an equal size means that no letter appears twice on a card.
        EXPECT_EQ(letters.size(), fields->size());
    }
}

// The three button tutorials close the same way.
template <class T>
class ButtonTutorialTest : public TutorialsTest {
protected:
    T& View()
    {
        // Only the branch for T is compiled; the other pointers have types that could not be
        // returned as T&.
        if constexpr (std::is_same_v<T, ShuffleTutorialView2>) return *shuffle;
        else if constexpr (std::is_same_v<T, HintTutorialView2>) return *hint;
        else return *hint2;
    }
    // The milestone that records this tutorial as seen, matched to the view type in the same way
    // as View.
    static Milestone Seen()
    {
        if constexpr (std::is_same_v<T, ShuffleTutorialView2>) return Milestone::ShuffleTutorialCompleted;
        else if constexpr (std::is_same_v<T, HintTutorialView2>) return Milestone::HintTutorialCompleted;
        else return Milestone::Hint2TutorialCompleted;
    }
};
using ButtonTutorials = ::testing::Types<ShuffleTutorialView2, HintTutorialView2, Hint2TutorialView2>;
TYPED_TEST_SUITE(ButtonTutorialTest, ButtonTutorials);

// Runs once per tutorial type. Members are reached through this-> because the base class depends
// on the type parameter. Times below count from the click on the button: popup gone by 0.4 s, real
// button on at about 3.1 s, its badge back at about 4.1 s.
TYPED_TEST(ButtonTutorialTest, TheIconReachesTheButtonWhichAppearsAfterItAndItsBadgeASecondLater)
{
    auto& view = this->View();
    // Set before opening, because opening the popup is what hides the real button.
    view.button = &this->button;
    view.buttonNode = this->buttonNode->Weak();
    this->StartLevel();
    this->nav->template OpenPopup<TypeParam>();
    EXPECT_FALSE(this->button.visible);
    this->Run(1.0f);
    // Unlike the first-word tutorial, being opened is not enough; only the click below marks this
    // one as seen.
    EXPECT_FALSE(LS::HasMilestoneReached(this->Seen()));

    view.gotItButton->OnClick();
    EXPECT_TRUE(LS::HasMilestoneReached(this->Seen()));
    EXPECT_FALSE(this->button.badge);
    // The flight outlives the popup, so the pointer is kept here and used again after the popup
    // has closed.
    auto* flight = view.Flight();
    ASSERT_NE(flight, nullptr);
    this->Run(0.4f);
    EXPECT_FALSE(this->Open(view.ViewId())); // faded and gone; the icon flies on

    // 0.7 + 1.3 + 0.6 + 0.5 s after the close the button is on and shown, its badge still hidden.
    this->Run(TutorialIconAnimation::ButtonDelay - 0.4f - 0.1f);
    EXPECT_FALSE(this->button.enabled || this->button.visible);
    // Moves from 3.0 s to 3.2 s, across the moment when the button appears.
    this->Run(0.2f);
    EXPECT_TRUE(this->button.enabled && this->button.visible);
    EXPECT_FALSE(this->button.badge);
    // The icon burst where the button is.
    Vec2 at = flight->GetNode().Rect().Position();
    EXPECT_NEAR(at.x, this->buttonNode->Rect().Position().x, 1);
    EXPECT_NEAR(at.y, this->buttonNode->Rect().Position().y, 1);
    // Reaches 4.0 s, a tenth short of the badge's return; the next 0.2 s crosses it.
    this->Run(0.8f);
    EXPECT_FALSE(this->button.badge);
    this->Run(0.2f);
    EXPECT_TRUE(this->button.badge);
    // At about 5.3 s the icon's animation has ended, and the view no longer reports a flight.
    this->Run(1.1f);
    EXPECT_EQ(view.Flight(), nullptr);
}

TEST_F(TutorialsTest, TileHintCardLosesItsMarksWhenClosed)
{
    nav->OpenPopup<Hint2TutorialView2>();
    ASSERT_FALSE(hint2->objects.empty());
    // Copied because closing may empty the popup's own list. The copies are weak and read as false
    // once their nodes are gone.
    std::vector<Engine::Ref<Engine::Node>> marks = hint2->objects;
    hint2->OnBackClick();
    Step();
    for (const auto& mark : marks) EXPECT_FALSE(mark);
}

TEST_F(TutorialsTest, ButtonTutorialTakenOffByNavigationGivesTheButtonBackAndStaysUnseen)
{
    shuffle->button = &button;
    shuffle->buttonNode = buttonNode->Weak();
    nav->OpenPopup<ShuffleTutorialView2>();
    ASSERT_FALSE(button.visible);
    // Closes the popup without its own button, so the real button must return at once, with no
    // flight and no frame played.
    nav->CloseAllPopups();
    EXPECT_TRUE(button.visible);
    EXPECT_FALSE(LS::HasMilestoneReached(Milestone::ShuffleTutorialCompleted));
}

TEST_F(TutorialsTest, WelcomeGiftPaysItsGoldAndPowerUpsOnceHoweverOftenItIsClaimed)
{
    // Amounts are noted first and compared as differences, so the test does not depend on what a
    // new wallet starts with.
    int gold = WalletStore::GoldAmount();
    int hints = WalletStore::PowerUpAmount(PowerUpType::Hint);
    int targeted = WalletStore::PowerUpAmount(PowerUpType::TargetedHint);
    // The blocks game keeps its own hint count under a separate type. The gift must leave it
    // alone, although it adds to the other hints.
    int blocksHints = WalletStore::PowerUpAmount(PowerUpTypeBlocks::Hint);
    nav->OpenPopup<WelcomeGiftView>();
    EXPECT_EQ(gift->goldAmountText->Text(), "X 150");
    Run(1.0f);

    // Two claims and two ways back fall in the same frame; together they may pay only once.
    gift->claimButton->OnClick();
    gift->claimButton->OnClick();
    nav->OnBackClick(); // the back key while the gems fly
    gift->OnBackClick();
    EXPECT_TRUE(LS::HasMilestoneReached(Milestone::WelcomeGiftCompleted));
    // Ample time for the gems to land and every popup to close, so a second payment would show up
    // in the amounts below.
    Run(8.0f);
    EXPECT_EQ(WalletStore::GoldAmount(), gold + 150);
    EXPECT_EQ(WalletStore::PowerUpAmount(PowerUpType::Hint), hints + 1);
    EXPECT_EQ(WalletStore::PowerUpAmount(PowerUpType::TargetedHint), targeted + 1);
    EXPECT_EQ(WalletStore::PowerUpAmount(PowerUpTypeBlocks::Hint), blocksHints);
    EXPECT_TRUE(nav->PopupIds().empty());
}

} // namespace
