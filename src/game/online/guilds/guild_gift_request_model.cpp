/*
 * Works out whether the player can claim gifts, ask for new ones or must wait. Social data, inbox
 * changes and the end of the cooldown all lead to one full evaluation, so no state is carried over
 * between them.
 */
#include "game/online/guilds/guild_gift_request_model.h"

#include "game/app/time/i_time_provider.h"
#include "game/online/inbox/i_inbox_model.h"
#include "game/online/remote_config/i_remote_config_service.h"
#include "game/online/social/i_social_model.h"

namespace brackwold {

void GuildGiftRequestModel::Initialize() {
    _social.Data().Subscribe([this](const auto&) { Evaluate(); }).AddTo(_disposer);
    // The inbox's current value is skipped, as the social subscription's first evaluation has read
    // it.
    _inbox.GuildGiftMessages().Skip(1).Subscribe([this](const auto&) { Evaluate(); }).AddTo(_disposer);
    _cooldown.OnExpire().Subscribe([this] { Evaluate(); }).AddTo(_disposer);
}

void GuildGiftRequestModel::Evaluate() {
    // A timer from an earlier evaluation must not outlive the data it was set for.
    _cooldown.Cancel();
    const auto& data = _social.Data().Value();
    if (!data->IsInitialized || !data->GuildData) {
        _state.Set(GuildGiftRequestState::Cooldown);
        return;
    }
    // The cooldown is read at each evaluation, so that a new remote value counts from the next one.
    _nextRequestTimeUtc = DateTimeOffset::FromUnixTimeMilliseconds(data->GuildData->LastHelpRequestUtc) +
                          TimeSpan::FromHours(_remoteConfig.GuildRequestGiftCooldownInHours());
    const auto& gifts = _inbox.GuildGiftMessages().Value();
    _giftAmount.Set(gifts ? static_cast<int>(gifts->size()) : 0);
    // Waiting gifts come before the cooldown.
    if (_giftAmount.Value() > 0) {
        _state.Set(GuildGiftRequestState::CanClaim);
        return;
    }
    const DateTimeOffset now = _time.UtcNow();
    if (now >= _nextRequestTimeUtc) {
        _state.Set(GuildGiftRequestState::CanRequest);
        return;
    }
    // Last request 10:00, cooldown 8 hours, now 15:00: the timer runs 10800 seconds.
    _cooldown.StartFromNow((_nextRequestTimeUtc - now).TotalSeconds());
    _state.Set(GuildGiftRequestState::Cooldown);
}

} // namespace brackwold
