#pragma once

#include "base/reactive/reactive_property.h"

#include <string>

namespace brackwold {

class Widget;

/// Covers the screen but for a hole over one control. It steps aside while a panel is open.
class IRaycastMaskBlockerService {
public:
    virtual ~IRaycastMaskBlockerService() = default;

    /// The newest block has the hole. Throws for an id that is held already.
    virtual void Block(Widget& target, const std::string& blockId) = 0;
    virtual void Remove(const std::string& blockId) = 0;
    virtual void RemoveAll() = 0;
    virtual const ReactiveProperty<bool>& IsBlocked() const = 0;
    /// Whether the sheet is on screen: blocked, and no panel is open.
    virtual const ReactiveProperty<bool>& IsShown() const = 0;
};

} // namespace brackwold
