#pragma once

#include "base/inject/inject.h"
#include "game/app/time/i_countdown_timer.h"
#include "game/online/guilds/i_guild_gift_request_model.h"

namespace brackwold {

class IInboxModel;
class IRemoteConfigService;
class ISocialModel;
class ITimeProvider;

/// Derives the gift button's state from the last request's time in the social document, the guild gifts in the
/// inbox and the clock. A timer wakes it when the cooldown ends. It sends nothing.
class GuildGiftRequestModel final : public IGuildGiftRequestModel, public IInitializable {
public:
    void Initialize() override;

    const ReactiveProperty<GuildGiftRequestState>& State() const override { return _state; }
    DateTimeOffset NextRequestTimeUtc() const override { return _nextRequestTimeUtc; }
    const ReactiveProperty<int>& GiftAmount() const override { return _giftAmount; }

private:
    void Evaluate();

    ISocialModel& _social = Inject();
    IInboxModel& _inbox = Inject();
    IRemoteConfigService& _remoteConfig = Inject();
    const ITimeProvider& _time = Inject();
    IDisposer& _disposer = Inject();
    ICountdownTimerFactory& _timers = Inject();
    ICountdownTimer& _cooldown = _timers.Create(TimeType::Real, _disposer);
    ReactiveProperty<GuildGiftRequestState> _state{GuildGiftRequestState::Cooldown};
    ReactiveProperty<int> _giftAmount{0};
    DateTimeOffset _nextRequestTimeUtc;
};

} // namespace brackwold
