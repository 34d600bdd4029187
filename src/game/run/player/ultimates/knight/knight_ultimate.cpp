#include "game/run/player/ultimates/knight/knight_ultimate.h"

#include "game/run/player/player_hero_view.h"
#include "game/run/player/ultimates/hero_ultimate_presenter_base.h"

namespace brackwold {

namespace {

/// What the barrier does to damage lies in the modifiers that it switches on.
class KnightUltimatePresenter final : public HeroUltimatePresenterBase {
    void Initialize() override { ChargeOnPrimaryHits(); }

    void SetUltimateActive(bool isActive) override {
        ToggleUltimateEffect(isActive);
        _playerHeroView.SetDeflectiveBarrierVisible(isActive);
    }
};

} // namespace

void InstallKnightUltimate(Container& container) {
    BindUltimate<KnightUltimatePresenter>(container, HeroId::Knight);
}

} // namespace brackwold
