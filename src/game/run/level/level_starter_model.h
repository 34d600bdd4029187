/*
 * Declares the model behind every way of starting a level: one entry point per mode, two
 * playgrounds and one that continues a saved run. The class has no run data of its own, since its
 * fields are references to other models and services. What a run consists of therefore lives in
 * those models, such as the level state, the payment and the stored progress. The private helpers
 * split the work into event check, entry payment, restoring and starting.
 */
#pragma once

#include "base/inject/inject.h"
#include "base/reactive/reactive_property.h"
#include "game/app/logging/i_logger.h"
#include "game/run/level/i_level_starter_model.h"

namespace brackwold {

// Forward declarations are enough here because these types appear only as references and
// parameters. Code that calls into them needs their full headers.
class IAdventureModel;
class IArenaFeatureModel;
class IBossEventFeatureModel;
class IBossEventFeaturePersistence;
class IBossEventPlayPaymentModel;
class IGameEventsModel;
class ILevelPaymentModel;
class IPanelManagementService;
class IProgressPersistence;
class ISceneManagementService;
class IShopPanelTrigger;
class ITimeLimitedEventModel;
class IToasterMessageModel;
class ITransactionProcessor;
struct RunSavegame;

class LevelStarterModel final : public ILevelStarterModel {
public:
    void TryPlayChapter(int chapter, GameMode gameMode) override;
    void TryPlayLastNormalChapter() override;
    void TryPlayLastHardModeChapter() override;
    void TryPlayDungeonLevel() override;
    void TryPlayGuildMission(const GuildMissionSettings& settings, int guildLeague) override;
    void TryPlayAdventure(AdventureLevel level, const SerializedModifierSettings& modifiers) override;
    void TryPlayArena(int stage, const ChapterData& chapterData, const SerializedModifierSettings& modifiers) override;
    void TryPlayBossEvent(const BossEventSettings* settings) override;
    // The continue button of the resume panel leads here while the stored run is still in place;
    // the abort button clears that run instead.
    void ContinueSavedRun() override;
    void StartHeroPlayground(HeroId heroId) override;
    void StartTestPlayground(const PlaygroundPresetConfig& preset) override;

private:
    /// Tells the player when the event is not running.
    bool CanEnterEvent(bool isActive);
    /// Pays with the ticket or else with gems, and keeps the count that makes the gems dearer.
    bool TryPayEntry(GameMode gameMode, const EntryPrice& price, ReactiveProperty<int>& boughtWithGems,
                     bool ticketResetsCount = true);
    /// False when the run's event is over.
    bool RestoreLevel(const RunSavegame& run);
    bool RestoreAdventure(const RunSavegame& run);
    void StartNewRun();

    // References are bound during construction, in the order of declaration, and cannot be pointed
    // elsewhere later, so what they refer to has to outlive this model.
    ILogger& _logger = Inject();
    /// Each mode's tuning is resolved only when that mode is played.
    Container& _modes = Inject();
    IGameEventsModel& _events = Inject();
    ILevelStateModel& _state = Inject();
    ILevelPaymentModel& _payment = Inject();
    IProgressPersistence& _progress = Inject();
    ISceneManagementService& _scenes = Inject();
    IShopPanelTrigger& _shop = Inject();
    IPanelManagementService& _panels = Inject();
    IToasterMessageModel& _toaster = Inject();
    ITransactionProcessor& _transactions = Inject();
    IAdventureModel& _adventure = Inject();
    IArenaFeatureModel& _arena = Inject();
    IBossEventFeatureModel& _bossEvent = Inject();
    IBossEventFeaturePersistence& _bossEventProgress = Inject();
    IBossEventPlayPaymentModel& _bossEventPayment = Inject();
    ITimeLimitedEventModel& _dungeon = Inject();
};

} // namespace brackwold
