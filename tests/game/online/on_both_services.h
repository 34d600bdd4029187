#pragma once

#include "tests/game/online/server_node.h"

#include <functional>
#include <optional>
#include <string_view>

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace brackwold {

/// A test body written once for both services: `Body<Base>` plays the game through `Await` and `ComeBackAfter`, which
/// these two make for the game's own service and for a shared server whose clock moves on with the game's.
template <class Base>
class OnEitherService : public Base {
protected:
    using Base::Base;

    /// Waits for what the service's answer brings.
    virtual void Await(const std::function<bool()>& condition, std::string_view what) = 0;
    /// Leaves the game for a time, on the service's clock too, and launches it again.
    virtual void ComeBackAfter(TimeSpan away) = 0;
    void ComeBackAfter(int days) { ComeBackAfter(TimeSpan::FromDays(days)); }
    /// Keeps the game open for some hours, on the service's clock too, as a player who leaves it running does.
    virtual void KeepOpenFor(int hours) = 0;
    /// Sets the game's clock to a date ("2035-06-13T12:00"), and the service's too, before anything is played.
    virtual void StartOn(std::string_view date) = 0;
    /// The day that the game's clock starts on. A shared server's is the wall clock's, which can fall on any day of a
    /// timed mode's round, a gap or another faction's event; a test that needs a running event starts both here.
    static constexpr std::string_view FirstDay = "2026-06-10T12:00";
};

template <template <class> class Body>
class OnTheGamesOwnService : public Body<OnEitherService<GameTest>> {
protected:
    void Await(const std::function<bool()>& condition, std::string_view what) override {
        this->WaitUntil(condition, what, 30);
    }
    using OnEitherService<GameTest>::ComeBackAfter;
    void ComeBackAfter(TimeSpan away) override {
        this->Restart(away);
        this->Play("wait 3");
    }
    void KeepOpenFor(int hours) override {
        for (int hour = 0; hour < hours; ++hour)
            this->Play("clock +1h \n wait 2");
    }
    void StartOn(std::string_view date) override { this->Play(fmt::format("clock {}", date)); }
};

template <template <class> class Body>
class OnASharedServer : public Body<OnEitherService<ServerNodeGameTest>> {
protected:
    explicit OnASharedServer(ServerNode::Options options)
        : Body<OnEitherService<ServerNodeGameTest>>(std::move(options)) {}

    void Await(const std::function<bool()>& condition, std::string_view what) override {
        this->WaitForTheNode(condition, what, 60);
    }
    using OnEitherService<ServerNodeGameTest>::ComeBackAfter;
    void ComeBackAfter(TimeSpan away) override {
        this->MoveClock(away);
        this->Restart(away);
        this->WaitForTheSignIn();
        this->WaitWithTheNode(3);
    }
    void KeepOpenFor(int hours) override {
        // An hour at a time, so that the game asks the node for its time on each of its hours.
        for (int hour = 0; hour < hours; ++hour) {
            this->MoveClock(TimeSpan::FromHours(1));
            this->Play("clock +1h");
            this->WaitWithTheNode(2);
        }
    }
    void StartOn(std::string_view date) override {
        const std::optional<DateTimeOffset> at = DateTimeOffset::TryParse(date);
        ASSERT_TRUE(at) << date;
        this->MoveClock(*at - SystemClock().UtcNow());
        this->Play(fmt::format("clock {}", date));
        this->Restart();
        this->WaitForTheSignIn();
        this->WaitWithTheNode(3);
    }
};

} // namespace brackwold
