/*
 * Drives the screen of a won run. Opening it sets the title and the medal, prepares a chest or the
 * boss result, records the run and saves. Taps then open the chests: _nextContent holds what the
 * next one shows, going from one-time rewards to loot to nothing, and the chest's OnOpened brings
 * out the tiles. With the loot comes the offer to double it, which opens the chest once more when
 * taken. Leaving tracks the run, where that is still to be done, and switches to the main scene.
 */
#include "game/run/results/chapter_complete_panel_presenter.h"

#include "base/format/format_text.h"
#include "base/reactive/combine.h"
#include "base/tasks/waits.h"
#include "base/text/decoration.h"
#include "engine/text/label.h"
#include "game/app/audio/i_audio_service.h"
#include "game/app/scenes/i_scene_management_service.h"
#include "game/localisation/script_localization.h"
#include "game/meta/chapters/area_config.h"
#include "game/meta/rewards/i_particles_service.h"
#include "game/meta/tutorial/i_tutorial_persistence.h"
#include "game/modes/adventure/i_adventure_model.h"
#include "game/modes/adventure/i_adventure_pass_popup_model.h"
#include "game/modes/boss_event/i_boss_event_config.h"
#include "game/modes/boss_event/i_boss_event_feature_persistence.h"
#include "game/modes/boss_event/i_boss_event_gameplay_model.h"
#include "game/modes/boss_event/i_boss_event_model.h"
#include "game/modes/events/i_event_state.h"
#include "game/persistence/i_savegame_service.h"
#include "game/run/game_mode_rules.h"
#include "game/run/hud/statistics/i_gameplay_statistics_panel_model.h"
#include "game/run/hud/statistics/i_social_match_statistics_model.h"
#include "game/run/level/i_level_model.h"
#include "game/run/level/i_level_reward_model.h"
#include "game/run/level/i_level_state_model.h"
#include "game/run/results/run_completion_model.h"
#include "game/services/ads/i_no_ads_model.h"
#include "game/ui/format/colors.h"
#include "game/ui/format/formatter.h"
#include "game/ui/panels/i_back_button_service.h"

namespace brackwold {

namespace {

constexpr float OpenChestPitch = 0.8f;
constexpr float TutorialBubbleDelay = 3;
constexpr float PassLineShrink = -20;

} // namespace

void ChapterCompletePanelPresenter::InitializeView() {
    ChapterCompletePanelView& view = View();
    _offers = &_offersFactory.Create(*view.Offers, [this] { OnDoubled(); });
    // Three ways out that may fire in quick succession; Leave acts on the first alone.
    Merge(view.CloseButton()->OnButtonClicked(), view.Offers->CollectButton->OnButtonClicked(),
          _backButton.OnBackButtonPressed().AsUnit())
        .Subscribe([this] { Leave(); })
        .AddTo(Lifetime());
    view.InfoButton->OnButtonClicked().Subscribe([this] { _statistics.DisplayStatistics(true); }).AddTo(Lifetime());
    // _adventurePass may be null, but ShowOpeningTitle then keeps this button hidden, so the
    // handler isn't reached.
    view.AdventurePassButton->OnButtonClicked().Subscribe([this] { _adventurePass->Open(); }).AddTo(Lifetime());
    view.OpenChestButton->OnButtonClicked().Subscribe([this] { OnChestTapped(); }).AddTo(Lifetime());
    view.Chest->OnOpened().Subscribe([this] { OnChestOpened(); }).AddTo(Lifetime());
    // Skips the state found on subscribing and redraws the title after the first change, so that a
    // pass activated here swaps the button for the line about doubled rewards.
    if (_level.GameMode() == GameMode::Adventure)
        _adventure.AdventurePassState().Skip(1).First().Subscribe([this] { ShowOpeningTitle(); }).AddTo(Lifetime());
}

void ChapterCompletePanelPresenter::OnBeforeOpen() {
    const GameMode mode = _level.GameMode();
    // Both must be read before Record below: the title, the one-time rewards and the statistics
    // still need the chapter and the tutorial state of the run just played.
    _chapter = _level.CurrentChapter();
    _isTutorialLevel = !_tutorial.IntroTutorialCompleted();
    _particles.DisableParticles();
    _audio.PlaySfx(SfxClipType::CompleteChapter);
    _audio.PlayMusic(MusicType::GameplayMenu);
    ShowOpeningTitle();
    // A chapter number is for the campaign; the tutorial level and the other modes get none, and
    // the medal shows an icon instead.
    const bool isChapter = IsCampaign(mode) && !_isTutorialLevel;
    View().ShowMedal(mode, isChapter ? std::optional(_areas.GetChapterNumberInArea(_chapter)) : std::nullopt);
    View().SetCloseButtonVisible(false);

    // Without SetupChest, _nextContent keeps its initial Nothing, so a tap opens no chest. The
    // offers are set up at once, not after the loot.
    if (IsPlayground(mode) || mode == GameMode::BossEvent) {
        View().Chest->SetShown(false);
        View().TapToContinueTxt->SetActive(false);
        _offers->Show(false);
    } else {
        // Whether one-time rewards are due is asked before Record books the win.
        SetupChest(isChapter && _completion.HasOneTimeRewards());
    }
    if (mode == GameMode::BossEvent)
        ShowBossEventResult();
    // A timed mode's stage, floor or fight was recorded as the run completed, a boss fight's score with it.
    _completion.Record();
    // Nothing on this panel adds to the result of a guild mission, so it is recorded as it is shown; the other modes'
    // figures wait for the doubling that the panel may offer.
    if (mode == GameMode::GuildMission)
        TrackRun();
    else if (mode != GameMode::BossEvent)
        _matchStatistics.RecordBestScore(mode, _chapter);
    // The chapter passed and the score: the wave's save may have come before them, and the game may end on this panel.
    _savegames.Save();
}

void ChapterCompletePanelPresenter::OnBeforeClose() {
    // Undoes the DisableParticles of OnBeforeOpen, so the two must stay paired.
    _particles.EnableParticles();
}

void ChapterCompletePanelPresenter::SetupChest(bool hasOneTimeRewards) {
    _nextContent = hasOneTimeRewards ? ChestContent::OneTimeRewards : ChestContent::Loot;
    View().Chest->ShowClosed(ChestVisualType::Chapter);
    // The count includes the chest about to be opened: with one-time rewards it runs 2, 1, 0. A
    // single chest starts at 0, which hides the counter.
    View().SetRemainingChests(hasOneTimeRewards ? 2 : 0);
    View().TapToContinueTxt->SetText(ScriptLocalization::tap_to_open());
    View().OpenChestButton->SetVisible(true);
}

void ChapterCompletePanelPresenter::ShowBossEventResult() {
    const ChapterCompleteBossEventView& group = *View().BossEventGroup;
    const double damage = _bossDamage.DamageDealt().Value();
    // Decides the caption alone; the damage shown is the tracked figure, to which nothing is added
    // here.
    const bool hasBonus = _level.HasReachedTheEndOfWave() && _bossEvent.IsSurviveTillEndBonusActive();
    group.TimeText->SetText(Formatter::LevelTime(_level.RunTime().Value()));
    // The fraction is cut before formatting: 1999.9 is passed on as 1999, not 2000.
    group.DamageText->SetText(Formatter::Amount(std::trunc(damage)));
    group.DamageTitleText->SetText(
        hasBonus ? FormatText(ScriptLocalization::damage_dealt_including_bonus(),
                              Formatter::Percent(_bossEvent.SurviveTillEndBonusScoreCoefficient()))
                 : ScriptLocalization::damage_dealt());
    // The index of the health bar starts at 0 and the level at 1, so index 4 reads as level 5.
    group.BossLevelText->SetText(Formatter::BossLevel(_bossDamage.CurrentHealthBarIndex().Value() + 1));
    // The event that the run was played for, not the one running now; HasBossEventEnded compares
    // the two. The subscription below keeps its own copy, as it outlives this method.
    const std::string eventId = _levelState.BossEvent().Settings.Id;
    const BossEventSavegame* record = _bossScores.TryGetSavegame(eventId);
    // The saved record may already hold this fight, so the damage is compared with the best from
    // before it. Equalling that best doesn't count as a new one.
    const bool isBest = record && damage > static_cast<double>(_completion.BossEventBestBefore());
    // Only the running event's score goes to the board: a fight that its event's end overtook, during the fight or
    // while the result is read, says so instead of promising a best that no rank will show.
    Merge(_bossModel.CurrentId().AsUnit(), _bossModel.State().AsUnit(), _bossModel.EventState().SecondsLeft().AsUnit())
        .Subscribe([this, eventId, isBest] {
            const ChapterCompleteBossEventView& shown = *View().BossEventGroup;
            const bool ended = HasBossEventEnded(eventId);
            shown.EventFinishedGroup->SetActive(ended);
            shown.HighScoreGroup->SetActive(!ended && isBest);
        })
        .AddTo(OpenDisposer());
}

bool ChapterCompletePanelPresenter::HasBossEventEnded(const std::string& eventId) const {
    return _bossModel.CurrentId().Value() != eventId || _bossModel.State().Value() != BossEventStateType::Active ||
           _bossModel.EventState().SecondsLeft().Value() <= 0;
}

void ChapterCompletePanelPresenter::OnChestTapped() {
    // A tap while the chest is opening finishes the animation and doesn't open the next chest.
    // After the loot, _nextContent is Nothing and a tap does nothing.
    if (View().Chest->IsOpening()) {
        View().FastForwardAnimation();
    } else if (_nextContent != ChestContent::Nothing) {
        // _nextContent still names the chest about to open; it moves on in OnChestOpened, so the
        // title has to be chosen from it here.
        View().SetTitle(_nextContent == ChestContent::OneTimeRewards
                            ? ScriptLocalization::chapter_one_time_rewards_title()
                            : LootTitle(),
                        true);
        OpenChest();
    }
}

void ChapterCompletePanelPresenter::OpenChest() {
    View().TapToContinueTxt->SetActive(false);
    // Must come before the new tiles, since it removes everything under the rewards root. On the
    // first opening it takes the medal away.
    View().ClearRewards();
    View().Chest->Open();
    _audio.PlaySfx(SfxClipType::OpenChest, 0, OpenChestPitch);
}

void ChapterCompletePanelPresenter::OnChestOpened() {
    View().AdventurePassButton->SetVisible(false);
    // Nothing also leads to the loot: that is the state when OnDoubled opens the chest again, and
    // the tiles are then built anew from RunLoot.
    if (_nextContent == ChestContent::OneTimeRewards)
        ShowOneTimeRewards();
    else
        ShowChapterLoot();
}

void ChapterCompletePanelPresenter::ShowOneTimeRewards() {
    // The next tap opens the loot, so the chest button stays visible for it.
    _nextContent = ChestContent::Loot;
    View().ShowRewards(_tiles.OneTimeRewards(_chapter));
    View().SetRemainingChests(1);
    View().TapToContinueTxt->SetText(ScriptLocalization::tap_to_continue());
    View().TapToContinueTxt->SetActive(true);
}

void ChapterCompletePanelPresenter::ShowChapterLoot() {
    const GameMode mode = _level.GameMode();
    _nextContent = ChestContent::Nothing;
    View().OpenChestButton->SetVisible(false);
    View().ShowRewards(_tiles.RunLoot());
    View().SetRemainingChests(0);

    // An entry with an amount of 0 doesn't count: a run that brought only such entries has nothing
    // to double.
    const bool hasCurrency =
        std::ranges::any_of(_rewards.RewardsReceivedTotal(), [](const auto& entry) { return entry.second > 0; });
    // A guild mission was tracked as the panel opened, so a doubling would come too late for its
    // figures.
    _offers->Show(hasCurrency && _chapter > 0 && mode != GameMode::Arena && mode != GameMode::GuildMission);
    // Asked after Show, so that IsOffering tells of the offer just set up. With no offer, or with
    // NoAdsActive, the close button stays hidden.
    View().SetCloseButtonVisible(_offers->IsOffering() && !_noAds.NoAdsActive().Value());

    if (mode == GameMode::Dungeon)
        View().ShowKillCount(mode, ScriptLocalization::kill_count(), Formatter::Amount(_level.EnemiesDefeatedCount()));
    else if (mode == GameMode::GuildMission)
        View().ShowKillCount(mode, ScriptLocalization::survival_time(), Formatter::LevelTime(_level.RunTime().Value()));
    // Not awaited: the bubble comes 3 seconds later without holding up the loot.
    if (_isTutorialLevel)
        ShowTutorialBubble().Forget();
}

void ChapterCompletePanelPresenter::OnDoubled() {
    View().SetCloseButtonVisible(false);
    // Lets a tap fast-forward the second opening. _nextContent stays Nothing, so a tap can't open
    // a further chest, and ShowChapterLoot hides the button again.
    View().OpenChestButton->SetVisible(true);
    OpenChest();
}

Task<> ChapterCompletePanelPresenter::ShowTutorialBubble() {
    // Unscaled, so that the wait passes even while game time stands still.
    co_await AwaitUnscaledSeconds(TutorialBubbleDelay);
    View().TutorialBubble->SetActive(true);
}

void ChapterCompletePanelPresenter::ShowOpeningTitle() {
    const bool isAdventure = _level.GameMode() == GameMode::Adventure;
    const bool hasPass = isAdventure && _adventure.IsAnyAdventurePassActive();
    const std::string passLine =
        "\n" + AddSize(Colorize(ScriptLocalization::double_rewards_active(), Colors::BattlePassYellow), PassLineShrink);
    View().SetTitle(OpeningTitle() + (hasPass ? passLine : ""), false);
    // The pass line and the button exclude each other: an active pass brings the line, and without
    // one the button offers it, provided there is a popup to open.
    View().AdventurePassButton->SetVisible(isAdventure && !hasPass && _adventurePass);
}

std::string ChapterCompletePanelPresenter::OpeningTitle() const {
    // The tutorial goes before the mode, whichever mode its level was played in.
    if (_isTutorialLevel)
        return ScriptLocalization::tutorial_complete_title();
    switch (_level.GameMode()) {
    case GameMode::Normal:
    case GameMode::Hard: return ScriptLocalization::chapter_complete();
    case GameMode::TestPlayground:
    case GameMode::HeroPlayground: return ScriptLocalization::training_ground_complete();
    case GameMode::Dungeon: return ScriptLocalization::chapter_complete_dungeon();
    case GameMode::GuildMission: return ScriptLocalization::guild_event_name();
    case GameMode::Arena: return fmt::format("{} {}", ScriptLocalization::arena(), _chapter);
    case GameMode::Adventure: return Formatter::StageXCompleted(_levelState.Adventure().Stage);
    case GameMode::BossEvent: return ScriptLocalization::boss_brawl_complete();
    // A mode without a title throws, so a new GameMode that ends on this panel needs a case here.
    // LootTitle has a fallback instead.
    default: ThrowUnsupportedMode(_level.GameMode());
    }
}

std::string ChapterCompletePanelPresenter::LootTitle() const {
    switch (_level.GameMode()) {
    case GameMode::Dungeon:
    case GameMode::Arena: return OpeningTitle();
    case GameMode::GuildMission: return ScriptLocalization::guild_event_complete();
    default: return ScriptLocalization::chapter_repeated_rewards_title();
    }
}

void ChapterCompletePanelPresenter::Leave() {
    // exchange sets the flag and returns its old value, so a second press neither tracks the run
    // nor switches the scene again.
    if (std::exchange(_hasLeft, true))
        return;
    TrackRun();
    _scenes.SwitchToMainScene();
}

void ChapterCompletePanelPresenter::TrackRun() {
    if (_level.GameMode() == GameMode::BossEvent)
        return;
    // A guild mission gets here twice, from OnBeforeOpen and from Leave; the flag lets the first
    // call through.
    if (!std::exchange(_isTracked, true))
        _matchStatistics.Track(_level.GameMode(), _chapter, true);
}

} // namespace brackwold
