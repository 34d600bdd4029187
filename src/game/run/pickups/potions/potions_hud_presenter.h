/*
 * Declares the presenter of the in-run potion menu. Others can watch the open state through
 * `PotionsMenuIsOpened`, but it changes only in `ToggleMenu`, which keeps it in step with the
 * view's animation.
 */
#pragma once

#include "base/inject/inject.h"
#include "base/inject/lifecycle.h"
#include "game/run/pickups/potions/i_potions_hud_presenter.h"
#include "game/run/pickups/potions/i_potions_model_pool.h"

namespace brackwold {

class GameplayHudView;
class ICurrenciesPersistence;
class ILevelModel;
class IPotionsHandler;
class IRunResumeModel;
class IRewardTargetsService;
class IShopPanelTrigger;
class ItemCatalog;
class ITransactionProcessor;
class PotionsHudView;
class PotionView;
struct PotionsConfig;

/// A tap on a potion drinks it. With none left, it offers one for sale and drinks that.
class PotionsHudPresenter final : public IPotionsHudPresenter, public IInitializable, public TaskOwner {
public:
    void Initialize() override;
    // Hands out a reference to a member, so observers must not use it after the presenter is gone.
    const ReactiveProperty<bool>& PotionsMenuIsOpened() const override { return _isOpen; }
    void ToggleMenu() override;

private:
    void InitializePotions();
    void SetUpSlot(PotionView& slot, PotionPackage offer);
    // A slot's tap starts this and forgets it, so the outcome reaches no caller.
    Task<> TryToUsePotion(PotionPackage offer);

    IDisposer& _disposer = Inject();
    const ItemCatalog& _catalog = Inject();
    const PotionsConfig& _config = Inject();
    GameplayHudView& _hud = Inject();
    ICurrenciesPersistence& _currencies = Inject();
    ILevelModel& _level = Inject();
    IRewardTargetsService& _rewardTargets = Inject();
    IShopPanelTrigger& _shop = Inject();
    ITransactionProcessor& _transactions = Inject();
    IRunResumeModel& _resume = Inject();
    // `Initialize` touches the pool and the view only after its check of the game mode. The
    // handler is first needed when a potion is drunk.
    Lazy<IPotionsHandler> _handler;
    Lazy<IPotionsModelPool> _potions;
    Lazy<PotionsHudView> _view;

    ReactiveProperty<bool> _isOpen;
};

} // namespace brackwold
