/*
 * Moves the mode from one adventure to the next as server times arrive, and works out whether the
 * mode is unlocked. Initialize resumes the stored adventure or starts the next one. Follow
 * subscribes to the server time and hands what it delivers to Evaluate, which sets the state, the
 * loading screen key and the countdown. Once the end has passed, Evaluate calls
 * StartNextAdventure, which runs Reset and then Follow, and the cycle begins again. Tile, stage,
 * shrine and showcase queries read the followed adventure and give an empty result when there is
 * none.
 */
#include "game/modes/adventure/adventure_model.h"

#include "base/reactive/combine.h"
#include "game/app/platform/preferences_manager.h"
#include "game/economy/currencies_config.h"
#include "game/economy/currency_type_extensions.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/localisation/script_localization.h"
#include "game/meta/progress/feature_unlock_config.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/modes/adventure/i_adventure_ended_message_model.h"
#include "game/online/i_server_time_provider.h"
#include "game/online/inbox/local/local_message_data.h"
#include "game/online/remote_config/i_remote_config_service.h"
#include "game/run/events/i_game_events_model.h"
#include "game/run/player/heroes/hero_id_extensions.h"

namespace brackwold {

std::string AdventurePassTypeExtensions::GetLocalizationForBanner(AdventurePassType type) {
    switch (type) {
    case AdventurePassType::Diamond: return ScriptLocalization::adventure_pass_diamond();
    case AdventurePassType::Gold: return ScriptLocalization::adventure_pass_gold();
    default: return ScriptLocalization::adventure_pass_get_pass();
    }
}

void AdventureModel::Initialize() {
    // Subscribed before Follow runs below, so the state that Follow sets already reaches the
    // active flag.
    State()
        .Subscribe([this](AdventureStateType state) { _isActive.Set(state == AdventureStateType::Active); })
        .AddTo(_disposer);
    // False takes both an unfinished adventure and at least 1 ticket; a finished one stays true
    // with 5 tickets left.
    CombineLatest([](bool completed, std::int64_t tickets) { return completed || tickets < 1; },
                  _persistence.IsAdventureCompleted(), _currencies.GetCurrency(CurrencyType::AdventureTicket))
        .Subscribe([this](bool value) { _isFinishedOrCantPlay.Set(value); })
        .AddTo(_disposer);
    _events.OnRunCompleted()
        .Filter([](const RunCompletedEvent& run) { return run.Mode == GameMode::Adventure; })
        .Subscribe([this](const RunCompletedEvent& run) {
            // One row short of the hero tile is enough: with that tile on row 5, a run on row 4
            // passes as 4 >= 4.
            const int heroRow = _current ? _current->AdventureConfig().GetHeroUnlockRow() : -1;
            // The run's chapter is the row of the level tile played.
            _persistence.SetIsHeroReached(run.Chapter >= heroRow - 1);
        })
        .AddTo(_disposer);
    // When the schedule can't resolve the stored id, the next adventure starts; nothing is
    // followed yet at this point, so Reset posts no message for the old id.
    if (const AdventureSettings* stored = _schedule.TryGetAdventureSettings(AdventureId()))
        Follow(stored);
    else
        StartNextAdventure();
}

// Reset must come before Follow, because it reads the ended adventure from _current, which Follow
// replaces. With no next adventure an empty id is stored.
void AdventureModel::StartNextAdventure() {
    const AdventureSettings* next = _schedule.TryGetNextAdventure(_serverTime.LastReceivedTime().Value());
    Reset(next ? next->Id : std::string());
    Follow(next);
}

void AdventureModel::Reset(const std::string& adventureId) {
    // Comes before ClearProgress, since the message is built from the collected loot and pass
    // state that the persistence holds for the old adventure.
    if (!AdventureId().empty() && _current)
        _endedMessage.AddMessageToInbox(LocalMessageData::TimestampFromTicks(_current->EndTimeTicks), _current->Hero());
    _persistence.AdventureId().Set(adventureId);
    // Without a refill entry for tickets their amount is left as it is.
    if (const auto* tickets = _currenciesConfig.AutoRefillableCurrencies.Find(CurrencyType::AdventureTicket))
        _currencies.SetAmount(tickets->MaxRefillAmount, CurrencyType::AdventureTicket);
    for (const CurrencyType currency : EnumValues<CurrencyType>()) {
        if (IsPotion(currency))
            _currencies.SetAmount(0, currency);
    }
    _persistence.ClearProgress();
    // If another adventure follows, Evaluate sets the key again for its hero.
    SetLoadingScreenKey({});
}

void AdventureModel::Follow(const AdventureSettings* settings) {
    // Ends the previous time subscription first, so that one received time is not evaluated twice.
    _adventureDisposer.Clear();
    _current = settings;
    // With nothing to follow there is no time subscription either, and the countdown must not go
    // on from the last adventure.
    if (!settings) {
        _persistence.AdventureState().Set(AdventureStateType::NotAvailable);
        _countdown.Cancel();
        return;
    }
    _serverTime.LastReceivedTime().Subscribe([this](DateTimeOffset now) { Evaluate(now); }).AddTo(_adventureDisposer);
}

void AdventureModel::Evaluate(DateTimeOffset now) {
    if (!_current)
        return;
    const std::int64_t ticks = now.UtcTicks();
    // Strictly later than the end: on the end tick itself the adventure is still active, with a
    // countdown of 0.
    if (ticks > _current->EndTimeTicks) {
        // A passing state: StartNextAdventure replaces it before this call returns.
        _persistence.AdventureState().Set(AdventureStateType::Ended);
        SetLoadingScreenKey({});
        _countdown.Cancel();
        // Returns at once, because _current now belongs to the next adventure and Follow has taken
        // over its evaluation.
        return StartNextAdventure();
    }
    const bool started = ticks >= _current->StartTimeTicks;
    _persistence.AdventureState().Set(started ? AdventureStateType::Active : AdventureStateType::StartsIn);
    SetLoadingScreenKey(ToLoadingScreenKey(_current->Hero()));
    const std::int64_t target = started ? _current->EndTimeTicks : _current->StartTimeTicks;
    // The difference is cast before the division to keep fractions: half of TicksPerSecond left
    // gives 0.5, not 0.
    _countdown.StartFromNow(static_cast<double>(target - ticks) / static_cast<double>(TimeSpan::TicksPerSecond));
}

void AdventureModel::SetLoadingScreenKey(const std::string& key) {
    _preferences.SetLoadingScreenKey(key);
}

const AdventureTileSettings* AdventureModel::TryGetTile(AdventureTileId tile) const {
    return _current ? _current->AdventureConfig().TryGetTile(tile) : nullptr;
}

int AdventureModel::GetStageNumberForTileRow(AdventureTileId tile) const {
    return _current ? _current->AdventureConfig().GetStageNumberForTileRow(tile) : 0;
}

std::vector<StatModifierSettings> AdventureModel::GetAllActiveShrineModifiers() const {
    std::vector<StatModifierSettings> active;
    if (!_current)
        return active;
    const auto& rows = _current->AdventureConfig().TileRows();
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        for (int index = 0; const AdventureTileSettings& tile : rows[static_cast<std::size_t>(row)].Tiles) {
            // The index advances before either continue below, so skipped tiles still count: a
            // shrine that is third in row 2 gets id {2, 2}, matching the id stored with the
            // purchase.
            const AdventureTileId id{row, index++};
            const AdventureShrineSettings* preset = _config.FindShrinePreset(tile.ShrinePresetId);
            if (tile.TileType != AdventureTileType::Shrine || !preset)
                continue;
            // The first blessing taken at a shrine is the one that counts.
            const auto& bought = _persistence.BoughtModifiers();
            const auto first = std::ranges::find_if(bought, [id](const auto& entry) { return entry.TileId == id; });
            if (first == bought.end())
                continue;
            const auto& blessing = first->IsBig ? preset->GemsPayoutShrine : preset->AdPayoutShrine;
            active.insert(active.end(), blessing.begin(), blessing.end());
        }
    }
    return active;
}

// Looks the adventure up by id rather than using the current one; an unknown id gives default
// multipliers.
EnemyStatMultiplierData AdventureModel::GetChapterDifficulty(const std::string& adventureId, int chapter) const {
    const AdventureSettings* settings = _schedule.TryGetAdventureSettings(adventureId);
    return settings ? settings->AdventureConfig().GetChapterDifficulty(chapter) : EnemyStatMultiplierData{};
}

std::optional<AdventureShowcase> AdventureModel::CurrentShowcase() const {
    if (!_current)
        return std::nullopt;
    return AdventureShowcase{_current->Hero(), _current->Entry->BattlePassBackground, _current->Entry->HeroTileSprite};
}

const ReactiveProperty<bool>& AdventureModel::IsUnlocked() const {
    return _unlock.Unlocked();
}

int AdventureModel::UnlockChapter() const {
    return _unlocks.AdventureUnlockChapter;
}

void AdventureUnlockModel::Initialize() {
    // Both subscriptions run this same check, as either source can change the result: reaching the
    // unlock chapter does not open the mode while the remote switch is off, and turning the switch
    // off closes it again.
    const auto update = [this] {
        _unlocked.Set(_progress.Normal().CurrentChapter().Value() >= _unlocks.AdventureUnlockChapter &&
                      _remoteConfig.FeatureEnabledAdventure());
    };
    _progress.Normal().CurrentChapter().Subscribe([update](int) { update(); }).AddTo(_disposer);
    _remoteConfig.OnValuesUpdated().Subscribe([update] { update(); }).AddTo(_disposer);
}

} // namespace brackwold
