#include "game/meta/gacha/portal/runic_portal_presenter.h"

#include "base/format/format_text.h"
#include "base/reactive/combine.h"
#include "base/text/decoration.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/localisation/script_localization.h"
#include "game/meta/gacha/i_gacha_models.h"
#include "game/meta/gacha/i_runic_portal_model.h"
#include "game/meta/rewards/i_reward_targets_service.h"
#include "game/meta/tutorial/i_tutorial_model.h"
#include "game/shop/i_shop_model.h"
#include "game/shop/i_shop_panel_trigger.h"
#include "game/ui/format/colors.h"
#include "game/ui/format/inline_sprites.h"
#include "game/ui/resources/hud_resources_view.h"

namespace brackwold {

RunicPortalPresenter::RunicPortalPresenter() {
    const auto& portals = _shop.HeroCardsGachaModelsById();
    if (portals.empty())
        throw std::logic_error("The runic portal needs a hero-card gacha");
    _heroShardsGachaModel = portals.Values().front();
}

void RunicPortalPresenter::InitializeView() {
    RunicPortalView& view = View();
    _hudResourcesPresenterFactory.Create(view.Resources(), Lifetime());
    _tutorialModel[TutorialStepId::EnterPortal]
        .Active()
        .Subscribe([&view](bool active) { view.ShowOpenTutorialHint(active); })
        .AddTo(Lifetime());
    if (ReactiveButton* close = view.CloseButton())
        close->OnButtonClicked().Subscribe([this] { _runicPortalModel.DisableDiscount(); }).AddTo(Lifetime());
}

void RunicPortalPresenter::OnBeforeOpen() {
    RunicPortalView& view = View();
    HudResourcesView& resources = view.Resources();
    _rewardTargetsService.OverrideTarget(RewardTargetType::Runes,
                                         resources.Item(CurrencyType::Runestone).Icon->GetNode());
    _rewardTargetsService.OverrideTarget(RewardTargetType::Gems, resources.Item(CurrencyType::Gems).Icon->GetNode());
    if (ReactiveButton* close = view.CloseButton())
        _rewardTargetsService.OverrideTarget(RewardTargetType::Heroes, close->GetNode());
    IHeroShardsGachaModel& gacha = *_heroShardsGachaModel;
    DrawButtons(_currenciesPersistence.GetCurrency(gacha.PrimaryCurrency()).Value());
    view.OpenOneButton().OnButtonClicked().Subscribe([this] { Buy(false); }).AddTo(OpenDisposer());
    view.OpenMultipleButton().OnButtonClicked().Subscribe([this] { Buy(true); }).AddTo(OpenDisposer());
    CombineLatestNonAlloc(_currenciesPersistence.GetCurrency(gacha.CostCurrency()),
                          _currenciesPersistence.GetCurrency(gacha.PrimaryCurrency()))
        .Subscribe([this, &gacha] { DrawButtons(_currenciesPersistence.GetCurrency(gacha.PrimaryCurrency()).Value()); })
        .AddTo(OpenDisposer());
}

void RunicPortalPresenter::DrawButtons(std::int64_t runestones) {
    RunicPortalView& view = View();
    IHeroShardsGachaModel& gacha = *_heroShardsGachaModel;
    const std::int64_t price = gacha.PrimaryCurrencyPrice().Amount;
    view.CollectXToOpenTextActive(runestones < price);
    view.CollectXToOpenText(Colorize(
        FormatText(ScriptLocalization::collect_runes_to_open(), InlineSprites::RunicStone, std::to_string(price)),
        Colors::HighlightPortalCollect));
    const GachaModelOpenMoreButtonDto texts = gacha.GenerateOpenMoreButtonDto(_runicPortalModel.OpenWithDiscount());
    view.OpenMultipleButton().SetVisible(texts.IsOpenMultipleEnabled);
    view.OpenMultipleButton().SetText(texts.OpenMultipleButtonText);
    view.OpenOneButton().SetText(texts.OpenOneButtonText);
    view.SetMultipleDiscount(texts.DiscountMultipleText);
}

void RunicPortalPresenter::Buy(bool multiple) {
    ItemDto payment;
    if (_heroShardsGachaModel->BuyMore(payment, multiple, _runicPortalModel.OpenWithDiscount()))
        _tutorialModel[TutorialStepId::EnterPortal].Complete();
    else
        _shopPanelTrigger.ShowAndReturn(ShopCategoryType::Gems);
}

} // namespace brackwold
