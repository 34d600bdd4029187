/*
 * Declares two panels as pairs of a view, which only holds its controls, and a presenter, which
 * fills them and reacts to them. The info panel is opened from outside and refreshes itself before
 * each opening, while the stage panel listens for tapped tiles and opens itself. The presenters
 * use the views' pointers without testing them for null, so each control has to be set before its
 * panel is used.
 */
#pragma once

#include "base/lifetime/disposer.h"
#include "engine/canvas/image.h"
#include "engine/text/label.h"
#include "game/modes/arena/i_arena_level_trigger_model.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/panels/panel_view.h"

namespace brackwold {

class IArenaFeatureModel;
class IArenaModeConfig;
class ICurrenciesPersistence;
class IEventHubNotificationModel;
class IHeroQuickSwapPanelTrigger;
class ILevelStarterModel;
class ILogger;
class IScalableRewardsCalculator;
class ItemCatalog;
struct EffectsConfig;
struct ModifiersPresetConfig;

class ArenaModeInfoPanelView final : public PanelView {
public:
    // Closes the panel; no run is started from here.
    ReactiveButton* PlayButton = nullptr;
    Image* WeaponImage = nullptr;
    Label* Description = nullptr;
    // The weapon's name alone; the description repeats it, highlighted, after the event's text.
    Label* ToolTip = nullptr;

    COMPONENT(ArenaModeInfoPanelView, PlayButton, WeaponImage, Description, ToolTip);
};

/// What the arena is about, and which weapon it features.
class ArenaModeInfoPanelPresenter final : public PanelPresenter<ArenaModeInfoPanelView> {
private:
    void InitializeView() override;
    // Runs for each opening, since the featured weapon can change between two of them.
    void OnBeforeOpen() override;

    const IArenaFeatureModel& _arenaFeatureModel = Inject();
    const ItemCatalog& _itemCatalog = Inject();
};

class ArenaModeStageEnterPanelView final : public PanelView {
public:
    ReactiveButton* PlayButton = nullptr;
    // The word for play with the energy price below it, rewritten whenever the player's energy
    // changes.
    Label* PlayText = nullptr;
    Label* Curses = nullptr;
    Label* Blessings = nullptr;
    Node* ModifiersRoot = nullptr;
    Label* Goal = nullptr;
    // Emptied and refilled for each tile, so nothing permanent can be placed under it.
    Node* Rewards = nullptr;
    Label* Stage = nullptr;
    ReactiveButton* HeroesButton = nullptr;
    // Shown only for a tile that can be entered, which is the stage after the last one cleared.
    Node* CanEnterRoot = nullptr;
    Node* NotificationGroup = nullptr;

    COMPONENT(ArenaModeStageEnterPanelView, PlayButton, PlayText, Curses, Blessings, ModifiersRoot, Goal, Rewards,
              Stage, HeroesButton, CanEnterRoot, NotificationGroup);
};

/// One tower stage: its modifiers, its goal, its rewards, and for the next stage its price and the way in.
class ArenaModeStageEnterPanelPresenter final : public PanelPresenter<ArenaModeStageEnterPanelView> {
public:
    void Initialize() override;

private:
    void OpenForTile(const ArenaOpenedTile& tile);

    const IArenaFeatureModel& _arenaFeatureModel = Inject();
    IArenaLevelTriggerModel& _openTrigger = Inject();
    const IArenaModeConfig& _arenaModeConfig = Inject();
    ILevelStarterModel& _levelStarterModel = Inject();
    const ItemCatalog& _itemCatalog = Inject();
    ICurrenciesPersistence& _currencies = Inject();
    IScalableRewardsCalculator& _scalableRewardsCalculator = Inject();
    IHeroQuickSwapPanelTrigger& _heroQuickSwapPanelTrigger = Inject();
    IEventHubNotificationModel& _eventHubNotificationModel = Inject();
    const ModifiersPresetConfig& _presets = Inject();
    const EffectsConfig& _effects = Inject();
    ILogger& _logger = Inject();
    // Holds the subscriptions of the tile on show and is emptied for the next one. The
    // subscription to tapped tiles must stay out of it, in Lifetime(), or the first tile would end
    // it.
    TransientDisposer _transientDisposer{Lifetime()};
};

} // namespace brackwold
