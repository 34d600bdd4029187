/*
 * Keeps a run's revive counts and sells further revives for gems. Only the counts are stored; the
 * free total and the gem price are worked out from stats and config at each call, so a changed
 * stat takes effect at once.
 */
#pragma once

#include "base/inject/inject.h"
#include "base/tasks/task_owner.h"
#include "game/run/level/i_level_revive_model.h"

namespace brackwold {

class IGameEventsModel;
class IPanelManagementService;
class IPlayerStatsModel;
class IProgressPersistence;
class IRemoteConfigService;
class IShopPanelTrigger;
class ItemCatalog;
class ITransactionProcessor;
struct PlayerConfig;

class LevelReviveModel final : public ILevelReviveModel, public TaskOwner {
public:
    LevelReviveModel();

    int RevivedCount() const override { return _revivedCount; }
    int FreeRevivesUsed() const override { return _freeRevivesUsed; }
    int FreeRevivesTotal() const override;
    int GemsCostToRevive() const override;
    void IncreaseReviveCount() override;
    // Completes with true once the gems are taken, and may stay suspended for as long as the shop
    // is open.
    Task<bool> TryReviveWithGems() override;

private:
    bool TryPay();

    IGameEventsModel& _events = Inject();
    IPlayerStatsModel& _stats = Inject();
    IProgressPersistence& _progress = Inject();
    IRemoteConfigService& _remoteConfig = Inject();
    IShopPanelTrigger& _shop = Inject();
    IPanelManagementService& _panels = Inject();
    ITransactionProcessor& _transactions = Inject();
    const ItemCatalog& _catalog = Inject();
    const PlayerConfig& _config = Inject();
    // Counts free and paid revives together; _freeRevivesUsed is the free part of it.
    int _revivedCount = 0;
    int _freeRevivesUsed = 0;
};

} // namespace brackwold
