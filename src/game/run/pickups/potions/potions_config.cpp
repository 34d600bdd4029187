/*
 * Looks up potions by type or by currency and builds their texts, with the duration filled in
 * where a potion has one.
 */
#include "game/run/pickups/potions/potions_config.h"

#include "base/collections/sequences.h"
#include "base/format/format_text.h"
#include "base/text/decoration.h"
#include "game/localisation/script_localization.h"
#include "game/ui/format/formatter.h"

namespace brackwold {

namespace {

// The field is given as a member pointer, so one search serves both lookups. With duplicates the
// first entry wins. The reference points into the vector and lasts while that is not changed.
template <typename Key>
const PotionData& RequirePotion(const std::vector<PotionData>& potions, Key PotionData::* field, Key wanted) {
    const auto found = std::ranges::find(potions, wanted, field);
    if (found == potions.end())
        throw std::out_of_range(fmt::format("There is no potion for {}", wanted));
    return *found;
}

} // namespace

std::string PotionData::LocalizedName() const {
    return Translate(NameKey);
}

std::string PotionData::LocalizedDescription() const {
    // Null when the potion has no duration; the text is then translated without filling in a
    // placeholder.
    const float* seconds = Stats.Find(StatType::WeaponDuration);
    if (!seconds)
        return Translate(DescriptionKey);
    return FormatText(Translate(DescriptionKey), Colorize(Formatter::Seconds(*seconds), Colors::Easy));
}

bool PotionsConfig::IsEnabled(GameMode mode) const {
    return Contains(EnabledGameModes, mode);
}

const PotionData& PotionsConfig::PotionById(PotionType type) const {
    return RequirePotion(Potions, &PotionData::Type, type);
}

const PotionData& PotionsConfig::PotionByBuyCurrencyId(CurrencyType currency) const {
    return RequirePotion(Potions, &PotionData::CurrencyType, currency);
}

} // namespace brackwold
