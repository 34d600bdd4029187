/*
 * Drives one page of the progression carousel from its package model. Setup binds the price, the
 * purchase tap, the availability and the payout. A change of availability moves the page's node
 * into or out of the carousel and has the carousel recount its pages, while a new payout refills
 * the page's fixed set of lines. Subscriptions for the page's life go to _disposer, and those of
 * the jewel buttons to _transientDisposer, which each new payout clears.
 */
#include "game/shop/panel/tiles/progression_shop_package_presenter.h"

#include "game/economy/item_catalog.h"
#include "game/meta/equipment/preview_item_models.h"
#include "game/meta/jewels/jewels_config.h"
#include "game/shop/catalogue/i_iap_definition_data.h"
#include "game/shop/packages/i_iap_package_model.h"
#include "game/shop/panel/tiles/generic_reward_builder.h"
#include "game/shop/panel/tiles/progression_shop_package_view.h"

namespace brackwold {

ProgressionShopPackagePresenter::ProgressionShopPackagePresenter(IIapPackageModel& model,
                                                                 ProgressionShopPackageView& view,
                                                                 ShopProgressionOfferCarouselView& carouselView,
                                                                 IDisposer&)
    : _model(model), _view(view), _carouselView(carouselView) {}

void ProgressionShopPackagePresenter::Setup() {
    _model.PriceString().Subscribe([this](const std::string& price) { _view.Price(price); }).AddTo(_disposer);
    _view.PurchaseButton().OnButtonClicked().Subscribe([this] { _model.InitiatePurchase(); }).AddTo(_disposer);
    _view.Name(_model.LocalizedName());
    _view.Illustration(_model.Definition().FeatureGraphic());
    _view.OfferValue(_model.Definition().OfferValue());
    _model.AvailableForPurchase().Subscribe([this](bool available) { ShowAvailability(available); }).AddTo(_disposer);
    _model.Payouts().Subscribe([this](const ItemList& items) { SetContents(items); }).AddTo(_disposer);
    // Comes after the subscriptions, so it overrides a SetAsLastSibling that ShowAvailability may
    // have run by then. A later return to the carousel puts the page last.
    _view.GetNode().SetAsFirstSibling();
}

void ProgressionShopPackagePresenter::ShowAvailability(bool available) {
    _view.Show(available);
    if (available) {
        _view.GetNode().SetParent(&_carouselView.Content(), true);
        _view.GetNode().SetAsLastSibling();
        // Sets the scale back to one, whatever the change of parent left on it.
        _view.GetNode().SetLocalScale(Vec2::One());
    } else {
        // Out of the pages, it waits hidden in the section, where the walk of every frame passes it by with the
        // section's other hidden parts, not among the scene's roots.
        _view.GetNode().SetParent(&_carouselView.GetNode());
    }
    // Needed after both branches, since the dots, the arrows and the section's visibility follow
    // from the page count.
    _carouselView.UpdateContent();
}

void ProgressionShopPackagePresenter::SetContents(const ItemList& items) {
    // Drops the taps of the previous payout first; otherwise a reused button would also open the
    // jewel it showed before.
    _transientDisposer.Clear();
    const auto& lines = _view.ShopIapPackagePayoutItemViews();
    // Walks the lines, not the items. With four lines, two items fill the first two and hide the
    // rest, while six items show only their first four.
    for (std::size_t index = 0; index < lines.size(); ++index) {
        ShopIapPackagePayoutItemView& line = *lines[index];
        line.Visible(index < items.size());
        if (index >= items.size())
            continue;
        const ItemDto& item = items[index];
        const RewardLine reward = _rewards.GetIconAndDescription(item, Color::White());
        line.Icon(reward.Icon);
        line.Description(reward.Text);
        ReactiveButton* info = line.InfoButton();
        if (!info)
            continue;
        // Lines are reused, so the button is hidden until the item proves to be a jewel with a
        // known type. Otherwise a currency could keep the button of a jewel shown there earlier.
        info->SetActive(false);
        const ItemData& data = _itemCatalog.GetItem(item.Id);
        if (data.Item.ItemType != ItemType::Jewels)
            continue;
        if (const JewelData* jewel = _jewelsConfig.Find(data.Item.JewelType))
            SetupButton(*info, *jewel, item.Level);
    }
}

// Expects the button to be hidden already, as SetContents leaves it, because without a jewel panel
// it returns and changes nothing. The click callback shares ownership of the preview jewel, which
// therefore lasts until the next payout clears the subscription.
void ProgressionShopPackagePresenter::SetupButton(ReactiveButton& button, const JewelData& jewelData, int level) {
    if (!_jewelPanelTrigger)
        return;
    auto jewel = std::make_shared<DummyJewelItemModel>(jewelData, level);
    button.SetActive(true);
    button.OnButtonClicked().Subscribe([this, jewel] { _jewelPanelTrigger->Open(jewel); }).AddTo(_transientDisposer);
}

} // namespace brackwold
