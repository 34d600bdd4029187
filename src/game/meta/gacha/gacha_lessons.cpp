/*
 * Decides when the lessons for the first chest, the portal and the hero promotion may run, and
 * gives the player the currency that the first two spend. The strategies combine live values into
 * one condition for each lesson, while GachaLessons checks on scene changes whether a price must
 * be topped up. The two meet in the player's holdings: a payment raises them, and the chest and
 * portal conditions follow. The promotion lesson gets no payment here and waits for the portal
 * lesson to be completed.
 */
#include "game/meta/gacha/gacha_lessons.h"

#include "base/inject/container.h"
#include "base/reactive/combine.h"
#include "game/app/scenes/i_scene_management_service.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/item_catalog.h"
#include "game/meta/equipment/i_equipment_model.h"
#include "game/meta/gacha/i_gacha_models.h"
#include "game/meta/progress/feature_unlock_config.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/meta/tutorial/tutorial_unlock_strategy.h"
#include "game/run/player/heroes/i_hero_feature_model.h"
#include "game/shop/i_shop_model.h"

namespace brackwold {

namespace {

// Null when the shop has no chest of the family, so callers must check before use.
template <typename Chests>
const IGachaRewardModel* First(const Chests& chests) {
    return chests.empty() ? nullptr : chests.Values().front();
}

Observable<bool> OnMainScreen(Container& scope) {
    return scope.Resolve<ISceneManagementService>().CurrentSceneIndex().Map(
        [](SceneIndex scene) { return scene == SceneIndex::Main; });
}

/// Taught from the equipment chapter, with the key that the lesson gives, until a chest has been bought.
Observable<bool> ClaimChestStrategy(Container& scope) {
    // Looked up once, when the strategy is built. Without an equipment chest at that moment the
    // condition is a constant false.
    const IGachaRewardModel* silver = First(scope.Resolve<IShopModel>().EquipmentGachaModelsById());
    if (!silver)
        return ConstantProperty<false>();
    // Talents open with the same chapter, and their lesson comes first: one mask at a time.
    const auto& talentLesson = scope.Resolve<ITutorialModel>()[TutorialStepId::UpgradeTalent].Active();
    // All four must hold at once, and the lesson's condition falls as soon as one fails. The last
    // one asks for a claim with keys: a chest that could be opened by ad or with gems does not
    // count.
    return CombineLatestValuesAreAllTrue(
        {scope.Resolve<IEquipmentModel>().IsUnlocked(), OnMainScreen(scope),
         talentLesson.Map([](bool active) { return !active; }),
         silver->ClaimType().Map([](GachaClaimType claim) { return claim == GachaClaimType::PrimaryCurrency; })});
}

/// Taught from the chapter of hero ranks, with the runestones of one pull.
Observable<bool> EnterPortalStrategy(Container& scope) {
    const IGachaRewardModel* portal = First(scope.Resolve<IShopModel>().HeroCardsGachaModelsById());
    if (!portal)
        return ConstantProperty<false>();
    // Captured by value, as the lambda outlives this call. The price is fixed here while the
    // holdings stay live: if a pull costs 10, holding 9 gives false and 10 gives true.
    const std::int64_t price = portal->PrimaryCurrencyPrice().Amount;
    return CombineLatestValuesAreAllTrue(
        {MinChapterUnlockStrategy(scope, scope.Resolve<const FeatureUnlockConfig>().HeroesStarRankUnlockChapter),
         scope.Resolve<IHeroFeatureModel>().IsUnlocked(),
         portal->PrimaryCurrencyAmount().Map([price](std::int64_t held) { return held >= price; })});
}

/// Taught once the portal has paid the lesson's shards, while some hero can be promoted with them.
Observable<bool> PromoteHeroStrategy(Container& scope) {
    const auto& roster = scope.Resolve<IHeroFeatureModel>();
    // The list of heroes is fixed when the strategy is built, but each hero's signal stays live,
    // and a single promotable hero is enough.
    std::vector<Observable<bool>> promotable;
    for (const HeroId id : roster.EnabledHeroIds())
        promotable.push_back(roster.GetHero(id).CanPromote());
    return CombineLatestValuesAreAllTrue({scope.Resolve<ITutorialModel>()[TutorialStepId::EnterPortal].State().Map(
                                              [](TutorialState state) { return state == TutorialState::Completed; }),
                                          CombineLatestValuesIsAnyTrue(promotable), OnMainScreen(scope)});
}

} // namespace

void GachaLessons::Initialize() {
    // Checked on every initialized scene and not just once, so a chapter unlocked during a run is
    // noticed when the next scene comes up. The lambda holds a bare `this`, so the subscription is
    // handed to the disposer to be ended.
    _scenes.OnSceneInitialized().Subscribe([this] { PayLessons(); }).AddTo(_disposer);
}

// Can run any number of times: while the price is held, a further call pays nothing. The two
// lessons are checked independently, so one call may pay for both.
void GachaLessons::PayLessons() {
    const int chapter = _progress.GetHighestUnlockedChapter(GameMode::Normal);
    const auto& silver = _shop.EquipmentGachaModelsById();
    if (chapter >= _unlocks.EquipmentUnlockChapter && !silver.empty() &&
        _tutorial[TutorialStepId::ClaimChest].State().Value() != TutorialState::Completed) {
        // This must be the same chest that ClaimChestStrategy watches, the first in the shop's
        // order; otherwise the key paid might not fit the lesson's chest.
        const IGachaRewardModel& chest = *silver.Values().front();
        PayMissing(chest.PrimaryCurrency(), chest.PrimaryCurrencyPrice().Amount);
    }
    const auto& portals = _shop.HeroCardsGachaModelsById();
    if (chapter >= _unlocks.HeroesStarRankUnlockChapter && !portals.empty() &&
        _tutorial[TutorialStepId::EnterPortal].State().Value() != TutorialState::Completed) {
        // Likewise the portal whose price EnterPortalStrategy compares with the holdings.
        const IGachaRewardModel& portal = *portals.Values().front();
        PayMissing(portal.PrimaryCurrency(), portal.PrimaryCurrencyPrice().Amount);
    }
}

void GachaLessons::PayMissing(CurrencyType currency, std::int64_t price) {
    // With a price of 10, a player who holds 4 receives 6; one who holds 12 has -2 missing and
    // receives nothing.
    const std::int64_t missing = price - _currencies.GetCurrency(currency).Value();
    if (missing > 0)
        _transactions.Process(
            TransactionData::Receive(_catalog.Currency(currency, missing), TransactionSource::ChapterOneTimeReward));
}

// The payer is bound together with the conditions because the chest and portal lessons cannot
// start while their price is missing.
void BindGachaLessons(Container& container) {
    container.BindInterfacesAsSingleTo<GachaLessons>();
    BindTutorialStep(container, TutorialStepId::ClaimChest, ClaimChestStrategy);
    BindTutorialStep(container, TutorialStepId::EnterPortal, EnterPortalStrategy);
    BindTutorialStep(container, TutorialStepId::PromoteHero, PromoteHeroStrategy);
}

} // namespace brackwold
