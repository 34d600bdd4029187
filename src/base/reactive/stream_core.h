#pragma once

#include "base/frame/timing.h"
#include "base/lifetime/disposable.h"

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The machinery under Observable. Values pass through it as untyped pointers, so that it is compiled only once.
namespace brackwold::detail {

/// One stage of one subscription. Sources own the stages that listen to them, each stage owns the next one down,
/// and the links back up are weak, so there is never a cycle.
class Sink : public Disposable::State {
public:
    void Next(const void* value);
    void Fail(const std::exception_ptr& error);
    void Complete();

    /// The stage is disposed together with this one.
    void AddUpstream(const std::shared_ptr<Sink>& stage);

protected:
    virtual void OnNext(const void* value) = 0;
    virtual void OnError(const std::exception_ptr& error);
    virtual void OnCompleted() {}
    void OnDispose() override;

private:
    std::vector<std::weak_ptr<Sink>> _upstream;
};

using SinkPtr = std::shared_ptr<Sink>;

class Source {
public:
    virtual ~Source() = default;
    virtual void Subscribe(const SinkPtr& sink) = 0;
};

using SourcePtr = std::shared_ptr<Source>;

/// The source behind subjects and properties. It may be changed, or dropped, from inside its own notifications.
class Broadcaster : public Source, public std::enable_shared_from_this<Broadcaster> {
public:
    void Subscribe(const SinkPtr& sink) override;

    /// Reaches those who were subscribed when the call began, in the order of their subscription.
    void Publish(const void* value);

    /// Completes the stream, or fails it when there is an error.
    void End(const std::exception_ptr& error = nullptr);
    bool HasObservers() const;

private:
    std::vector<SinkPtr> _sinks;
    int _publishDepth = 0;
    bool _hasEnded = false;
    std::exception_ptr _error;
};

/// What an operator does with each value. Every subscription works on a copy, so a step may hold state.
class Step {
public:
    virtual ~Step() = default;
    virtual std::unique_ptr<Step> Clone() const = 0;
    virtual void Next(const void* value, Sink& out) = 0;
};

template <typename Function>
class StepOf final : public Step {
public:
    explicit StepOf(Function function) : _function(std::move(function)) {}
    std::unique_ptr<Step> Clone() const override { return std::unique_ptr<Step>(new StepOf(_function)); }
    void Next(const void* value, Sink& out) override { _function(value, out); }

private:
    Function _function;
};

/// Room for one value, for operators that hold a value back.
class Cell {
public:
    virtual ~Cell() = default;
    virtual void Store(const void* value) = 0;
    /// Null until something has been stored.
    virtual const void* Get() const = 0;
};

using CellMaker = std::unique_ptr<Cell> (*)();

template <typename T>
std::unique_ptr<Cell> MakeCell() {
    struct CellOf final : Cell {
        std::optional<T> Value;
        void Store(const void* value) override { Value.emplace(T(*static_cast<const T*>(value))); }
        const void* Get() const override { return Value ? static_cast<const void*>(&*Value) : nullptr; }
    };
    return std::unique_ptr<Cell>(new CellOf);
}

/// How long an operator waits: a number of seconds, or else a number of passes through a phase.
struct Interval {
    float Seconds = 0;
    TimeType Type = TimeType::Scaled;
    int Frames = 0;
    FramePhase Phase = FramePhase::Update;
    /// Whether the phase counts even in the frame in which the wait begins.
    bool CountsThisFrame = false;
};

struct CombinedInput {
    SourcePtr Stream;
    /// Null when only the signal is wanted.
    CellMaker Make = nullptr;
};

// These three take ownership of the raw pointer, which spares each caller the instantiation of a smart one.
Disposable Subscribe(const SourcePtr& source, Sink* sink);
SourcePtr Transform(SourcePtr source, Step* step);
std::shared_ptr<Broadcaster> Share(Broadcaster* broadcaster);

SourcePtr MakeSource(std::function<void(const SinkPtr&)> onSubscribe);
SourcePtr EmptySource();
SourcePtr NeverSource();
SourcePtr AsSignal(SourcePtr source);
SourcePtr Skip(SourcePtr source, int count);
SourcePtr Take(SourcePtr source, int count);
SourcePtr TakeUntil(SourcePtr source, SourcePtr stop);
SourcePtr Merge(std::vector<SourcePtr> sources);
/// The values of the outer stream are of type SourcePtr.
SourcePtr Switch(SourcePtr outer);
/// Each value of the result is an array of pointers to the inputs' latest values.
SourcePtr CombineLatest(std::vector<CombinedInput> inputs);

SourcePtr Timer(Interval interval, bool repeats);
SourcePtr Delay(SourcePtr source, Interval interval, CellMaker makeCell);
/// Publishes the latest value when the interval has passed: since that value if it restarts, else since the first.
SourcePtr Latest(SourcePtr source, Interval interval, bool restarts, CellMaker makeCell);
SourcePtr ThrottleFirst(SourcePtr source, Interval interval);

} // namespace brackwold::detail
