// The easing functions (Robert Penner's, as most tween libraries have them).
#include "engine/tween/Tween.h"

#include <cmath>

namespace Tamarind::Engine {

namespace {

// Four arcs of one parabola. As n is d squared, the first reaches 1 at t = 1 / d; each later arc
// is centred on its own span and lifted so that it leaves 1, dips and returns to 1. The second
// spans 0.5 / d either side of its centre: 0.25 + 0.75 = 1.
float OutBounce(float t)
{
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float InPower(float t, int power) { return std::pow(t, static_cast<float>(power)); }
float OutPower(float t, int power) { return 1 - std::pow(1 - t, static_cast<float>(power)); }
float InOutPower(float t, int power)
{
    return t < 0.5f ? std::pow(2.0f, static_cast<float>(power - 1)) * std::pow(t, static_cast<float>(power))
                    : 1 - std::pow(-2 * t + 2, static_cast<float>(power)) / 2;
}

} // namespace

float Evaluate(Ease ease, float t, float s)
{
    // Some curves miss their ends, InExpo for one giving 2^-10 at 0, so both ends are returned
    // exactly. This also keeps the circular curves from taking the root of a negative number.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    constexpr float halfPi = Pi / 2;
    constexpr float elastic = 2 * Pi / 3;      // period 0.3
    // Multiplied by 20 * t below, so one swing takes 4.5 / 20 = 0.225 of the progress.
    constexpr float elasticInOut = 2 * Pi / 4.5f;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * halfPi);
    case Ease::OutSine: return std::sin(t * halfPi);
    case Ease::InOutSine: return -(std::cos(Pi * t) - 1) / 2;
    case Ease::InQuad: return InPower(t, 2);
    case Ease::OutQuad: return OutPower(t, 2);
    case Ease::InOutQuad: return InOutPower(t, 2);
    case Ease::InCubic: return InPower(t, 3);
    case Ease::OutCubic: return OutPower(t, 3);
    case Ease::InOutCubic: return InOutPower(t, 3);
    case Ease::InQuart: return InPower(t, 4);
    case Ease::OutQuart: return OutPower(t, 4);
    case Ease::InOutQuart: return InOutPower(t, 4);
    case Ease::InQuint: return InPower(t, 5);
    case Ease::OutQuint: return OutPower(t, 5);
    case Ease::InOutQuint: return InOutPower(t, 5);
    case Ease::InExpo: return std::pow(2.0f, 10 * t - 10);
    case Ease::OutExpo: return 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo: return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
        return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
    case Ease::InElastic: return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * elastic);
    case Ease::OutElastic: return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * elastic) + 1;
    case Ease::InOutElastic:
        return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * elasticInOut)) / 2
                        : std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * elasticInOut) / 2 + 1;
    // With s = 0 this is t cubed; the default s first dips to about -0.1, near t = 0.42.
    case Ease::InBack: return (s + 1) * t * t * t - s * t * t;
    case Ease::OutBack: {
        float u = t - 1;
        return 1 + (s + 1) * u * u * u + s * u * u;
    }
    case Ease::InOutBack: {
        // Each half is drawn at half height, so the overshoot is enlarged to keep the dip near 10%
        // of the whole range at the default.
        float s2 = s * 1.525f;
        return t < 0.5f ? (4 * t * t * ((s2 + 1) * 2 * t - s2)) / 2
                        : ((2 * t - 2) * (2 * t - 2) * ((s2 + 1) * (t * 2 - 2) + s2) + 2) / 2;
    }
    // The same bounce with time and value both reversed, so the small hops come first.
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    return t;
}

} // namespace Tamarind::Engine
