/*
 * Forms the rank page of the hero panel: a view that carries the widget pointers, and a presenter
 * that fills them for the hero on show and answers the upgrade button. The page is set up through
 * SetupViewForHero, which gets a disposer to which that hero's subscriptions can be tied. The
 * presenter keeps the view by reference and does not own it, so the view has to outlive the
 * presenter.
 */
#pragma once

#include "game/meta/heroes/hero_panel/hero_panel_page_presenter.h"
#include "game/meta/heroes/hero_panel/hero_panel_page_view.h"
#include "game/meta/heroes/views/hero_upgrade_anim_sequencer.h"

namespace brackwold {

class HeroPanelStatItemView;
class HeroStarViewGroup;
class IHeroFeatureModel;
class Image;
class ItemCatalog;
class Label;
class ProgressBar;
struct HeroPromotionConfig;

/// The left drawer holds what the rank gives, and the right one what the promotions give.
class HeroPanelRankPageView final : public HeroPanelPageViewWithSidePanelBase {
public:
    // The widget pointers start as null and are listed again in COMPONENT below, so a new widget
    // has to be added in both places.
    HeroPanelStatItemView* DamagePerLevel = nullptr;
    HeroPanelStatItemView* HpPerLevel = nullptr;
    HeroPanelStatItemView* MaxHeroLevel = nullptr;
    HeroPanelStatItemView* MaxSkillLevel = nullptr;
    HeroPanelStatItemView* PromotionDamage = nullptr;
    HeroPanelStatItemView* PromotionHp = nullptr;
    HeroPanelStatItemView* SpecificStat = nullptr;
    Label* RankTitle = nullptr;
    HeroStarViewGroup* Stars = nullptr;
    Image* Shard = nullptr;
    ProgressBar* ShardsBar = nullptr;
    Label* ShardsText = nullptr;
    ReactiveButton* UpgradeButton = nullptr;
    ReactiveButton* InfoButton = nullptr;
    ReactiveButton* PortalButton = nullptr;
    Node* PortalGroup = nullptr;
    Node* PromoteHint = nullptr;

    COMPONENT(HeroPanelRankPageView, DamagePerLevel, HpPerLevel, MaxHeroLevel, MaxSkillLevel, PromotionDamage,
              PromotionHp, SpecificStat, RankTitle, Stars, Shard, ShardsBar, ShardsText, UpgradeButton, InfoButton,
              PortalButton, PortalGroup, PromoteHint);
};

/// Sells promotions for shards. After every sixth, the same button gives the next rank for free.
class HeroPanelRankPagePresenter final : public HeroPanelPagePresenter {
public:
    explicit HeroPanelRankPagePresenter(HeroPanelRankPageView& view);

    void ResetSidePanelChanges() override;

private:
    // Private although it overrides, because it is reached through the base class and not called
    // on this type.
    void SetupViewForHero(IDisposer& disposer) override;
    void ShowNextUpgradesSidePanel();
    void UpdateStats();
    void UpdateProgress();
    void OnPromotionPageUpgradeClicked();
    void Promote();
    // The stat widgets are borrowed, not owned. A caller with nothing to put into before leaves it
    // out and gets an empty list.
    void Highlight(HeroSidePanelView& side, const std::vector<HeroPanelStatItemView*>& stats,
                   std::vector<HeroUpgradeAnimElement> before = {});
    Task<> ExplainAfterFirstPromotion();

    const HeroPromotionConfig& _promotion = Inject();
    const ItemCatalog& _catalog = Inject();
    IHeroFeatureModel& _heroes = Inject();

    HeroPanelRankPageView& _view;
    // A member and not a local, so the sequencer lives as long as the presenter instead of ending
    // with one Highlight call.
    HeroUpgradeAnimSequencer _highlight;
};

} // namespace brackwold
