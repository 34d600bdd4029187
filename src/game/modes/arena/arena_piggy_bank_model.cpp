#include "game/modes/arena/arena_piggy_bank_model.h"

#include "game/modes/arena/i_arena_mode_config.h"
#include "game/modes/arena/i_arena_model.h"
#include "game/modes/arena/i_arena_persistence.h"
#include "game/modes/events/i_event_state.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace brackwold {

const ReactiveProperty<double>& ArenaPiggyBankModel::SecondsLeft() const {
    return _arenaFeatureModel.EventState().SecondsLeft();
}

const ArenaPiggyBankSettings& ArenaPiggyBankModel::TierOf(const ItemDto& item) const {
    const std::vector<ArenaPiggyBankSettings>& tiers = _arenaModeConfig.PiggyBankSettings();
    const auto found =
        std::ranges::find_if(tiers, [&item](const ArenaPiggyBankSettings& tier) { return tier.ItemDto.Id == item.Id; });
    if (found == tiers.end())
        throw std::out_of_range(fmt::format("No piggy-bank tier for item {}", item.Id));
    return *found;
}

ArenaPiggyBankState ArenaPiggyBankModel::GetSettings(const ItemDto& piggyBankItem) const {
    const ArenaPiggyBankSettings& tier = TierOf(piggyBankItem);
    const auto collected = static_cast<float>(_arenaPersistence.CollectedCurrentWeaponTokens().Value());
    // The product in single precision, as the bank has always filled.
    const float filled = std::ceil(tier.Multiplier * collected);
    const int current = static_cast<int>(std::clamp(filled, 0.0f, static_cast<float>(tier.MaxAmount)));
    return {.WeaponId = _arenaPersistence.LastFeaturedWeapon(),
            .CurrentAmount = current,
            .PurchaseThreshold = tier.MaxAmount / 2,
            .Capacity = tier.MaxAmount,
            .Multiplier = tier.Multiplier};
}

void ArenaPiggyBankModel::Consume(const ItemDto& piggyBankItem) {
    const ArenaPiggyBankSettings& tier = TierOf(piggyBankItem);
    ReactiveProperty<std::int64_t>& collected = _arenaPersistence.CollectedCurrentWeaponTokens();
    // The tokens that filled the bank; a surplus starts the next filling.
    const auto filling = static_cast<std::int64_t>(static_cast<float>(tier.MaxAmount) / tier.Multiplier);
    collected.Set(collected.Value() - std::min(collected.Value(), filling));
}

} // namespace brackwold
