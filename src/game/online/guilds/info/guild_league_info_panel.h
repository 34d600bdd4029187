#pragma once

#include "engine/canvas/progress_bar.h"
#include "engine/canvas/scroll_view.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/panels/panel_view.h"

namespace brackwold {

struct GuildMissionScheduleConfig;
class IGuildModel;
class Label;
template <class T>
class IOverrideableConfigBase;
template <class T>
class IViewPool;

/// One league: its number, the most tokens its missions pay, and a mark on the guild's own.
class GuildLeagueInfoItemView final : public Component {
public:
    void SetLeague(int league, int maxRewards, bool isCurrentLeague);

private:
    Label* _league = nullptr;
    Label* _rewards = nullptr;
    Node* _current = nullptr;

public:
    COMPONENT(GuildLeagueInfoItemView, _league, _rewards, _current);
};

/// The leagues from the highest down to the first, and the guild's place beside them.
class GuildLeagueInfoPanelView final : public PanelView {
public:
    Node* Content = nullptr;
    Widget* SliderRectTransform = nullptr;
    ProgressBar* SliderLeagueProgress = nullptr;
    ScrollView* ScrollRect = nullptr;

    /// The bar stands at the league's middle, a tenth of it a league; the list scrolls to the league above.
    void SetProgress(int league);

    COMPONENT(GuildLeagueInfoPanelView, Content, SliderRectTransform, SliderLeagueProgress, ScrollRect);
};

/// Opened from the guild missions, so the player is in a guild; without a record it shows league 1.
class GuildLeagueInfoPanelPresenter final : public PanelPresenter<GuildLeagueInfoPanelView> {
public:
    Task<> OpenAsync() override;

private:
    void InitializeView() override;
    Task<> UpdateBar();
    int GuildLeague() const;

    IGuildModel& _guildModel = Inject();
    IViewPool<GuildLeagueInfoItemView>& _rows = Inject();
    const IOverrideableConfigBase<GuildMissionScheduleConfig>& _schedule = Inject();
};

} // namespace brackwold
