#include "game/run/player/ultimates/shaman/spirit_shaman_ultimate.h"

#include "engine/assets/config.h"
#include "game/run/player/ultimates/hero_ultimate_presenter_base.h"
#include "game/run/player/ultimates/shaman/shaman_ultimate_settings.h"

namespace brackwold {

namespace {

/// Only sets the bar up: the spirits charge it themselves, and each shows its own ring.
class SpiritShamanUltimatePresenter final : public HeroUltimatePresenterBase {
    void Initialize() override {}
    void SetUltimateActive(bool /*isActive*/) override {}
};

} // namespace

void InstallSpiritShamanUltimate(Container& container) {
    BindConfig<ShamanUltimateSettings>(container, "heroes/ultimates/spirit_orbs");
    BindUltimate<SpiritShamanUltimatePresenter>(container, HeroId::SpiritShaman);
}

} // namespace brackwold
