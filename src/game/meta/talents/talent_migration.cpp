/*
 * At launch, a stored legacy total above zero is dealt out again as levels of the current talents.
 * Redistribute clears the present levels, RestoreFixedTalent brings the configured talents up to
 * their old strength, and random draws fill the rest until the total is reached.
 * MigrateLegacyTalents takes the same route on demand and pays coins for levels past the end of
 * the path. CapLevels serves savegames whose legacy reset is still pending.
 */
#include "game/meta/talents/talent_migration.h"

#include "base/collections/sequences.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/item_catalog.h"
#include "game/meta/talents/talent_config.h"
#include "game/meta/talents/talent_selection_model.h"
#include "game/meta/talents/talents_persistence.h"

#include <cmath>
#include <span>

namespace brackwold {

void TalentMigration::Initialize() {
    if (_persistence.LegacyLevel() > 0) {
        Redistribute(_persistence.LegacyLevel());
        _showMigratedMessage = true;
    }
    // Redistribute clears this flag, so a savegame converted just above skips the capping.
    if (_persistence.LegacyReset().Value())
        CapLevels();
}

void TalentMigration::MigrateLegacyTalents() {
    // Taken first, because Redistribute lowers the total from which the refund is worked out.
    const std::int64_t refund = RefundAmount();
    Redistribute(std::min(_persistence.Level().Value(), LegacyMaxLevel()));
    if (refund > 0)
        _transactions.Process(TransactionData::Receive(_catalog.Currency(CurrencyType::Coins, refund),
                                                       TransactionSource::TalentsResetLegacy));
}

std::int64_t TalentMigration::RefundAmount() const {
    return std::max<std::int64_t>(0, _config.GetRefundAmount(_persistence.Level().Value()) -
                                         _config.GetRefundAmount(LegacyMaxLevel()));
}

int TalentMigration::LegacyMaxLevel() const {
    return static_cast<int>(_config.LegacyTalentBalancing.size());
}

void TalentMigration::Redistribute(int levels) {
    _persistence.ResetTalents();
    for (const int id : _config.FixedLevelOnMigrationTalents)
        RestoreFixedTalent(_config.GetTalent(id), std::min(levels, LegacyMaxLevel()));

    // Levels for which no talent has room are dropped.
    while (_persistence.Level().Value() < levels) {
        // Built anew for each level, since the last purchase may have maxed a talent.
        const TalentDraw draw{_config, _persistence.Random(), _selection.FilterAvailableTalents()};
        if (draw.Available.empty())
            break;
        _persistence.Buy(draw.BestOfRoll());
    }
    _persistence.ClearLegacyLevel();
    _persistence.LegacyReset().Set(false);
}

/// Gives it the fewest levels that are as strong as the old path had made it.
void TalentMigration::RestoreFixedTalent(const TalentData& talent, int pathSteps) {
    constexpr double RoundingSlack = 1e-5;
    double legacyValue = 0;
    // Adds up just the steps that raised this talent: gains of 2 and 3 among the first pathSteps
    // entries make 5.
    for (const LegacyTalentUnlockPathData& step : std::span(_config.LegacyTalentBalancing).first(pathSteps))
        legacyValue += step.TalentId == talent.Id ? step.IncreasePerLevel : 0;

    const auto isWeaker = [&] {
        const double value = talent.StatEffect.GetValueAtLevel(_persistence.LevelOf(talent).Value());
        // Sizes are compared, so effects that lower a stat work too. The slack keeps a rounding
        // error from buying one level too many.
        return std::abs(value) + RoundingSlack < std::abs(legacyValue);
    };
    while (_persistence.Level().Value() < pathSteps && !_persistence.IsMaxed(talent) && isWeaker())
        _persistence.Buy(talent);
}

/// Moves the levels above a cap to health and damage in turn.
void TalentMigration::CapLevels() {
    int excess = 0;
    for (const TalentData& talent : _config.Talents) {
        if (const int over = _persistence.LevelOf(talent).Value() - talent.MaxLevel; over > 0) {
            excess += over;
            _persistence.SetLevel(talent, talent.MaxLevel);
        }
    }
    // An excess of 3 goes to health, damage, health; an excess of 2 to damage, then health. A
    // wanted talent without room gives way to the first available one.
    for (; excess > 0; --excess) {
        const TalentList available = _selection.FilterAvailableTalents();
        if (available.empty())
            return;
        const TalentData* wanted =
            _config.FindByStat(excess % 2 == 1 ? StatType::CharacterHealth : StatType::WeaponDamage);
        _persistence.Buy(Contains(available, wanted) ? *wanted : *available.front());
    }
}

} // namespace brackwold
