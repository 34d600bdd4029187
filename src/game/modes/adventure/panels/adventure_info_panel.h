#pragma once

#include "engine/canvas/image.h"
#include "engine/text/label.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/panels/panel_view.h"

namespace brackwold {

class IAdventureModel;
class IAdventurePersistence;
class IHeroFeatureModel;

class AdventureInfoPanelView final : public PanelView {
public:
    Image* HeroImage = nullptr;
    Label* Description = nullptr;
    ReactiveButton* PlayButton = nullptr;
    Label* ButtonText = nullptr;

    COMPONENT(AdventureInfoPanelView, HeroImage, Description, PlayButton, ButtonText);
};

/// What the adventure is about, and whom it frees.
class AdventureInfoPanelPresenter final : public PanelPresenter<AdventureInfoPanelView> {
private:
    void InitializeView() override;
    void OnBeforeOpen() override;
    /// The hero of the adventure selected now; none leaves the portrait and the description empty.
    void ShowHero();

    IAdventureModel& _model = Inject();
    IAdventurePersistence& _persistence = Inject();
    IHeroFeatureModel& _heroes = Inject();
};

} // namespace brackwold
