/*
 * Joins two sources of boss event tuning behind one interface: authored data, injected and fixed
 * here, and a schedule that can be replaced while the game runs. Event settings are looked up in
 * the schedule, while sprites, costs, league names and the bonus come from the authored data.
 */
#pragma once

#include "base/inject/inject.h"
#include "game/modes/boss_event/i_boss_event_config.h"

namespace brackwold {

class ILogger;

/// The authored part of the boss event's tuning (config/modes/boss_event.json).
struct BossEventConfigData {
    /// Fill sprites of the boss's bar, used in turn.
    std::vector<SpriteRef> HealthBars;
    /// One per full round through the fills.
    std::vector<SpriteRef> HealthBarBorders;
    // Paired with the borders by round; the shorter of the two lists sets how many rounds there
    // are.
    std::vector<SpriteRef> HealthBarIcons;
    ItemDto OneLevelPayment;
    std::vector<int> PlayGemCosts;
    /// Terms, league 1 first.
    std::vector<std::string> LeagueNames;
    bool IsSurviveTillEndBonusActive = true;
    float SurviveTillEndBonusScoreCoefficient = 0.1F;
    RECORD(BossEventConfigData, Required(HealthBars), Required(HealthBarBorders), Required(HealthBarIcons),
           Required(OneLevelPayment), Required(PlayGemCosts), Required(LeagueNames), IsSurviveTillEndBonusActive,
           SurviveTillEndBonusScoreCoefficient);
};

/// The tuning with the schedule in force.
class BossEventConfig final : public IBossEventConfig {
public:
    const BossEventScheduleConfig& Config() const override { return _schedule.Config(); }
    Observable<Unit> OnConfigOverride() const override { return _schedule.OnConfigOverride(); }
    void OverrideConfig(std::shared_ptr<const BossEventScheduleConfig> config) override {
        // Tested before the move below, which may leave the pointer null. Setting it first also
        // means that an observer told of the override already reads the new HasSchedule.
        _hasSchedule = config != nullptr;
        _schedule.OverrideConfig(std::move(config));
    }
    bool HasSchedule() const override { return _hasSchedule; }

    BossEventHealthBarSprites GetHealthBarSettings(int index) const override;
    // Searches the schedule in force at the time of the call, so the same id can give another
    // answer after an override.
    const BossEventSettings* GetConfigForEvent(const std::string& id) const override {
        return Config().TryGetEventSettings(id);
    }
    const ItemDto& OneLevelPaymentTicket() const override { return _data.OneLevelPayment; }
    const std::vector<int>& PlayGemCosts() const override { return _data.PlayGemCosts; }
    float SurviveTillEndBonusScoreCoefficient() const override { return _data.SurviveTillEndBonusScoreCoefficient; }
    bool IsSurviveTillEndBonusActive() const override { return _data.IsSurviveTillEndBonusActive; }
    std::string GetLeagueName(int league) const override;

private:
    const BossEventConfigData& _data = Inject();
    ILogger& _logger = Inject();
    // Starts from a default schedule, so Config() has something to return before the first
    // override; HasSchedule tells the two cases apart.
    OverrideableConfigBase<BossEventScheduleConfig> _schedule{BossEventScheduleConfig{}};
    // Whether the latest override brought a schedule; a null one turns it false again.
    bool _hasSchedule = false;
};

} // namespace brackwold
