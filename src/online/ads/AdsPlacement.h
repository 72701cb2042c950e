#pragma once
// AdsPlacement: where in the game a video is asked for. The member name is
// the placement text the video service is given, so reports tell the
// lucky wheel from the gems offer and the bonus cache.

#include <string_view>

namespace Tamarind {

enum class AdsPlacement { LuckyWheelRewarded, HundoRewarded, PiggyBankRewarded };

constexpr std::string_view AdsPlacementName(AdsPlacement placement)
{
    switch (placement) {
    case AdsPlacement::LuckyWheelRewarded: return "LuckyWheelRewarded";
    case AdsPlacement::HundoRewarded: return "HundoRewarded";
    case AdsPlacement::PiggyBankRewarded: return "PiggyBankRewarded";
    }
    return "";
}

} // namespace Tamarind
