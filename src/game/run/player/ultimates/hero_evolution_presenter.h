#pragma once

#include "base/inject/inject.h"
#include "base/inject/lifecycle.h"

namespace brackwold {

class IHeroModel;
class IPowerUpsPool;
class PlayerHeroView;

/// Gives the hero the evolved look once its first weapon has evolved.
class HeroEvolutionPresenter final : public IInitializable {
public:
    void Initialize() override;

private:
    IDisposer& _disposer = Inject();
    const IHeroModel& _hero = Inject();
    const IPowerUpsPool& _powerUpsPool = Inject();
    PlayerHeroView& _playerHeroView = Inject();
};

} // namespace brackwold
