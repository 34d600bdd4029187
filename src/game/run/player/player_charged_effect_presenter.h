#pragma once

#include "base/inject/inject.h"
#include "base/inject/lifecycle.h"
#include "engine/scene/i_view_pool.h"

namespace brackwold {

class IAudioService;
class IPlayerChargedEffectModel;
class PlayerFloatingTextView;
class PlayerHeroView;

/// Shows the ultimate's charge on the bar below the hero's health: it fills with the charge, and drains while active.
class PlayerChargedEffectPresenter final : public IInitializable {
public:
    void Initialize() override;

private:
    void RefreshBar();
    void Announce();

    IDisposer& _disposer = Inject();
    PlayerHeroView& _view = Inject();
    IPlayerChargedEffectModel& _model = Inject();
    IAudioService& _audio = Inject();
    IViewPool<PlayerFloatingTextView>& _texts = Inject();
};

} // namespace brackwold
