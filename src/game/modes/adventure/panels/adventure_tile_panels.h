#pragma once

#include "base/lifetime/disposer.h"
#include "base/reactive/subject.h"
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
class IChestRewardTrigger;
class ICurrenciesPersistence;
class IHeroFeatureModel;
class IHeroModel;
class IHeroPanelTrigger;
class IEventHubNotificationModel;
class IHeroQuickSwapPanelTrigger;
class ILevelStarterModel;
class IScalableRewardsCalculator;
class ITransactionProcessor;
class ItemCatalog;
struct AdventureModeConfig;
struct EffectsConfig;
struct ModifiersPresetConfig;

class AdventureMapOpenTileTriggerModel final : public IAdventureMapOpenTileTriggerModel {
public:
    Observable<AdventureOpenedTile> OnTileOpened() const override { return _opened; }
    void OpenTile(AdventureTileId id, AdventureTileType type, bool canSelect) override {
        _opened.OnNext({id, type, canSelect});
    }

private:
    Subject<AdventureOpenedTile> _opened;
};

class AdventureStageEnterPanelView final : public PanelView {
public:
    Label* Name = nullptr;
    Label* Stage = nullptr;
    Label* FlavourText = nullptr;
    Label* Goal = nullptr;
    Image* FlagImage = nullptr;
    Image* HeaderImage = nullptr;
    Node* RewardGroup = nullptr;
    Label* RewardTitle = nullptr;
    Node* PremiumRewardOutline = nullptr;
    Node* Rewards = nullptr;
    Node* ModifiersRoot = nullptr;
    Label* Blessings = nullptr;
    Label* Curses = nullptr;
    Node* CanEnterRoot = nullptr;
    ReactiveButton* PlayButton = nullptr;
    Label* PlayText = nullptr;
    ReactiveButton* HeroesButton = nullptr;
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
    void OpenForTile(const AdventureOpenedTile& tile);
    std::string PlayButtonText() const;

    IAdventureMapOpenTileTriggerModel& _trigger = Inject();
    IAdventureModel& _model = Inject();
    IAdventurePersistence& _persistence = Inject();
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
    TransientDisposer _tileDisposer{Lifetime()};
};

class AdventureChestPanelView final : public PanelView {
public:
    Node* Rewards = nullptr;
    ReactiveButton* ClaimButton = nullptr;

    COMPONENT(AdventureChestPanelView, Rewards, ClaimButton);
};

/// A chest of the map: what it holds, scaled to the player's progress, and for the next row the claim.
class AdventureChestPanelPresenter final : public PanelPresenter<AdventureChestPanelView> {
public:
    void Initialize() override;

private:
    void InitializeView() override;
    void OpenForTile(const AdventureOpenedTile& tile);
    void Claim();

    IAdventureMapOpenTileTriggerModel& _trigger = Inject();
    IAdventureModel& _model = Inject();
    IAdventurePersistence& _persistence = Inject();
    const ItemCatalog& _catalog = Inject();
    IScalableRewardsCalculator& _rewards = Inject();
    ITransactionProcessor& _transactions = Inject();
    IChestRewardTrigger& _chestRewards = Inject();
    AdventureTileId _tile;
    ItemList _payout;
};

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
