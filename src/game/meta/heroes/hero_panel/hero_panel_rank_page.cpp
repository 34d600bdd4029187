/*
 * Shows a hero's star rank and promotions and lets the player buy the next step. The next step is
 * either a rank-up, whose gains are in the left drawer, or a promotion paid in shards, whose gains
 * are in the right one. Changes in the hero's values redraw the stats and the progress, and a tap
 * on the upgrade button picks the action from the state at that moment. Both kinds of step end in
 * Highlight, a promotion at once and a rank-up when its panel closes.
 */
#include "game/meta/heroes/hero_panel/hero_panel_rank_page.h"

#include "base/reactive/combine.h"
#include "base/tasks/waits.h"
#include "engine/canvas/progress_bar.h"
#include "engine/text/label.h"
#include "game/economy/i_not_enough_currency_model.h"
#include "game/economy/item_catalog.h"
#include "game/localisation/script_localization.h"
#include "game/meta/equipment/stats_formatter.h"
#include "game/meta/heroes/views/hero_star_view.h"
#include "game/meta/heroes/views/hero_stat_texts.h"
#include "game/meta/heroes/views/hero_stat_views.h"
#include "game/meta/tutorial/i_tutorial_model.h"
#include "game/powerups/effects_config.h"
#include "game/run/player/heroes/i_hero_feature_model.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/format/formatter.h"
#include "game/ui/messages/i_toaster_message_model.h"
#include "game/ui/panels/i_panel_management_service.h"

namespace brackwold {

class HeroRankUpPanelView;
class HeroSystemInfoPanelView;

namespace {

constexpr float StarPopScale = 1.4f;
constexpr float SecondsUntilExplanation = 1.5f;

// Without a gain the current value is passed as the next one too: a stat of 10 that grows to 12 is
// formatted from 10 and 12, or from 10 and 10 when this step doesn't raise it.
void ShowStat(HeroPanelStatItemView& item, const IUpgradeableStatValue& stat, StatValueType valueType, bool showsGain,
              bool showsSign = true) {
    const double next = showsGain ? stat.NextLevel().Value() : stat.Value();
    item.Amount->SetText(StatsFormatter::ParseValue(valueType, stat.Value(), next, showsSign));
}

} // namespace

HeroPanelRankPagePresenter::HeroPanelRankPagePresenter(HeroPanelRankPageView& view)
    : HeroPanelPagePresenter(view), _view(view) {
    SetupLinks(*view.InfoButton, *view.PortalButton);
    // Grey taps come through as well, so the handler has to work out for itself what is possible.
    OnAnyTap(*view.UpgradeButton, [this] { OnPromotionPageUpgradeClicked(); });
    // Lives as long as the presenter and so also hears the panel close while another page is
    // showing; the filter skips those cases.
    ForPanel<HeroRankUpPanelView>(_panels.OnClosed())
        .Filter([&view] { return view.IsActive(); })
        .Subscribe([this, &view] {
            Highlight(*view.Left, {view.DamagePerLevel, view.HpPerLevel, view.MaxHeroLevel, view.MaxSkillLevel});
        })
        .AddTo(_disposer);
}

// Drops what the player opened by hand and picks the drawer for the next step afresh. It reads
// Hero(), so a hero must have been shown before.
void HeroPanelRankPagePresenter::ResetSidePanelChanges() {
    _view.ResetManualSidePanelChanges(false, false);
    ShowNextUpgradesSidePanel();
}

void HeroPanelRankPagePresenter::SetupViewForHero(IDisposer& disposer) {
    const IHeroModel& hero = Hero();
    _view.Shard->SetSprite(_catalog.GetHeroShardItemData(hero.Id()).Icon);
    // Kept apart from the subscription below because it moves the drawers: if it also listened to
    // the shard count, each shard gained would undo the player's own choice of drawer.
    CombineLatestNonAlloc(hero.PromotionLevel(), hero.CanRankUp())
        .Subscribe([this] { ShowNextUpgradesSidePanel(); })
        .AddTo(disposer);
    CombineLatestNonAlloc(hero.PromotionLevel(), hero.Rank(), hero.CanPromote(), hero.IsUnlocked(), hero.Shards())
        .Subscribe([this] {
            UpdateStats();
            UpdateProgress();
        })
        .AddTo(disposer);
    _tutorial[TutorialStepId::PromoteHero]
        .Active()
        .Subscribe([this, &hero](bool isActive) {
            _view.PromoteHint->SetActive(isActive && hero.Id() == _heroes.PromoteHeroTutorialHeroId());
        })
        .AddTo(disposer);
}

void HeroPanelRankPagePresenter::ShowNextUpgradesSidePanel() {
    _view.ShowSidePanel(Hero().CanRankUp().Value() ? *_view.Left : *_view.Right);
}

void HeroPanelRankPagePresenter::UpdateStats() {
    const IHeroModel& hero = Hero();
    const StatValueType damage = ValueTypeOf(_effects, StatType::WeaponDamage, _promotion.DamageStatModType);
    const StatValueType health = ValueTypeOf(_effects, StatType::CharacterHealth, _promotion.HpStatModType);

    // At most one group of stats shows a gain. With a rank-up next it is the four rank stats,
    // otherwise the promotion stats, and at the last promotion level without a rank-up it is
    // neither.
    const bool isRankNext = hero.NextPromotionUpgradeIsRankUp();
    const HeroRankBonusEffects rank = hero.RankBonusEffects();
    _view.RankTitle->SetText(Formatter::HeroStarRankX(hero.Rank().Value()));
    ShowStat(*_view.DamagePerLevel, rank.DamagePerLevel, damage, isRankNext);
    ShowStat(*_view.HpPerLevel, rank.HpPerLevel, health, isRankNext);
    ShowStat(*_view.MaxHeroLevel, rank.MaxLevel, StatValueType::Flat, isRankNext, false);
    ShowStat(*_view.MaxSkillLevel, rank.MaxSkillLevel, StatValueType::Flat, isRankNext, false);

    const bool isPromotionNext = !isRankNext && !hero.IsMaxFinalPromotionLevel();
    ShowStat(*_view.PromotionDamage, hero.PromotionBonusEffects().Damage, damage, isPromotionNext);
    ShowStat(*_view.PromotionHp, hero.PromotionBonusEffects().Hp, health, isPromotionNext);
    // Which stat this is comes from the data, so its icon, caption and number format are looked up
    // on each update.
    const auto& [data, stat] = hero.PromotionHeroSpecificStatBonusEffect();
    _view.SpecificStat->Icon->SetSprite(_effects.GetEffectIcon(data.StatType));
    _view.SpecificStat->Caption->SetText(StatsFormatter::ToLocalizedName(_effects, data.StatType));
    ShowStat(*_view.SpecificStat, stat, ValueTypeOf(_effects, data.StatType, data.OperationType), isPromotionNext);
}

void HeroPanelRankPagePresenter::UpdateProgress() {
    using Text = ScriptLocalization;
    const IHeroModel& hero = Hero();
    const int promotionLevel = hero.PromotionLevel().Value();
    const bool isUnlocked = hero.IsUnlocked().Value();
    const bool isFinal = hero.IsMaxFinalRank();
    const bool isRankNext = hero.NextPromotionUpgradeIsRankUp();
    _view.Stars->Setup(promotionLevel, hero.Rank().Value(), isUnlocked && hero.CanPromote().Value());

    const std::int64_t shards = hero.Shards().Value();
    const int cost = hero.GetPromotionShardsCost(promotionLevel);
    _view.ShardsBar->SetActive(!isRankNext);
    // The final rank fills the bar and a locked hero empties it. Otherwise 15 shards of 60 give
    // 0.25; the casts matter, as whole-number division would give 0 until the cost is met.
    _view.ShardsBar->SetValue(isFinal ? 1 : isUnlocked ? static_cast<float>(shards) / static_cast<float>(cost) : 0);
    // Tests locked before final, the other way round from the bar, so a locked hero's text says so
    // in any case.
    _view.ShardsText->SetText(!isUnlocked ? Text::locked()
                              : isFinal   ? Text::hero_maxed_out()
                                          : Formatter::XoutY(shards, cost));

    _view.PortalGroup->SetActive(!isRankNext && !isFinal);
    // Either kind of step makes the button active, and the colour and text below tell which one it
    // is.
    _view.UpgradeButton->SetInteractable(hero.CanPromote().Value() || hero.CanRankUp().Value());
    _view.UpgradeButton->SetTheme(isRankNext ? ButtonTheme::Yellow : ButtonTheme::Green);
    _view.UpgradeButton->SetText(isFinal      ? Text::hero_more_ranks_are_coming_soon()
                                 : isRankNext ? Text::hero_rank_up()
                                              : Text::promote());
}

// The order of the cases matters. A rank-up is tested before the promotion cap and the shards, so
// neither can block it. The shard test is strict, so having exactly the cost is enough to promote.
void HeroPanelRankPagePresenter::OnPromotionPageUpgradeClicked() {
    IHeroModel& hero = Hero();
    if (hero.IsMaxFinalRank())
        _toaster.Show(ScriptLocalization::hero_more_ranks_are_coming_soon());
    else if (hero.NextPromotionUpgradeIsRankUp())
        hero.RankUpgrade();
    else if (hero.IsMaxFinalPromotionLevel())
        _toaster.Show(ScriptLocalization::hero_maxed_out());
    else if (hero.Shards().Value() < hero.GetPromotionShardsCost(hero.PromotionLevel().Value()))
        _notEnoughCurrency.Open(hero.GetPromotionPayment());
    else
        Promote();
}

void HeroPanelRankPagePresenter::Promote() {
    // Read before the upgrade, so that the explanation still comes if the promotion itself
    // completes the lesson.
    if (_tutorial[TutorialStepId::PromoteHero].Active().Value())
        ExplainAfterFirstPromotion().Forget();
    Hero().PromotionUpgrade();

    // Read after the upgrade, so the star that pops belongs to the rank the hero has now.
    const int rank = Hero().Rank().Value();
    std::vector<HeroPanelStatItemView*> grown{_view.PromotionDamage, _view.PromotionHp};
    // At rank 0 the hero's specific stat is left out of the highlight.
    if (rank > 0)
        grown.push_back(_view.SpecificStat);
    Highlight(*_view.Right, grown, {{&_view.Stars->StarOfRank(rank), StarPopScale}});
}

// Takes the list by value and adds to it: elements passed in come first, here the star, and the
// stats' amounts follow in the order given. The drawer is opened first so that the numbers are in
// view.
void HeroPanelRankPagePresenter::Highlight(HeroSidePanelView& side, const std::vector<HeroPanelStatItemView*>& stats,
                                           std::vector<HeroUpgradeAnimElement> before) {
    side.SetExpanded(true);
    for (const HeroPanelStatItemView* stat : stats)
        before.push_back({&stat->Amount->GetNode()});
    _highlight.Play(before);
}

// Started without being awaited, so Promote carries on and its highlight has 1.5 seconds before
// the info panel opens.
Task<> HeroPanelRankPagePresenter::ExplainAfterFirstPromotion() {
    co_await AwaitSeconds(SecondsUntilExplanation);
    _panels.Open<HeroSystemInfoPanelView>();
}

} // namespace brackwold
