/*
 * Works out how full a piggy bank is from the weapon tokens collected in the arena, and empties it
 * when it is broken. For a purchase, OnDelivering notes the product and Break then uses it to find
 * the kept purchase. If that purchase's arena has ended, the bank is paid from the weapon and
 * tokens frozen at that time; otherwise it is paid from the live count, which is reduced.
 */
#include "game/modes/arena/arena_piggy_bank_model.h"

#include "game/modes/arena/arena_savegame.h"
#include "game/modes/arena/i_arena_mode_config.h"
#include "game/modes/arena/i_arena_model.h"
#include "game/modes/arena/i_arena_persistence.h"
#include "game/modes/events/i_event_state.h"
#include "game/services/purchases/kept_purchases.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace brackwold {

const ReactiveProperty<double>& ArenaPiggyBankModel::SecondsLeft() const {
    return _arenaFeatureModel.EventState().SecondsLeft();
}

const ArenaPiggyBankSettings& ArenaPiggyBankModel::TierOf(const ItemDto& item) const {
    const std::vector<ArenaPiggyBankSettings>& tiers = _arenaModeConfig.PiggyBankSettings();
    // Compares ids only; the first tier with the id wins, and an unknown item throws.
    const auto found =
        std::ranges::find_if(tiers, [&item](const ArenaPiggyBankSettings& tier) { return tier.ItemDto.Id == item.Id; });
    if (found == tiers.end())
        throw std::out_of_range(fmt::format("No piggy-bank tier for item {}", item.Id));
    return *found;
}

ArenaPiggyBankState ArenaPiggyBankModel::StateOf(const ArenaPiggyBankSettings& tier, WeaponId weapon,
                                                 std::int64_t collected) {
    // The product in single precision, as the bank has always filled.
    const float filled = std::ceil(tier.Multiplier * static_cast<float>(collected));
    // With a multiplier of 0.5 and a capacity of 10, 15 tokens give 7.5, rounded up to 8, while 25
    // give 13, cut to 10. Clamping before the cast keeps a huge product from overflowing the int.
    const int current = static_cast<int>(std::clamp(filled, 0.0f, static_cast<float>(tier.MaxAmount)));
    return {.WeaponId = weapon,
            .CurrentAmount = current,
            .PurchaseThreshold = tier.MaxAmount / 2,
            .Capacity = tier.MaxAmount,
            .Multiplier = tier.Multiplier};
}

ArenaPiggyBankState ArenaPiggyBankModel::GetSettings(const ItemDto& piggyBankItem) const {
    return StateOf(TierOf(piggyBankItem), _arenaPersistence.LastFeaturedWeapon(),
                   _arenaPersistence.CollectedCurrentWeaponTokens().Value());
}

void ArenaPiggyBankModel::Consume(const ItemDto& piggyBankItem) {
    const ArenaPiggyBankSettings& tier = TierOf(piggyBankItem);
    ReactiveProperty<std::int64_t>& collected = _arenaPersistence.CollectedCurrentWeaponTokens();
    // The tokens that filled the bank; a surplus starts the next filling.
    const auto filling = static_cast<std::int64_t>(static_cast<float>(tier.MaxAmount) / tier.Multiplier);
    // At a multiplier of 0.5 and a capacity of 10, a full bank costs 20 tokens: 25 leave 5, and 15
    // leave 0, as the minimum keeps the count from going negative.
    collected.Set(collected.Value() - std::min(collected.Value(), filling));
}

void ArenaPiggyBankModel::OnDelivering(const std::string& storeId) {
    _delivering = storeId;
    // WasForAnEndedArena thus speaks of the latest delivery alone.
    _paidForAnEndedArena.clear();
}

ArenaPiggyBankState ArenaPiggyBankModel::Break(const ItemDto& piggyBankItem) {
    const ArenaPiggyBankSettings& tier = TierOf(piggyBankItem);
    // Takes the id and resets it, so one delivery's id serves a single Break.
    const std::string storeId = std::exchange(_delivering, {});
    // Taken out of the list before the grant, which a reentrant delivery could not take again.
    const std::optional<ArenaBankPurchaseSavegame> purchase =
        TakeKeptPurchase(_arenaPersistence.OpenBankPurchases(), storeId);
    // The live tokens stay untouched here, as they belong to a later arena.
    if (purchase && purchase->HasEnded) {
        _paidForAnEndedArena = storeId;
        return StateOf(tier, purchase->Weapon, purchase->CollectedTokens);
    }
    // Bought in the arena that runs now, or elsewhere, as by a restore.
    const ArenaPiggyBankState bank = GetSettings(piggyBankItem);
    // Only after the state was read, since it lowers the count from which that state is computed.
    Consume(piggyBankItem);
    return bank;
}

} // namespace brackwold
