#pragma once

#include "base/reactive/observable.h"

#include <exception>
#include <utility>

namespace brackwold {

/// The publishing end of a stream. Keep it private, and hand it out as an Observable.
///
/// A handler may publish, subscribe, unsubscribe or destroy the subject. One that subscribes during a notification
/// does not receive that value.
template <typename T = Unit>
class Subject : public Observable<T> {
public:
    Subject() : Observable<T>(detail::Share(new detail::Broadcaster)) {}
    Subject(Subject&&) noexcept = default;
    Subject& operator=(Subject&&) noexcept = default;

    void OnNext(const T& value) { Channel().Publish(static_cast<const void*>(&value)); }
    void OnNext()
        requires std::same_as<T, Unit>
    {
        OnNext(Unit{});
    }

    void OnCompleted() { Channel().End(); }
    void OnError(const std::exception_ptr& error) { Channel().End(error); }

    bool HasObservers() const { return Channel().HasObservers(); }

private:
    detail::Broadcaster& Channel() const { return static_cast<detail::Broadcaster&>(*this->Core()); }
};

} // namespace brackwold
