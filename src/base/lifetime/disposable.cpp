/*
 * Ends things at most once through shared state that handles point to. Disposal goes through
 * State::Dispose, which sets the flag and then calls OnDispose under RunGuarded. A throwing
 * callback is therefore logged, and the items after it are still disposed.
 */
#include "base/lifetime/disposable.h"

#include "base/lifetime/disposer.h"
#include "base/lifetime/pruning.h"
#include "base/log/log.h"

#include <utility>

namespace brackwold {
namespace {

class CallbackState final : public Disposable::State {
public:
    explicit CallbackState(std::function<void()> callback) : _callback(std::move(callback)) {}

private:
    void OnDispose() override { std::exchange(_callback, nullptr)(); }

    std::function<void()> _callback;
};

} // namespace

void Disposable::State::Dispose() {
    // The flag goes up first, so a callback that disposes the same state again does nothing.
    if (!std::exchange(_isDisposed, true))
        RunGuarded("Disposal", [this] { OnDispose(); });
}

Disposable Disposable::Create(std::function<void()> onDispose) {
    return Disposable(std::make_shared<CallbackState>(std::move(onDispose)));
}

void Disposable::Dispose() const {
    // The copy keeps the state alive if disposing it overwrites this handle.
    if (const std::shared_ptr<State> state = _state)
        state->Dispose();
}

const Disposable& Disposable::AddTo(IDisposer& disposer) const {
    disposer.Add(*this);
    return *this;
}

void SerialDisposable::Set(Disposable next) {
    std::exchange(_current, std::move(next)).Dispose();
}

void CompositeDisposable::Add(Disposable item) {
    if (IsDisposed()) {
        item.Dispose();
        return;
    }
    PruneBeforeGrowing(_items, [](const Disposable& each) { return each.IsDisposed(); });
    _items.push_back(std::move(item));
}

void CompositeDisposable::Clear() {
    // The items are moved out first, so a callback can call Add without disturbing this loop.
    for (const Disposable& item : std::exchange(_items, {}))
        item.Dispose();
}

} // namespace brackwold
