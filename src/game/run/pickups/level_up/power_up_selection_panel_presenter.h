/*
 * Declares the presenter that stands between the selection model and the level-up panel. It reads
 * the queue from the model, keeps the current offer and its cards, and pays out through the
 * health, reward and power-up models. The queue itself lives in the model, so level-ups earned
 * while the panel is open are not lost.
 */
#pragma once

#include "engine/scene/i_view_pool.h"
#include "game/run/hud/power_ups_strip/i_power_ups_in_game_presenter.h"
#include "game/run/pickups/level_up/i_power_up_selection_model.h"
#include "game/run/pickups/level_up/power_up_selection_panel_view.h"
#include "game/ui/panels/panel_presenter.h"

namespace brackwold {

class IAudioService;
class IFloatingTextSpawner;
class ILevelModel;
class ILevelRewardModel;
class ILevelStateModel;
class IPlayerHealthModel;
class IPotionsHudPresenter;
class IRandom;
class IReshuffleLevelUpModel;
class ITutorialPersistence;
class LevelUpCardFactory;
class PlayerHeroView;
class PowerUpSelectionOptionView;
struct LevelUpCard;
struct PowerUpsConfig;

/// Works through the queued level-ups, opening once for each that needs the player's choice.
class PowerUpSelectionPanelPresenter final : public PanelPresenter<PowerUpSelectionPanelView> {
public:
    void Initialize() override;
    Task<> CloseAsync() override;

private:
    void InitializeView() override;
    void OnBeforeOpen() override;
    void OnBeforeClose() override;

    Task<> PrepareToOpen();
    void SetupAndOpen();
    // True means the level-up has been paid out without the panel, and the caller must then take
    // it off the queue.
    bool TryResolveUnasked();
    void SetupSelectionOptions();
    void AddCard(const LevelUpCard& card, std::function<void()> grant);
    void Choose(const PowerUpSelectionOptionView& chosen, const std::function<void()>& grant);
    void Grant(IPowerUpModel& powerUp);
    void ExecuteLevelUpSmartAutoSelection();
    // Includes the level-up on screen until its choice has been granted.
    int Queued() const { return _model.QueuedUpgradesCount().Value(); }

    Container& _container = Inject();
    // Holds the spawned cards and their click subscriptions, and is cleared on each new deal and
    // on closing.
    ITransientDisposer& _transientDisposer = Inject();
    const PowerUpsConfig& _config = Inject();
    const LevelUpCardFactory& _cardFactory = Inject();
    IAudioService& _audio = Inject();
    IFloatingTextSpawner& _floatingTexts = Inject();
    ILevelModel& _level = Inject();
    ILevelRewardModel& _rewards = Inject();
    ILevelStateModel& _levelState = Inject();
    IPlayerHealthModel& _health = Inject();
    IPotionsHudPresenter& _potions = Inject();
    IPowerUpSelectionModel& _model = Inject();
    IPowerUpsInGamePresenterFactory& _stripFactory = Inject();
    IRandom& _random = Inject();
    IReshuffleLevelUpModel& _reshuffleModel = Inject();
    ITutorialPersistence& _tutorial = Inject();
    IViewPool<PowerUpSelectionOptionView>& _optionViewPool = Inject();
    PlayerHeroView& _hero = Inject();

    // Null until InitializeView has run; opening and closing the panel both use it.
    IPowerUpsInGamePresenter* _strip = nullptr;
    // Borrowed from the pool in the order dealt. It must be emptied whenever the transient
    // disposer is cleared, or it would point to views already given back.
    std::vector<PowerUpSelectionOptionView*> _cards;
    // The offer being resolved; a reshuffle needs it to know what was shown and what else is
    // available.
    LevelUpSelectionData _optionsData;
    /// The size of the batch of level-ups that is being worked through.
    int _totalUpgradesQueuedAmount = 0;
    // Blocks a second click, and then tells CloseAsync that the panel closed because of a choice.
    bool _optionSelected = false;
};

} // namespace brackwold
