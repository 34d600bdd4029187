/*
 * Connects the wave panel's view with the models of the run. The two overrides are the panel's
 * hooks, and the private Show methods redraw one part each. It stores no progress or health of its
 * own, so what it shows is read from the models.
 */
#pragma once

#include "game/run/level/views/wave_complete_panel_view.h"
#include "game/ui/controls/rewarded_ad_button_presenter.h"
#include "game/ui/panels/panel_presenter.h"

namespace brackwold {

class IGameplayStatisticsPanelModel;
class ILevelModel;
class ILevelPresenter;
class ILevelRewardModel;
class INoAdsModel;
class IPlayerHealthModel;
class IStatModifierPool;
class ItemCatalog;
class ITutorialPersistence;
class PlayerHeroView;

/// The breather between two waves: what the last one paid, a chance to heal, and the button that calls the next.
class WaveCompletePanelPresenter final : public PanelPresenter<WaveCompletePanelView> {
    void InitializeView() override;
    void OnBeforeOpen() override;
    void ShowButtons();
    // Called on opening and again after a heal, to bring the bar up to date.
    void ShowHealth();
    void ShowRewards();
    void Heal();
    // Finishes only after StartWave has, unless the panel was animating, when it returns at once.
    Task<> StartNextWave();

    ILevelModel& _level = Inject();
    ILevelRewardModel& _rewards = Inject();
    ITutorialPersistence& _tutorial = Inject();
    INoAdsModel& _noAds = Inject();
    IRewardedAdButtonPresenterFactory& _adButtons = Inject();
    const ItemCatalog& _catalog = Inject();
    IGameplayStatisticsPanelModel& _statistics = Inject();
    Lazy<ILevelPresenter> _levelPresenter;
    Lazy<IPlayerHealthModel> _health;
    Lazy<IStatModifierPool> _statModifiers;
    Lazy<PlayerHeroView> _hero;
};

} // namespace brackwold
