/*
 * Builds the lines afresh on each opening: ListedStats decides which stats appear and in what
 * order, and ValueText turns one stat into its text. Values are read from the stats model once per
 * opening, so a line doesn't follow a change made while the panel is open.
 */
#include "game/meta/stats/stats_panel_presenter.h"

#include "base/collections/sequences.h"
#include "game/meta/equipment/stats_formatter.h"
#include "game/powerups/effects_config.h"
#include "game/run/player/heroes/i_hero_feature_model.h"
#include "game/run/player/i_player_stats_model.h"

namespace brackwold {

void StatsPanelPresenter::OnBeforeOpen() {
    for (const StatType type : ListedStats()) {
        const StatLineView& line = _lines.Spawn(OpenDisposer(), View().Content);
        line.Icon->SetSprite(_effects.GetEffectIcon(type));
        line.Title->SetText(StatsFormatter::ToLocalizedName(_effects, type));
        line.Content->SetText(ValueText(type));
    }
}

void StatsPanelPresenter::OnBeforeClose() {
    _heroes.SetUsePreviewHeroStats(false);
}

std::vector<StatType> StatsPanelPresenter::ListedStats() const {
    // A copy, because the shared configuration must keep its order while types are added and
    // removed here. Types that the configured order leaves out follow in the order of the enum.
    std::vector<StatType> listed = _effects.StatsPanelOrdered;
    for (const StatType type : EnumValues<StatType>()) {
        if (!Contains(listed, type))
            listed.push_back(type);
    }
    // Filtered last, so configured and appended types face the same test. The comparison with the
    // base is exact: the smallest difference keeps a stat listed.
    std::erase_if(listed, [this](StatType type) {
        const IStat& stat = _stats.Get(type);
        return Contains(_effects.HiddenStatsPanel, type) || stat.Value() == stat.Base().Value();
    });
    return listed;
}

std::string StatsPanelPresenter::ValueText(StatType type) const {
    const IStat& stat = _stats.Get(type);
    const StatLocalizationData& loca = _effects.StatLoca(type);

    // A stat with a base of 1 is a factor, whatever the unit of a weapon's stat of that type.
    const bool isFactor = stat.Base().Value() == 1;
    // A factor is passed on as its distance from 1: 1.25 becomes 0.25. Other stats pass their
    // whole value.
    std::string text =
        isFactor ? StatsFormatter::ParseValue(StatValueType::Percentage, stat.Value() - 1, true)
                 : StatsFormatter::ParseValue(_effects, type, stat.Value(), loca.ValueType != StatValueType::Flat);
    if (loca.HasCustomSuffix())
        text += " " + loca.CustomSuffix();
    // A compound effect adds how far its target lies below 1: a target at 0.75 appends 0.25 after
    // a bar.
    for (const CompoundEffectData& compound : _effects.CompoundEffects) {
        if (const StatType target = compound.TargetStatType; compound.SourceStatType == type)
            text += " | " + StatsFormatter::ParseValue(_effects, target, 1 - _stats.Get(target).Value(), false);
    }
    return text;
}

} // namespace brackwold
