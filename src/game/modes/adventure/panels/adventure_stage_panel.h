/*
 * Declares the panel that presents one stage of the map and starts it. The presenter listens for
 * opened level tiles, fills the view from the tile's settings and the injected models, and opens
 * it. One disposer separates what belongs to a single stage from what lasts as long as the
 * presenter.
 */
#pragma once

#include "base/lifetime/disposer.h"
#include "engine/canvas/image.h"
#include "engine/text/label.h"
#include "game/modes/adventure/i_adventure_map_open_tile_trigger_model.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/panels/panel_view.h"

namespace brackwold {

class IAdventureModel;
class IAdventurePersistence;
class IAdventureShrineOverviewModel;
class ICurrenciesPersistence;
class IEventHubNotificationModel;
class IHeroQuickSwapPanelTrigger;
class ILevelStarterModel;
class IScalableRewardsCalculator;
class ItemCatalog;
struct AdventureModeConfig;
struct EffectsConfig;
struct ModifiersPresetConfig;

// Only controls, null until set from outside. The presenter writes to them without checking, so
// they must be in place before a tile is opened.
class AdventureStageEnterPanelView final : public PanelView {
public:
    Label* Name = nullptr;
    Label* Stage = nullptr;
    Label* FlavourText = nullptr;
    Label* Goal = nullptr;
    Image* FlagImage = nullptr;
    Image* HeaderImage = nullptr;
    // Switched off as a whole when the stage has no one-time reward.
    Node* RewardGroup = nullptr;
    Label* RewardTitle = nullptr;
    // On with either pass; the reward title changes colour along with it.
    Node* PremiumRewardOutline = nullptr;
    // Emptied at each opening, then given at most one reward tile.
    Node* Rewards = nullptr;
    // Off when neither the preset nor the shrines bring a modifier.
    Node* ModifiersRoot = nullptr;
    Label* Blessings = nullptr;
    Label* Curses = nullptr;
    // On only for a stage that can be selected.
    Node* CanEnterRoot = nullptr;
    ReactiveButton* PlayButton = nullptr;
    Label* PlayText = nullptr;
    ReactiveButton* HeroesButton = nullptr;
    // Off at the start of each opening, then follows the adventure's badge if the event hub has
    // one.
    Node* NotificationGroup = nullptr;

    COMPONENT(AdventureStageEnterPanelView, Name, Stage, FlavourText, Goal, FlagImage, HeaderImage, RewardGroup,
              RewardTitle, PremiumRewardOutline, Rewards, ModifiersRoot, Blessings, Curses, CanEnterRoot, PlayButton,
              PlayText, HeroesButton, NotificationGroup);
};

/// A stage of the map: its name, goal, one-time reward and modifiers, and, for the next one, the price of playing.
class AdventureStageEnterPanelPresenter final : public PanelPresenter<AdventureStageEnterPanelView> {
public:
    void Initialize() override;

private:
    // Does nothing visible when the tile is unknown or is not a level.
    void OpenForTile(const AdventureOpenedTile& tile);
    // Built from current values at each call, so it can be run again whenever tickets, gems or the
    // pass change.
    std::string PlayButtonText() const;

    IAdventureMapOpenTileTriggerModel& _trigger = Inject();
    IAdventureModel& _model = Inject();
    IAdventurePersistence& _persistence = Inject();
    // Source of the active blessings, which are shown with the stage's own modifiers and passed on
    // at play.
    const IAdventureShrineOverviewModel& _shrines = Inject();
    const AdventureModeConfig& _config = Inject();
    const ModifiersPresetConfig& _presets = Inject();
    const EffectsConfig& _effects = Inject();
    const ItemCatalog& _catalog = Inject();
    ICurrenciesPersistence& _currencies = Inject();
    IScalableRewardsCalculator& _rewards = Inject();
    ILevelStarterModel& _levelStarter = Inject();
    IHeroQuickSwapPanelTrigger& _quickSwap = Inject();
    const IEventHubNotificationModel& _hubBadges = Inject();
    // Subscriptions of the stage on show, cleared when the next one is opened. The listener for
    // opened tiles must not go in here, or the first opening would end it.
    TransientDisposer _tileDisposer{Lifetime()};
};

} // namespace brackwold
