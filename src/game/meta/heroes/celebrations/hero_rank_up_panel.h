#pragma once

#include "game/meta/heroes/celebrations/celebration_view.h"
#include "game/ui/panels/panel_presenter.h"

namespace brackwold {

class HeroPanelStatItemView;
class HeroPreviewView;
class HeroStarView;
class IHeroFeatureModel;
class IHeroModel;
class Label;
class ParticleEmitter;

class HeroRankUpPanelView final : public CelebrationView {
public:
    /// The star fills point by point and bursts, and then the new values appear.
    void PlayAnimation(int starRank);

    HeroPreviewView* Hero = nullptr;
    HeroPanelStatItemView* DamagePerLevel = nullptr;
    HeroPanelStatItemView* HpPerLevel = nullptr;
    HeroPanelStatItemView* MaxHeroLevel = nullptr;
    HeroPanelStatItemView* MaxSkillLevel = nullptr;

private:
    Node* _banner = nullptr;
    HeroStarView* _star = nullptr;
    ParticleEmitter* _burst = nullptr;
    Label* _rankCaption = nullptr;
    Node* _stats = nullptr;

    COMPONENT(HeroRankUpPanelView, Hero, DamagePerLevel, HpPerLevel, MaxHeroLevel, MaxSkillLevel, _banner, _star,
              _burst, _rankCaption, _stats);
};

/// Opens by itself whenever the rank of an enabled hero rises.
class HeroRankUpPanelPresenter final : public PanelPresenter<HeroRankUpPanelView> {
public:
    void Initialize() override;

private:
    void OpenForHero(const IHeroModel& hero);

    IHeroFeatureModel& _heroes = Inject();
};

} // namespace brackwold
