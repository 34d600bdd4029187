/*
 * Joins two sources of tuning behind IArenaModeConfig: authored data that stays fixed, and an
 * events configuration that can be replaced at run time. OverrideConfig swaps the latter, and
 * OnConfigOverride lets users such as ArenaFeatureModel look up their arena anew.
 */
#pragma once

#include "base/inject/inject.h"
#include "game/modes/arena/i_arena_mode_config.h"

namespace brackwold {

/// The authored part of the arena's tuning (config/modes/arena.json).
struct ArenaModeConfigData {
    ConfigRef<ArenaTowerConfig> TowerConfig;
    ConfigRef<LevelBackgroundConfig> StoneLevelBackground;
    ConfigRef<LevelBackgroundConfig> WoodenLevelBackground;
    std::vector<ArenaPiggyBankSettings> PiggyBankSettings;
    ItemDto OneLevelPayment;
    RECORD(ArenaModeConfigData, Required(TowerConfig), Required(StoneLevelBackground), Required(WoodenLevelBackground),
           Required(PiggyBankSettings), Required(OneLevelPayment));

    /// What the content check refuses, or empty.
    std::string Validate() const;
};

class ArenaModeConfig final : public IArenaModeConfig {
public:
    // The reference and pointers taken from it are good only until the next override.
    const ArenaEventsConfig& Config() const override { return _events.Config(); }
    Observable<Unit> OnConfigOverride() const override { return _events.OnConfigOverride(); }
    void OverrideConfig(std::shared_ptr<const ArenaEventsConfig> config) override {
        // Has to precede the call below, which moves the pointer away. It also means that a
        // listener told of the override already reads the new HasEventsOverride.
        _hasOverride = config != nullptr;
        _events.OverrideConfig(std::move(config));
    }
    bool HasEventsOverride() const override { return _hasOverride; }
    const ConfigRef<ArenaTowerConfig>& TowerConfig() const override { return _data.TowerConfig; }
    const ItemDto& OneLevelPaymentTicket() const override { return _data.OneLevelPayment; }
    const std::vector<ArenaPiggyBankSettings>& PiggyBankSettings() const override { return _data.PiggyBankSettings; }
    const ConfigRef<LevelBackgroundConfig>& GetArenaBackgroundConfig(int stage) const override;

private:
    const ArenaModeConfigData& _data = Inject();
    // Starts from a default configuration, which lists no events and no offers.
    OverrideableConfigBase<ArenaEventsConfig> _events{ArenaEventsConfig{}};
    bool _hasOverride = false;
};

} // namespace brackwold
