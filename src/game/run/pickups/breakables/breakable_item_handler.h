/*
 * Joins the two ways a crystal's effect can begin: a view picked up on the field, and a kind named
 * directly. Both meet in Activate, apart from the wheel tokens, which are paid out before it.
 * Initialize has to run before either, as it creates the stat models and subscribes to the end of
 * a wave.
 */
#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/inject/inject.h"
#include "base/inject/lifecycle.h"
#include "base/math/color.h"
#include "base/math/vec2.h"
#include "game/run/pickups/breakable_item_type.h"
#include "game/run/pickups/i_breakable_item_handler.h"

namespace brackwold {

class DragonCompanionView;
class EnhancerStatModel;
class IAudioService;
class ICoinRushPickUpModel;
class ICollectionPersistence;
class IEnemySpawner;
class IEnhancerModelPool;
class IFloatingTextSpawner;
class IGameEventsModel;
class ILevelModel;
class ILevelRewardModel;
class ILuckyWheelNormalPersistence;
class IMagnetItemEffect;
class IPlayerChargedEffectModel;
class IPlayerHealthModel;
class IPlayerShieldModel;
class IPlayerStatsModel;
class IServerTimeProvider;
class PlayerHeroView;
struct BreakableItemConfig;

/// Starts the effect of each kind of crystal, and ends them all before the level's last wave.
class BreakableItemHandler final : public IBreakableItemHandler,
                                   public ICheatBreakableItemHandler,
                                   public IInitializable {
public:
    void Initialize() override;
    bool IsAppliedOnContact(const IPickUpItemView& view) const override;
    void PickUpItem(IPickUpItemView& view) override;
    // Needs no crystal on the field, but counts in the collection and raises the event just as a
    // picked-up one does.
    void ActivateBreakable(BreakableItemType type) override;

private:
    void Activate(BreakableItemType type, Vec2 position);
    /// Returns the effect's seconds, which are 0 for an instant one.
    float StartEffect(BreakableItemType type, Vec2 position);
    // Reaches the enemies that are alive at this moment. Those that spawn later are not frozen by
    // it.
    void FreezeEnemies(float seconds);
    // The text comes from the kind's config entry, so the kind must be listed there.
    void Announce(BreakableItemType type, Color color);
    void ClearEffects();

    Container& _container = Inject();
    IDisposer& _disposer = Inject();
    const BreakableItemConfig& _config = Inject();
    IAudioService& _audio = Inject();
    ICoinRushPickUpModel& _coinRush = Inject();
    ICollectionPersistence& _collection = Inject();
    IEnemySpawner& _enemies = Inject();
    IEnhancerModelPool& _enhancers = Inject();
    IFloatingTextSpawner& _floatingTexts = Inject();
    IGameEventsModel& _events = Inject();
    ILevelModel& _level = Inject();
    ILevelRewardModel& _rewards = Inject();
    ILuckyWheelNormalPersistence& _wheel = Inject();
    IMagnetItemEffect& _magnet = Inject();
    IPlayerChargedEffectModel& _ultimate = Inject();
    IPlayerHealthModel& _health = Inject();
    IPlayerShieldModel& _shield = Inject();
    IPlayerStatsModel& _playerStats = Inject();
    IServerTimeProvider& _serverTime = Inject();
    PlayerHeroView& _hero = Inject();
    Lazy<DragonCompanionView> _dragon;

    // Filled once by Initialize, with one model for each configured kind. The container creates
    // the models, and this map only points at them.
    OrderedDictionary<BreakableItemType, const EnhancerStatModel*> _stats;
};

} // namespace brackwold
