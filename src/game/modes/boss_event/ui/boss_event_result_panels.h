#pragma once

#include "engine/canvas/image.h"
#include "engine/canvas/progress_bar.h"
#include "engine/canvas/scroll_view.h"
#include "engine/scene/i_view_pool.h"
#include "engine/text/label.h"
#include "game/modes/boss_event/ui/i_boss_event_panel_model.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/format/number_formatter.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/panels/panel_view.h"

#include <vector>

namespace brackwold {

class IBossEventConfig;
class IBossEventFeaturePersistence;
class IScalableRewardsCalculator;
class ItemCatalog;
class IRewardsGroupFiller;

/// The result of a settled event: the place, the league the player lands in, and what went to the inbox.
class BossEventRewardPanelView final : public PanelView {
public:
    Label* RankText = nullptr;
    Label* LeagueNumberText = nullptr;
    Label* LeagueNameText = nullptr;
    Label* LeagueSubtitleText = nullptr;
    Node* RewardGroup = nullptr;
    /// A reward group of the rewards feature, which fills it.
    Node* RewardTiles = nullptr;
    ReactiveButton* RankingButton = nullptr;
    ReactiveButton* ContinueButton = nullptr;
    std::vector<Node*> PromotedEffects;
    Image* RankBadge = nullptr;
    std::vector<SpriteRef> BadgeSprites;

    COMPONENT(BossEventRewardPanelView, RankText, LeagueNumberText, LeagueNameText, LeagueSubtitleText, RewardGroup,
              RewardTiles, RankingButton, ContinueButton, PromotedEffects, RankBadge, BadgeSprites);

    void SetRankBadge(int rank) {
        const bool shown = rank >= 1 && rank <= static_cast<int>(BadgeSprites.size());
        RankBadge->SetActive(shown);
        if (shown)
            RankBadge->SetSprite(BadgeSprites[static_cast<std::size_t>(rank - 1)]);
    }
    void SetIsPromoted(bool isPromoted) {
        for (Node* effect : PromotedEffects)
            effect->SetActive(isPromoted);
    }
    void SetRewardsVisible(bool visible) { RewardGroup->SetActive(visible); }
};

class BossEventRewardPanelPresenter final : public PanelPresenter<BossEventRewardPanelView> {
public:
    void Initialize() override;
    /// Opens on the settled event's data; the settling asks for it through the panel model.
    void Show(const BossEventRewardPanelData& data);

private:
    void InitializeView() override;
    void OnBeforeOpen() override;
    /// The ranking shows the event's schedule entry and record, which a newer schedule or the next event can take
    /// away while the result stays open, as across days in the background: then there is no ranking to offer.
    void ShowRankingButton();

    IBossEventPanelModel& _model = Inject();
    const IBossEventConfig& _config = Inject();
    const IBossEventFeaturePersistence& _persistence = Inject();
    IRewardsGroupFiller& _rewardTiles = Inject();
    std::string _eventId;
};

/// One league of the overview, with the best reward that it pays. Each row puts a stop on the panel's bar beside it,
/// so that the bar reads as the way up through the leagues even where it is not yet filled; the player's league
/// lights its stop.
class BossEventLeagueInfoItemView final : public Component {
public:
    Label* League = nullptr;
    Label* MaxRewards = nullptr;
    Node* CurrentLeague = nullptr;
    Node* CurrentStop = nullptr;

    COMPONENT(BossEventLeagueInfoItemView, League, MaxRewards, CurrentLeague, CurrentStop);

    void SetLeague(int league, const std::string& name, bool isCurrent, const std::string& rewards) {
        League->SetText(Formatter::Amount(league) + " - " + name);
        MaxRewards->SetText(rewards);
        CurrentLeague->SetActive(isCurrent);
        CurrentStop->SetActive(isCurrent);
    }
};

/// The leagues, highest first, beside a bar that climbs from the lowest to the player's.
class BossEventLeagueInfoPanelView final : public PanelView {
public:
    Widget* Content = nullptr;
    ProgressBar* SliderLeagueProgress = nullptr;
    ScrollView* ScrollRect = nullptr;

    COMPONENT(BossEventLeagueInfoPanelView, Content, SliderLeagueProgress, ScrollRect);

    /// Once the rows are laid out: fills the bar to the league's row and brings that row into sight.
    void SetProgress(int league);
};

/// Every league from the highest down, each with its first place's reward, the player's own marked and in sight.
class BossEventLeagueInfoPanelPresenter final : public PanelPresenter<BossEventLeagueInfoPanelView> {
public:
    void Initialize() override;

private:
    void OnBeforeOpen() override;
    Task<> OpenAsync() override;

    IBossEventPanelModel& _model = Inject();
    const IBossEventConfig& _config = Inject();
    const ItemCatalog& _catalog = Inject();
    const IScalableRewardsCalculator& _rewards = Inject();
    IViewPool<BossEventLeagueInfoItemView>& _rows = Inject();
    std::string _eventId;
    int _currentLeague = 1;
};

} // namespace brackwold
