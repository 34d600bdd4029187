#pragma once

#include "engine/canvas/image.h"
#include "engine/text/label.h"
#include "game/modes/adventure/i_adventure_map_open_tile_trigger_model.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/panels/panel_view.h"

namespace brackwold {

class IAdventureModel;
class IAdventurePersistence;
class IHeroFeatureModel;
class IHeroModel;
class IHeroPanelTrigger;

/// One core skill of the caged hero: its icon, golden for the ultimate, and the level that brings it.
class AdventureHeroSkillView final : public Component {
public:
    Image* Frame = nullptr;
    Image* Icon = nullptr;
    Label* Level = nullptr;

    COMPONENT(AdventureHeroSkillView, Frame, Icon, Level);
};

class AdventureHeroPanelView final : public PanelView {
public:
    Image* HeroCageImage = nullptr;
    Node* HeroAbilityIconViews = nullptr;
    Label* HeroNameText = nullptr;
    Label* DescriptionText = nullptr;
    ReactiveButton* HeroDetailsButton = nullptr;
    ReactiveButton* ClaimHeroButton = nullptr;
    Label* ClaimText = nullptr;

    COMPONENT(AdventureHeroPanelView, HeroCageImage, HeroAbilityIconViews, HeroNameText, DescriptionText,
              HeroDetailsButton, ClaimHeroButton, ClaimText);
};

/// The hero tile: the adventure's hero in a cage, freed once the tile is reached.
class AdventureHeroPanelPresenter final : public PanelPresenter<AdventureHeroPanelView> {
public:
    void Initialize() override;

private:
    void InitializeView() override;
    void OpenForTile(const AdventureOpenedTile& tile);
    void Claim();
    void SetupHeroDetails(IHeroModel& hero);
    /// Of the adventure current now, which may have changed since the view was made.
    IHeroModel* CurrentHero() const;

    IAdventureMapOpenTileTriggerModel& _trigger = Inject();
    IAdventureModel& _model = Inject();
    IAdventurePersistence& _persistence = Inject();
    IHeroFeatureModel& _heroes = Inject();
    IHeroPanelTrigger& _heroPanel = Inject();
    AdventureTileId _selectedTile;
    bool _tileReached = false;
};

} // namespace brackwold
