/*
 * Keeps a band of elves that is made on activation and used again in later phases. Each activation
 * tops the band up to the skill's value, restarts the clock and wakes every elf, and each active
 * frame then shows them the share of time left.
 */
#include "game/run/player/ultimates/santa/santa_ultimate.h"

#include "game/powerups/weapons/snow_cannon/santa_settings.h"
#include "game/run/player/companions/santa/santa_elf_companion_presenter.h"
#include "game/run/player/i_player_charged_effect_model.h"
#include "game/run/player/ultimates/hero_ultimate_presenter_base.h"

namespace brackwold {

namespace {

class SantaUltimatePresenter final : public HeroUltimatePresenterBase {
    void Initialize() override { ChargeOnKills(); }

    void SetUltimateActive(bool isActive) override {
        if (isActive)
            SpawnElves();
        _secondsOut = 0;
        for (SantaElfCompanionPresenter* elf : _elves)
            isActive ? elf->Activate() : elf->Deactivate();
    }

    void TickActive(float seconds) override {
        _secondsOut += seconds;
        // With a duration of 10, 2.5 seconds out shows 0.75. The clamp catches a last frame that
        // runs past the end.
        for (SantaElfCompanionPresenter* elf : _elves)
            elf->ShowTimeLeft(Clamp01(1 - _secondsOut / static_cast<float>(_chargedEffectModel.Duration())));
    }

    void SpawnElves() {
        if (!_elfModel)
            _elfModel = &_scope.Create<SantaElfCompanionModel>(_weaponModel, _settings.Elves);
        // Makes only the missing elves: at a value of 3 with two present, one is added. A fraction
        // is cut off, and a lower value removes none.
        while (std::ssize(_elves) < static_cast<int>(SkillValue()))
            _elves.push_back(&_scope.Create<SantaElfCompanionPresenter>(*_elfModel));
    }

    Container& _scope = Inject();
    const SantaSettings& _settings = Inject();
    const SantaElfCompanionModel* _elfModel = nullptr;
    std::vector<SantaElfCompanionPresenter*> _elves;
    float _secondsOut = 0;
};

} // namespace

void InstallSantaUltimate(Container& container) {
    BindUltimate<SantaUltimatePresenter>(container, HeroId::Santa);
}

} // namespace brackwold
