/*
 * Declares the presenter of one strip, whose view comes through the constructor while the pool and
 * the disposer are injected.
 */
#pragma once

#include "base/reactive/subject.h"
#include "game/run/hud/power_ups_strip/i_power_ups_in_game_presenter.h"

#include <string>

namespace brackwold {

class IPowerUpModel;
class IPowerUpsPool;
class ITomeModel;
class PowerUpInGameView;

/// Puts evolutions first, and then the higher levels.
class PowerUpsInGamePresenter final : public IPowerUpsInGamePresenter {
public:
    explicit PowerUpsInGamePresenter(PowerUpsInUseView& view) : _view(view) {}

    void Update() override;
    void Close() override { _clicked.OnNext(); }

private:
    void ShowWeapons();
    void ShowTomes();
    void Fill(PowerUpInGameView& slot, const IPowerUpModel& powerUp, const std::string& level);
    void ShowEvolutions(PowerUpInGameView& slot, const ITomeModel& tome);

    ITransientDisposer& _transientDisposer = Inject();
    IPowerUpsPool& _powerUps = Inject();

    // Not owned. Subscriptions hold references to its slots, so it must outlive them.
    PowerUpsInUseView& _view;
    // Carries no data; both Close and a press on a slot signal it.
    Subject<Unit> _clicked;
};

} // namespace brackwold
