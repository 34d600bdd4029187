#pragma once

#include "base/inject/inject.h"

namespace brackwold {

class IPowerUpsPool;
class IPlayerHero;

/// Shows the tome of speed as a trail behind the hero.
class TomePresenter final : public IInitializable {
public:
    void Initialize() override;

private:
    IDisposer& _disposer = Inject();
    IPowerUpsPool& _pool = Inject();
    IPlayerHero& _heroView = Inject();
};

} // namespace brackwold
