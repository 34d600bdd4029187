#pragma once

#include "base/inject/inject.h"
#include "base/time/date_only.h"
#include "game/modes/events/i_event_state.h"
#include "game/online/event_hub/i_event_hub_notification_model.h"

#include <cstdint>

namespace brackwold {

class IClock;
class IFlagsPersistence;
class IServerTimeProvider;

/// What the five badges share: the day of the last dismissal, kept in the flags by game mode, and today, the local
/// date of the last server time. A mode whose feature binds no event state has a badge that stays dark.
class BaseNotificationModel : public IFeatureNotificationModel, public ISetup {
public:
    explicit BaseNotificationModel(brackwold::GameMode mode) : _mode(mode) {}

    void DismissNotification() override;
    const ReactiveProperty<bool>& ShowNotification() const override { return _finalNotificationState; }
    brackwold::GameMode GameMode() const override { return _mode; }

    void Setup() final;

protected:
    /// The badge's rule, which subscribes to all its inputs. Called once, only when the feature's state is bound.
    virtual Observable<bool> Evaluate(const IGamemodeEventState& state) = 0;

    /// The stored day of this mode, then each one written for it.
    Observable<DateOnly> LastDismissedStream() const;
    bool IsDifferentDay(DateOnly day) const;
    const IServerTimeProvider& ServerTime() const { return _serverTimeProvider; }

    /// The rule of the events that are paid with tickets: while the event runs, is unlocked and meets the further
    /// condition, lit while tickets are left, and while none are left until dismissed for the day. A negative
    /// amount never lights it.
    Observable<bool> TicketBadge(const IGamemodeEventState& state, const Observable<bool>& alsoRequired,
                                 const Observable<std::int64_t>& tickets) const;

private:
    DateOnly Today() const;

    IServerTimeProvider& _serverTimeProvider = Inject();
    IFlagsPersistence& _flagsPersistence = Inject();
    const IClock& _clock = Inject();
    IDisposer& _disposer = Inject();
    std::vector<IGamemodeEventState*> _states = InjectAll();
    brackwold::GameMode _mode;
    ReactiveProperty<bool> _finalNotificationState{false};
};

} // namespace brackwold
