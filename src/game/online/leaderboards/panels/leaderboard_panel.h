#pragma once

#include "base/tasks/task_owner.h"
#include "game/online/leaderboards/i_leaderboard_model.h"
#include "game/online/leaderboards/i_leaderboard_panel_trigger.h"
#include "game/online/leaderboards/panels/leaderboard_panel_view.h"
#include "game/ui/lists/scroll_content_controller.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/resources/hud_resources_presenter.h"

#include <set>

namespace brackwold {

class IAuthenticationService;

class IMainScreenButtons;
class IMainScreenChapterModel;
class IPlayerProfileTrigger;
class IProgressPersistence;
class ISocialModel;
struct AreaConfig;
struct HeroConfig;

/// The monthly board of the chapter selected on the main screen, browsable chapter by chapter, with the player's own
/// row pinned below it. Only the rows in sight have views.
class LeaderboardPanelPresenter final : public PanelPresenter<LeaderBoardsPanelView>,
                                        public ILeaderboardPanelTrigger,
                                        public ICheatLeaderboardPanelPresenter {
public:
    static constexpr int RowHeight = 152;
    static constexpr int RowSpacing = 20;

    void Initialize() override;
    void ShowEventBoard(int eventId) override;
    void LoadEvent(const std::string& id) override;

private:
    void InitializeView() override;
    void OnBeforeOpen() override;
    void OnBeforeClose() override;
    /// The board on show: the event's while one was asked for, else the main screen's chapter.
    std::pair<GameMode, int> WantedBoard() const;
    Task<> LoadLeaderboard();
    void Populate();
    void Fill(LeaderboardEntryView& view, const ChapterLeaderboardDTO& row);
    ChapterLeaderboardDTO NoScoreRegistered() const;

    IMainScreenButtons& _buttons = Inject();
    IMainScreenChapterModel& _chapters = Inject();
    ILeaderboardModel& _leaderboards = Inject();
    IHighScoreResetModel& _reset = Inject();
    ISocialModel& _social = Inject();
    IAuthenticationService& _authentication = Inject();
    IProgressPersistence& _progress = Inject();
    IPlayerProfileTrigger& _profiles = Inject();
    IScrollContentControllerFactory<LeaderboardEntryView>& _lists = Inject();
    IHudResourcesPresenterFactory& _resourceBars = Inject();
    const AreaConfig& _areas = Inject();
    const HeroConfig& _heroes = Inject();
    TransientDisposer _load{Lifetime()};
    ScrollContentController<LeaderboardEntryView>* _list = nullptr;
    std::vector<ChapterLeaderboardDTO> _rows;
    std::set<LeaderboardEntryView*> _wired;
    std::pair<GameMode, int> _loadedChapter{GameMode::Normal, -1};
    std::optional<int> _eventBoard;
};

} // namespace brackwold
