#pragma once
// One slot of the lucky wheel: its weight in the draw, its gold and its place
// on the wheel. The wheel attaches its own picture of the slot; the tables of
// slots belong to the economy profiles.

#include "engine/Ref.h"

namespace Tamarind {

namespace Engine { class Node; }

class SpinnerReward {
public:
    SpinnerReward(float probability, int rewardValue, int wheelIndex)
        : probability(probability), value(rewardValue), wheelIndex(wheelIndex)
    {
    }

    float Probability() const { return probability; }
    int Value() const { return value; }
    int WheelIndex() const { return wheelIndex; }

    // The wheel's scene object for this slot; none until the wheel sets it.
    Engine::Ref<Engine::Node> RewardObject;

private:
    float probability;
    int value;
    int wheelIndex;
};

} // namespace Tamarind
