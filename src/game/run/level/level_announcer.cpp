/*
 * Turns what happens in a run into sounds and banner texts. Initialize subscribes to the run's
 * events, and from then on alarms, elite warnings and checkpoints show themselves without anyone
 * waiting for them. The Announce methods work the other way round: the caller starts them and can
 * wait on the returned task until the banner is done. Both paths read the level, its mode and its
 * rewards at the moment of the announcement, so the level state has to be current when they run.
 */
#include "game/run/level/level_announcer.h"

#include "base/format/format_text.h"
#include "base/tasks/waits.h"
#include "engine/input/input.h"
#include "game/app/audio/i_audio_service.h"
#include "game/app/stats/i_stat.h"
#include "game/enemies/enemy_collection_config.h"
#include "game/enemies/i_enemy_model.h"
#include "game/localisation/script_localization.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/modes/boss_event/i_boss_event_gameplay_model.h"
#include "game/run/events/i_game_events_model.h"
#include "game/run/hud/gameplay_hud_view.h"
#include "game/run/hud/hud_wave_banner_view.h"
#include "game/run/level/i_level_model.h"
#include "game/run/level/i_level_reward_model.h"
#include "game/run/level/i_level_state_model.h"
#include "game/run/level/i_run_resume_model.h"
#include "game/run/player/input/arrow_keys.h"
#include "game/ui/format/formatter.h"

namespace brackwold {
namespace {

constexpr int FinishThemSound = 1;

} // namespace

// Meant to run once, since a second call would subscribe again and sound each alarm twice.
void LevelAnnouncer::Initialize() {
    _events.OnBigWave().Subscribe([this] { SoundAlarm(ScriptLocalization::big_wave_incoming()); }).AddTo(_disposer);
    // The mode is read just this once, so it has to be settled before Initialize runs.
    if (IsCampaign(_level.GameMode()) || _level.GameMode() == GameMode::Adventure)
        WatchElites();
    _events.OnBossVulnerable()
        .Subscribe([this](EnemyBossType boss) {
            SoundAlarm(FormatText(ScriptLocalization::boss_x_is_vulnerable(), _enemies.Boss(boss).Name()));
        })
        .AddTo(_disposer);
    _bossEvent.IsBossEnraged()
        .IfTrue()
        .Subscribe([this] {
            // The enraged flag carries no boss, so the name comes from the settings of the boss
            // event being played.
            SoundAlarm(FormatText(ScriptLocalization::boss_x_enrages(),
                                  _enemies.Boss(_state.BossEvent().Settings.Boss).Name()));
        })
        .AddTo(_disposer);
    _eventRun.CheckPointReached()
        .IfFalse()
        .Subscribe([this] { _hud.WaveBanner().Show(ScriptLocalization::checkpoint() + "!").Forget(); })
        .AddTo(_disposer);
}

// Not a coroutine itself, so the sound plays on the call, before the returned task is awaited.
Task<> LevelAnnouncer::AnnounceWave(WaveType type, int waveNumber) {
    _audio.PlaySfx(SfxClipType::StartWave);
    const std::string title = WaveTitle(type, waveNumber);
    return IsFirstCoinRush(type) ? TeachCoinRush(title) : _hud.WaveBanner().Show(title);
}

Task<> LevelAnnouncer::AnnounceWaveComplete() {
    _audio.PlayMusic(MusicType::GameplayMenu);
    _audio.PlaySfx(SfxClipType::CompleteWave);
    return _hud.WaveBanner().Show(CompletionText());
}

Task<> LevelAnnouncer::AnnounceFinishThem() {
    _audio.PlaySfx(SfxClipType::CompleteWave, FinishThemSound);
    return _hud.WaveBanner().Show(ScriptLocalization::finish_them());
}

// Several elites in quick succession give one banner, named after the last: three spawned in the
// same frame warn once. The id is taken before the debounce, so that no enemy pointer is kept
// across frames. The wave is checked after it, so the warning is dropped if the normal wave has
// ended in the meantime.
void LevelAnnouncer::WatchElites() {
    _events.OnEnemySpawned()
        .Filter([](const IEnemyModel* enemy) { return enemy->IsElite(); })
        .Map([](const IEnemyModel* enemy) { return enemy->EnemyId(); })
        .DebounceFrames(1)
        .Filter([this] { return _level.WaveInProgress() && _level.WaveType() == WaveType::Normal; })
        .Subscribe([this](EnemyId id) {
            // An elite that is not of a normal type, or has no entry in the collection, leaves
            // this null and gets the general warning.
            const CollectionEnemyData* kind =
                id.EnemyType == EnemyType::Normal ? _enemies.EnemiesById.Find(id.GetNormalEnemyType()) : nullptr;
            _hud.BlinkingWaveBanner()
                .Show(kind ? kind->EliteAppearText() : ScriptLocalization::elite_enemy_incoming())
                .Forget();
        })
        .AddTo(_disposer);
}

// Returns without waiting for the banner, so event handlers are not held up.
void LevelAnnouncer::SoundAlarm(const std::string& text) {
    _audio.PlaySfx(SfxClipType::BigWave);
    _hud.BlinkingWaveBanner().Show(text).Forget();
}

std::string LevelAnnouncer::WaveTitle(WaveType type, int waveNumber) const {
    // The wave type goes before the mode, so a boss wave in the arena is titled as a boss fight.
    // Whatever is neither normal nor boss counts as a coin rush here, which a new wave type would
    // have to change.
    if (type != WaveType::Normal)
        return type == WaveType::Boss ? ScriptLocalization::boss_fight() : ScriptLocalization::coin_rush();
    switch (_level.GameMode()) {
    case GameMode::Dungeon:
        return _level.IsResumingDungeonRun() ? ScriptLocalization::dungeon_run_continue()
                                             : ScriptLocalization::dungeon_run_start();
    case GameMode::GuildMission: return ScriptLocalization::guild_event_name();
    case GameMode::Adventure: return ScriptLocalization::divine_trial();
    case GameMode::Arena: return ScriptLocalization::arena();
    case GameMode::BossEvent: return ScriptLocalization::boss_event_name();
    default: return fmt::format("{} {}", ScriptLocalization::wave(), waveNumber);
    }
}

// Reads the wave type from the level rather than taking it as an argument, so it has to be called
// while the finished wave is still the current one.
std::string LevelAnnouncer::CompletionText() const {
    if (_level.WaveType() == WaveType::CoinRush)
        return Formatter::Amount(_rewards.CoinRushCoinsStat().Value()) + " " + ScriptLocalization::bonus_coins();
    switch (_level.GameMode()) {
    case GameMode::GuildMission: return ScriptLocalization::guild_event_complete();
    case GameMode::BossEvent: return ScriptLocalization::boss_brawl_complete();
    default: return ScriptLocalization::wave_cleared();
    }
}

// Unlocking chapter 2 ends the lesson for good: replaying chapter 1 after that shows the plain
// banner.
bool LevelAnnouncer::IsFirstCoinRush(WaveType type) const {
    return type == WaveType::CoinRush && _level.NextWaveType() == WaveType::CoinRush && _level.CurrentChapter() == 1 &&
           _level.GameMode() == GameMode::Normal && _progress.GetHighestUnlockedChapter(GameMode::Normal) <= 1;
}

Task<> LevelAnnouncer::TeachCoinRush(std::string title) {
    _hud.SetCoinRushTutorialText(Formatter::CoinRushTutorialText());
    _hud.ShowCoinRushTutorialHint(true);
    co_await _hud.WaveBanner().ShowDontHide(title);
    // Input is looked at only after ShowDontHide has finished. The task of AnnounceWave stays open
    // until the player reacts, which holds back a caller that awaits it before starting the wave.
    co_await AwaitUntil([this] { return _input.WasPointerReleased() || WasArrowKeyPressed(_input); });
    co_await _hud.WaveBanner().Hide();
    _hud.ShowCoinRushTutorialHint(false);
}

} // namespace brackwold
