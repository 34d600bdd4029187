#pragma once

#include "base/reactive/reactive_property.h"
#include "base/records/named_enum.h"
#include "base/time/date_time_offset.h"

namespace brackwold {

/// Cooldown also while the social document is not known, or names no guild.
NAMED_ENUM(GuildGiftRequestState, CanRequest, CanClaim, Cooldown);

/// What the guild panel's gift button does: ask the guild for a gift, collect the gifts that have come, or wait for
/// the cooldown that follows the last request.
class IGuildGiftRequestModel {
public:
    virtual ~IGuildGiftRequestModel() = default;

    virtual const ReactiveProperty<GuildGiftRequestState>& State() const = 0;
    /// In UTC: the last request plus the cooldown.
    virtual DateTimeOffset NextRequestTimeUtc() const = 0;
    /// The guild gifts waiting in the inbox.
    virtual const ReactiveProperty<int>& GiftAmount() const = 0;
};

} // namespace brackwold
