/*
 * Switches the shared guild frame between a running mission and a notice of why none runs.
 * SetState chooses the visible parts, and SetTime writes one text to both timers.
 */
#include "game/online/guilds/missions/guild_base_view.h"

#include "base/format/format_text.h"
#include "base/text/decoration.h"
#include "game/localisation/script_localization.h"
#include "game/ui/format/colors.h"

namespace brackwold {

void GuildBaseView::SetState(GuildMissionStateType state, bool hideContentAndShowAlternate) {
    const bool running = state == GuildMissionStateType::Active;
    PlayButton->SetVisible(running);
    GuildMembersButton->SetVisible(running);
    _timerGroup->SetActive(running);
    // Without the flag, the content and the notice stay as they were.
    if (!hideContentAndShowAlternate)
        return;
    _content->SetActive(running);
    _alternate->SetActive(!running);
    // Cooldown is left out because it has its own group with a countdown.
    const bool none = state == GuildMissionStateType::Inactive || state == GuildMissionStateType::RequiresUpdate;
    _noMission->SetActive(none);
    _missionComing->SetActive(state == GuildMissionStateType::OnCooldown);
    if (state == GuildMissionStateType::Inactive)
        _noMission->SetText(Translate("guild_mission_none"));
    else if (state == GuildMissionStateType::RequiresUpdate)
        _noMission->SetText(FormatText(Translate("plase_update"), Colorize("Brackwold", Colors::HighLightCloudSave)));
}

void GuildBaseView::SetTime(const std::string& text) {
    _time->SetText(text);
    _comingTime->SetText(text);
    // An empty text hides only the countdown in the notice.
    _comingTimer->SetActive(!text.empty());
}

} // namespace brackwold
