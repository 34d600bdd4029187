#pragma once

#include "base/tasks/task_owner.h"
#include "game/online/leaderboards/i_leaderboard_model.h"
#include "game/online/leaderboards/i_leaderboard_panel_trigger.h"
#include "game/online/leaderboards/panels/leaderboard_panel_view.h"
#include "game/ui/lists/scroll_content_controller.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/resources/hud_resources_presenter.h"

namespace brackwold {

class IAnalyticsService;
class IAuthenticationService;
class IHeroPoolPersistence;
class ITimeLimitedEventModel;
class ITimeLimitedEventPersistence;
class TimeLimitedEventConfig;

class IMainScreenButtons;
class IMainScreenChapterModel;
class IPlayerProfileTrigger;
class IProgressPersistence;
class ISocialModel;
struct AreaConfig;
struct FeatureUnlockConfig;
struct HeroConfig;

/// The monthly board of the chapter selected on the main screen, browsable chapter by chapter, with the player's own
/// row pinned below it. Only the rows in sight have views.
class LeaderboardPanelPresenter final : public PanelPresenter<LeaderBoardsPanelView>,
                                        public ICheatLeaderboardPanelPresenter {
public:
    static constexpr int RowHeight = 152;
    static constexpr int RowSpacing = 20;

    void Initialize() override;
    void LoadEvent(const std::string& id) override;

private:
    void InitializeView() override;
    void OnBeforeOpen() override;
    void OnBeforeClose() override;
    /// The board asked for as (mode, board id): the chapter selected on the main screen, or an event's.
    std::pair<GameMode, int> WantedBoard() const;
    void ShowTitle(int boardId);
    Task<> LoadLeaderboard();
    void Populate();
    void Fill(LeaderboardEntryView& view, const ChapterLeaderboardDTO& row);
    void WireOpening(LeaderboardEntryView& view, IDisposer& owner);
    std::string SelectedHeroPicture() const;
    ChapterLeaderboardDTO NoScoreRegistered() const;

    IMainScreenButtons& _buttons = Inject();
    IMainScreenChapterModel& _chapters = Inject();
    ILeaderboardModel& _leaderboards = Inject();
    IHighScoreResetModel& _reset = Inject();
    ISocialModel& _social = Inject();
    IAuthenticationService& _authentication = Inject();
    IProgressPersistence& _progress = Inject();
    const FeatureUnlockConfig& _unlocks = Inject();
    IPlayerProfileTrigger& _profiles = Inject();
    ILeaderboardPanelTrigger& _trigger = Inject();
    const ITimeLimitedEventModel& _event = Inject();
    const ITimeLimitedEventPersistence& _eventPersistence = Inject();
    const TimeLimitedEventConfig& _eventConfig = Inject();
    IHeroPoolPersistence& _heroPool = Inject();
    IAnalyticsService& _analytics = Inject();
    IScrollContentControllerFactory<LeaderboardEntryView>& _lists = Inject();
    IHudResourcesPresenterFactory& _resourceBars = Inject();
    const AreaConfig& _areas = Inject();
    const HeroConfig& _heroes = Inject();
    TransientDisposer _load{Lifetime()};
    ScrollContentController<LeaderboardEntryView>* _list = nullptr;
    std::vector<ChapterLeaderboardDTO> _rows;
    LeaderboardType _leaderboardType = LeaderboardType::Chapter;
    /// The event board asked for; -1 is the current event's.
    int _leaderboardId = -1;
    /// The board on show as (mode, board id); the first matches none.
    std::pair<GameMode, int> _loadedChapter{GameMode::Normal, -1};
    /// The board on show was read from the backend, and so is shown again without reading it anew.
    bool _isBoardKept = false;
};

} // namespace brackwold
