#pragma once

#include "base/reactive/observable.h"
#include "game/devtools/cheat_option.h"

namespace brackwold {

class CheatContainer;

/// The debug builds' options overlay: F1 shows it above everything and pauses the game. It lists option groups by
/// category; each shown container brings its members, and a dynamic container also what it gains later.
class IDebugOptionsOverlay {
public:
    virtual ~IDebugOptionsOverlay() = default;

    virtual void AddOption(CheatOptionPtr option) = 0;
    virtual void RemoveOption(const CheatOptionPtr& option) = 0;
    virtual void AddContainer(CheatContainer& container) = 0;
    virtual void RemoveContainer(CheatContainer& container) = 0;
    virtual void AddContainer(DynamicOptionContainer& container) = 0;
    virtual void RemoveContainer(DynamicOptionContainer& container) = 0;

    /// What is listed now: groups in the order shown, each with its options by sort priority.
    struct Group {
        std::string Category;
        std::vector<CheatOptionPtr> Options;
    };
    virtual std::vector<Group> Groups() const = 0;
    /// The list changed: an option or a container came or went.
    virtual Observable<Unit> OnChanged() const = 0;
    /// Values to read again: the option, or none for every option.
    virtual Observable<CheatOption*> OnValueChanged() const = 0;

    virtual bool IsOpen() const = 0;
    virtual void SetOpen(bool isOpen) = 0;
};

} // namespace brackwold
