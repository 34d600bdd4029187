#pragma once

#include "base/inject/inject.h"
#include "game/online/guilds/guild_mission_settings.h"
#include "game/online/schedule/schedule_override.h"

namespace brackwold {

/// The guild missions' schedule in force: the operators' bundle while the main screen's model holds one, else the
/// authored schedule, which lists no mission and carries what runs read (chapter, scaling, leagues).
class GuildMissionScheduleSource final : public IOverrideableConfigBase<GuildMissionScheduleConfig> {
public:
    const GuildMissionScheduleConfig& Config() const override { return _override ? *_override : _authored; }
    Observable<Unit> OnConfigOverride() const override { return _onConfigOverride; }
    void OverrideConfig(std::shared_ptr<const GuildMissionScheduleConfig> config) override {
        _override = std::move(config);
        _onConfigOverride.OnNext();
    }

private:
    const GuildMissionScheduleConfig& _authored = Inject();
    std::shared_ptr<const GuildMissionScheduleConfig> _override;
    Subject<Unit> _onConfigOverride;
};

} // namespace brackwold
