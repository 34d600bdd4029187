#pragma once

#include "base/inject/type_id.h"
#include "base/reactive/observable.h"
#include "base/records/named_enum.h"

#include <optional>
#include <vector>

namespace brackwold {

/// The tabs of the equipment screens, in the order of the bar. Each has a button of its name in the bar's template,
/// as in "blacksmithButton".
NAMED_ENUM(LoadOutMenuBarTabId, Armor, Blacksmith, Jewel, Jeweler, LoadOut);

/// What one tab opens, when it is open and when it has news. Every field but the first two may be left out.
struct LoadOutMenuBarTab {
    LoadOutMenuBarTabId Id{};
    /// The panel that the tab switches to, closing all others.
    TypeId Panel = nullptr;
    /// Until the normal chapters have come this far, the tab looks locked and a press names the chapter.
    int UnlockChapter = 0;
    /// When given, it decides alone whether the tab is open; `UnlockChapter` is still the chapter that a press names.
    std::optional<Observable<bool>> IsUnlocked;
    /// A badge.
    Observable<bool> Notification{};
};

/// The tabs that features have registered. A tab that no feature registers stays hidden, so that the bar shows no
/// button that leads nowhere. Register from the Initialize of a presenter in the main screen's scope:
///
///     _tabs.Register({.Id = LoadOutMenuBarTabId::Blacksmith, .Panel = TypeIdOf<EquipmentBlackSmithPanelView>,
///                     .Notification = _fuse.CanFuseAnyEquipment()});
class ILoadOutMenuBarTabs {
public:
    virtual ~ILoadOutMenuBarTabs() = default;

    /// A second registration of one tab replaces the first.
    virtual void Register(LoadOutMenuBarTab tab) = 0;
    /// In the order of the bar.
    virtual std::vector<LoadOutMenuBarTab> Tabs() const = 0;
};

} // namespace brackwold
