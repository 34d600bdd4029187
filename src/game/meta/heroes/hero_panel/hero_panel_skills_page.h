/*
 * Presents and sells core skill levels on one page of the hero panel. The view has an icon for
 * each skill and one shared set of labels, which the presenter fills for the selected skill.
 * Setting up a hero has to come first, since the methods that draw the page and handle the upgrade
 * read that selection without a null check.
 */
#pragma once

#include "game/economy/item_dto.h"
#include "game/meta/heroes/celebrations/hero_skill_upgrade_panel.h"
#include "game/meta/heroes/hero_panel/hero_panel_page_presenter.h"
#include "game/meta/heroes/hero_panel/hero_panel_page_view.h"

namespace brackwold {

class HeroAbilityIconView;
class ItemCatalog;
class Label;

class HeroPanelSkillsPageView final : public HeroPanelPageViewBase {
public:
    /// One for each core skill.
    std::vector<HeroAbilityIconView*> Skills;
    Label* SkillName = nullptr;
    Label* SkillDescription = nullptr;
    Label* SkillValues = nullptr;
    ReactiveButton* UpgradeButton = nullptr;
    ReactiveButton* InfoButton = nullptr;
    ReactiveButton* PortalButton = nullptr;

    COMPONENT(HeroPanelSkillsPageView, Skills, SkillName, SkillDescription, SkillValues, UpgradeButton, InfoButton,
              PortalButton);
};

/// Sells the levels of core skills for books, up to the cap of the hero's rank.
class HeroPanelSkillsPagePresenter final : public HeroPanelPagePresenter {
public:
    explicit HeroPanelSkillsPagePresenter(HeroPanelSkillsPageView& view);

private:
    void SetupViewForHero(IDisposer& disposer) override;
    void Select(const IHeroCoreSkillModel& skill);
    void UpdatePageSkills();
    void UpdateIcon(HeroAbilityIconView& icon, const IHeroCoreSkillModel& skill) const;
    std::string UpgradeButtonText() const;
    // Shared by the button's text and its tap handler, so that both agree on when the rank stops
    // an upgrade.
    bool IsAtRankCap() const;
    void OnUpgradeSkillClicked();
    void ExplainLock(const IHeroCoreSkillModel& skill);

    const ItemCatalog& _catalog = Inject();
    IPanelTrigger<HeroSkillUpgradePanelDTO>& _celebration = Inject();

    HeroPanelSkillsPageView& _view;
    // Points into the current hero's skills and owns nothing. It is null until SetupViewForHero
    // runs, and is set again for each hero.
    const IHeroCoreSkillModel* _selectedSkill = nullptr;
};

} // namespace brackwold
