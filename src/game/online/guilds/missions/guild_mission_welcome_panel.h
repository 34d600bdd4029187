/*
 * Declares the welcome panel as a passive view and a presenter that decides what it shows. The
 * view's setters only write texts and switch nodes, while the presenter reacts to the panel model,
 * takes figures from the schedule or the result, and reports back to the model on closing.
 */
#pragma once

#include "engine/canvas/image.h"
#include "engine/text/label.h"
#include "game/online/guilds/missions/i_guild_missions_panel_model.h"
#include "game/online/schedule/schedule_override.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/format/number_formatter.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/panels/panel_view.h"

namespace brackwold {

class ICurrenciesPersistence;
class IGuildPersistence;
class IParticlesService;
class IRewardTargetsService;

/// Greets a new mission with its league and what the league's last tier pays, or shows a finished one's result: the
/// league reached, a promotion, and the tokens won.
class GuildMissionWelcomePanelView final : public PanelView {
public:
    // Serves both as the source of clicks and, through its node, as the place where guild tokens
    // fly to.
    ReactiveButton& Button() const { return *_button; }
    // Switches between greeting and result. The setters for league and amounts do not switch
    // anything, so the presenter calls this for each showing.
    void SetIsNewEvent(bool isNew);
    void SetPromoted(bool promoted);
    // Prints the number as given; raising it to at least 1 and adding a promotion are up to the
    // caller.
    void SetLeague(int league) { _league->SetText(Formatter::Amount(league)); }
    void SetRewardAmount(int tokens) { _rewardAmount->SetText(Formatter::Amount(tokens)); }
    void SetMaxRewardAmount(int tokens) { _maxRewardAmount->SetText(Formatter::Amount(tokens)); }
    void SetMaxPointsAmount(int points) { _maxPointsAmount->SetText(Formatter::Amount(points)); }

private:
    // The setters use these pointers without a check, so they have to be assigned before the first
    // call. Each one is also named in the COMPONENT list below.
    Node* _newEventBackground = nullptr;
    Node* _completedBackground = nullptr;
    Node* _newEventGroup = nullptr;
    Node* _completedGroup = nullptr;
    Node* _promotedBackground = nullptr;
    Label* _title = nullptr;
    Label* _subtitle = nullptr;
    Label* _league = nullptr;
    Label* _rewardAmount = nullptr;
    Label* _maxRewardAmount = nullptr;
    Label* _maxPointsAmount = nullptr;
    Node* _rewardsInfo = nullptr;
    ReactiveButton* _button = nullptr;

public:
    COMPONENT(GuildMissionWelcomePanelView, _newEventBackground, _completedBackground, _newEventGroup, _completedGroup,
              _promotedBackground, _title, _subtitle, _league, _rewardAmount, _maxRewardAmount, _maxPointsAmount,
              _rewardsInfo, _button);
};

// Initialize listens to the panel model, and InitializeView connects the button.
class GuildMissionWelcomePanelPresenter final : public PanelPresenter<GuildMissionWelcomePanelView> {
public:
    void Initialize() override;
    Task<> OpenAsync() override;
    Task<> CloseAsync() override;

private:
    void InitializeView() override;
    void ShowWelcome(const GuildInfo& guild);
    void ShowResult(const GuildMissionResult& result);

    IRewardTargetsService& _rewardTargets = Inject();
    IParticlesService& _particles = Inject();
    IGuildMissionsPanelModel& _panelModel = Inject();
    IGuildPersistence& _persistence = Inject();
    // Asked for its Config() at each greeting, since an override can replace the schedule between
    // two of them; a reference kept from an earlier call could be out of date.
    const IOverrideableConfigBase<GuildMissionScheduleConfig>& _schedule = Inject();
    ICurrenciesPersistence& _currencies = Inject();
};

} // namespace brackwold
