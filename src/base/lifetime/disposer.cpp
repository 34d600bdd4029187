/*
 * Runs a lifetime on a shared State that the disposer owns and a parent may also hold. Clear and
 * Dispose both go through EndCycle, which cancels the token and then disposes the items. As the
 * parent holds only the State, a disposer can be destroyed before it.
 */
#include "base/lifetime/disposer.h"

#include <optional>
#include <utility>

namespace brackwold::detail {

class DisposerBase::State final : public Disposable::State {
public:
    void Add(Disposable item) {
        // EndCycle clears _items but never disposes it, so _items would go on accepting things;
        // this check turns late ones away.
        if (IsDisposed())
            item.Dispose();
        else
            _items.Add(std::move(item));
    }

    CancellationToken Token() {
        if (IsDisposed())
            return CancellationToken::Canceled();
        if (!_source)
            _source.emplace();
        return _source->Token();
    }

    void EndCycle() {
        // Taking the source out first means that a callback asking for a token during Clear gets
        // one for the next cycle.
        if (const auto source = std::exchange(_source, std::nullopt))
            source->Cancel();
        _items.Clear();
    }

private:
    void OnDispose() override { EndCycle(); }

    CompositeDisposable _items;
    std::optional<CancellationTokenSource> _source;
};

DisposerBase::DisposerBase() : _state(std::make_shared<State>()) {}

DisposerBase::DisposerBase(IDisposer& parent) : DisposerBase() {
    parent.Add(Disposable(_state));
}

DisposerBase::~DisposerBase() {
    Dispose();
}

void DisposerBase::Add(Disposable item) {
    _state->Add(std::move(item));
}

CancellationToken DisposerBase::Token() {
    return _state->Token();
}

bool DisposerBase::IsDisposed() const {
    return _state->IsDisposed();
}

void DisposerBase::Clear() {
    // An item may destroy this disposer; the copy outlives that.
    std::shared_ptr(_state)->EndCycle();
}

void DisposerBase::Dispose() {
    Disposable(_state).Dispose();
}

} // namespace brackwold::detail
