#pragma once

#include "engine/canvas/progress_bar.h"
#include "engine/scene/component.h"
#include "engine/text/label.h"
#include "game/online/guilds/guild_mission_settings.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/resources/hud_resources_view.h"

namespace brackwold {

/// The frame that the guild missions and the guild shop share: resources, the mission's time, play and the buttons
/// to members, help, league, heroes and the other of the two panels. Without a running mission the missions panel
/// shows a notice in place of its content.
class GuildBaseView final : public Component {
public:
    HudResourcesView* Resources = nullptr;
    ReactiveButton* PlayButton = nullptr;
    ReactiveButton* HeroesButton = nullptr;
    ReactiveButton* GuildMembersButton = nullptr;
    ReactiveButton* InfoButton = nullptr;
    ReactiveButton* GuildLeagueButton = nullptr;
    /// To the guild shop from the missions, and back.
    ReactiveButton* LeftButton = nullptr;
    Label* TimePrefix = nullptr;
    ProgressBar* TimerSlider = nullptr;

    /// Play, the members and the mission's time are there only while a mission runs; the missions panel then also
    /// trades its content for a notice of why none runs, with the time until the next one.
    void SetState(GuildMissionStateType state, bool hideContentAndShowAlternate);
    /// The time of the frame and of the notice of the coming mission.
    void SetTime(const std::string& text);
    void SetIsLoading(bool loading) { _loading->SetActive(loading); }

private:
    /// Hidden with the content while no mission runs, when the panel asks for it.
    Node* _content = nullptr;
    Node* _alternate = nullptr;
    Node* _timerGroup = nullptr;
    Label* _time = nullptr;
    Label* _noMission = nullptr;
    Node* _missionComing = nullptr;
    Node* _comingTimer = nullptr;
    Label* _comingTime = nullptr;
    Node* _loading = nullptr;

public:
    COMPONENT(GuildBaseView, Resources, PlayButton, HeroesButton, GuildMembersButton, InfoButton, GuildLeagueButton,
              LeftButton, TimePrefix, TimerSlider, _content, _alternate, _timerGroup, _time, _noMission, _missionComing,
              _comingTimer, _comingTime, _loading);
};

} // namespace brackwold
