/*
 * Fills the tile of a jewel bundle in one pass over the payout, then subscribes to what can change
 * later: the countdown, the price and the visibility. The loop builds the contents text, fills the
 * slots and remembers the last jewel's name, so the title and the text are written only after it.
 * Clicks on a slot open a preview, and clicks on the buy button start the purchase. Each call of
 * Setup adds its subscriptions anew, so a second call would make one click start the purchase
 * twice.
 */
#include "game/shop/panel/tiles/shop_jewel_set_bundle_iap_package_presenter.h"

#include "base/format/format_text.h"
#include "base/text/decoration.h"
#include "game/economy/currency_type_extensions.h"
#include "game/economy/item_catalog.h"
#include "game/meta/equipment/preview_item_models.h"
#include "game/meta/jewels/jewels_config.h"
#include "game/shop/catalogue/i_iap_definition_data.h"
#include "game/shop/jewels/i_jewel_offer_model.h"
#include "game/shop/panel/tiles/shop_jewel_set_bundle_iap_package_view.h"
#include "game/ui/format/colors.h"
#include "game/ui/format/formatter.h"

#include <stdexcept>

#include <fmt/format.h>

namespace brackwold {

ShopJewelSetBundleIapPackagePresenter::ShopJewelSetBundleIapPackagePresenter(ShopJewelSetBundleIapPackageView& view,
                                                                             IJewelOfferModel& model,
                                                                             IDisposer& disposer)
    : _view(view), _model(model), _disposer(disposer) {}

void ShopJewelSetBundleIapPackagePresenter::Setup() {
    std::string contents;
    std::string titleName;
    const std::vector<EquipmentItemShopView*>& slots = _view.SetItemViews();
    // Counts jewels, not payout entries, so a currency between two jewels leaves no gap: jewel,
    // coins, jewel fills slots 0 and 1.
    std::size_t index = 0;
    for (const ItemDto& dto : _model.Payouts().Value()) {
        const ItemData& item = _itemCatalog.GetItem(dto.Id);
        switch (item.Item.ItemType) {
        case ItemType::Currencies:
            contents += Formatter::Currency(static_cast<double>(dto.Amount), item.Item.CurrencyType, true) + " " +
                        ToCurrencyName(item.Item.CurrencyType, static_cast<double>(dto.Amount)) + "\n";
            break;
        case ItemType::Jewels: {
            const JewelData* data = _jewelsConfig.Find(item.Item.JewelType);
            // The preview below dereferences the record, so an unknown type stops Setup before its
            // line or slot is written.
            if (!data)
                throw std::out_of_range(fmt::format("No jewel of type {}", item.Item.JewelType));
            const std::string name = item.LocalizedName();
            contents += name + " " + Colorize(Formatter::LevelXShort(dto.Level), Colors::EquipmentFilterColor) + "\n";
            // Each jewel overwrites the name, so the last one reaches the title; a payout without
            // jewels leaves it empty.
            titleName = name;
            // The configured bundles fit their tiles; a jewel past the last slot is listed but not shown.
            if (index < slots.size()) {
                EquipmentItemShopView& slot = *slots[index];
                slot.Visible(true);
                slot.SetIcon(item.Icon);
                // Without a trigger the slot still shows its icon, but a click does nothing. The
                // preview is built once and shared by all clicks.
                if (_panelTrigger)
                    slot.Button()
                        .OnButtonClicked()
                        .Subscribe([this, preview = std::make_shared<DummyJewelItemModel>(*data, dto.Level)] {
                            _panelTrigger->Open(preview);
                        })
                        .AddTo(_disposer);
            }
            ++index;
            break;
        }
        default: throw std::logic_error(fmt::format("Not implemented for item type: {0}", item.Item.ItemType));
        }
    }
    // Hides the slots left over: 3 jewels in 5 slots hide slots 3 and 4. With more jewels than
    // slots the loop does not run.
    for (std::size_t rest = index; rest < slots.size(); ++rest)
        slots[rest]->Visible(false);
    const IIapDefinitionData& definition = _model.Definition();
    _view.Name(FormatText(_model.LocalizedName(), titleName));
    _view.OfferValue(definition.OfferValue());
    _view.FrameColor(definition.TintColor());
    _view.DescriptionText(contents);
    _view.FeatureSprite(definition.FeatureGraphic());
    _view.BannerVisible(_model.IsTimeLimited());
    if (_model.IsTimeLimited())
        _model.SecondsLeft()
            .Subscribe([this](double seconds) { _view.BannerText(Formatter::LongTime(seconds)); })
            .AddTo(_disposer);
    _view.BuyButton().OnButtonClicked().Subscribe([this] { _model.InitiatePurchase(); }).AddTo(_disposer);
    _model.PriceString()
        .Subscribe([this](const std::string& price) { _view.BuyButton().SetText(price); })
        .AddTo(_disposer);
    _model.Visible()
        .Subscribe([this](bool visible) {
            _view.Visible(visible);
            // Each time the offer turns visible, its tile moves ahead of its siblings.
            if (visible)
                _view.GetNode().SetAsFirstSibling();
        })
        .AddTo(_disposer);
}

} // namespace brackwold
