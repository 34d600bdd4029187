#include "base/tween/ease.h"

#include "base/math/scalar.h"

#include <cmath>

namespace brackwold {

namespace {

/// In the order of Ease, where each family has its In, Out and InOut member.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class Side { In, Out, InOut };

/// Keeps the overshoot of InOutBack at a tenth, although each half covers only half the way.
constexpr float HalfOvershootFactor = 1.525f;
constexpr float ElasticPeriod = 0.3f;

/// Four parabolas, each a quarter as high as the one before.
float BounceOut(float t) {
    const float x = t * 2.75f;
    const auto arc = [x](float middle, float depth) { return (x - middle) * (x - middle) + 1 - depth; };
    return x < 1 ? arc(0, 1) : x < 2 ? arc(1.5f, 1 / 4.0f) : x < 2.5f ? arc(2.25f, 1 / 16.0f) : arc(2.625f, 1 / 64.0f);
}

float EaseIn(Family family, float t, float overshoot) {
    switch (family) {
    case Family::Sine: return 1 - std::cos(t * Pi / 2);
    case Family::Quad: return t * t;
    case Family::Cubic: return t * t * t;
    case Family::Quart: return t * t * t * t;
    case Family::Quint: return t * t * t * t * t;
    case Family::Expo: return std::exp2(10 * (t - 1));
    case Family::Circ: return 1 - std::sqrt(1 - t * t);
    case Family::Elastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / ElasticPeriod);
    case Family::Back: return t * t * ((overshoot + 1) * t - overshoot);
    case Family::Bounce: return 1 - BounceOut(1 - t);
    }
    return t;
}

} // namespace

float Eased(Ease ease, float fraction, float overshoot) {
    if (ease == Ease::Linear || fraction <= 0 || fraction >= 1)
        return Clamp01(fraction);
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto family = static_cast<Family>(index / 3);
    const auto side = static_cast<Side>(index % 3);
    if (side == Side::In)
        return EaseIn(family, fraction, overshoot);
    if (side == Side::Out)
        return 1 - EaseIn(family, 1 - fraction, overshoot);
    const float half = EaseIn(family, 2 * std::min(fraction, 1 - fraction), overshoot * HalfOvershootFactor) / 2;
    return fraction < 0.5f ? half : 1 - half;
}

} // namespace brackwold
