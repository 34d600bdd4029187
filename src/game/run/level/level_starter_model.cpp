/*
 * Turns a request to play into a gameplay scene: checks that the mode can be entered, charges for
 * it, writes the chosen level into the state model and switches scenes. Paid entries end in
 * StartNewRun, which reads the mode from the state, so the state must be set before it.
 * ContinueSavedRun and the playgrounds switch scenes directly, without a payment or a newly
 * counted run. A request that fails a check charges nothing.
 */
#include "game/run/level/level_starter_model.h"

#include "base/inject/container.h"
#include "game/app/scenes/i_scene_management_service.h"
#include "game/economy/i_transaction_processor.h"
#include "game/localisation/script_localization.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/modes/adventure/i_adventure_model.h"
#include "game/modes/arena/arena_events_config.h"
#include "game/modes/arena/i_arena_mode_config.h"
#include "game/modes/arena/i_arena_model.h"
#include "game/modes/boss_event/i_boss_event_feature_persistence.h"
#include "game/modes/boss_event/i_boss_event_model.h"
#include "game/modes/dungeon/i_time_limited_event_model.h"
#include "game/modes/dungeon/i_time_limited_event_persistence.h"
#include "game/online/guilds/i_guild_persistence.h"
#include "game/run/events/i_game_events_model.h"
#include "game/run/level/i_level_payment_model.h"
#include "game/run/modifiers/modifiers_preset_config.h"
#include "game/shop/i_shop_panel_trigger.h"
#include "game/ui/messages/i_toaster_message_model.h"
#include "game/ui/panels/i_panel_management_service.h"

namespace brackwold {

class ShopEnergyPanelView;

void LevelStarterModel::TryPlayChapter(int chapter, GameMode gameMode) {
    // Comes before any payment, so that a second tap while a scene loads cannot charge again.
    if (_scenes.Loading())
        return;
    if (!_payment.HasEnergyForNormalLevel())
        return _panels.OpenAndReturn<ShopEnergyPanelView>();
    _state.SetNormalOrHardLevel(gameMode, chapter);
    _payment.ProcessLevelPayment(gameMode, _payment.NormalLevelEnergyPayment());
    StartNewRun();
}

void LevelStarterModel::TryPlayLastNormalChapter() {
    TryPlayChapter(_progress.GetHighestUnlockedChapter(GameMode::Normal), GameMode::Normal);
}

void LevelStarterModel::TryPlayLastHardModeChapter() {
    TryPlayChapter(_progress.GetHighestUnlockedChapter(GameMode::Hard), GameMode::Hard);
}

void LevelStarterModel::TryPlayDungeonLevel() {
    if (!CanEnterEvent(_dungeon.IsActive().Value()))
        return;
    const auto& config = _modes.Resolve<const TimeLimitedEventConfig>();
    // False means that neither a ticket nor the gems were there and nothing was charged, so the
    // gem shop opens instead.
    if (!TryPayEntry(GameMode::Dungeon, config.Price(),
                     _modes.Resolve<ITimeLimitedEventPersistence>().TicketEventsBoughtWithGems(),
                     config.IncreasedPricesResetDaily()))
        return _shop.Show(ShopCategoryType::Gems);
    _state.SetDungeonEventLevel(_dungeon.EventID(), _dungeon.CurrentLeague().Value());
    StartNewRun();
}

void LevelStarterModel::TryPlayGuildMission(const GuildMissionSettings& settings, int guildLeague) {
    if (_scenes.Loading())
        return;
    if (!TryPayEntry(GameMode::GuildMission, _modes.Resolve<const GuildMissionsConfig>(),
                     _modes.Resolve<IGuildPersistence>().EventTicketsBoughtWithGems()))
        return _shop.ShowAndReturn(ShopCategoryType::Gems);
    _state.SetGuildMissionLevel(settings, guildLeague);
    StartNewRun();
}

void LevelStarterModel::TryPlayAdventure(AdventureLevel level, const SerializedModifierSettings& modifiers) {
    // An adventure that ended while its stage panel stayed open is not an error: the player hears of it.
    if (!CanEnterEvent(_adventure.AdventureId() == level.AdventureId &&
                       _adventure.State().Value() == AdventureStateType::Active))
        return;
    if (!TryPayEntry(GameMode::Adventure, _modes.Resolve<const AdventureModeConfig>(),
                     _modes.Resolve<IAdventurePersistence>().TicketsBoughtWithGems()))
        return _shop.ShowAndReturn(ShopCategoryType::Gems);
    // The level is a copy, so its stage can be replaced by the one derived from the tile without
    // touching the caller's data.
    level.Stage = _adventure.GetStageNumberForTileRow(level.TileId);
    _state.SetAdventureLevel(level, modifiers);
    StartNewRun();
}

void LevelStarterModel::TryPlayArena(int stage, const ChapterData& chapterData,
                                     const SerializedModifierSettings& modifiers) {
    if (!CanEnterEvent(_arena.State().Value() == ArenaStateType::Active))
        return;
    // Arena entry is by ticket only, with no price in gems, so a missing ticket opens the energy
    // panel and not the gem shop.
    const ItemList ticket{_modes.Resolve<const IArenaModeConfig>().OneLevelPaymentTicket()};
    if (!_transactions.CanProcessPayment(ticket))
        return _panels.OpenAndReturn<ShopEnergyPanelView>();
    _payment.ProcessLevelPayment(GameMode::Arena, ticket);
    _state.SetArenaLevel({_arena.ArenaId(), chapterData, stage}, modifiers);
    StartNewRun();
}

void LevelStarterModel::TryPlayBossEvent(const BossEventSettings* settings) {
    // A null settings pointer counts as an inactive event: the && stops before the state is read,
    // and the player gets the message. The code below can therefore use settings freely.
    if (!CanEnterEvent(settings && _bossEvent.State().Value() == BossEventStateType::Active))
        return;
    const PlayPaymentType kind = _bossEventPayment.PlayPayment().Value();
    if (kind == PlayPaymentType::Cooldown)
        return _logger.Error("Can't process payment for boss event.");
    // Priced before the count of gem plays changes below, so that this play does not alter its own
    // cost.
    const ItemList payment{kind == PlayPaymentType::Tickets ? _bossEventPayment.OneLevelPayment()
                                                            : _bossEventPayment.GetGemPayment()};
    if (!_transactions.CanProcessPayment(payment))
        return _logger.Error("Can't process payment for boss event.");
    // Looked up before anything is charged, since the run needs the league stored in the record.
    const BossEventSavegame* record = _bossEventProgress.TryGetSavegame(settings->Id);
    if (!record) {
        // Called for its message alone.
        CanEnterEvent(false);
        return _logger.Error("Cannot find savegame for event.");
    }

    ReactiveProperty<int>& bought = _bossEventProgress.TicketsBoughtWithGems();
    // Counts gem plays in a row: a count of 2 becomes 3 after another one, and a ticket play puts
    // it back to 0.
    bought.Set(kind == PlayPaymentType::Gems ? bought.Value() + 1 : 0);
    _payment.ProcessLevelPayment(GameMode::BossEvent, payment);
    _state.SetBossEventLevel(*settings, record->LeagueOnStart);
    StartNewRun();
}

void LevelStarterModel::ContinueSavedRun() {
    if (_scenes.Loading())
        return;
    if (!_progress.RunSavegame())
        throw std::logic_error("No run in progress");
    // A level that cannot be restored, such as a stage of an arena that is no longer the current
    // one, makes the saved run useless, so it is dropped.
    if (RestoreLevel(*_progress.RunSavegame()))
        _scenes.SwitchToGameplayScene();
    else
        _progress.ClearRun();
}

void LevelStarterModel::StartHeroPlayground(HeroId heroId) {
    if (_scenes.Loading())
        return;
    // This run costs nothing, so the payment of an earlier run must not stay on record for it.
    _payment.ClearLastPayment();
    _state.SetHeroPlayground(heroId);
    _scenes.SwitchToGameplayScene();
}

void LevelStarterModel::StartTestPlayground(const PlaygroundPresetConfig& preset) {
    if (_scenes.Loading())
        return;
    _state.SetTestPlayground(preset);
    _scenes.SwitchToGameplayScene();
}

bool LevelStarterModel::CanEnterEvent(bool isActive) {
    // Only an inactive event is explained to the player; a request during loading is refused
    // without a message.
    if (!isActive)
        _toaster.Show(ScriptLocalization::no_active_event());
    return isActive && !_scenes.Loading();
}

bool LevelStarterModel::TryPayEntry(GameMode gameMode, const EntryPrice& price, ReactiveProperty<int>& boughtWithGems,
                                    bool ticketResetsCount) {
    // A ticket is used before gems, even when both could pay.
    const bool hasTicket = _transactions.CanProcessPayment(price.OneLevelPaymentTicket);
    // The cost is taken from the count before this play is added: at a count of 2 the price is
    // GetPlayGemsCost(2), and the count then becomes 3.
    const ItemDto gems{price.OneLevelPaymentGems.Id, price.GetPlayGemsCost(boughtWithGems.Value())};
    if (!hasTicket && !_transactions.CanProcessPayment(gems))
        return false;
    // A ticket play leaves the count alone unless ticketResetsCount is set.
    if (!hasTicket)
        boughtWithGems.Set(boughtWithGems.Value() + 1);
    else if (ticketResetsCount)
        boughtWithGems.Set(0);
    _payment.ProcessLevelPayment(gameMode, {hasTicket ? price.OneLevelPaymentTicket : gems});
    return true;
}

// Fills the state from the save and returns false when the level is gone. A mode without a case,
// such as a guild mission or a boss event, throws instead.
bool LevelStarterModel::RestoreLevel(const RunSavegame& run) {
    switch (run.GameMode) {
    case GameMode::Normal:
    case GameMode::Hard: _state.SetNormalOrHardLevel(run.GameMode, run.CurrentChapter); return true;
    case GameMode::Dungeon:
        // Event and league are read from the model as they are now, not from the save.
        _state.SetDungeonEventLevel(_dungeon.EventID(), _dungeon.CurrentLeague().Value());
        return true;
    case GameMode::Adventure: return RestoreAdventure(run);
    case GameMode::Arena: {
        const ArenaEventSettings* arena = _arena.CurrentArena();
        // Null when there is no arena now, when it is not the saved one, or when it has no such
        // stage. For an arena run CurrentChapter holds the stage.
        const ArenaRowSettings* row =
            arena && arena->Id == run.Arena.ArenaId ? arena->GetDataForStage(run.CurrentChapter) : nullptr;
        if (row)
            _state.SetArenaLevel({run.Arena.ArenaId, row->ChapterData, run.CurrentChapter},
                                 _modes.Resolve<const ModifiersPresetConfig>().GetModifier(row->ModifierId));
        return row != nullptr;
    }
    default: throw std::logic_error(fmt::format("Cannot continue saved run for this game mode: {}", run.GameMode));
    }
}

bool LevelStarterModel::RestoreAdventure(const RunSavegame& run) {
    const AdventureTileId tileId{run.Adventure.TileRow, run.Adventure.TileIndex};
    const AdventureTileSettings* tile = _adventure.TryGetTile(tileId);
    if (!tile)
        return false;
    // The shrine modifiers and the tile's preset are looked up afresh, so the continued run gets
    // their present values and not those it began with.
    _state.SetAdventureLevel({run.Adventure.AdventureId, tileId, _adventure.GetStageNumberForTileRow(tileId), *tile,
                              _adventure.GetAllActiveShrineModifiers()},
                             _modes.Resolve<const ModifiersPresetConfig>().GetModifier(tile->ModifiersPresetId));
    return true;
}

void LevelStarterModel::StartNewRun() {
    // Counted before the event, so that its subscribers see the new number, and both come before
    // the scene switch.
    _progress.RunsStarted().Set(_progress.RunsStarted().Value() + 1);
    _events.OnRunStarted().OnNext(_state.GameMode());
    _scenes.SwitchToGameplayScene();
}

} // namespace brackwold
