// When the splashes are due: the location splash only for a level above the
// one last played for, the country splash for any other level (so a level
// lowered by the developers' panel brings it back), neither outside
// single-player mode.

#include "meta/tour/SplashView.h"
#include "../../core/storage/StorageFixture.h"
#include "core/state/Bootstrap.h"
#include "core/storage/LS.h"
#include "core/storage/catalogue/SKe.h"

#include <gtest/gtest.h>

namespace {

using namespace Tamarind;
using UI::SplashView;

class SplashDueTest : public Testing::StorageFixture {};

TEST_F(SplashDueTest, EachSplashIsDueByTheLevelLastPlayedForAndTheMode)
{
    const struct {
        int playedFor, level;
        GameMode mode;
        bool location, country;
    } cases[] = {
        {20, 21, GameMode::SinglePlayer, true, true},  {21, 21, GameMode::SinglePlayer, false, false},
        {25, 21, GameMode::SinglePlayer, false, true}, {0, 1, GameMode::SinglePlayer, true, true},
        {20, 21, GameMode::MiniGame, false, false},    {20, 21, GameMode::MultiPlayer, false, false},
    };
    for (const auto& c : cases) {
        LS::Set(SKe::ProgressAnimationPlayedFor, c.playedFor);
        LS::Set(SKe::Level, c.level);
        Bootstrap::GameMode = c.mode;
        EXPECT_EQ(SplashView::ShouldChangeLocation(), c.location) << c.playedFor << " " << c.level;
        EXPECT_EQ(SplashView::ShouldChangeCountry(), c.country) << c.playedFor << " " << c.level;
    }
    Bootstrap::GameMode = GameMode::SinglePlayer;
}

} // namespace
