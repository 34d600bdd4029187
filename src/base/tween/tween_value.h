#pragma once

#include "base/math/color.h"
#include "base/math/vec2.h"

#include <array>
#include <functional>
#include <type_traits>

namespace brackwold {

/// A number, a vector or a colour, in the one form that tweens compute with. Integers are rounded on the way out.
struct TweenValue {
    constexpr TweenValue() = default;
    constexpr TweenValue(Vec2 vector) : Parts{vector.X, vector.Y} {}
    constexpr TweenValue(Color color) : Parts{color.R, color.G, color.B, color.A} {}

    /// A number stands for all parts, so 1.2 is also a uniform scale.
    constexpr TweenValue(double number) : Parts{number, number, number, number} {}

    template <typename T>
    T As() const {
        const auto part = [this](std::size_t index) { return static_cast<float>(Parts[index]); };
        if constexpr (std::is_same_v<T, Vec2>)
            return {part(0), part(1)};
        else if constexpr (std::is_same_v<T, Color>)
            return {part(0), part(1), part(2), part(3)};
        else if constexpr (std::is_integral_v<T>)
            return SaturatingCast<T>(std::nearbyint(Parts[0]));
        else
            return static_cast<T>(Parts[0]);
    }

    constexpr TweenValue operator+(TweenValue other) const {
        for (std::size_t i = 0; i < Parts.size(); ++i)
            other.Parts[i] += Parts[i];
        return other;
    }

    constexpr TweenValue operator*(double factor) const {
        TweenValue product = *this;
        for (double& part : product.Parts)
            part *= factor;
        return product;
    }

    std::array<double, 4> Parts{};
};

template <typename Result, typename Parameter>
std::decay_t<Parameter> OnlyParameterOf(std::function<Result(Parameter)>);

/// What a setter takes. It has to name the type, and not say `auto`.
template <typename Setter>
using SetterValue = decltype(OnlyParameterOf(std::function(std::declval<Setter>())));

/// The thing that a tween changes: how to read it when the tween starts, and how to write it.
struct TweenProperty {
    template <typename Getter, typename Setter, typename T = std::decay_t<std::invoke_result_t<Getter>>>
    TweenProperty(Getter get, Setter set)
        : Get([get] { return TweenValue(get()); }),
          Set([set](const TweenValue& value) mutable { set(value.As<T>()); }),
          IsVector(std::is_same_v<T, Vec2>) {}

    std::function<TweenValue()> Get;
    std::function<void(const TweenValue&)> Set;
    bool IsVector;
};

} // namespace brackwold
