#pragma once
// Config: the game's tunable numbers, each a remote configuration key with a
// built-in default. The keys and defaults are the contract with what the
// developers keep in the cloud: a key missing there, or a value that does not
// convert, gives the default. Every read asks RemoteConfig afresh, so a
// section that arrives late counts from the next read on.
//
// A switch is an integer that is on exactly when it is 1; a value that is not
// an integer leaves its default.

#include "engine/Ref.h"

#include <string>

namespace Tamarind::Engine {
class Node;
}

namespace Tamarind {

class Config {
public:
    static int SpinnerRenewalTimeInHours();
    static int LuckyWheelBufferInMinutes();
    static int LuckyWheelButtonEnableLevel();
    static int MaxAvatarId();
    static int MultiplayerWeeklyUserCount();
    static int MultiplayerMonthlyUserCount();
    static int MultiplayerAlltimeUserCount();
    static int BrillianceWeeklyUserCount();
    static int BrillianceMonthlyUserCount();
    static int BrillianceAlltimeUserCount();
    static int AskRatingStartLevel();
    static int AskRatingBuffer();
    static bool HasUnlimitedRewarded();
    static float BotRequestWaitTimeOneVOne();
    static float BotRequestWaitTimeCOOP();
    static int MiniGameTime();
    static int WordQuizRightAnswerCountForReward();
    static int WelcomeGiftGoldAmount();
    static int HighFrameRate();
    static int BlocksShufflePrice();
    static int BlocksShuffleEnabledLevel();
    static int BlocksHintPrice();
    static int BlocksHintEnableLevel();
    static int BlocksHint2Price();
    static int BlocksHint2EnabledLevel();
    static int FBEventFlushAdCount();
    static bool ConsentFormOn();
    // Not a remote value.
    static std::string MultiplayerGameReference() { return "game"; }

    // The remote key of the consent switch.
    static constexpr const char* ConsentFormOnKey = "ConsentFormOn";

    // A switch's value: on exactly when the integer is 1.
    static bool Switch(const std::string& key, bool defaultOn);

    class SpinnerConfig {
    public:
        static constexpr int MaxDailySpinCount = 6;

        // One slot of the lucky wheel.
        class SpinnerReward {
        public:
            SpinnerReward(float probability, int rewardValue, int wheelIndex)
                : probability(probability), value(rewardValue), wheelIndex(wheelIndex)
            {}
            float Probability() const { return probability; }
            int Value() const { return value; }
            int WheelIndex() const { return wheelIndex; }
            // The wheel's visual of the slot, set by the lucky wheel.
            const Engine::Ref<Engine::Node>& RewardObject() const { return rewardObject; }
            void SetRewardObject(Engine::Ref<Engine::Node> node) { rewardObject = std::move(node); }

        private:
            float probability;
            int value;
            int wheelIndex;
            Engine::Ref<Engine::Node> rewardObject;
        };
    };
};

} // namespace Tamarind
