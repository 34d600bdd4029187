#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/lifetime/disposer.h"
#include "game/modes/arena/i_arena_level_trigger_model.h"
#include "game/modes/arena/ui/arena_tower_views.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/resources/hud_resources_presenter.h"

namespace brackwold {

class Assets;
class IArenaFeatureModel;
class IArenaModeConfig;
class IArenaPersistence;
class IArenaPiggyBankModel;
class IDeepLinkService;
class IIapPackageModel;
class ILevelStateModel;
class IOfferPopupPanelModel;
class IParticlesService;
class IRewardTargetsService;
class IShopModel;
class ItemCatalog;
struct ArenaTowerConfig;

/// The arena's tower: a floor for each stage of the current arena, the banner with the featured weapon, the time
/// left and the piggy bank, and after a stage run the won tokens flying into the bank. Without a current arena it
/// says that there is none.
class ArenaTowerPanelPresenter final : public PanelPresenter<ArenaTowerPanelView> {
public:
    static constexpr const char* ArenaMode = "arenaMode";

    void Initialize() override;
    Task<> OpenAsync() override;
    Task<> CloseAsync() override;

private:
    void InitializeView() override;
    void RebuildMap();
    /// Loads the layout under the loading cover, builds the floors, and lifts the cover once they show the progress.
    Task<> BuildTower();
    void SetupTower();
    void ResetScrollSize();
    void ScrollToCurrentRow();
    void TileClicked(int stage);
    int CurrentTileId() const;
    void SetRewardTargets();
    Task<> OnOpened();
    void OpenPiggyBankIfFull();
    void OpenPiggyBank();
    IIapPackageModel* PiggyBankOffer() const;
    void SetupPiggyBank(IIapPackageModel* offer);

    const IArenaModeConfig& _arenaModeConfig = Inject();
    IArenaLevelTriggerModel& _arenaLevelTriggerModel = Inject();
    ILevelStateModel& _levelStateModel = Inject();
    IHudResourcesPresenterFactory& _hudResourcesPresenterFactory = Inject();
    IRewardTargetsService& _rewardTargetsService = Inject();
    const IArenaFeatureModel& _arenaFeatureModel = Inject();
    IDeepLinkService& _deepLinkService = Inject();
    IArenaPersistence& _arenaPersistence = Inject();
    IParticlesService& _particlesService = Inject();
    const ItemCatalog& _itemCatalog = Inject();
    const IShopModel& _shopModel = Inject();
    IOfferPopupPanelModel& _offerPopupPanelModel = Inject();
    IArenaPiggyBankModel& _arenaPiggyBankModel = Inject();
    Assets& _assets = Inject();
    TransientDisposer _towerDisposer{Lifetime()};
    TransientDisposer _offerDisposer{Lifetime()};
    ReactiveProperty<bool> _isOpen{false};
    OrderedDictionary<int, TowerRowView*> _rows;
    const ArenaTowerConfig* _towerConfig = nullptr;
    /// The arena the tower was built, or is being built, for.
    std::string _builtFor;
    /// Counts the builds begun, so that a superseded one stops.
    int _builds = 0;
    std::vector<IIapPackageModel*> _arenaOffers;
    IIapPackageModel* _piggyBankOffer = nullptr;
    bool _hasOpenedPiggyOffer = false;
};

} // namespace brackwold
