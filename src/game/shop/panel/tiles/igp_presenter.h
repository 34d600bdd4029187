#pragma once

#include "base/inject/inject.h"
#include "engine/scene/i_view_pool.h"

namespace brackwold {

class IIgpModel;
class ItemCatalog;
class Node;
class ShopIgpPackageView;
struct ItemData;

/// A plain tile of a package for the game's own currencies, spawned where its owner asks: a tap buys at once, with
/// no question, and the price is fixed when the tile is made. The shop's own sections use the confirming tiles. Its
/// maker calls Initialize, which spawns the tile.
class IgpPresenter final {
public:
    IgpPresenter(IDisposer& disposer, IIgpModel& model, Node& parent);
    void Initialize();

private:
    IViewPool<ShopIgpPackageView>& _views = Inject();
    const ItemCatalog& _catalog = Inject();
    IDisposer& _disposer;
    IIgpModel& _model;
    Node& _parent;
    const ItemData& _item;
};

using IIgpPresenterFactory = IFactory<IgpPresenter&, IDisposer&, IIgpModel&, Node&>;

} // namespace brackwold
