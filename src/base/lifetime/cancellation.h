#pragma once

#include "base/lifetime/disposable.h"

#include <exception>
#include <functional>
#include <initializer_list>
#include <memory>

namespace brackwold {

/// Thrown by a wait whose token was cancelled. A task that lets it escape ends as cancelled, and nothing is logged.
class OperationCanceled : public std::exception {
public:
    const char* what() const noexcept override { return "The operation was cancelled"; }
};

/// Tells work that it should stop. The default token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;
    static CancellationToken Canceled();

    bool CanBeCanceled() const { return _callbacks != nullptr; }
    bool IsCancellationRequested() const { return _callbacks && _callbacks->IsDisposed(); }
    void ThrowIfCancellationRequested() const;

    /// Runs the callback on cancellation, or at once if that has happened. Disposing the result withdraws it.
    Disposable Register(std::function<void()> callback) const;

private:
    friend class CancellationTokenSource;

    std::shared_ptr<CompositeDisposable> _callbacks;
};

/// Hands out a token and cancels it. Copies share the token, and destroying a source cancels nothing.
class CancellationTokenSource {
public:
    CancellationTokenSource();

    /// A source that is also cancelled as soon as any of the tokens is.
    static CancellationTokenSource CreateLinked(std::initializer_list<CancellationToken> tokens);

    CancellationToken Token() const { return _token; }
    bool IsCancellationRequested() const { return _token.IsCancellationRequested(); }
    void Cancel() const;

private:
    CancellationToken _token;
};

} // namespace brackwold
