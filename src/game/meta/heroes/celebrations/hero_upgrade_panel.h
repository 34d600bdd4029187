/*
 * Declares the panel that celebrates a hero's unlock or new core skill, and the presenter that
 * queues such events. The view holds the widgets of both layouts, and Animate picks the group to
 * show. The presenter fills the fields that belong to the chosen layout before it animates.
 */
#pragma once

#include "game/meta/heroes/celebrations/celebration_view.h"
#include "game/meta/heroes/hero_panel_triggers.h"
#include "game/ui/panels/panel_presenter.h"

#include <deque>

namespace brackwold {

class HeroAbilityIconView;
class HeroPreviewView;
class HeroStatView;
class IHeroFeatureModel;
class Image;
class ItemCatalog;
class ITransactionProcessor;
class Label;
struct EffectsConfig;
struct PowerUpsConfig;

class HeroUpgradePanelView final : public CelebrationView {
public:
    // Expects the fields of this celebration to be filled, and starts the pieces from scale 0.
    void Animate(HeroCelebration celebration);

    HeroPreviewView* Hero = nullptr;
    Label* Header = nullptr;
    // Weapon, HeroDescription and Skills are filled for an unlock only.
    Image* Weapon = nullptr;
    Label* HeroDescription = nullptr;
    std::vector<HeroStatView*> Skills;
    // From here to AbilityDescription, the fields are filled for a new core skill only.
    Label* Level = nullptr;
    HeroAbilityIconView* Ability = nullptr;
    Label* AbilityName = nullptr;
    Label* AbilityDescription = nullptr;

private:
    Node* _banner = nullptr;
    Node* _unlockGroup = nullptr;
    Node* _weaponCard = nullptr;
    Node* _abilityGroup = nullptr;
    Node* _abilityCard = nullptr;

    COMPONENT(HeroUpgradePanelView, Hero, Header, Weapon, HeroDescription, Skills, Level, Ability, AbilityName,
              AbilityDescription, _banner, _unlockGroup, _weaponCard, _abilityGroup, _abilityCard);
};

/// Celebrates a new hero or a hero's new core skill.
class HeroUpgradePanelPresenter final : public PanelPresenter<HeroUpgradePanelView>, public IHeroUpgradePanelTrigger {
public:
    void Initialize() override;
    void Show(const IHeroModel& hero, HeroCelebration celebration) override;
    void ShowHeroUnlocked(const ItemList& payout) override;

private:
    void ShowNext();
    void FillUnlock(const IHeroModel& hero);
    void FillCoreSkill(const IHeroModel& hero);

    IHeroFeatureModel& _heroes = Inject();
    ITransactionProcessor& _transactions = Inject();
    const ItemCatalog& _catalog = Inject();
    const EffectsConfig& _effects = Inject();
    const PowerUpsConfig& _powerUps = Inject();

    // Waiting celebrations, oldest first. It holds plain pointers, so the heroes must outlive
    // their entries.
    std::deque<std::pair<const IHeroModel*, HeroCelebration>> _queue;
};

} // namespace brackwold
