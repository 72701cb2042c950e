#pragma once
// LuckyWheelSpin: the rules of a turn of the lucky wheel, as plain code.
//
// A turn draws a slot by the weights of the economy profile's slots. Its
// count and its gold are stored in one write as the wheel starts to turn
// (Commit), so that a quit during the turn or the gems' flight afterwards
// neither loses the gold nor pays it twice: the flight only shows gold that
// is already the player's.
//
// Angles are degrees about the wheel's centre, counter-clockwise positive;
// the pointer stands at the top. The wheel turns backwards by about five
// turns and stops with the slot of wheel index i under the pointer at
// StopOffset + i x the angle per slot, so slot i's middle lies that far
// clockwise from the top of the wheel's picture.

#include "core/config/Config.h"
#include "core/time/DateTime.h"

#include <string>
#include <vector>

namespace Tamarind::UI {

class LuckyWheelSpin {
public:
    using SpinnerReward = Config::SpinnerConfig::SpinnerReward;

    static constexpr int MinRewardGold = 5;
    static constexpr float TurnDegrees = 1800; // five turns, before the slot's own offset
    static constexpr float StopOffset = 15;    // half a slot of the twelve

    // What a slot pays: never below MinRewardGold.
    static int RewardGold(const SpinnerReward& reward);
    // The place in rewards of a slot drawn by the slots' weights, from the
    // shared generator. Throws std::out_of_range when there is none.
    static std::size_t Draw(const std::vector<SpinnerReward>& rewards);
    // The end angle handed to the turn for a slot: -(1800 - anglePerItem x index).
    static float MaxAngle(int wheelIndex, float anglePerItem);
    // The turn from the wheel's angle now (taken into 0 to 360) to the end:
    // the wheel ends at maxAngle + StopOffset whatever angle it started from.
    static float Travel(float currentAngle, float maxAngle);
    // The angle taken into [0, 360).
    static float Normalised(float degrees);

    // Counts a spin of the period and adds the slot's gold to the balance,
    // both in one write; the gold stored.
    static int Commit(const SpinnerReward& reward);

    // The time from now to the renewal as "HH:MM:SS": the hours (of the
    // day), minutes and seconds parts of what is left, none below zero.
    static std::string TimeLeft(DateTime now, DateTime renewal);
};

} // namespace Tamarind::UI
