// The lucky wheel and the gems-for-video offer played whole: the spins of a
// period, the videos that pay for them, the hand-over to the offer, every
// opener once no spin is left, and the gold of a spin paid exactly once even
// when the program is killed during the turn or the gems' flight.

#include "ScenarioHarness.h"

#include "core/economy/FreeGoldConfig.h"
#include "core/economy/GemConfig.h"
#include "core/economy/WalletStore.h"
#include "core/navigation/UINavigation.h"
#include "core/storage/LS.h"
#include "core/storage/catalogue/SKe.h"
#include "meta/wheel/HundoRewardedPopupView.h"
#include "meta/wheel/LuckyWheelPopupView.h"
#include "meta/wheel/LuckyWheelSpin.h"
#include "online/ads/AdsService.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

using namespace Tamarind;
using Scenarios::Harness;
using UI::LuckyWheelPopupView;
using json = nlohmann::json;

namespace {

json Popups(Harness& game) { return game.Look()["popups"]; }

std::string Text(const json& look, const std::string& name)
{
    const json* node = Harness::Find(look, name);
    return node ? node->value("text", "") : std::string();
}

// The text of the first node of that name inside the first node called within.
std::string TextIn(const json& look, const std::string& within, const std::string& name)
{
    const json* outer = Harness::Find(look, within);
    if (!outer) return {};
    json part = {{"nodes", json::array({*outer})}};
    return Text(part, name);
}

std::string SlotText(const json& look, int wheelIndex)
{
    return TextIn(look, "Reward_" + std::to_string(wheelIndex + 1), "amountText");
}

// A player at level 10 on the menu with the ads service started.
void ToMenu(Harness& game)
{
    game.ToMenu(10);
    Services::AdsService::Instance()->Start();
}

// Watches the video that is playing to its end and closes it.
void WatchVideo(Harness& game)
{
    game.Wait(16);
    game.Tap("closeVideoButton");
}

int SlotUnderPointer(const LuckyWheelPopupView& wheel)
{
    float angle = UI::LuckyWheelSpin::Normalised(wheel.wheelTransform->Rect().LocalRotationZ());
    return static_cast<int>(std::lround((angle - UI::LuckyWheelSpin::StopOffset) / wheel.AnglePerItem())) % 12;
}

} // namespace

TEST(LuckyWheelScenario, ASpinPaysTheSlotUnderThePointerOnceAndNothingClosesTheWheelWhileItTurns)
{
    Harness game("wheel-spin");
    ToMenu(game);
    int before = game.Pref("GoldAmount");
    game.Tap("luckyWheelButtonVisibilty");
    game.Wait(1.2);
    ASSERT_EQ(Popups(game), json::array({"LuckyWheelPopupView"}));
    auto look = game.Look();
    // Twelve slots with the profile's gold; six spins left; the first one free.
    for (const auto& slot : GemConfig::SpinnerRewards())
        EXPECT_EQ(SlotText(look, slot.WheelIndex()), std::to_string(std::max(5, slot.Value()))) << slot.WheelIndex();
    for (int i = 0; i < 6; ++i) EXPECT_NE(Harness::Find(look, "spinIndicator" + std::to_string(i)), nullptr) << i;
    EXPECT_EQ(Harness::Find(look, "cameraIcon"), nullptr);
    EXPECT_NE(Harness::Find(look, "launchButtonCopy"), nullptr) << "grown out of the menu's wheel button";

    auto* wheel = LuckyWheelPopupView::Instance();
    game.Tap("spinButton");
    ASSERT_TRUE(wheel->IsSpinning());
    const auto* reward = wheel->CurrentReward();
    ASSERT_NE(reward, nullptr);
    int gold = UI::LuckyWheelSpin::RewardGold(*reward);
    int index = reward->WheelIndex();
    // Counted and paid in the same step that set the wheel turning.
    EXPECT_EQ(game.Pref("LuckyWheelSpinCount"), 1);
    EXPECT_EQ(game.Pref("GoldAmount"), before + gold);

    // While it turns: the copy of the launch button, the back key and the
    // spin button do nothing.
    game.Wait(1);
    game.Tap("launchButtonCopy");
    game.Do({{"do", "back"}});
    game.Wait(0.5);
    game.Tap("spinButton");
    EXPECT_EQ(Popups(game), json::array({"LuckyWheelPopupView"}));
    EXPECT_EQ(game.Pref("LuckyWheelSpinCount"), 1);

    game.Wait(3.6);
    EXPECT_FALSE(wheel->IsSpinning());
    EXPECT_EQ(SlotUnderPointer(*wheel), index);
    // What the slot under the pointer says is what was paid.
    EXPECT_EQ(SlotText(game.Look(), index), std::to_string(gold));
    EXPECT_EQ(Popups(game), json::array({"LuckyWheelPopupView", "GemRewardPopupView"}));

    game.Wait(6);
    EXPECT_EQ(Popups(game), json::array({"LuckyWheelPopupView"}));
    EXPECT_EQ(game.Pref("GoldAmount"), before + gold) << "the flight pays nothing more";
    look = game.Look();
    EXPECT_NE(Harness::Find(look, "cameraIcon"), nullptr) << "the next spin wants a video";
    EXPECT_EQ(Harness::Find(look, "spinIndicator0"), nullptr);
    EXPECT_NE(Harness::Find(look, "spinIndicator1"), nullptr);

    // Closed by the copy of its launch button, once.
    game.Tap("launchButtonCopy");
    game.Wait(1.5);
    EXPECT_TRUE(Popups(game).empty());
    EXPECT_EQ(LuckyWheelPopupView::Button.Get(), nullptr);
}

TEST(LuckyWheelScenario, PaidSpinsNeedAWatchedVideoAndTheSixthHandsOverToTheOffer)
{
    Harness game("wheel-period");
    ToMenu(game);
    FreeGoldConfig::IncreaseSpinCount(); // the free spin of the period is used
    game.Do({{"do", "open"}, {"view", "LuckyWheelPopupView"}});
    game.Wait(1.2);
    auto* wheel = LuckyWheelPopupView::Instance();

    // No video at all: seven tries half a second apart, then the toast; nothing counted.
    game.Do({{"do", "fault"}, {"service", "ads"}, {"mode", "off"}});
    game.Tap("spinButton");
    // Seven tries 0.55 s apart take 3.35 s: still trying at 3 s, given up by 3.6 s.
    game.Wait(3.0);
    EXPECT_TRUE(wheel->IsSpinning());
    EXPECT_EQ(Harness::Find(game.Look(), "toast"), nullptr);
    game.Wait(0.6);
    EXPECT_EQ(TextIn(game.Look(), "toast", "text"), "No video available right now. Please try again later.");
    EXPECT_FALSE(wheel->IsSpinning());
    EXPECT_EQ(game.Pref("LuckyWheelSpinCount"), 1);
    game.Do({{"do", "fault"}, {"service", "ads"}, {"mode", "none"}});
    game.Wait(31);

    // A video closed early pays nothing and counts nothing.
    Services::AdsService::Instance()->LoadRewardedAd();
    game.Wait(2);
    game.Tap("spinButton");
    game.Wait(3);
    game.Do({{"do", "back"}});
    game.Wait(1);
    EXPECT_FALSE(wheel->IsSpinning());
    EXPECT_EQ(game.Pref("LuckyWheelSpinCount"), 1);

    // Five watched videos pay the five spins left.
    int before = game.Pref("GoldAmount");
    int paid = 0;
    for (int spin = 2; spin <= 6; ++spin) {
        game.Wait(2);
        game.Tap("spinButton");
        WatchVideo(game);
        game.Wait(0.2);
        ASSERT_TRUE(wheel->IsSpinning()) << spin;
        paid += UI::LuckyWheelSpin::RewardGold(*wheel->CurrentReward());
        EXPECT_EQ(game.Pref("LuckyWheelSpinCount"), spin);
        game.Wait(spin < 6 ? 10 : 6);
    }
    EXPECT_EQ(game.Pref("GoldAmount"), before + paid);
    // Three seconds after the sixth reward began, the offer takes the wheel's place.
    game.Wait(3);
    EXPECT_EQ(Popups(game), json::array({"HundoRewardedPopupView"}));
    auto look = game.Look();
    EXPECT_EQ(Text(look, "coinsText"), "+ " + std::to_string(GemConfig::HundoReward()) + " Gems");
    EXPECT_NE(Harness::Find(look, "generalCloseButton"), nullptr) << "the offer can be closed";
    // The renewal is three hours after the last spin.
    EXPECT_TRUE(Text(look, "wheelTimerText").starts_with("02:59:")) << Text(look, "wheelTimerText");

    // Each watched video pays the offer's amount; the offer stays open.
    int offerBefore = game.Pref("GoldAmount");
    for (int video = 1; video <= 2; ++video) {
        Services::AdsService::Instance()->LoadRewardedAd();
        game.Wait(2);
        game.Tap("videoButton");
        WatchVideo(game);
        game.Wait(0.5);
        EXPECT_EQ(game.Pref("GoldAmount"), offerBefore + video * GemConfig::HundoReward());
        EXPECT_EQ(Popups(game), json::array({"HundoRewardedPopupView"}));
    }
}

TEST(LuckyWheelScenario, WithNoSpinLeftEveryOpenerOpensTheOffer)
{
    Harness game("wheel-openers");
    ToMenu(game);
    while (FreeGoldConfig::HasSpin()) FreeGoldConfig::IncreaseSpinCount();

    // The menu's wheel button.
    game.Tap("luckyWheelButtonVisibilty");
    game.Wait(1);
    EXPECT_EQ(Popups(game), json::array({"HundoRewardedPopupView"}));
    game.Do({{"do", "back"}});
    game.Wait(1);
    ASSERT_TRUE(Popups(game).empty());

    // On the board: its wheel button, and a hint the player cannot pay for.
    game.Tap("playButton");
    game.Wait(3);
    game.CloseStartPopups();
    game.Tap("luckyWheelButton");
    game.Wait(1);
    EXPECT_EQ(Popups(game).back(), "HundoRewardedPopupView");
    game.Do({{"do", "back"}});
    game.Wait(1);
    WalletStore::SetGoldAmount(0);
    WalletStore::SetPowerUpAmount(PowerUpTypeBlocks::Hint, 0);
    game.Tap("hint1Button");
    game.Wait(1);
    EXPECT_EQ(Popups(game).back(), "HundoRewardedPopupView");
    EXPECT_EQ(Popups(game).size(), 1u) << "the offer alone, never the wheel";
}

// ---- The driver program killed during a spin

namespace {

// tamarind-drive as a child process on a data folder, one JSON line each way.
class DriveProcess {
public:
    explicit DriveProcess(const std::filesystem::path& dataDir)
    {
        int in[2], out[2];
        EXPECT_EQ(pipe(in), 0);
        EXPECT_EQ(pipe(out), 0);
        pid = fork();
        if (pid == 0) {
            dup2(in[0], STDIN_FILENO);
            dup2(out[1], STDOUT_FILENO);
            close(in[1]);
            close(out[0]);
            std::string dir = dataDir.string();
            execl(TAMARIND_DRIVE_BINARY, TAMARIND_DRIVE_BINARY, "--data-dir", dir.c_str(), "--seed", "11",
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        toDriver = fdopen(in[1], "w");
        fromDriver = fdopen(out[0], "r");
    }
    ~DriveProcess()
    {
        if (toDriver) fclose(toDriver);
        if (fromDriver) fclose(fromDriver);
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }

    json Do(const json& command)
    {
        fprintf(toDriver, "%s\n", command.dump().c_str());
        fflush(toDriver);
        std::string line;
        for (int c; (c = fgetc(fromDriver)) != EOF && c != '\n';) line += static_cast<char>(c);
        if (line.empty()) return json::object();
        return json::parse(line);
    }
    json Wait(double seconds) { return Do({{"do", "wait"}, {"seconds", seconds}}); }
    json Look() { return Do({{"do", "look"}}); }
    int Pref(const std::string& name)
    {
        auto prefs = Do({{"do", "prefs"}})["prefs"];
        return prefs.contains(name) && prefs[name].is_number_integer() ? prefs[name].get<int>() : 0;
    }
    void Tap(const std::string& name)
    {
        auto look = Look();
        const json* node = Harness::Find(look, name);
        ASSERT_NE(node, nullptr) << name << " is not on screen";
        auto r = (*node)["rect"];
        double x = r[0].get<double>() + r[2].get<double>() / 2, y = r[1].get<double>() + r[3].get<double>() / 2;
        Do({{"do", "press"}, {"x", x}, {"y", y}});
        Do({{"do", "release"}, {"x", x}, {"y", y}});
    }
    // Claims the day's gift and turns down whatever else opens, as a player would.
    void ClearPopups()
    {
        if (Look()["popups"] == json::array({"DailyGiftPopupView"})) {
            Wait(1);
            Tap("claimButton");
            Wait(6);
        }
        for (int guard = 0; guard < 3 && !Look()["popups"].empty(); ++guard) {
            Do({{"do", "back"}});
            Wait(1);
        }
    }
    // Ends the program at once, as the system ends a phone's app.
    void Kill()
    {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        pid = -1;
    }

private:
    pid_t pid = -1;
    FILE* toDriver = nullptr;
    FILE* fromDriver = nullptr;
};

} // namespace

TEST(LuckyWheelScenario, KilledAtAnyMomentOfTheSpinOrTheFlightTheGoldIsPaidOnce)
{
    // Seconds after the tap on the spin button: during the turn, as it ends,
    // while the gems fly, and once all is over.
    for (double moment : {0.0, 1.5, 4.9, 5.3, 6.5, 12.0}) {
        auto dir = std::filesystem::path(::testing::TempDir()) /
                   ("tamarind-wheel-kill-" + std::to_string(getpid()) + "-" + std::to_string(int(moment * 10)));
        std::filesystem::remove_all(dir);
        int before = 0, gold = 0;
        {
            DriveProcess game(dir);
            game.Do({{"do", "prefs"},
                     {"set",
                      {{"consent_answer", 1},
                       {"GameMilestone__FirstLanguageSelected", 1},
                       {"Language", 7},
                       {"Level_EN", 10}}}});
            game.Wait(3);
            game.ClearPopups();
            before = game.Pref("GoldAmount");
            ASSERT_EQ(game.Pref("LuckyWheelSpinCount"), 0) << moment;
            game.Do({{"do", "open"}, {"view", "LuckyWheelPopupView"}});
            game.Wait(1.2);
            game.Tap("spinButton");
            if (moment > 0) game.Wait(moment);
            ASSERT_EQ(game.Pref("LuckyWheelSpinCount"), 1) << moment;
            gold = game.Pref("GoldAmount") - before;
            game.Kill();
        }
        // The spin was the player's as it began, with a slot's gold.
        EXPECT_GE(gold, UI::LuckyWheelSpin::MinRewardGold) << moment;
        EXPECT_LE(gold, 200) << moment;

        DriveProcess again(dir);
        again.Wait(4);
        again.ClearPopups();
        again.Wait(8);
        EXPECT_EQ(again.Pref("GoldAmount"), before + gold) << "killed " << moment << " s after the tap";
        EXPECT_EQ(again.Pref("LuckyWheelSpinCount"), 1) << moment;
        again.Kill();
        std::filesystem::remove_all(dir);
    }
}
