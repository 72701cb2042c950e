/*
 * Maps each typed getter to one remote key and a built-in default. Int and Float forward directly
 * to RemoteConfig, while on/off settings pass through Switch, which reads them as integers.
 * Nothing is stored here, so each call asks RemoteConfig again.
 */
#include "core/config/Config.h"

#include "core/config/RemoteConfig.h"

namespace Tamarind {

namespace {
using Setup::RemoteConfig;

int Int(const char* key, int defaultValue) { return RemoteConfig::GetValue<int>(key, defaultValue); }
float Float(const char* key, float defaultValue) { return RemoteConfig::GetValue<float>(key, defaultValue); }
} // namespace

// Each line is one key of the cloud's configuration and its built-in default.
bool Config::Switch(const std::string& key, bool defaultOn)
{
    // Only the value 1 means on; 0, 2 and -1 all read as off.
    return RemoteConfig::GetValue<int>(key, defaultOn ? 1 : 0) == 1;
}

int Config::SpinnerRenewalTimeInHours() { return Int("SpinnerRenewalTimeInHours", 3); }
int Config::LuckyWheelBufferInMinutes() { return Int("LuckyWheelBufferInMinutes", 15); }
int Config::LuckyWheelButtonEnableLevel() { return Int("LuckyWheelButtonEnableLevel", 5); }
int Config::MaxAvatarId() { return Int("MaxAvatarId", 30); }
// The lookup uses the key string, not the method name. These short keys, and the "b" ones below,
// must stay as they are even if a method is renamed.
int Config::MultiplayerWeeklyUserCount() { return Int("CNT1", 16000); }
int Config::MultiplayerMonthlyUserCount() { return Int("CNT2", 97000); }
int Config::MultiplayerAlltimeUserCount() { return Int("CNT3", 343000); }
int Config::BrillianceWeeklyUserCount() { return Int("bCNT1", 36000); }
int Config::BrillianceMonthlyUserCount() { return Int("bCNT2", 147000); }
int Config::BrillianceAlltimeUserCount() { return Int("bCNT3", 643000); }
int Config::AskRatingStartLevel() { return Int("AskRatingStartLevel", 12); }
int Config::AskRatingBuffer() { return Int("AskRatingBuffer", 50); }
bool Config::HasUnlimitedRewarded() { return Switch("HasUnlimitedRewarded", true); }
float Config::BotRequestWaitTimeOneVOne() { return Float("BotRequestWaitTimeOneVOne", 5); }
float Config::BotRequestWaitTimeCOOP() { return Float("BotRequestWaitTimeCOOP", 15); }
int Config::MiniGameTime() { return Int("MiniGameTime", 30); }
int Config::WordQuizRightAnswerCountForReward() { return Int("WordQuizRightAnswerCountForReward", 5); }
int Config::WelcomeGiftGoldAmount() { return Int("WelcomeGiftGoldAmount", 150); }
int Config::HighFrameRate() { return Int("HighFrameRate", 60); }
int Config::BlocksShufflePrice() { return Int("BlocksShufflePrice", 100); }
int Config::BlocksShuffleEnabledLevel() { return Int("BlocksShuffleEnabledLevel", 2); }
int Config::BlocksHintPrice() { return Int("BlocksHintPrice", 150); }
// The key says "Enable" here but "Enabled" in the shuffle and second-hint settings. The spelling
// is part of the key, so making them uniform would miss the configured value and give the default.
int Config::BlocksHintEnableLevel() { return Int("BlocksHintEnableLevel", 3); }
int Config::BlocksHint2Price() { return Int("BlocksHint2Price", 200); }
int Config::BlocksHint2EnabledLevel() { return Int("BlocksHint2EnabledLevel", 4); }
int Config::FBEventFlushAdCount() { return Int("FBEventFlushAdCount", 7); }
// The key comes from a named constant, unlike the literals above; the default is on.
bool Config::ConsentFormOn() { return Switch(ConsentFormOnKey, true); }

} // namespace Tamarind
