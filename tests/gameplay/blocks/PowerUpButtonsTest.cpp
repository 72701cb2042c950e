// The row of buttons beside the blocks board: which a level has, how the
// power-ups are paid for, and the row's look.

#include "../GameplayFixture.h"
#include "core/audio/AudioService.h"
#include "core/economy/FreeGoldConfig.h"
#include "core/economy/Wallet.h"
#include "core/storage/LS.h"
#include "core/storage/catalogue/SKe.h"
#include "core/ui/Theme.h"
#include "engine/audio/AudioDevice.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "gameplay/blocks/buttons/LetterGlideHint1.h"
#include "gameplay/blocks/buttons/LetterGlideHint2.h"
#include "gameplay/blocks/buttons/LetterGlideShuffleButton.h"
#include "gameplay/blocks/buttons/WordBlocksButtonsManager.h"
#include "gameplay/buttons/BonusWordsButton.h"
#include "gameplay/buttons/LuckyWheelButton.h"

#include "core/storage/LSh.h"
#include "core/storage/LocalStorageManager.h"
#include "online/analytics/GameplayStats.h"
#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <map>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

namespace GameplayTest {
namespace {

using Gameplay::AmountIndicatorView;
using Gameplay::IGameplayActionButton;

// Empty popups registered under the names the tests expect, so a test can tell which offer a
// button opened without building its contents.
class LuckyWheelPopupView : public UI::GamePopupView<LuckyWheelPopupView> {};
class HundoRewardedPopupView : public UI::GamePopupView<HundoRewardedPopupView> {};

// The constructor builds the popups, the wallet, the sound and the button row. A test then
// prepares the level with StartLevel(), presses with Execute(), lets time pass with Run(), and
// reads the outcome from the wallet, Popup(), Stats() and the device's clips.
class PowerUpButtonsTest : public ServiceFixture {
protected:
    PowerUpButtonsTest()
    {
        auto& popups = *game.Find("Popups");
        AddPopup<LuckyWheelPopupView>(popups, "LuckyWheelPopupView");
        AddPopup<HundoRewardedPopupView>(popups, "HundoRewardedPopupView");
        nav->Initialize({game.Find("Screens"), &popups});
        nav->ToScreen<WordBlocksGameView>();

        auto& services = game.AddChild("Services");
        // The node stays off until the sounds and all three sources are filled in, so the audio
        // service becomes active only once it is complete.
        services.SetActive(false);
        services.AddComponent<Wallet>();
        auto& audio = services.AddComponent<Services::AudioService>();
        // Counts from 1, so the Audio value 0 gets no entry; the entry of every other value takes
        // its name from AudioName().
        for (int i = 1; i < AudioCount; ++i) audio.Sounds.push_back({std::string(AudioName(static_cast<Audio>(i)))});
        audio.soundSource = AudioSource::Effects(device, 0);
        audio.soundSource2 = AudioSource::Effects(device, 1);
        audio.musicSource = AudioSource::Music(device);
        services.SetActive(true);

        auto& strip = game.AddChild("buttonsStrip");
        strip.Rect().Place({0.5f, 0}, {1125, 260}, {0, 130});
        manager = &WordBlocksButtonsManager::Create(strip);
        Run(0.1f);
    }

    void Run(float seconds)
    {
        // Rounds to the nearest whole step at 60 a second: 0.1 gives 6.5, cut to 6 steps. Without
        // the added half, a product just below a whole number would lose a step.
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5f); i < n; ++i) Step();
    }
    void StartLevel(int level)
    {
        // Initialize() takes no level, so the number has to be in the store before the call.
        LS::Set(SKe::Level, level);
        manager->Initialize();
    }
    // back() must not be called on an empty list, so an open popup is asked for first; with none
    // open the answer is an empty string.
    std::string Popup() const { return nav->CurrentPopup() ? nav->PopupIds().back() : ""; }

    // Members are initialised before the constructor's body runs, so the device already exists
    // when the audio sources are bound to it.
    RecordingDevice device;
    WordBlocksButtonsManager* manager = nullptr;
    // The power-ups counted in the gameplay statistics of the current level's latest start.
    static std::map<std::string, int> Stats()
    {
        using Services::GameplayStats;
        const Services::StatsLevel level(LSh::CurrentLevel());
        // The keys hold both the level and the number of its start, so tests copy the counts after
        // StartLevel() and compare them after the presses.
        const int start = GameplayStats::GetGameStartCounter(level).second;
        std::map<std::string, int> counts;
        // A counter never written reads as 0, so the map holds all three names from the beginning
        // and two results can be compared whole.
        for (const char* stat : {"hint1", "hint2", "hint3"})
            counts[stat] = LocalStorageManager::GetInt(GameplayStats::StatKey(level, start, stat), 0);
        return counts;
    }
};

// One row of expectations for a power-up, so that the payment tests run the same steps over all
// three.
struct PowerUp {
    const char* name;
    PowerUpTypeBlocks type;
    // The button is looked up at the time of the press, because this table is shared by the tests
    // while each test has a manager of its own.
    std::function<IGameplayActionButton*(WordBlocksButtonsManager&)> button;
    // Gold taken for one use, and only when the stock is empty.
    int price;
    const char* stat;
    const char* clip;
};

// The shuffle is counted as hint3, so its uses appear under that name in Stats().
const PowerUp PowerUps[] = {
    {"letter hint", PowerUpTypeBlocks::Hint, [](auto& m) { return m.hint1Button.Get(); }, 150, "hint1", "Special27"},
    {"tile hint", PowerUpTypeBlocks::Hint2, [](auto& m) { return m.hint2Button.Get(); }, 200, "hint2", "MagicChimes10"},
    {"shuffle", PowerUpTypeBlocks::Shuffle, [](auto& m) { return m.shuffleButton.Get(); }, 100, "hint3",
     "CardsShuffle103"},
};

TEST_F(PowerUpButtonsTest, EachLevelHasTheButtonsOfItsThresholdsAndTheyGrowInFromTheJar)
{
    struct Case {
        int level;
        bool wheel, shuffle, hint1, hint2, bonus;
    };
    // The columns follow the struct: wheel, shuffle, letter hint, tile hint, jar. One more button
    // joins at each level from 2 to 5, while the jar is there from the first.
    const Case cases[] = {
        {1, false, false, false, false, true}, {2, false, true, false, false, true},
        {3, false, true, true, false, true},   {4, false, true, true, true, true},
        {5, true, true, true, true, true},
    };
    // The same manager goes through the levels in rising order, so each step also checks that
    // Initialize() can switch a button on after it was off.
    for (const auto& c : cases) {
        StartLevel(c.level);
        EXPECT_EQ(manager->Level(), c.level);
        EXPECT_EQ(manager->luckyWheelButton->IsEnabled(), c.wheel) << c.level;
        EXPECT_EQ(manager->shuffleButton->IsEnabled(), c.shuffle) << c.level;
        EXPECT_EQ(manager->hint1Button->IsEnabled(), c.hint1) << c.level;
        EXPECT_EQ(manager->hint2Button->IsEnabled(), c.hint2) << c.level;
        EXPECT_EQ(manager->bonusButton->IsEnabled(), c.bonus) << c.level;
        EXPECT_EQ(manager->hint1Button->GetNode().ActiveSelf(), c.hint1) << "an off button is hidden";
    }

    auto scale = [](auto& ref) { return ref->GetNode().Rect().LocalScale().x; };
    // No step has run since StartLevel(5) ended the loop, so the growing has not moved yet.
    EXPECT_EQ(scale(manager->bonusButton), 0);
    Run(0.65f); // the jar has grown, the wheel has yet to start
    EXPECT_NEAR(scale(manager->bonusButton), 1, 0.05f);
    EXPECT_EQ(scale(manager->luckyWheelButton), 0);
    // 39 steps have run and 36 more follow, so the wheel must be at full size 1.25 seconds after
    // the start.
    Run(0.6f);
    EXPECT_FLOAT_EQ(scale(manager->luckyWheelButton), 1);
}

TEST_F(PowerUpButtonsTest, TheLevelsEndShrinksTheButtonsAwayUnlessTheNextLevelHasBegun)
{
    StartLevel(5);
    // Longer than the 1.25 seconds in which the wheel is known to reach full size, so the
    // shrinking starts from a complete row.
    Run(1.3f);
    manager->RemoveForGameEnd();
    Run(0.55f);
    EXPECT_FALSE(manager->hint1Button->IsEnabled());
    EXPECT_FALSE(manager->bonusButton->IsEnabled());
    EXPECT_EQ(manager->luckyWheelButton->GetNode().Rect().LocalScale().x, 0);

    // A level that starts while the buttons are still leaving keeps them.
    StartLevel(5);
    Run(1.3f);
    // Only 6 steps of the shrinking run before level 6 starts, well short of the 33 the first half
    // of this test allows for it.
    manager->RemoveForGameEnd();
    Run(0.1f);
    StartLevel(6);
    Run(1.3f);
    // The 1.3 seconds before this would be enough for a leftover shrink to finish and switch the
    // button off, so the check covers its cancelling as well as the new growth.
    EXPECT_TRUE(manager->hint1Button->IsEnabled());
    EXPECT_FLOAT_EQ(manager->hint1Button->GetNode().Rect().LocalScale().x, 1);

    manager->Remove();
    // No step runs after Remove(), so unlike RemoveForGameEnd() it has to switch the buttons off
    // at once.
    EXPECT_FALSE(manager->luckyWheelButton->IsEnabled());
}

TEST_F(PowerUpButtonsTest, APowerUpIsTakenFromTheStockThenPaidInGold)
{
    for (const auto& p : PowerUps) {
        SCOPED_TRACE(p.name);
        // Every power-up gets a new game, so hints or shuffles from the previous round cannot
        // leave it without an effect.
        service->SetupGame(Level({"CAT", "DOG", "SUN"}), ThreeWords());
        StartLevel(5);
        Wallet::SetPowerUpAmount(p.type, 1);
        WalletStore::SetGoldAmount(1000);
        // Copied anew in each round, as the uses of the earlier power-ups may already be in the
        // counts.
        auto counted = Stats();
        // Drops what has sounded so far, so the list compared below holds this power-up's two
        // presses alone.
        device.clips.clear();
        auto* button = p.button(*manager);

        button->Execute();
        EXPECT_EQ(Wallet::PowerUpAmount(p.type), 0);
        EXPECT_EQ(WalletStore::GoldAmount(), 1000);
        // The stock is now empty, so this press is paid in gold: for the letter hint 1000 - 150
        // leaves 850.
        button->Execute();
        EXPECT_EQ(Wallet::PowerUpAmount(p.type), 0);
        EXPECT_EQ(WalletStore::GoldAmount(), 1000 - p.price);
        // Both presses count, whichever way they were paid. Comparing the whole map also shows
        // that the other two counters stood still.
        counted[p.stat] += 2;
        EXPECT_EQ(Stats(), counted);
        EXPECT_EQ(device.clips, (std::vector<std::string>{p.clip, p.clip}));
        EXPECT_EQ(Popup(), "");
    }
}

TEST_F(PowerUpButtonsTest, TooLittleGoldOffersTheWheelOrTheVideoAndRunsNothing)
{
    service->SetupGame(Level({"CAT", "DOG", "SUN"}), ThreeWords());
    StartLevel(5);
    // Taken once before the loop, so a change made by any of the six presses below would show at
    // the end.
    const auto before = service->ActiveLevelSaveData();
    const auto counted = Stats();
    for (const auto& p : PowerUps) {
        SCOPED_TRACE(p.name);
        Wallet::SetPowerUpAmount(p.type, 0);
        // One short of the price, the highest amount that must still be refused: 149 for the
        // letter hint.
        WalletStore::SetGoldAmount(p.price - 1);
        // The round with a spin left has to come first, because the other one uses up the spins.
        for (bool spinLeft : {true, false}) {
            if (!spinLeft)
                while (FreeGoldConfig::HasSpin()) FreeGoldConfig::IncreaseSpinCount();
            p.button(*manager)->Execute();
            EXPECT_EQ(Popup(), spinLeft ? "LuckyWheelPopupView" : "HundoRewardedPopupView");
            nav->CloseAllPopups();
            Run(0.5f);
        }
        // Gives the spins back, or the next power-up would start its first round with the video
        // offer instead of the wheel.
        LS::Set(SKe::LuckyWheelSpinCount, 0);
        EXPECT_EQ(WalletStore::GoldAmount(), p.price - 1);
    }
    EXPECT_EQ(service->ActiveLevelSaveData(), before) << "no hint shown, no board shuffled";
    EXPECT_EQ(Stats(), counted);
    // The list is not cleared in this test, so the setup and the popups have to be silent too.
    EXPECT_TRUE(device.clips.empty());
}

TEST_F(PowerUpButtonsTest, APowerUpThatChangesNothingCostsNothing)
{
    LevelSaveData save;
    save.boardData = Board({U"CAT"});
    service->SetupGame(Level({"CAT"}), save);
    StartLevel(5);
    // Taken before the hints below, which go straight to the service. The comparison at the end
    // therefore also shows that uses are counted for presses and not by the service.
    const auto counted = Stats();
    // Each call shows one more hint and returns false when none is left, which ends the loop.
    while (service->ShowLetterHint()) {}
    while (service->ShowTileHint()) {}
    for (const auto& p : PowerUps) Wallet::SetPowerUpAmount(p.type, 1);
    WalletStore::SetGoldAmount(1000);

    manager->hint1Button->Execute(); // every letter already shown
    manager->hint2Button->Execute(); // every tile already marked
    // The last word is found while the buttons are still there: the service
    // refuses to shuffle a finished level, and the press is not paid.
    service->OnGridHandlerWordSelected("CAT", {{0, 0}, {0, 1}, {0, 2}});
    // Without a finished level the shuffle could succeed and be paid for, and the checks below
    // would no longer test a refusal.
    ASSERT_TRUE(service->ActiveLevelComplete());
    manager->shuffleButton->Execute();

    for (const auto& p : PowerUps) EXPECT_EQ(Wallet::PowerUpAmount(p.type), 1) << p.name;
    EXPECT_EQ(WalletStore::GoldAmount(), 1000);
    EXPECT_EQ(Stats(), counted);
    // Looks for the power-ups' own clips rather than an empty list, because finding CAT plays a
    // sound of its own.
    for (const auto& p : PowerUps) EXPECT_EQ(std::ranges::count(device.clips, p.clip), 0) << p.name;
}

TEST_F(PowerUpButtonsTest, TheWheelButtonOpensTheWheelFromItselfOrElseTheVideoOffer)
{
    StartLevel(5);
    std::vector<Engine::Node*> origins;
    // The handler writes to a local list while the signal belongs to the class, so the connection
    // is held in a scoped handle that must not outlive this test.
    auto opening = Gameplay::LuckyWheelButton::WheelOpening.ConnectScoped(
        [&](Engine::Node& origin) { origins.push_back(&origin); });
    manager->luckyWheelButton->Execute();
    EXPECT_EQ(Popup(), "LuckyWheelPopupView");
    // Compares addresses: the signal has to pass the button's own node.
    EXPECT_EQ(origins, std::vector<Engine::Node*>{&manager->luckyWheelButton->GetNode()});
    nav->CloseAllPopups();
    Run(0.5f);

    while (FreeGoldConfig::HasSpin()) FreeGoldConfig::IncreaseSpinCount();
    // With the spins used up, the same press must open the offer without raising the signal, so
    // the list keeps its single entry.
    manager->luckyWheelButton->Execute();
    EXPECT_EQ(Popup(), "HundoRewardedPopupView");
    EXPECT_EQ(origins.size(), 1u) << "the offer grows from nothing";

    // Switched on, it shows whole even after a tutorial faded it out.
    auto& wheel = *manager->luckyWheelButton;
    // Fades the button first, so the full alpha checked next can only come from SetEnabled(true).
    wheel.RemoveAlpha();
    wheel.SetEnabled(true);
    EXPECT_EQ(wheel.canvasGroup->Alpha(), 1);
    wheel.SetEnabled(false);
    EXPECT_EQ(wheel.canvasGroup->Alpha(), 0);
    EXPECT_FALSE(wheel.GetNode().ActiveSelf());
}

TEST_F(PowerUpButtonsTest, TheBadgeShowsTheStockAndThePriceTagShowsOnceItIsSpent)
{
    // The stock is set before the level starts, because the badge takes its number when the
    // manager initialises the buttons.
    Wallet::SetPowerUpAmount(PowerUpTypeBlocks::Hint, 2);
    StartLevel(5);
    auto* badge = manager->hint1Button->amounIndicatorView.Get();
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->text->Text(), "2");
    EXPECT_EQ(badge->priceText->Text(), "150");
    EXPECT_EQ(badge->canvasGroup->Alpha(), 1);
    Wallet::SetPowerUpAmount(PowerUpTypeBlocks::Hint, 0);
    // Initialising again on the same level is enough to refresh the badge; the level number need
    // not change.
    manager->Initialize();
    EXPECT_EQ(badge->canvasGroup->Alpha(), 0) << "the price tag under it shows";
}

// The row drawn with the built pictures and fonts: the stock sits in an
// orange tag, and a spent power-up shows its gem price in the navy tag
// beneath. TAMARIND_SHOT_DIR keeps the picture for a look.
TEST_F(PowerUpButtonsTest, TheRowShowsTheStockTagsAndThePriceOfASpentPowerUp)
{
    const std::filesystem::path built = TAMARIND_RESOURCES;
    // Without the built pictures the tags could not be drawn as expected, so the test is skipped
    // rather than failed.
    if (!std::filesystem::exists(built / "UI/Icons/jar.png")) GTEST_SKIP() << "the content is not built";
    Engine::Assets::SetRoot(built);
    auto renderer = Engine::Renderer::CreateHeadless(540, 1170);
    ASSERT_TRUE(renderer);
    renderer->Draw(scene); // takes the canvas size of the screen
    auto& sky = scene.Root().AddChild("sky");
    // First among its siblings, the backdrop stays behind the row.
    sky.SetSiblingIndex(0);
    sky.Rect().Stretch();
    sky.AddComponent<Engine::Image>().SetColor(Engine::Color::Rgb(0x5B7FB5));

    // One spent and one stocked power-up put both kinds of tag into a single picture.
    Wallet::SetPowerUpAmount(PowerUpTypeBlocks::Hint2, 0);
    Wallet::SetPowerUpAmount(PowerUpTypeBlocks::Hint, 3);
    StartLevel(5);
    manager->bonusButton->SetNumberOfBonusWords(2);
    manager->bonusButton->progressImage->SetFillAmount(0.5f); // a jar half full
    // The buttons must have finished growing: on a smaller button the point sampled below could
    // miss the tag.
    Run(1.5f);
    renderer->Draw(scene);
    const char* dir = std::getenv("TAMARIND_SHOT_DIR");
    const auto file = (dir ? std::filesystem::path(dir) : resources.Path) / "power-up-row.png";
    ASSERT_TRUE(renderer->SaveScreenshot(file.string()));

    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_NE(loaded, nullptr);
    // This format stores the bytes as red, green, blue, alpha on every platform, which the reading
    // by index below relies on.
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    // The tag's colour near its left end, clear of the gem and the text.
    auto tagColour = [&](Engine::Node& button, const char* tag) {
        auto at = button.Find(tag)->Rect().Position() + Engine::Vec2{-68, 0};
        auto px = renderer->Metrics().CanvasToPixel(at);
        // Rows are a pitch apart, which may be more than width times 4. With a pitch of 2160,
        // pixel (10, 3) lies at byte 3 * 2160 + 10 * 4 = 6520.
        auto* p = static_cast<std::uint8_t*>(shot->pixels) + static_cast<int>(px.y) * shot->pitch +
                  static_cast<int>(px.x) * 4;
        return Engine::Color::Rgb((p[0] << 16) | (p[1] << 8) | p[2]);
    };
    auto near = [](Engine::Color a, Engine::Color b) {
        return std::abs(a.r - b.r) < 0.08f && std::abs(a.g - b.g) < 0.08f && std::abs(a.b - b.b) < 0.08f;
    };
    // The letter hint has 3 in stock and so shows the stock tag; the tile hint has none, which
    // uncovers the price tag.
    EXPECT_TRUE(near(tagColour(manager->hint1Button->GetNode(), "amounIndicatorView"), Theme::StockTag));
    EXPECT_TRUE(near(tagColour(manager->hint2Button->GetNode(), "priceTag"), Theme::PriceTag));
    SDL_FreeSurface(shot);
}

} // namespace
} // namespace GameplayTest
