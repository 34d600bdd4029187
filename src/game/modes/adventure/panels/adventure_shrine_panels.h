/*
 * Declares the views and presenters of the shrine panel and of the blessing overview. The views
 * only hold controls; the presenters fill them and talk to the models. The shrine presenter opens
 * itself when a shrine tile is opened, while the overview refreshes itself through the hook that
 * runs before opening.
 */
#pragma once

#include "base/lifetime/disposer.h"
#include "engine/canvas/image.h"
#include "engine/text/label.h"
#include "game/modes/adventure/i_adventure_map_open_tile_trigger_model.h"
#include "game/modes/adventure/shrine/i_adventure_shrine_model.h"
#include "game/ui/controls/ad_reactive_button.h"
#include "game/ui/controls/rewarded_ad_button_presenter.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/panels/panel_view.h"

namespace brackwold {

class IGenericMessageService;
struct EffectsConfig;

// The controls start as null and are listed in COMPONENT. The presenter uses them without a null
// check, so those it touches must be set before the first opening.
class AdventureShrinePanelView final : public PanelView {
public:
    Image* HeaderImage = nullptr;
    Label* StageText = nullptr;
    Label* SmallText = nullptr;
    AdReactiveButton* AdButton = nullptr;
    // Shown in place of the ad button when the ad offer is not available; BigBought does the same
    // for gems.
    Node* SmallBought = nullptr;
    Label* BigText = nullptr;
    ReactiveButton* GemsButton = nullptr;
    // The price in gems, or the word for free with a Diamond pass.
    Label* GemsText = nullptr;
    Node* BigBought = nullptr;
    // On while the tile cannot be selected, when the offers are only a preview.
    Node* CannotSelectBlocker = nullptr;
    Node* GrpDiamonds = nullptr;
    ReactiveButton* AbandonButton = nullptr;
    Label* AbandonText = nullptr;

    COMPONENT(AdventureShrinePanelView, HeaderImage, StageText, SmallText, AdButton, SmallBought, BigText, GemsButton,
              GemsText, BigBought, CannotSelectBlocker, GrpDiamonds, AbandonButton, AbandonText);
};

/// A shrine: a small blessing for an ad or a big one for gems, then on; or on without one.
class AdventureShrinePanelPresenter final : public PanelPresenter<AdventureShrinePanelView> {
public:
    void Initialize() override;

private:
    void OpenForTile(const AdventureOpenedTile& tile);
    void OnGemsClicked();
    // A task because it may wait for the player's answer; the click handler starts it and does not
    // await it.
    Task<> Abandon();

    IAdventureMapOpenTileTriggerModel& _trigger = Inject();
    IAdventureShrineModel& _shrine = Inject();
    IAdventurePersistence& _persistence = Inject();
    IGenericMessageService& _messages = Inject();
    IRewardedAdButtonPresenterFactory& _adButtons = Inject();
    const EffectsConfig& _effects = Inject();
    // Holds the subscriptions of one opening. OpenForTile clears it before adding new ones.
    TransientDisposer _openingDisposer{Lifetime()};
    bool _canSelect = false;
};

// One blessing of one shrine, small or big; a shrine takes two of these.
class AdventureShrineOverviewItemView final : public Component {
public:
    Label* Title = nullptr;
    Label* Description = nullptr;
    Label* ReachText = nullptr;
    Image* Icon = nullptr;
    Node* DiscoveredGroup = nullptr;
    Node* UndiscoveredGroup = nullptr;

    COMPONENT(AdventureShrineOverviewItemView, Title, Description, ReachText, Icon, DiscoveredGroup, UndiscoveredGroup);
};

class AdventureShrineOverviewPanelView final : public PanelView {
public:
    // Parent of the items. It is emptied before each opening, so nothing lasting may be placed in
    // it.
    Node* Content = nullptr;

    COMPONENT(AdventureShrineOverviewPanelView, Content);
};

/// The two blessings of every shrine of the map: which lie before the next gate, and which were taken.
class AdventureShrineOverviewPanelPresenter final : public PanelPresenter<AdventureShrineOverviewPanelView> {
private:
    void OnBeforeOpen() override;
    // Adds one item at the given size; OnBeforeOpen calls it twice for each shrine.
    void AddItem(const IAdventureShrineBlessingModel& blessing, bool big);

    IAdventureShrineOverviewModel& _overview = Inject();
    const EffectsConfig& _effects = Inject();
};

} // namespace brackwold
