/*
 * Builds the merchant's panel on reactive models: clicks go into the models, and the models'
 * changes redraw the view. Two lifetimes matter here. What is tied to Lifetime() serves every set,
 * while _setDisposer holds what belongs to the set on show and is cleared at each change of tab. A
 * tab's click calls SetOfferType, and the resulting change of CurrentType leads to
 * OnMerchantTypeChanged.
 */
#include "game/shop/merchant/merchant_panel_presenter.h"

#include "base/reactive/combine.h"
#include "base/text/decoration.h"
#include "game/localisation/script_localization.h"
#include "game/meta/main_screen/i_main_screen_buttons.h"
#include "game/meta/progress/feature_unlock_config.h"
#include "game/meta/rewards/i_reward_targets_service.h"
#include "game/shop/catalogue/i_iap_definition_data.h"
#include "game/shop/merchant/i_merchant_ad_model.h"
#include "game/shop/merchant/i_merchant_model.h"
#include "game/shop/merchant/i_merchant_offer_model.h"
#include "game/shop/merchant/merchant_offer_type_extensions.h"
#include "game/ui/format/colors.h"
#include "game/ui/format/formatter.h"
#include "game/ui/messages/i_generic_message_service.h"
#include "game/ui/resources/hud_resources_view.h"

namespace brackwold {

MerchantIapPackagePresenter::MerchantIapPackagePresenter(IMerchantOfferModel& model, MerchantIapPackageView& view,
                                                         IDisposer& disposer)
    : _model(model), _view(view), _disposer(disposer) {}

void MerchantIapPackagePresenter::Setup() {
    _model.Payouts().Subscribe([this](const ItemList& items) { _view.SetupViewPayout(items); }).AddTo(_disposer);
    // The filter reads the bought state at the click, so a tile already bought starts no second
    // purchase.
    _view.BuyButton()
        .OnButtonClicked()
        .Filter([this] { return !_model.IsBought().Value(); })
        .Subscribe([this] { _model.InitiatePurchase(); })
        .AddTo(_disposer);
    _model.PriceString()
        .Subscribe([this](const std::string& price) { _view.BuyButton().SetText(price); })
        .AddTo(_disposer);
    _view.SetOfferValue(_model.Definition().OfferValue());
    // The last argument is false for a paid offer; the free reward's tile passes true.
    _model.IsBought()
        .Subscribe([this](bool bought) { _view.SetupView(_model.MerchantOfferType(), bought, false); })
        .AddTo(_disposer);
    // OnMerchantTypeChanged hides the packages before it fills a set, so each tile in use has to
    // show itself again. Five offers on eight tiles leave three hidden.
    _view.SetVisible(true);
}

void MerchantPanelPresenter::Initialize() {
    // This notification stands for a free reward in any of the sets, while the panel's tabs carry
    // a dot for each set.
    _buttons.Add<MerchantPanelView>(MainScreenButtonId::Merchant, {.UnlockChapter = _unlocks.MerchantUnlockChapter,
                                                                   .Notification = _adModel.IsAnyAdAvailable()});
}

void MerchantPanelPresenter::InitializeView() {
    MerchantPanelView& view = View();
    _resources.Create(view.ResourcesView(), Lifetime());
    _loyalty.Create(view.LoyaltyView(), Lifetime());
    SetupButtonNavigation();
    view.LoyaltyInfoButton()
        .OnButtonClicked()
        .Subscribe([this] {
            _messages.ShowMessage(ScriptLocalization::merchant(), ScriptLocalization::merchant_loyalty_explaination());
        })
        .AddTo(Lifetime());
    // The subscription also receives the current type, and that first call builds the set shown
    // when the panel appears.
    _model.CurrentType().Subscribe([this](MerchantOfferType type) { OnMerchantTypeChanged(type); }).AddTo(Lifetime());
    // The tab on show needs no dot: its free reward is in sight.
    const auto dot = [this](const ReactiveProperty<bool>& available, MerchantOfferType tab, auto set) {
        // With the daily reward free and the Weekly tab on show, the daily dot is visible. A
        // switch to Daily hides it although the reward is still free.
        CombineLatest([tab](bool free, MerchantOfferType current) { return free && current != tab; }, available,
                      _model.CurrentType())
            .Subscribe([this, set](bool visible) { (View().*set)(visible); })
            .AddTo(Lifetime());
    };
    dot(_adModel.IsDailyAdAvailable(), MerchantOfferType::Daily, &MerchantPanelView::SetLeftNotificationVisible);
    dot(_adModel.IsWeeklyAdAvailable(), MerchantOfferType::Weekly, &MerchantPanelView::SetCenterNotificationVisible);
    dot(_adModel.IsMonthlyAdAvailable(), MerchantOfferType::Monthly, &MerchantPanelView::SetRightNotificationVisible);
    view.LoyaltyInfoButton().SetIsShining(true);
}

void MerchantPanelPresenter::SetupButtonNavigation() {
    MerchantPanelView& view = View();
    _dealsButtons = {{MerchantOfferType::Daily, &view.LeftButton()},
                     {MerchantOfferType::Weekly, &view.CenterButton()},
                     {MerchantOfferType::Monthly, &view.RightButton()}};
    for (const MerchantOfferType type : MerchantPeriods) {
        // at() throws for a period without a button, so a period added to MerchantPeriods needs an
        // entry in the map above.
        ReactiveButton* button = _dealsButtons.at(type);
        button->SetText(MerchantOfferTypeExtensions::GetLocalizedName(type));
        // The click changes only the model. The tabs' colours and the tiles follow CurrentType, so
        // they stay in step even if the type is set from elsewhere.
        button->OnButtonClicked().Subscribe([this, type] { _model.SetOfferType(type); }).AddTo(Lifetime());
        _model.CurrentType()
            .Subscribe([button, type](MerchantOfferType current) {
                button->SetTheme(current == type ? ButtonTheme::Yellow : ButtonTheme::Green);
            })
            .AddTo(Lifetime());
    }
}

void MerchantPanelPresenter::OnMerchantTypeChanged(MerchantOfferType type) {
    // This must come first: the old set's subscriptions would otherwise go on writing to the
    // tiles, the header and the ad button that the new set is about to use.
    _setDisposer.Clear();
    MerchantPanelView& view = View();
    view.HidePackages();
    const IMerchantModel::Offers& offers = _model.CurrentIapPackageModels().Value();
    const std::vector<MerchantIapPackageView*>& tiles = view.MerchantIapPackageViews();
    // A set with more offers than tiles is refused, since the loop below would read past the end
    // of the tiles. Nine offers for eight tiles throw; fewer offers than tiles are fine.
    if (offers.size() > tiles.size())
        throw std::out_of_range(
            fmt::format("The merchant's {} set has {} offers for {} tiles", type, offers.size(), tiles.size()));
    for (std::size_t index = 0; index < offers.size(); ++index)
        _tiles.Create(*offers[index], *tiles[index], _setDisposer);
    // The countdown rewrites the header at each value, and it ends with the set, so the captured
    // type always matches the tab on show.
    _model.SecondsToReset()
        .Subscribe([this, type](double seconds) {
            MerchantPanelView& panel = View();
            panel.SetHeaderText1(MerchantOfferTypeExtensions::GetLocalizedName(type));
            panel.SetHeaderText2(NoBreak(ScriptLocalization::merchant_restocks_in()));
            panel.SetHeaderText3(Colorize(Formatter::LongTime(seconds), Colors::MerchantHighlight));
        })
        .AddTo(_setDisposer);
    MerchantAdPackageView& free = view.AdPackageView();
    // The placement is fixed by the set when the button is made, so each change of tab needs a new
    // presenter. The subscription below captures it by reference, and both are tied to
    // _setDisposer, so they belong to the same set.
    RewardedAdButtonPresenter& adButton = _adButtons.Create(
        free.AdButton(), MerchantOfferTypeExtensions::ToAdPlacement(type), [this] { _adModel.GiveFreeReward(); },
        _setDisposer);
    _adModel.AdWatched()
        .Subscribe([this, type, &adButton](bool watched) {
            MerchantAdPackageView& tile = View().AdPackageView();
            tile.PackageView().SetupView(type, watched, true);
            // The ad button's presenter owns its state: switched off, it is grey whatever the ads do. A taken
            // reward shows its tick in the button's place, as a bought deal does.
            adButton.Toggle(!watched);
            tile.AdButton().SetActive(!watched);
            tile.GrpOffset().SetActive(!watched);
            tile.Notification().SetActive(!watched);
        })
        .AddTo(_setDisposer);
    _adModel.CurrentPayout()
        .Subscribe([this](const ItemList& payout) { View().AdPackageView().PackageView().SetupViewPayout(payout); })
        .AddTo(_setDisposer);
    view.SetBackground(type);
}

Task<> MerchantPanelPresenter::OpenAsync() {
    MerchantPanelView& view = View();
    // Without a close button the item rewards keep their usual targets; the currencies are sent to
    // the panel's own resource bar either way.
    if (ReactiveButton* close = view.CloseButton())
        _rewardTargets.OverrideTargets({RewardTargetType::Equipment, RewardTargetType::Heroes, RewardTargetType::Dust,
                                        RewardTargetType::ChestKeySilver, RewardTargetType::ChestKeyGolden,
                                        RewardTargetType::Scrolls},
                                       close->GetNode());
    _rewardTargets.OverrideTargetsToBar(view.ResourcesView(), {CurrencyType::Coins, CurrencyType::Gems});
    // The base opens the panel only after the targets are in place, so a reward shown during the
    // opening already finds them.
    co_await PanelPresenter::OpenAsync();
}

Task<> MerchantPanelPresenter::CloseAsync() {
    co_await PanelPresenter::CloseAsync();
    // The overrides are lifted after the closing has finished, so the panel's targets stay in
    // force while it is still closing.
    _rewardTargets.CancelOverrides();
}

} // namespace brackwold
