/*
 * Binds one offer's model to its tile and redraws the contents when the payouts change. Setup
 * makes the bindings that last as long as the tile's disposer, and the payout binding calls
 * Rebuild. Rebuild turns currencies into pooled lines and a piece of equipment into the highlight,
 * the frame and the info button's target. What a rebuild creates hangs on a second, transient
 * disposer, so it can be replaced without touching the lasting bindings.
 */
#include "game/shop/panel/tiles/equipment_iap_package_presenter.h"

#include "base/text/decoration.h"
#include "game/economy/currency_type_extensions.h"
#include "game/economy/item_catalog.h"
#include "game/meta/equipment/equipment_config.h"
#include "game/meta/equipment/equipment_texts.h"
#include "game/meta/equipment/preview_item_models.h"
#include "game/shop/catalogue/i_iap_definition_data.h"
#include "game/shop/packages/i_iap_package_model.h"
#include "game/shop/panel/tiles/shop_equipment_iap_package_view.h"
#include "game/shop/panel/tiles/shop_generic_iap_package_view.h"
#include "game/ui/format/formatter.h"

#include <stdexcept>

#include <fmt/format.h>

namespace brackwold {

EquipmentIapPackagePresenter::EquipmentIapPackagePresenter(IIapPackageModel& model, ShopEquipmentIapPackageView& view,
                                                           IDisposer& disposer)
    : _model(model), _view(view), _disposer(disposer) {}

// Meant to run once for each tile: a second call would bind the buy button twice, and one click
// would then start two purchases.
void EquipmentIapPackagePresenter::Setup() {
    _view.Name(_model.LocalizedName());
    _view.OfferValue(_model.Definition().OfferValue());
    _view.BannerVisible(_model.Definition().BannerType() != OfferBannerType::None);
    _view.BuyButton().OnButtonClicked().Subscribe([this] { _model.InitiatePurchase(); }).AddTo(_disposer);
    _model.PriceString()
        .Subscribe([this](const std::string& price) { _view.BuyButton().SetText(price); })
        .AddTo(_disposer);
    _model.Visible().Subscribe([this](bool visible) { _view.Visible(visible); }).AddTo(_disposer);
    // Puts the tile ahead of its siblings, so of two tiles set up under the same parent the later
    // one comes first.
    _view.GetNode().SetAsFirstSibling();
    _model.Payouts().Subscribe([this] { Rebuild(); }).AddTo(_disposer);
}

void EquipmentIapPackagePresenter::Rebuild() {
    // Must come first: without it old lines would stay beside the new ones, and one click on the
    // info button would open a panel for each rebuild so far.
    _transientDisposer.Clear();
    std::optional<EquipmentRarity> rarity;
    std::optional<EquipmentData> shownPiece;
    for (const ItemDto& payout : _model.Payouts().Value()) {
        const ItemData& item = _itemCatalog.GetItem(payout.Id);
        switch (item.Item.ItemType) {
        case ItemType::Currencies: {
            ShopIapPackagePayoutItemView& line = _viewPool.Spawn(_transientDisposer, &_view.OfferContent());
            line.Icon(item.Icon);
            line.Description(Formatter::Currency(static_cast<double>(payout.Amount), item.Item.CurrencyType) + " " +
                             ToCurrencyName(item.Item.CurrencyType, static_cast<double>(payout.Amount)));
            break;
        }
        case ItemType::Equipment: {
            // Set in the same case as shownPiece, so the dereference of rarity in the click
            // binding below holds. With two pieces in the payout, the later one replaces the
            // earlier in both.
            rarity = item.Item.EquipmentRarity;
            EquipmentData piece = _equipmentConfig.ItemWithMainEffect(item.Item.EquipmentId);
            _view.SetHighlightItem(item.Icon,
                                   Colorize(ToLocalizedString(*rarity) + " " + item.LocalizedName(), ToColor(*rarity)));
            shownPiece = piece;
            break;
        }
        default: throw std::logic_error(fmt::format("Not implemented for item type: {0}", item.Item.ItemType));
        }
    }
    // One handler for the one button, and for the piece that the tile highlights: the last.
    if (shownPiece)
        _view.InfoButton()
            .OnButtonClicked()
            .Subscribe([this, shown = *rarity, piece = *shownPiece] {
                _panelTrigger.Open(
                    std::make_shared<DummyEquipmentItemModel>(shown, piece, _equipmentConfig.GetLevelCap(shown)));
            })
            .AddTo(_transientDisposer);
    // An offer of currencies alone has no piece to explain, so the button is hidden and the frame
    // and particles are left as they were.
    _view.InfoButton().SetVisible(rarity.has_value());
    if (rarity) {
        _view.FrameSprite(_equipmentConfig.GetOfferFrame(*rarity));
        _view.FrameColor(Color{1, 1, 1, 1});
        _view.ParticleColor(_equipmentConfig.GetOfferParticleColor(*rarity));
    }
}

} // namespace brackwold
