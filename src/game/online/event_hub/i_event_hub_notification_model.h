#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/reactive/reactive_property.h"
#include "game/run/game_mode.h"

namespace brackwold {

/// The badge of one game-mode event: there is something to do in it. The hub's item, the carousel's island and the
/// event's own panels show it.
class IFeatureNotificationModel {
public:
    virtual ~IFeatureNotificationModel() = default;

    /// The player opened the event today: a badge lit only for that stays dark until the next local day.
    virtual void DismissNotification() = 0;
    virtual const ReactiveProperty<bool>& ShowNotification() const = 0;
    virtual brackwold::GameMode GameMode() const = 0;
};

/// The badges of all game-mode events, and the hub's own, which is lit while any of them is.
class IEventHubNotificationModel {
public:
    virtual ~IEventHubNotificationModel() = default;

    virtual const ReactiveProperty<bool>& ShowNotification() const = 0;
    virtual const OrderedDictionary<GameMode, IFeatureNotificationModel*>& FeaturesNotification() const = 0;
};

} // namespace brackwold
