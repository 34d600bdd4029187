#pragma once

// Inert stand-ins for the features that are not built yet: locked, empty or inactive, and never a faked success.
// Each has a file in this folder that registers itself, so building the feature deletes that one file.
namespace brackwold {

class Container;

enum class PendingScope { Root, Savegame, MainScreen, Gameplay };

void InstallPending(Container& container, PendingScope scope);

/// Defined once in a stand-in's file:
///
///     const Pending shop(PendingScope::MainScreen, [](Container& container) {
///         container.BindInterfacesAsSingleTo<NoShop, IShopPanelTrigger>();
///     });
///
/// Stand-ins are bound in no particular order, so they have no lifecycle.
struct Pending {
    Pending(PendingScope scope, void (*install)(Container&));
};

} // namespace brackwold
