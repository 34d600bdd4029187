/*
 * Keeps the offer enabled exactly while the pass's premium is inactive, through a mapped property
 * that the model's Disposer ends.
 */
#include "game/shop/packages/battle_pass_offer_model.h"

#include "game/shop/battle_pass/i_battle_pass_persistence.h"

namespace brackwold {

BattlePassOfferModel::BattlePassOfferModel(const IapDefinitionData& definition)
    : IapPackageModel(definition),
      _enabled(_battlePass.IsPremiumActive().Map([](bool active) { return !active; }).ToProperty(Disposer)) {}

} // namespace brackwold
