#pragma once

#include "base/reactive/observable.h"

#include <concepts>
#include <functional>
#include <utility>

namespace brackwold {

/// A value that can be watched. A subscriber gets the current value at once, and then every change.
///
/// Interfaces hand out `const ReactiveProperty<T>&`, which can be read and watched but not set.
template <typename T>
class ReactiveProperty : public Observable<T> {
public:
    ReactiveProperty() : ReactiveProperty(T{}) {}
    explicit ReactiveProperty(T initial) : ReactiveProperty(std::move(initial), nullptr) {}
    ReactiveProperty(ReactiveProperty&&) noexcept = default;
    ReactiveProperty& operator=(ReactiveProperty&&) noexcept = default;

    const T& Value() const { return Shared().Value; }

    /// The changes alone, without the value at the time of subscription.
    Observable<T> Changes() const { return this->Skip(1); }

    /// Does nothing when the value equals the current one.
    void Set(T value) { Shared().Set(std::move(value)); }

    /// Stores and publishes even an equal value.
    void SetAndForceNotify(T value) { Shared().Assign(std::move(value)); }

    /// Sets this property to each value of a stream.
    Disposable Follow(const Observable<T>& source) {
        return source.Subscribe([self = std::weak_ptr(this->Core())](const T& value) {
            if (const detail::SourcePtr core = self.lock())
                static_cast<State&>(*core).Set(value);
        });
    }

    /// Completes the stream. The value can still be read and set, but nobody hears of it.
    void Dispose() { Shared().End(); }

protected:
    /// The hook sees each assigned value before it is stored, and may change it.
    ReactiveProperty(T initial, std::function<void(T&)> beforeStore)
        : Observable<T>(detail::Share(new State(std::move(initial), std::move(beforeStore)))) {}

private:
    struct State final : detail::Broadcaster {
        State(T initial, std::function<void(T&)> beforeStore)
            : Value(std::move(initial)), BeforeStore(std::move(beforeStore)) {}

        void Subscribe(const detail::SinkPtr& sink) override {
            // Listed first, so that the subscriber hears of a change that its own handler makes.
            Broadcaster::Subscribe(sink);
            const T current = Value;
            sink->Next(static_cast<const void*>(&current));
        }

        void Set(T value) {
            if constexpr (std::equality_comparable<T>) {
                if (value == Value)
                    return;
            }
            Assign(std::move(value));
        }

        void Assign(T value) {
            if (BeforeStore)
                BeforeStore(value);
            Value = value;
            Publish(static_cast<const void*>(&value));
        }

        T Value;
        std::function<void(T&)> BeforeStore;
    };

    State& Shared() const { return static_cast<State&>(*this->Core()); }
};

/// A property over a field of a stored record. Each new value is in the record before anyone hears of it.
///
///     ReactivePropertyWrapper<int> _level{_savegame.Level};
template <typename T>
class ReactivePropertyWrapper : public ReactiveProperty<T> {
public:
    /// The field must keep its address for as long as the property is set.
    explicit ReactivePropertyWrapper(T& field) : ReactiveProperty<T>(field, [&field](T& value) { field = value; }) {}
    ReactivePropertyWrapper(T initial, std::function<void(const T&)> setter)
        : ReactiveProperty<T>(std::move(initial), std::move(setter)) {}
};

template <typename T>
ReactiveProperty<T> Observable<T>::ToProperty(IDisposer& disposer, T initial) const {
    ReactiveProperty<T> property(std::move(initial));
    property.Follow(*this).AddTo(disposer);
    return property;
}

/// A shared property that never changes, for a value that a feature has no reason to vary.
template <auto Value>
const ReactiveProperty<decltype(Value)>& ConstantProperty() {
    static const ReactiveProperty<decltype(Value)> property(Value);
    return property;
}

inline const ReactiveProperty<bool>& AlwaysTrueProperty() {
    return ConstantProperty<true>();
}

inline const ReactiveProperty<bool>& AlwaysFalseProperty() {
    return ConstantProperty<false>();
}

inline const ReactiveProperty<int>& ZeroIntProperty() {
    return ConstantProperty<0>();
}

inline const ReactiveProperty<float>& ZeroFloatProperty() {
    return ConstantProperty<0.0f>();
}

inline const ReactiveProperty<double>& ZeroDoubleProperty() {
    return ConstantProperty<0.0>();
}

} // namespace brackwold
