#pragma once

#include "game/meta/gacha/portal/runic_portal_view.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/resources/hud_resources_presenter.h"

#include <cstdint>

namespace brackwold {

class ICurrenciesPersistence;
class IHeroShardsGachaModel;
class IRewardTargetsService;
class IRunicPortalModel;
class IShopModel;
class IShopPanelTrigger;
class ITutorialModel;

/// The runic portal's screen over the hero-card gacha: it draws the two buttons from the runestones held, asks for
/// more while they fall short of a pull, and sends a player who cannot pay to the gem shop and back. The cards
/// themselves are the reward panel's.
class RunicPortalPresenter final : public PanelPresenter<RunicPortalView> {
public:
    RunicPortalPresenter();

private:
    void InitializeView() override;
    void OnBeforeOpen() override;
    void DrawButtons(std::int64_t runestones);
    void Buy(bool multiple);

    ICurrenciesPersistence& _currenciesPersistence = Inject();
    IHudResourcesPresenterFactory& _hudResourcesPresenterFactory = Inject();
    IRewardTargetsService& _rewardTargetsService = Inject();
    ITutorialModel& _tutorialModel = Inject();
    IShopPanelTrigger& _shopPanelTrigger = Inject();
    IRunicPortalModel& _runicPortalModel = Inject();
    IShopModel& _shop = Inject();
    IHeroShardsGachaModel* _heroShardsGachaModel = nullptr;
};

} // namespace brackwold
