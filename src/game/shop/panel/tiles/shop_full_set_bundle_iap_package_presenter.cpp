/*
 * Builds the tile of an equipment set bundle from its payout. One lasting subscription calls
 * Rebuild for each payout, and Rebuild walks the items once, collecting the description, the set's
 * name and the rarity while it wires each piece to the slot of its type. Only after the walk does
 * it write the name, frame and description, which depend on what was collected. The subscriptions
 * that Rebuild makes go to _transientDisposer, which it clears at the start.
 */
#include "game/shop/panel/tiles/shop_full_set_bundle_iap_package_presenter.h"

#include "base/format/format_text.h"
#include "base/text/decoration.h"
#include "game/economy/item_catalog.h"
#include "game/localisation/script_localization.h"
#include "game/meta/equipment/equipment_config.h"
#include "game/meta/equipment/equipment_texts.h"
#include "game/meta/equipment/preview_item_models.h"
#include "game/shop/catalogue/i_iap_definition_data.h"
#include "game/shop/packages/i_iap_package_model.h"
#include "game/shop/panel/tiles/shop_full_set_bundle_iap_package_view.h"
#include "game/ui/format/formatter.h"
#include "game/ui/format/inline_sprites.h"

#include <stdexcept>

#include <fmt/format.h>

namespace brackwold {

const OrderedDictionary<EquipmentType, EquipmentItemShopView*>&
ShopFullSetBundleIapPackageView::EquipmentItemShopViews() {
    // Filled from the slot list on the first call and reused afterwards, so slots must have their
    // types by then.
    if (_equipmentItemShopViews.Count() == 0)
        for (EquipmentItemShopView* slot : _setItemViews)
            _equipmentItemShopViews.SetValue(slot->Type(), slot);
    return _equipmentItemShopViews;
}

ShopFullSetBundleIapPackagePresenter::ShopFullSetBundleIapPackagePresenter(ShopFullSetBundleIapPackageView& view,
                                                                           IIapPackageModel& model, IDisposer& disposer)
    : _view(view), _model(model), _disposer(disposer) {}

void ShopFullSetBundleIapPackagePresenter::Setup() {
    _model.Payouts().Subscribe([this] { Rebuild(); }).AddTo(_disposer);
}

void ShopFullSetBundleIapPackagePresenter::Rebuild() {
    // Without this, a second payout would leave two purchase subscriptions on the buy button, and
    // slots would still open the pieces of the first.
    _transientDisposer.Clear();
    std::string contents;
    std::string setName;
    EquipmentRarity rarity = EquipmentRarity::Common;
    const ItemList& payout = _model.Payouts().Value();
    // Settled before the walk, because the wording of the first piece already depends on whether
    // anything else is in the bundle.
    const bool allEquipment = std::ranges::all_of(payout, [this](const ItemDto& item) {
        return _itemCatalog.GetItem(item.Id).Item.ItemType == ItemType::Equipment;
    });
    const auto white = [](const std::string& text) { return Colorize(text, Color::White()); };
    for (const ItemDto& dto : payout) {
        const ItemData& item = _itemCatalog.GetItem(dto.Id);
        switch (item.Item.ItemType) {
        case ItemType::Currencies:
            contents += InlineSprites::Gold + " " + white(Formatter::Amount(static_cast<double>(dto.Amount))) + " " +
                        Translate("currency_Coins") + "\n";
            break;
        case ItemType::Equipment: {
            EquipmentData piece = _equipmentConfig.ItemWithMainEffect(item.Item.EquipmentId);
            // Each piece overwrites the rarity, so the last one decides the frame and the
            // sparkles. A payout without equipment keeps Common.
            rarity = item.Item.EquipmentRarity;
            if (const EquipmentSetData* set = _equipmentConfig.FindSet(piece.SetId))
                setName = Translate(set->NameKey);
            // A bundle of equipment alone lists each piece: four pieces make four "1x" lines. In a
            // mixed bundle the pieces share one line with the rarity and the set's name, written
            // only while the text is empty. Four pieces followed by coins thus give two lines, one
            // for the set and one for the coins.
            if (allEquipment)
                contents.append(white("1x "))
                    .append(ToLocalizedString(rarity))
                    .append(" ")
                    .append(item.LocalizedName())
                    .append("\n");
            else if (contents.empty())
                contents.append(InlineSprites::ArmorSet)
                    .append(" ")
                    .append(ToLocalizedString(rarity))
                    .append(" ")
                    .append(setName)
                    .append("\n");
            // A piece whose type has no slot on the tile gets no icon or preview, but the text
            // above still counts it. The click callback copies the rarity and the piece, since
            // both are locals and the rarity may change with the next item.
            if (EquipmentItemShopView* const* slot = _view.EquipmentItemShopViews().Find(piece.Type)) {
                (*slot)->SetIcon(item.Icon);
                (*slot)
                    ->Button()
                    .OnButtonClicked()
                    .Subscribe([this, shown = rarity, piece] {
                        _panelTrigger.Open(std::make_shared<DummyEquipmentItemModel>(
                            shown, piece, _equipmentConfig.GetLevelCap(shown)));
                    })
                    .AddTo(_transientDisposer);
            }
            break;
        }
        case ItemType::Other:
            // Random scrolls are the one item of this type that the tile can describe; another
            // throws, as does an item type without a case.
            if (!item.Item.Is(CustomItemType::RandomScroll))
                throw std::out_of_range(fmt::format("{}", static_cast<int>(item.Item.CustomItemType)));
            contents += InlineSprites::Scrolls + " " + white(Formatter::Amount(static_cast<double>(dto.Amount))) + " " +
                        Translate("scrolls") + "\n";
            break;
        default: throw std::logic_error(fmt::format("Not implemented for item type: {0}", item.Item.ItemType));
        }
    }
    // The localised name is a format text that receives the set's name, which stays empty if no
    // piece belongs to a known set.
    _view.Name(FormatText(_model.LocalizedName(), setName));
    _view.OfferValue(_model.Definition().OfferValue());
    _view.FrameSprite(_equipmentConfig.GetOfferFrame(rarity));
    _view.FrameColor(Color{1, 1, 1, 1});
    _view.ParticleColor(_equipmentConfig.GetOfferParticleColor(rarity));
    _view.DescriptionText(contents);
    _view.BuyButton().OnButtonClicked().Subscribe([this] { _model.InitiatePurchase(); }).AddTo(_transientDisposer);
    _model.PriceString()
        .Subscribe([this](const std::string& price) { _view.BuyButton().SetText(price); })
        .AddTo(_transientDisposer);
    // Each time the bundle becomes visible it also moves to the front of its siblings; hiding it
    // leaves the order alone.
    _model.Visible()
        .Subscribe([this](bool visible) {
            _view.Visible(visible);
            if (visible)
                _view.GetNode().SetAsFirstSibling();
        })
        .AddTo(_transientDisposer);
}

} // namespace brackwold
