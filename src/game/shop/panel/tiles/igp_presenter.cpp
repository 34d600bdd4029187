/*
 * Spawns a package tile from the view pool and ties it to its model: the model's CanBuy decides
 * whether the button reacts, and a tap goes straight to Buy. The icon comes from the first item of
 * the payout, looked up on construction, so a package that grants nothing fails there and not when
 * the tile is spawned.
 */
#include "game/shop/panel/tiles/igp_presenter.h"

#include "game/economy/igp_catalogue.h"
#include "game/economy/item_catalog.h"
#include "game/localisation/script_localization.h"
#include "game/shop/packages/i_igp_model.h"
#include "game/shop/panel/tiles/shop_igp_package_view.h"
#include "game/ui/format/number_formatter.h"

namespace brackwold {

namespace {

const ItemData& FirstPayout(const ItemCatalog& catalog, const IIgpModel& model) {
    const ItemList& payout = model.Data().Payout;
    if (payout.empty())
        throw std::logic_error(fmt::format("The package {} grants nothing", model.Data().ProductName));
    return catalog.GetItem(payout.front().Id);
}

} // namespace

// _item is initialised through _catalog, which works because the class declares _catalog before
// it.
IgpPresenter::IgpPresenter(IDisposer& disposer, IIgpModel& model, Node& parent)
    : _disposer(disposer), _model(model), _parent(parent), _item(FirstPayout(_catalog, model)) {}

void IgpPresenter::Initialize() {
    ShopIgpPackageView& view = _views.Spawn(_disposer, &_parent);
    ReactiveButton& button = view.BuyButton();
    _model.CanBuy().Subscribe([&button](bool canBuy) { button.SetInteractable(canBuy); }).AddTo(_disposer);
    button.OnButtonClicked().Subscribe([this] { _model.Buy(); }).AddTo(_disposer);
    button.SetText(Formatter::Coins(static_cast<double>(_model.Cost().Value()), true));
    view.SetTitle(Translate(_model.Data().ProductName));
    view.SetIcon(_item.Icon);
}

} // namespace brackwold
