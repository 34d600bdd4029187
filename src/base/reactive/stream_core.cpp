/*
 * Carries values, errors and completion from sources to the sinks subscribed to them. A sink runs
 * its handlers only while it is not disposed, and an error or completion disposes it, so nothing
 * follows an ending. A broadcaster keeps a list of sinks that its own handlers may change, and its
 * publish depth decides when that list may be pruned or emptied. The helpers at the end wrap
 * functions as sources and take over raw pointers.
 */
#include "base/reactive/stream_core.h"

#include "base/lifetime/pruning.h"
#include "base/log/log.h"

#include <algorithm>
#include <utility>

namespace brackwold::detail {
namespace {

bool IsDead(const SinkPtr& sink) {
    return sink->IsDisposed();
}

// Runs the function once for each subscription, so state created inside it belongs to that
// subscription alone.
class FunctionSource final : public Source {
public:
    explicit FunctionSource(std::function<void(const SinkPtr&)> onSubscribe) : _onSubscribe(std::move(onSubscribe)) {}
    void Subscribe(const SinkPtr& sink) override { _onSubscribe(sink); }

private:
    std::function<void(const SinkPtr&)> _onSubscribe;
};

} // namespace

void Sink::Next(const void* value) {
    if (!IsDisposed())
        RunGuarded("Stream handler", [&] { OnNext(value); });
}

void Sink::Fail(const std::exception_ptr& error) {
    if (!IsDisposed())
        RunGuarded("Stream error handler", [&] { OnError(error); });
    // Disposing comes last because a disposed sink ignores its handlers.
    Dispose();
}

void Sink::Complete() {
    if (!IsDisposed())
        RunGuarded("Stream completion handler", [&] { OnCompleted(); });
    Dispose();
}

void Sink::AddUpstream(const SinkPtr& stage) {
    // A disposed sink will not walk its links again, so a stage that arrives late is disposed here
    // instead.
    if (IsDisposed()) {
        stage->Dispose();
        return;
    }
    PruneBeforeGrowing(_upstream, [](const std::weak_ptr<Sink>& each) {
        const SinkPtr sink = each.lock();
        return !sink || IsDead(sink);
    });
    _upstream.push_back(stage);
}

void Sink::OnError(const std::exception_ptr& error) {
    LogException("Stream failed", error);
}

void Sink::OnDispose() {
    for (const auto& link : std::exchange(_upstream, {})) {
        if (const SinkPtr stage = link.lock())
            stage->Dispose();
    }
}

void Broadcaster::Subscribe(const SinkPtr& sink) {
    if (_hasEnded) {
        _error ? sink->Fail(_error) : sink->Complete();
        return;
    }
    // Pruning shifts the indices that a running Publish still uses, so it waits until none is
    // under way.
    if (_publishDepth == 0)
        PruneBeforeGrowing(_sinks, IsDead);
    _sinks.push_back(sink);
}

void Broadcaster::Publish(const void* value) {
    if (_sinks.empty())
        return;
    // A handler may drop the last outside reference, yet the depth and the list are still needed
    // after it returns.
    const auto keepAlive = shared_from_this();

    // While any publication is under way the list only grows, so indices and sinks stay valid.
    bool sawDead = false;
    ++_publishDepth;
    for (std::size_t index = 0, count = _sinks.size(); index < count; ++index) {
        _sinks[index]->Next(value);
        sawDead |= IsDead(_sinks[index]);
    }
    if (--_publishDepth == 0 && sawDead)
        Prune(_sinks, IsDead);
}

void Broadcaster::End(const std::exception_ptr& error) {
    if (std::exchange(_hasEnded, true))
        return;
    const auto keepAlive = shared_from_this();
    _error = error;
    // During a publication this walks a copy and leaves the list whole, because the Publish
    // further up the stack still indexes it up to its count.
    for (const SinkPtr& sink : _publishDepth == 0 ? std::exchange(_sinks, {}) : _sinks)
        error ? sink->Fail(error) : sink->Complete();
}

bool Broadcaster::HasObservers() const {
    // Disposed sinks can linger in the list until a pruning, so its size alone does not tell.
    return !std::ranges::all_of(_sinks, IsDead);
}

Disposable Subscribe(const SourcePtr& source, Sink* sink) {
    const SinkPtr owned(sink);
    SourcePtr(source)->Subscribe(owned);
    return Disposable(owned);
}

std::shared_ptr<Broadcaster> Share(Broadcaster* broadcaster) {
    return std::shared_ptr<Broadcaster>(broadcaster);
}

SourcePtr MakeSource(std::function<void(const SinkPtr&)> onSubscribe) {
    return std::make_shared<FunctionSource>(std::move(onSubscribe));
}

SourcePtr EmptySource() {
    return MakeSource([](const SinkPtr& sink) { sink->Complete(); });
}

SourcePtr NeverSource() {
    return MakeSource([](const SinkPtr&) {});
}

} // namespace brackwold::detail
