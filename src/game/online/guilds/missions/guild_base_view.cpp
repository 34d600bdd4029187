#include "game/online/guilds/missions/guild_base_view.h"

namespace brackwold {

void GuildBaseView::SetState(GuildMissionStateType state, bool hideContentAndShowAlternate) {
    const bool running = state == GuildMissionStateType::Active;
    PlayButton->SetVisible(running);
    if (!hideContentAndShowAlternate)
        return;
    _content->SetActive(running);
    _alternate->SetActive(!running);
    // A mission that needs a newer build never comes: every build reads every mission.
    _noMission->SetActive(state != GuildMissionStateType::OnCooldown);
    _missionComing->SetActive(state == GuildMissionStateType::OnCooldown);
}

} // namespace brackwold
