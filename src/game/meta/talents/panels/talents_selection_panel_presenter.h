#pragma once

#include "game/meta/talents/panels/talent_selection_panel_view.h"
#include "game/meta/talents/talent_draw.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/resources/hud_resources_presenter.h"

namespace brackwold {

class ICurrenciesPersistence;
class IShopPanelTrigger;
class TalentSelectionModel;
class TalentsPersistence;
struct EffectsConfig;

/// Opens when a purchase starts, spins the reels for each roll, and closes on the pick.
class TalentsSelectionPanelPresenter final : public PanelPresenter<TalentSelectionPanelView> {
public:
    void Initialize() override;
    void Dispose() override;

private:
    void InitializeView() override;
    void OnBeforeOpen() override;

    Task<> OpenAndSpin();
    Task<> Spin();
    void FillReels();
    void Offer(TalentView& card, const TalentData& talent) const;
    void Reshuffle();
    void Pick(std::size_t slot);
    void RefreshControls();
    void ShowChances();

    const TalentConfig& _config = Inject();
    const EffectsConfig& _effects = Inject();
    TalentSelectionModel& _selection = Inject();
    TalentsPersistence& _persistence = Inject();
    IShopPanelTrigger& _shop = Inject();
    ICurrenciesPersistence& _currencies = Inject();
    IHudResourcesPresenterFactory& _resourceBars = Inject();
    TalentList _roll;

    /// True while the reels are at rest and nothing has been picked.
    bool _awaitsPlayer = false;
};

} // namespace brackwold
