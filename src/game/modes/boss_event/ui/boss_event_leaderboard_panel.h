#pragma once

#include "base/lifetime/disposer.h"
#include "engine/canvas/image.h"
#include "engine/scene/i_view_pool.h"
#include "engine/text/label.h"
#include "game/meta/rewards/tiles/reward_item_view.h"
#include "game/modes/boss_event/i_boss_event_model.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/lists/optimized_vertical_scroll_view.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/panels/panel_view.h"
#include "game/ui/resources/hud_resources_presenter.h"
#include "game/ui/resources/hud_resources_view.h"

#include <vector>

namespace brackwold {

class IBossEventConfig;
class IClock;
class ILogger;
class IBossEventPanelModel;
class IBossEventFeaturePersistence;
class IPlayerProfileTrigger;
class IScalableRewardsCalculator;
class ISocialModel;
class ItemCatalog;
struct HeroConfig;

/// One row of the group's board: place, hero, name, score and the rewards that the place earns, each a tile that names
/// itself when tapped. The row has as many reward tiles as its template; further rewards are not shown.
class BossEventLeaderboardEntry final : public Component {
public:
    ReactiveButton* Button = nullptr;
    Image* Avatar = nullptr;
    Image* Bg = nullptr;
    Label* Name = nullptr;
    Label* Rank = nullptr;
    Label* Score = nullptr;
    Node* RewardGroup = nullptr;
    std::vector<RewardItemView*> RewardSlots;
    Node* RewardsNotEligibleGroup = nullptr;
    Image* ImageNoAvatar = nullptr;
    SpriteRef DefaultBg, PlayerBg;

    COMPONENT(BossEventLeaderboardEntry, Button, Avatar, Bg, Name, Rank, Score, RewardGroup, RewardSlots,
              RewardsNotEligibleGroup, ImageNoAvatar, DefaultBg, PlayerBg);

    void SetIsPlayer(bool isPlayer) { Bg->SetSprite(isPlayer ? PlayerBg : DefaultBg); }
    void SetIsRewardsEligible(bool isEligible) {
        RewardGroup->SetActive(isEligible);
        RewardsNotEligibleGroup->SetActive(!isEligible);
    }
    /// A player without a score shows the placeholder in place of his hero and his name.
    void SetHideAvatar(bool hide) {
        ImageNoAvatar->SetActive(hide);
        Avatar->SetActive(!hide);
        Name->SetActive(!hide);
    }
    void SetIsBattlePassOwner(bool isOwner);
};

/// The line in the list where promotion ends, or where demotion begins.
class BossEventLeaderboardZoneView final : public Component {
public:
    Node* Promotion = nullptr;
    Node* Demotion = nullptr;

    COMPONENT(BossEventLeaderboardZoneView, Promotion, Demotion);

    void SetIsPromotion(bool isPromotion) {
        Promotion->SetActive(isPromotion);
        Demotion->SetActive(!isPromotion);
    }
};

/// Said at the head of the list when the group is too small for anyone to change league.
class BossEventRankingDisabledEntry final : public Component {
public:
    Label* Description = nullptr;

    COMPONENT(BossEventRankingDisabledEntry, Description);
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
    OptimizedVerticalScrollView* List = nullptr;

    COMPONENT(BossEventLeaderboardPanelView, HudResources, LeagueButton, LeagueNumber, LeagueName, TimeText, GrpContent,
              GrpLoading, TopEntries, PlayerFooterInfo, List);

    void SetIsLoading(bool loading) {
        GrpLoading->SetActive(loading);
        GrpContent->SetActive(!loading);
    }
};

/// The board of the player's group in one event, the first places fixed at the top and the rest in a list that holds
/// only the rows in sight, with the lines of promotion and demotion, and the player's own row below. One reward's
/// tooltip is open at a time: the panel is their group.
class BossEventLeaderboardPanelPresenter final : public PanelPresenter<BossEventLeaderboardPanelView> {
public:
    void Initialize() override;

private:
    void InitializeView() override;
    void OnBeforeOpen() override;
    void OpenForEvent(const std::string& eventId);
    void ShowLeaderboard(const BossEventLeaderboard& board);
    /// The rows of the list below the fixed ones, with the separators among them.
    std::vector<OptimizedVerticalScrollView::Item> ListRows(const BossEventLeaderboard& board, int top);
    void Fill(BossEventLeaderboardEntry& row, const LeaderboardEntry& entry, int rank, bool isFooter,
              bool isRewardsEligible, IDisposer& disposer);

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
    const IClock& _clock = Inject();
    ILogger& _logger = Inject();
    IViewPool<BossEventLeaderboardEntry>& _entryPool = Inject();
    IViewPool<BossEventLeaderboardZoneView>& _zonePool = Inject();
    IViewPool<BossEventRankingDisabledEntry>& _noticePool = Inject();
    /// The rows of the board shown, released as it is rebuilt.
    TransientDisposer _leaderboardDisposer{Lifetime()};
    float _entryHeight = 0;
    float _zoneHeight = 0;
    float _noticeHeight = 0;
    std::string _eventId;
    int _league = 1;
    /// By rank, from 1; index 0 is empty.
    std::vector<ItemList> _scaledRewardsPerRank;
};

} // namespace brackwold
