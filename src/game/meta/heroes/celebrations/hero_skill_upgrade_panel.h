#pragma once

#include "game/meta/heroes/celebrations/celebration_view.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/panels/panel_trigger.h"

namespace brackwold {

class HeroAbilityIconView;
class IHeroCoreSkillModel;
class Label;
struct EffectsConfig;
struct PowerUpsConfig;

struct HeroSkillUpgradePanelDTO {
    /// Its level has been raised already.
    const IHeroCoreSkillModel* SelectedSkill = nullptr;
};

class HeroSkillUpgradePanelView final : public CelebrationView {
public:
    /// The description turns into the final one as the new level appears.
    void PlayAnimation(std::string finalDescription);

    HeroAbilityIconView* Ability = nullptr;
    Widget* Rays = nullptr;
    Label* SkillName = nullptr;
    Label* LevelFrom = nullptr;
    Label* LevelTo = nullptr;
    Label* Description = nullptr;

private:
    Node* _arrow = nullptr;
    Node* _card = nullptr;

    COMPONENT(HeroSkillUpgradePanelView, Ability, Rays, SkillName, LevelFrom, LevelTo, Description, _arrow, _card);
};

/// Celebrates a level of a core skill.
class HeroSkillUpgradePanelPresenter final : public PanelPresenter<HeroSkillUpgradePanelView> {
public:
    void Initialize() override;

private:
    void OpenAnimationFor(const IHeroCoreSkillModel& skill);

    IPanelTrigger<HeroSkillUpgradePanelDTO>& _trigger = Inject();
    const EffectsConfig& _effects = Inject();
    const PowerUpsConfig& _powerUps = Inject();
};

} // namespace brackwold
