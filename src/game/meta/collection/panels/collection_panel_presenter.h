#pragma once

#include "engine/scene/i_view_pool.h"
#include "game/enemies/enemy_id.h"
#include "game/meta/collection/panels/collection_panel_view.h"
#include "game/powerups/weapon_id.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/resources/hud_resources_presenter.h"

#include <functional>

namespace brackwold {

class CollectionEnemyItemPersistence;
class EnemyAppearanceConfig;
class IArenaSchedule;
class IArmoryItemInfoPanelTrigger;
class ICollectionModel;
class ICollectionPersistence;
class IMainScreenButtons;
class IRewardTargetsService;
class IWeaponSmithItemModelPool;
class ItemCatalog;
struct BreakableItemConfig;
struct CollectionEnemyData;
struct EnemyBountyProgress;
struct EnemyCollectionConfig;
struct PowerUpsConfig;

/// The armory and the bestiary. Every tile is built once, when the panel is first shown, and then follows the
/// collection: undiscovered, a gift while its discovery reward waits, or discovered. A tap on a gift claims it; any
/// other tap asks for the entry's details, or shows where an unmet enemy is found.
class CollectionPanelPresenter final : public PanelPresenter<CollectionPanelView> {
public:
    void Initialize() override;
    Task<> OpenAsync() override;
    Task<> CloseAsync() override;

private:
    /// What a tile does when tapped: show its details, or claim its reward first.
    struct TileActions {
        std::function<bool()> IsCollected;
        std::function<void()> Show;
        std::function<void()> Collect;
        std::function<void(CollectionItemView&)> ShowCollected;
    };

    void InitializeView() override;
    void SetupButtons();
    void SpawnHeroWeapons();
    void SpawnHeroWeaponsEvolutions();
    void SpawnWeapons();
    void SpawnEvolutions();
    void SpawnTomes();
    void SpawnPickUps();
    void SpawnBestiaryBosses();
    void SpawnBestiary();
    void SpawnEnemies(const std::vector<const CollectionEnemyData*>& enemies, const std::string& header, bool isElite);

    ArmorySectionHeaderView& SpawnHeader(const std::string& text, Node& parent);
    void SpawnBestiaryHeader(const std::string& text, std::function<const EnemyBountyProgress&()> progress);
    void AddFiller(int tiles, Node& parent);
    CollectionItemView& SpawnTile(Node& parent);

    CollectionItemView& SetupHeroWeaponTile(WeaponId id, WeaponId shownId, Node& parent);
    CollectionItemView& SetupItemBehaviour(bool isDiscovered, const SpriteRef& icon, const TileActions& actions,
                                           Node& parent);
    void SetupShowOrClaim(CollectionItemView& tile, const TileActions& actions, bool alwaysShow);
    CollectionItemView& SetupEnemyTile(CollectionEnemyItemPersistence& record, const FigureRef& figure, EnemyId enemy,
                                       int index, const TileActions& actions, Node& parent);
    void SetupFeaturedMark(WeaponId weapon, CollectionItemView& tile);
    void SetupForgeTreeStars(WeaponId weapon, CollectionItemView& tile);
    int ForgeStars(WeaponId weapon) const;
    const SpriteRef& IconOf(WeaponId weapon) const;

    const ItemCatalog& _catalog = Inject();
    IViewPool<CollectionItemView>& _tiles = Inject();
    IViewPool<ArmorySectionHeaderView>& _headers = Inject();
    IViewPool<CollectionComingSoonView>& _fillers = Inject();
    IHudResourcesPresenterFactory& _resourceBars = Inject();
    ICollectionModel& _model = Inject();
    IArmoryItemInfoPanelTrigger& _trigger = Inject();
    const EnemyCollectionConfig& _enemies = Inject();
    ICollectionPersistence& _persistence = Inject();
    IRewardTargetsService& _rewardTargets = Inject();
    const BreakableItemConfig& _breakables = Inject();
    const EnemyAppearanceConfig& _appearances = Inject();
    const PowerUpsConfig& _powerUps = Inject();
    IWeaponSmithItemModelPool& _forge = Inject();
    IArenaSchedule& _arena = Inject();
    IMainScreenButtons& _buttons = Inject();
};

} // namespace brackwold
