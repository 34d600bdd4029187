#pragma once

#include "base/lifetime/disposer.h"
#include "engine/canvas/image.h"
#include "engine/text/label.h"
#include "game/modes/boss_event/i_boss_event_model.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/lists/scroll_content_controller.h"
#include "game/ui/lists/scroll_content_view.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/panels/panel_view.h"
#include "game/ui/resources/hud_resources_presenter.h"
#include "game/ui/resources/hud_resources_view.h"

#include <map>
#include <vector>

namespace brackwold {

class IBossEventConfig;
class ILogger;
class IBossEventPanelModel;
class IBossEventFeaturePersistence;
class IPlayerProfileTrigger;
class IScalableRewardsCalculator;
class ISocialModel;
class ItemCatalog;
struct HeroConfig;

/// One row of the group's board: place, hero, name, score and what the place earns; or, in the list, a line that
/// marks where promotion ends or demotion begins.
class BossEventLeaderboardEntry final : public Component {
public:
    ReactiveButton* Button = nullptr;
    Image* Avatar = nullptr;
    Image* Bg = nullptr;
    Label* Name = nullptr;
    Label* Rank = nullptr;
    Label* Score = nullptr;
    Label* Rewards = nullptr;
    Node* RewardsNotEligibleGroup = nullptr;
    Image* ImageNoAvatar = nullptr;
    Node* Entry = nullptr;
    Label* Separator = nullptr;
    SpriteRef DefaultBg, PlayerBg, SeparatorBg;

    COMPONENT(BossEventLeaderboardEntry, Button, Avatar, Bg, Name, Rank, Score, Rewards, RewardsNotEligibleGroup,
              ImageNoAvatar, Entry, Separator, DefaultBg, PlayerBg, SeparatorBg);

    void SetIsPlayer(bool isPlayer) { Bg->SetSprite(isPlayer ? PlayerBg : DefaultBg); }
    void SetIsRewardsEligible(bool isEligible) {
        Rewards->SetActive(isEligible);
        RewardsNotEligibleGroup->SetActive(!isEligible);
    }
    void SetHideAvatar(bool hide) {
        ImageNoAvatar->SetActive(hide);
        Avatar->SetActive(!hide);
    }
    /// A separator line in place of an entry; empty text shows the entry.
    void SetSeparator(const std::string& text);
};

class BossEventLeaderboardPanelView final : public PanelView {
public:
    HudResourcesView* HudResources = nullptr;
    ReactiveButton* LeagueButton = nullptr;
    Label* LeagueNumber = nullptr;
    Label* LeagueName = nullptr;
    Label* TimeText = nullptr;
    Node* GrpContent = nullptr;
    Node* GrpLoading = nullptr;
    std::vector<BossEventLeaderboardEntry*> TopEntries;
    BossEventLeaderboardEntry* PlayerFooterInfo = nullptr;
    ScrollContentView* List = nullptr;

    COMPONENT(BossEventLeaderboardPanelView, HudResources, LeagueButton, LeagueNumber, LeagueName, TimeText, GrpContent,
              GrpLoading, TopEntries, PlayerFooterInfo, List);

    void SetIsLoading(bool loading) {
        GrpLoading->SetActive(loading);
        GrpContent->SetActive(!loading);
    }
};

/// The board of the player's group in one event, the first places fixed at the top and the rest in a list that holds
/// only the rows in sight, with the lines of promotion and demotion, and the player's own row below.
class BossEventLeaderboardPanelPresenter final : public PanelPresenter<BossEventLeaderboardPanelView> {
public:
    static constexpr int RowHeight = 150;
    static constexpr int RowSpacing = 14;

    void Initialize() override;

private:
    /// A row of the list: an entry by its index in the board, or a separator's text.
    struct ListRow {
        int Entry = -1;
        std::string Separator;
    };

    void InitializeView() override;
    void OnBeforeOpen() override;
    void OpenForEvent(const std::string& eventId);
    void ShowLeaderboard(const std::vector<LeaderboardEntry>& entries);
    void Fill(BossEventLeaderboardEntry& row, const LeaderboardEntry& entry, int rank, bool isFooter,
              bool isRewardsEligible);
    std::string RewardsText(const ItemList& rewards) const;

    IBossEventFeatureModel& _feature = Inject();
    IBossEventPanelModel& _model = Inject();
    const IBossEventConfig& _config = Inject();
    IBossEventFeaturePersistence& _persistence = Inject();
    ISocialModel& _social = Inject();
    IHudResourcesPresenterFactory& _resourceBars = Inject();
    const ItemCatalog& _catalog = Inject();
    const IScalableRewardsCalculator& _rewards = Inject();
    IPlayerProfileTrigger& _profiles = Inject();
    const HeroConfig& _heroes = Inject();
    ILogger& _logger = Inject();
    IScrollContentControllerFactory<BossEventLeaderboardEntry>& _lists = Inject();
    TransientDisposer _leaderboardDisposer{Lifetime()};
    ScrollContentController<BossEventLeaderboardEntry>* _list = nullptr;
    std::string _eventId;
    int _league = 1;
    std::vector<LeaderboardEntry> _entries;
    std::vector<ListRow> _rows;
    /// By rank, from 1.
    std::vector<std::string> _rewardsTextPerRank;
    /// Whom each row shows, for its button; rows are found by address and never walked.
    std::map<BossEventLeaderboardEntry*, std::string> _shownPlayer;
};

} // namespace brackwold
