/*
 * Binds the shop tiles sold at the store's price to their models: price, visibility and the buy
 * button follow the model through subscriptions. The gem and simple presenters do this in their
 * constructors, while the generic one waits for Setup and redraws its reward list whenever the
 * payouts change. Handlers capture references or this, so models, views and capturing presenters
 * must outlive the subscriptions.
 */
#include "game/shop/panel/tiles/shop_iap_package_presenters.h"

#include "game/app/time/whole_seconds.h"
#include "game/economy/item_catalog.h"
#include "game/localisation/script_localization.h"
#include "game/shop/catalogue/i_iap_definition_data.h"
#include "game/shop/packages/i_generic_offer_model.h"
#include "game/shop/panel/tiles/generic_reward_builder.h"
#include "game/shop/panel/tiles/shop_gem_iap_package_view.h"
#include "game/shop/panel/tiles/shop_generic_iap_package_view.h"
#include "game/shop/panel/tiles/shop_simple_iap_package_view.h"
#include "game/ui/format/formatter.h"

#include <numeric>

namespace brackwold {

namespace {

// Passing this limit only logs an error; the list is not cut.
constexpr std::size_t MaxLinesOfTile = 6;

// Types without a case, None among them, give an empty string. Only offers without a time limit
// use this text.
std::string BannerName(OfferBannerType banner) {
    switch (banner) {
    case OfferBannerType::BestValue: return ScriptLocalization::best_value();
    case OfferBannerType::Popular: return Translate("popular");
    case OfferBannerType::IncredibleValue: return ScriptLocalization::incredible_value();
    default: return {};
    }
}

} // namespace

ShopGemIapPackagePresenter::ShopGemIapPackagePresenter(IIapPackageModel& model, ShopGemIapPackageView& view,
                                                       IDisposer& disposer) {
    // Read once, so a later change of the payouts does not alter the amount shown.
    const ItemList& payouts = model.Payouts().Value();
    // The int64 start value makes the whole sum 64-bit, as std::accumulate adds in the type of its
    // start value. Payouts of 500 and 50 show as 550.
    const std::int64_t gems = std::accumulate(payouts.begin(), payouts.end(), std::int64_t{0},
                                              [](std::int64_t sum, const ItemDto& item) { return sum + item.Amount; });
    view.CoinAmount(Formatter::Coins(static_cast<double>(gems)));
    view.BuyButton().OnButtonClicked().Subscribe([&model] { model.InitiatePurchase(); }).AddTo(disposer);
    model.PriceString()
        .Subscribe([&view](const std::string& price) { view.BuyButton().SetText(price); })
        .AddTo(disposer);
    model.Visible().Subscribe([&view](bool visible) { view.Visible(visible); }).AddTo(disposer);
    // Without a bonus in the definition, the bonus line is left exactly as the scene has it.
    if (!model.Definition().HasFirstTimeBonus())
        return;
    model.FirstTimeBonusPayouts()
        .Subscribe([this, &view](const ItemList& bonus) {
            // An empty list keeps the previous text, and the check must come before front(), which
            // is undefined on an empty list.
            if (bonus.empty())
                return;
            // Only the first bonus entry is shown, and its catalogue item decides the currency.
            const CurrencyType currency = _catalog.GetItem(bonus.front().Id).Item.CurrencyType;
            view.FirstPurchaseBonus(Formatter::PlusXFirstTimeBonus(
                Formatter::Currency(static_cast<double>(bonus.front().Amount), currency, true)));
        })
        .AddTo(disposer);
    model.HasFirstTimePurchaseBonus()
        .Subscribe([&view](bool owed) { view.ShowFirstPurchaseBonus(owed); })
        .AddTo(disposer);
}

// The handlers capture the model and view but not this, so they do not depend on the presenter's
// lifetime.
ShopSimpleIapPackagePresenter::ShopSimpleIapPackagePresenter(ShopSimpleIapPackageView& view, IIapPackageModel& model,
                                                             IDisposer& disposer) {
    view.Name(model.LocalizedName());
    view.BuyButton().OnButtonClicked().Subscribe([&model] { model.InitiatePurchase(); }).AddTo(disposer);
    model.PriceString()
        .Subscribe([&view](const std::string& price) { view.BuyButton().SetText(price); })
        .AddTo(disposer);
    model.Visible().Subscribe([&view](bool visible) { view.Visible(visible); }).AddTo(disposer);
}

// The disposer argument is left unnamed; Setup adds its subscriptions to the injected _disposer.
ShopGenericIapPackagePresenter::ShopGenericIapPackagePresenter(IGenericOfferModel& model,
                                                               ShopGenericIapPackageView& view, IDisposer&)
    : _model(model), _view(view) {}

void ShopGenericIapPackagePresenter::Setup() {
    const IIapDefinitionData& definition = _model.Definition();
    _view.FrameColor(definition.TintColor());
    _model.Payouts().Subscribe([this] { RebuildPayouts(); }).AddTo(_disposer);
    _view.Name(_model.LocalizedName());
    _view.OfferValue(definition.OfferValue());
    // The countdown shares the banner, so a time-limited offer of type None still needs it
    // visible.
    _view.BannerVisible(definition.BannerType() != OfferBannerType::None || _model.IsTimeLimited());
    // FeatureSprite fills the images of both layouts, so this choice may come before or after the
    // artwork is set.
    _view.IsNewArtLayout(definition.FeatureGraphicIsNewArtLayout());
    _view.BuyButton().OnButtonClicked().Subscribe([this] { _model.InitiatePurchase(); }).AddTo(_disposer);
    _model.PriceString()
        .Subscribe([this](const std::string& price) { _view.BuyButton().SetText(price); })
        .AddTo(_disposer);
    _model.Visible().Subscribe([this](bool visible) { _view.Visible(visible); }).AddTo(_disposer);
    // A time limit wins over the banner type: a Popular offer that runs out shows its countdown,
    // not its label.
    if (_model.IsTimeLimited())
        WholeSecondsLeft(_model.SecondsLeft())
            .Subscribe([this](double seconds) { _view.BannerText(Formatter::LongTime(seconds)); })
            .AddTo(_disposer);
    else
        _view.BannerText(BannerName(definition.BannerType()));
    // Among tiles under one parent, the one set up last ends up first.
    _view.GetNode().SetAsFirstSibling();
}

void ShopGenericIapPackagePresenter::RebuildPayouts() {
    const ItemList& payouts = _model.Payouts().Value();
    const SpriteRef& art = _model.Definition().FeatureGraphic();
    // The offer's own art comes first, then the icon of the first payout. With neither, the view
    // keeps its current sprite.
    if (!art.Name.empty())
        _view.FeatureSprite(art);
    else if (!payouts.empty())
        _view.FeatureSprite(_itemCatalog.GetItem(payouts.front().Id).Icon);
    // Seven payouts log the store id, and the builder below still receives all seven.
    if (payouts.size() > MaxLinesOfTile)
        _logger.Error("Too many items in payout, for this view! {}", _model.Definition().StoreId());
    _rewards.Build(payouts, _view.GenericRewardView(), Colors::EquipmentFilterColor);
}

} // namespace brackwold
