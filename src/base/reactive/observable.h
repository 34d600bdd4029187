#pragma once

#include "base/reactive/stream_core.h"

#include <concepts>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace brackwold {

/// The value of a stream that only signals.
struct Unit {
    bool operator==(const Unit&) const = default;
};

template <typename T>
class ReactiveProperty;

namespace detail {

/// Callbacks may leave out the value.
template <typename Function, typename T>
decltype(auto) CallWith(Function& function, const T& value) {
    if constexpr (std::is_invocable_v<Function&, const T&>)
        return function(value);
    else
        return function();
}

template <typename Function, typename T>
using ResultOf = std::remove_cvref_t<decltype(CallWith(std::declval<Function&>(), std::declval<const T&>()))>;

template <typename T, typename Handler>
class HandlerSink : public Sink {
public:
    explicit HandlerSink(Handler handler) : _handler(std::move(handler)) {}

private:
    void OnNext(const void* value) final { CallWith(_handler, *static_cast<const T*>(value)); }

    Handler _handler;
};

} // namespace detail

/// A stream of values, delivered synchronously and in the order of subscription. Copies are the same stream.
///
/// Nothing happens until Subscribe. Every callback may take the value or leave it out. What a callback throws is
/// logged, and the subscription goes on.
///
///     _health.Changes().Filter([](int health) { return health <= 0; }).Subscribe([this] { Die(); }).AddTo(_disposer);
template <typename T = Unit>
class Observable {
public:
    using ValueType = T;

    /// A stream that never publishes and never ends.
    Observable() : _core(detail::NeverSource()) {}
    explicit Observable(detail::SourcePtr core) : _core(std::move(core)) {}

    static Observable Never() { return {}; }
    static Observable Empty() { return Observable(detail::EmptySource()); }
    static Observable Return(T value) { return Empty().StartWith(std::move(value)); }

    /// Asks for the real stream anew at each subscription.
    static Observable Defer(std::function<Observable()> make) {
        return Observable(detail::MakeSource([make](const detail::SinkPtr& out) { make().Core()->Subscribe(out); }));
    }

    template <typename Handler>
    Disposable Subscribe(Handler onNext) const {
        return detail::Subscribe(_core, new detail::HandlerSink<T, Handler>(std::move(onNext)));
    }

    /// Without an error handler, a failure of the stream is logged.
    template <typename Handler>
    Disposable Subscribe(Handler onNext, std::function<void()> onCompleted,
                         std::function<void(std::exception_ptr)> onError = nullptr) const {
        struct FullSink final : detail::HandlerSink<T, Handler> {
            using detail::HandlerSink<T, Handler>::HandlerSink;
            void OnCompleted() override { Completed ? Completed() : void(); }
            void OnError(const std::exception_ptr& error) override {
                Failed ? Failed(error) : detail::Sink::OnError(error);
            }
            std::function<void()> Completed;
            std::function<void(std::exception_ptr)> Failed;
        };
        auto* sink = new FullSink(std::move(onNext));
        sink->Completed = std::move(onCompleted);
        sink->Failed = std::move(onError);
        return detail::Subscribe(_core, sink);
    }

    template <typename Predicate>
    Observable Filter(Predicate keep) const {
        return Transform<T>([keep](const void* value, detail::Sink& out) mutable {
            if (detail::CallWith(keep, Unpack(value)))
                out.Next(value);
        });
    }

    template <typename Function>
    auto Map(Function convert) const {
        using Result = detail::ResultOf<Function, T>;
        return Transform<Result>([convert](const void* value, detail::Sink& out) mutable {
            const Result& result = detail::CallWith(convert, Unpack(value));
            out.Next(static_cast<const void*>(&result));
        });
    }

    /// Turns each value into a stream, and follows the latest of those.
    template <typename Function>
    auto SwitchMap(Function toStream) const {
        const auto cores = Map([toStream](const T& value) mutable { return detail::CallWith(toStream, value).Core(); });
        return Observable<typename detail::ResultOf<Function, T>::ValueType>(detail::Switch(cores.Core()));
    }

    Observable<Unit> AsUnit() const { return Observable<Unit>(detail::AsSignal(_core)); }
    Observable IfTrue() const { return IfEqual(true); }
    Observable IfFalse() const { return IfEqual(false); }
    Observable IfEqual(T wanted) const {
        return Filter([wanted](const T& value) { return value == wanted; });
    }
    Observable IfNotNull() const {
        return Filter([](const T& value) { return static_cast<bool>(value); });
    }

    Observable Skip(int count) const { return Observable(detail::Skip(_core, count)); }
    Observable Take(int count) const { return Observable(detail::Take(_core, count)); }
    Observable First() const { return Take(1); }

    template <typename U>
    Observable TakeUntil(const Observable<U>& stop) const {
        return Observable(detail::TakeUntil(_core, stop.Core()));
    }

    Observable StartWith(T first = {}) const {
        return Observable(detail::MakeSource([core = _core, first](const detail::SinkPtr& out) {
            out->Next(&first);
            core->Subscribe(out);
        }));
    }

    Observable DistinctUntilChanged() const {
        return Filter([last = std::optional<T>()](const T& value) mutable {
            if (last && *last == value)
                return false;
            last = value;
            return true;
        });
    }

    /// Each value together with the one before it, which comes first in the pair.
    Observable<std::pair<T, T>> Pairwise() const {
        return Transform<std::pair<T, T>>([last = std::optional<T>()](const void* value, detail::Sink& out) mutable {
            if (const std::optional<T> previous = std::exchange(last, Unpack(value))) {
                const std::pair<T, T> both{*previous, Unpack(value)};
                out.Next(&both);
            }
        });
    }

    /// Collects values, and publishes the batch each time the boundary stream does. Empty batches are left out.
    template <typename U>
    Observable<std::vector<T>> Buffer(const Observable<U>& boundary) const {
        const auto values = Map([](const T& value) { return std::optional<T>(value); });
        const auto cuts = boundary.Map([] { return std::optional<T>(); });
        const Observable<std::optional<T>> both(detail::Merge({values.Core(), cuts.Core()}));
        return both.template Transform<std::vector<T>>(
            [batch = std::vector<T>()](const void* entry, detail::Sink& out) mutable {
                if (const auto& value = *static_cast<const std::optional<T>*>(entry)) {
                    batch.push_back(*value);
                } else if (!batch.empty()) {
                    const std::vector<T> full = std::exchange(batch, {});
                    out.Next(&full);
                }
            });
    }

    Observable Delay(float seconds, TimeType type = TimeType::Scaled) const {
        return Observable(detail::Delay(_core, {.Seconds = seconds, .Type = type}, &detail::MakeCell<T>));
    }
    Observable DelayFrames(int frames, FramePhase phase = FramePhase::Update) const {
        return Observable(detail::Delay(_core, {.Frames = frames, .Phase = phase}, &detail::MakeCell<T>));
    }

    /// Publishes the latest value once the stream has been quiet for so long.
    Observable Debounce(float seconds, TimeType type = TimeType::Scaled) const {
        return Latest({.Seconds = seconds, .Type = type}, true);
    }
    Observable DebounceFrames(int frames, FramePhase phase = FramePhase::Update) const {
        return Latest({.Frames = frames, .Phase = phase}, true);
    }
    Observable DebounceToEndOfFrame() const { return SamplePerFrame(FramePhase::EndOfFrame); }

    /// Publishes the latest value, if there was one, when the phase next comes round.
    Observable SamplePerFrame(FramePhase phase = FramePhase::Update) const {
        return Latest({.Phase = phase, .CountsThisFrame = true}, false);
    }

    /// Lets a value through, then drops the rest for so long.
    Observable ThrottleFirst(float seconds, TimeType type = TimeType::Scaled) const {
        return Observable(detail::ThrottleFirst(_core, {.Seconds = seconds, .Type = type}));
    }
    Observable ThrottleFirstFrames(int frames) const {
        return Observable(detail::ThrottleFirst(_core, {.Frames = frames}));
    }

    /// A property that follows this stream until the disposer ends. Defined in reactive_property.h.
    ReactiveProperty<T> ToProperty(IDisposer& disposer, T initial = {}) const;

    /// The untyped stream, for writing operators.
    const detail::SourcePtr& Core() const { return _core; }

    template <typename Result, typename Function>
    Observable<Result> Transform(Function step) const {
        return Observable<Result>(detail::Transform(_core, new detail::StepOf<Function>(std::move(step))));
    }

private:
    static const T& Unpack(const void* value) { return *static_cast<const T*>(value); }

    Observable Latest(const detail::Interval& interval, bool restarts) const {
        return Observable(detail::Latest(_core, interval, restarts, &detail::MakeCell<T>));
    }

    detail::SourcePtr _core;
};

} // namespace brackwold
