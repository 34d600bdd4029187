/*
 * Looks up talents and offers by linear search, and adds up prices and weights. Refunds go through
 * the same price lookup as purchases, so the two agree. Lookups hand out references and pointers
 * into the config's own vectors, which must not be altered while these are in use.
 */
#include "game/meta/talents/talent_config.h"

#include "base/log/log.h"

#include <algorithm>
#include <stdexcept>

namespace brackwold {

const std::vector<TalentOfferData>& TalentsOfferConfig::TalentsForOffer(int offerId) const {
    for (const OfferDataByOffer& entry : OfferData) {
        if (entry.OfferId == offerId)
            return entry.Talents;
    }
    throw std::out_of_range(fmt::format("No talents are set for the offer {}", offerId));
}

const TalentData& TalentConfig::GetTalent(int id) const {
    const auto found = std::ranges::find(Talents, id, &TalentData::Id);
    if (found == Talents.end())
        throw std::out_of_range(fmt::format("There is no talent {}", id));
    return *found;
}

const TalentData* TalentConfig::FindByStat(StatType stat) const {
    const auto found =
        std::ranges::find(Talents, stat, [](const TalentData& talent) { return talent.StatEffect.StatType; });
    return found == Talents.end() ? nullptr : &*found;
}

std::int64_t TalentConfig::GetNextUnlockPrice(int purchase) const {
    if (purchase > MaxTalentLevel)
        LogError("Talent level {} price is not defined in TalentConfig", purchase - 1);
    // Purchases count from 1, prices from the level before. With a highest level of 10, purchase 5
    // reads price 4, and purchase 12 reads price 9.
    return Prices.At(std::min(purchase, MaxTalentLevel) - 1);
}

std::int64_t TalentConfig::GetRefundAmount(int level) const {
    std::int64_t total = 0;
    // Capped, so a level beyond the highest adds nothing and logs nothing. Level 0 refunds 0.
    for (int purchase = 1; purchase <= std::min(level, MaxTalentLevel); ++purchase)
        total += GetNextUnlockPrice(purchase);
    return total;
}

int TalentConfig::TotalRarityWeight(TalentRarity rarity, int rollNumber) const {
    int total = 0;
    for (const TalentData& talent : Talents)
        total += talent.Rarity == rarity ? talent.WeightAt(rollNumber) : 0;
    return total;
}

} // namespace brackwold
