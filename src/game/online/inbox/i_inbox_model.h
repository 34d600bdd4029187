#pragma once

#include "base/reactive/reactive_property.h"

namespace brackwold {

/// The messages that the server has sent to the player.
class IInboxModel {
public:
    virtual ~IInboxModel() = default;

    /// True while one of them disables the game.
    virtual const ReactiveProperty<bool>& IsGameBlockingActive() const = 0;
};

} // namespace brackwold
