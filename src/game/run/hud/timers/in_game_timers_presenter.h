#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/inject/inject.h"
#include "base/inject/lifecycle.h"
#include "engine/render/sprite_ref.h"
#include "game/run/pickups/breakable_item_type.h"
#include "game/run/pickups/potion_type.h"

namespace brackwold {

class DragonCompanionView;
class GameplayHudView;
class ICoinRushPickUpModel;
class IEnhancerModelPool;
class IGameEventsModel;
class InGameTimerView;
class IPlayerChargedEffectModel;
class IPlayerShieldModel;
class IRewardTargetsService;
class ItemCatalog;
class PickUpItemTimerView;
struct BreakableItemConfig;
struct PotionsConfig;

/// Shows a badge for each crystal, potion and ultimate that is at work, with the time that it really has left. Each
/// kind keeps its badge, and so its place in the column, for the whole run.
class InGameTimersPresenter final : public IInitializable {
public:
    void Initialize() override;

private:
    void ShowTimer(BreakableItemType type, float reportedSeconds);
    void ShowPotionTimer(PotionType type, float reportedSeconds);
    void CancelTimer(BreakableItemType type);
    void CountDown(PickUpItemTimerView*& badge, float seconds, const SpriteRef& icon);
    float SecondsLeft(BreakableItemType type, float reportedSeconds);
    float SecondsLeft(PotionType type, float reportedSeconds) const;

    IDisposer& _disposer = Inject();
    const BreakableItemConfig& _breakables = Inject();
    const ItemCatalog& _catalog = Inject();
    const PotionsConfig& _potions = Inject();
    GameplayHudView& _hud = Inject();
    ICoinRushPickUpModel& _coinRush = Inject();
    IEnhancerModelPool& _enhancers = Inject();
    IGameEventsModel& _events = Inject();
    InGameTimerView& _view = Inject();
    IPlayerChargedEffectModel& _ultimate = Inject();
    IPlayerShieldModel& _shield = Inject();
    IRewardTargetsService& _rewardTargets = Inject();
    Lazy<DragonCompanionView> _dragon;

    OrderedDictionary<BreakableItemType, PickUpItemTimerView*> _breakableItemTimers;
    OrderedDictionary<PotionType, PickUpItemTimerView*> _potionItemTimers;
};

} // namespace brackwold
