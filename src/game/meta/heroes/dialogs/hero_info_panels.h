#pragma once

#include "game/meta/heroes/hero_panel_triggers.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/panels/panel_view.h"

namespace brackwold {

struct EffectsConfig;
struct HeroConfig;
struct StatEffectData;

class HeroesStatsPanelView final : public PanelView {
public:
    Node* Lines = nullptr;

    COMPONENT(HeroesStatsPanelView, Lines);
};

/// Lists a hero's base stats. A flat one is shown as the total that the hero starts with.
class HeroesStatsPanelPresenter final : public PanelPresenter<HeroesStatsPanelView>, public IHeroesStatsPanelTrigger {
public:
    void ShowHero(const IHeroModel& hero) override;

private:
    std::string ValueText(const StatEffectData& change) const;

    const HeroConfig& _config = Inject();
    const EffectsConfig& _effects = Inject();
};

/// Explains shards, promotions and ranks. All of it is in the template.
class HeroSystemInfoPanelView final : public PanelView {
    COMPONENT(HeroSystemInfoPanelView);
};

class HeroSystemInfoPanelPresenter final : public PanelPresenter<HeroSystemInfoPanelView> {};

} // namespace brackwold
