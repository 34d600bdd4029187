/*
 * Cancels work by disposing a list. A source and its tokens share that CompositeDisposable, and a
 * token counts as cancelled once it is disposed. Callbacks and linked sources are items in it,
 * reached in the order they were added.
 */
#include "base/lifetime/cancellation.h"

namespace brackwold {

CancellationToken CancellationToken::Canceled() {
    const CancellationTokenSource source;
    source.Cancel();
    return source.Token();
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested())
        throw OperationCanceled();
}

Disposable CancellationToken::Register(std::function<void()> callback) const {
    if (!_callbacks)
        return {};
    Disposable registration =
        Disposable::Create([callbacks = std::weak_ptr(_callbacks), callback = std::move(callback)] {
            // Withdrawing the registration also lands here, and then the list is not yet disposed,
            // so the callback is skipped. The pointer is weak because the list itself holds this
            // item.
            if (const auto list = callbacks.lock(); list && list->IsDisposed())
                callback();
        });
    _callbacks->Add(registration);
    return registration;
}

CancellationTokenSource::CancellationTokenSource() {
    _token._callbacks = std::make_shared<CompositeDisposable>();
}

CancellationTokenSource CancellationTokenSource::CreateLinked(std::initializer_list<CancellationToken> tokens) {
    CancellationTokenSource linked;
    for (const CancellationToken& token : tokens) {
        if (token._callbacks)
            token._callbacks->Add(Disposable(linked._token._callbacks));
    }
    return linked;
}

void CancellationTokenSource::Cancel() const {
    Disposable(_token._callbacks).Dispose();
}

} // namespace brackwold
