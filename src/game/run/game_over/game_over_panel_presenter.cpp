/*
 * Runs the panel that follows a hero's fall, from the trigger's request to a revive, a completed
 * run or a defeat. A request is stored and opens the panel, which shows the revive offer or goes
 * straight to ShowGameOver. The buttons and the countdown then compete to move _stage on from
 * Revive, and handlers check that stage before they act. Defeat is booked and saved before its
 * result is drawn, and leaving the result switches the scene.
 */
#include "game/run/game_over/game_over_panel_presenter.h"

#include "base/format/format_text.h"
#include "engine/text/label.h"
#include "game/app/audio/i_audio_service.h"
#include "game/app/scenes/i_scene_management_service.h"
#include "game/economy/currency_type_extensions.h"
#include "game/economy/item_catalog.h"
#include "game/localisation/script_localization.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/meta/rewards/tiles/i_rewards_group_filler.h"
#include "game/meta/tutorial/i_tutorial_persistence.h"
#include "game/modes/boss_event/i_boss_event_config.h"
#include "game/persistence/i_savegame_service.h"
#include "game/run/game_over/game_over_hints.h"
#include "game/run/game_over/hero_reviver.h"
#include "game/run/hud/statistics/i_gameplay_statistics_panel_model.h"
#include "game/run/hud/statistics/i_social_match_statistics_model.h"
#include "game/run/level/i_level_model.h"
#include "game/run/level/i_level_revive_model.h"
#include "game/run/level/i_level_reward_model.h"
#include "game/run/pickups/i_magnet_item_effect.h"
#include "game/run/player/i_player_health_model.h"
#include "game/services/ads/i_no_ads_model.h"
#include "game/services/analytics/i_analytics_service.h"
#include "game/shop/iap/i_user_iap_group_info_provider.h"
#include "game/ui/controls/ad_reactive_button.h"
#include "game/ui/format/formatter.h"
#include "game/ui/messages/i_generic_message_service.h"

namespace brackwold {

namespace {

/// New players are not hurried.
constexpr int FirstChapterWithCountdown = 2;

} // namespace

void GameOverPanelPresenter::Initialize() {
    // Read now because OnBeforeOpen clears the stored run. A resumed run with health 0 sets the
    // flag; one with health 12, or no stored run, does not.
    const RunSavegame* resumed = _progress.ResumableRun();
    _isResumingWithZeroHealth = resumed && resumed->PlayerHealth <= 0;
    _trigger.OnTriggerPanel()
        .Subscribe([this](const GameOverRequest& request) {
            // Stored before Open, since OnBeforeOpen takes the title and the revive permission
            // from it, and ShowResult the hint.
            _request = request;
            Open();
        })
        .AddTo(Lifetime());
}

void GameOverPanelPresenter::InitializeView() {
    GameOverPanelView& view = View();
    const auto onClick = [this](const ReactiveButton* button, auto action) {
        button->OnButtonClicked().Subscribe(action).AddTo(Lifetime());
    };
    // Only stops the clock, so that it cannot end the run while the ad is on. The revive itself
    // comes from the callback given to _adButtons below.
    onClick(view.AdReviveButton, [this] { StopCountdown(); });
    onClick(view.NoAdsReviveButton, [this] { OnRevive().Forget(); });
    onClick(view.GemsReviveButton, [this] { ReviveForFreeOrGems().Forget(); });
    onClick(view.InfoButton, [this] { _statistics.DisplayStatistics(true); });
    onClick(view.CloseButton(), [this] { OnCloseClicked(); });
    // Shares the handler of the close button, so collecting leaves the result in the same way.
    onClick(view.Offers->CollectButton, [this] { OnCloseClicked(); });
    _adButtons.Create(*view.AdReviveButton, AdPlacement::Revive, [this] { OnRevive().Forget(); }, Lifetime());
    // The callback redraws the totals when the offer reports back, so the tiles follow the
    // rewards.
    _offers = &_offersFactory.Create(*view.Offers, [this] { UpdateRewards(); });
}

void GameOverPanelPresenter::OnBeforeOpen() {
    View().TitleText->SetText(_request.OverrideTitle.empty() ? ScriptLocalization::you_are_dead()
                                                             : _request.OverrideTitle);
    View().SetCloseButtonVisible(true);
    _progress.ClearRun();
    _audio.PlaySfx(SfxClipType::GameOver);
    _audio.PlayMusic(MusicType::GameplayMenu);
    _stage = Stage::Revive;
    // Chapter 0 never gets an offer, whatever the request allows. ShowGameOver then decides
    // between a completed run and a defeat.
    if (_level.CurrentChapter() != 0 && _request.AllowRevive)
        ShowReviveOffer();
    else
        ShowGameOver().Forget();
}

void GameOverPanelPresenter::ShowReviveOffer() {
    View().SetReviveState();
    // The ad button and its ad-free twin exclude each other, and both are hidden when no ad revive
    // is due. The subscription lets them swap while the panel is open, and ends with this opening.
    _noAds.NoAdsActive()
        .Subscribe([this](bool noAds) {
            View().AdReviveButton->SetVisible(_revives.ShouldShowAdRevive() && !noAds);
            View().NoAdsReviveButton->SetVisible(_revives.ShouldShowAdRevive() && noAds);
        })
        .AddTo(OpenDisposer());
    const int freeRevives = _revives.FreeRevivesRemaining();
    View().GemsReviveButton->SetText(freeRevives > 0 ? Formatter::ReviveFree(freeRevives, _revives.FreeRevivesTotal())
                                                     : Formatter::RevivePrice(_revives.GemsCostToRevive()));
    if (ShouldCountDown())
        CountDown().Forget();
    // Cleared after ShouldCountDown has read it, so the exemption covers one offer: a later fall
    // in the same session counts down again.
    _isResumingWithZeroHealth = false;
}

// Time pressure applies only when all conditions hold: normal progress at chapter 2 or later,
// nothing free on offer, a spending group up to LowLtv, and no run resumed at zero health. With
// one free revive left, for example, isFree is true and the player may wait without limit.
bool GameOverPanelPresenter::ShouldCountDown() const {
    const bool isFree =
        _revives.FreeRevivesRemaining() > 0 || (_revives.ShouldShowAdRevive() && _noAds.NoAdsActive().Value());
    return _progress.Normal().CurrentChapter().Value() >= FirstChapterWithCountdown && !isFree &&
           _spending.UserGroup().Value() <= IapUserGroupType::LowLtv && !_isResumingWithZeroHealth;
}

Task<> GameOverPanelPresenter::CountDown() {
    // A stopped countdown throws out of this wait, so ShowGameOver is reached only when the count
    // runs to its end. Guild missions skip the closing sound.
    co_await View().CountDown(_level.GameMode() != GameMode::GuildMission, _countdownDisposer.Token());
    co_await ShowGameOver();
}

Task<> GameOverPanelPresenter::ReviveForFreeOrGems() {
    StopCountdown();
    // The order matters: a remaining free revive short-circuits the test, so gems are tried only
    // when there is none. If the gem payment returns false, the offer stays open with its
    // countdown stopped.
    if (_revives.FreeRevivesRemaining() > 0 || co_await _revives.TryReviveWithGems())
        co_await OnRevive();
}

Task<> GameOverPanelPresenter::OnRevive() {
    // Several buttons and the ad callback lead here. The stage moves to Left before the first
    // wait, so a second call returns instead of reviving twice.
    if (_stage != Stage::Revive)
        co_return;
    _stage = Stage::Left;
    // Paid for now, in the frame whose save holds the gems or follows the ad: the hero stands again only later.
    _health.KeepRunForRevive();
    StopCountdown();
    // The panel has finished closing before the hero is revived.
    co_await CloseAsync();
    co_await _reviver.Revive();
}

void GameOverPanelPresenter::OnCloseClicked() {
    if (_stage == Stage::Revive)
        ShowGameOver().Forget();
    else if (_stage == Stage::Result)
        Leave();
}

Task<> GameOverPanelPresenter::ShowGameOver() {
    StopCountdown();
    const GameMode mode = _level.GameMode();
    // The question comes only while the bonus is active. Giving up makes this condition false and
    // falls through to the next branch, which completes the boss event.
    if (mode == GameMode::BossEvent && _bossEvent.IsSurviveTillEndBonusActive() &&
        co_await WantsToKeepBossEventBonus()) {
        co_await ReviveForFreeOrGems();
    } else if (mode == GameMode::GuildMission || mode == GameMode::BossEvent) {
        // These two cannot be lost: what was achieved until now is the result.
        _stage = Stage::Left;
        // Loose items are collected before CompleteRun, so that they belong to the result.
        _magnet.PickUpItemsInstantly();
        Close();
        _level.CompleteRun();
    } else {
        ShowResult();
    }
}

Task<bool> GameOverPanelPresenter::WantsToKeepBossEventBonus() {
    const std::string body = FormatText(ScriptLocalization::you_will_not_receive_bonus(),
                                        Formatter::Percent(_bossEvent.SurviveTillEndBonusScoreCoefficient()));
    const ButtonClickResult answer = co_await _messages.AskForConfirmation2Buttons(
        ScriptLocalization::give_up_question(), body, Formatter::RevivePrice(_revives.GemsCostToRevive()),
        ScriptLocalization::give_up(), {}, OpenDisposer().Token(), ButtonColor::Red, 1, ButtonColor::Green);
    // Only the right button, give up, counts as declining. Any other answer keeps the bonus and
    // leads on to the revive.
    co_return answer != ButtonClickResult::RightButtonClick;
}

void GameOverPanelPresenter::ShowResult() {
    _stage = Stage::Result;
    _level.SetGameOver();
    _progress.ClearRun();
    // Has to precede both the save and UpdateRewards, which reads the received totals.
    _rewards.ProcessGameOverRewards(_level.CurrentWaveIndex().Value());
    // A fall ends no wave, and its pick-ups and pay come with no transaction: the total shown below, and the run's
    // end, would otherwise reach the disk only when the player leaves the panel.
    _savegames.Save();
    _analytics.TrackWaveFail(_level.Report());

    View().SetGameOverState();
    View().HintText->SetText(_request.OverrideHint.empty() ? _hints.GetHint() : _request.OverrideHint);
    View().KillCountText->SetText(Formatter::Amount(_level.EnemiesDefeatedCount()));
    View().GrpKillCount->SetActive(_level.GameMode() == GameMode::Dungeon);
    UpdateRewards();
}

void GameOverPanelPresenter::UpdateRewards() {
    std::vector<RewardTile> totals;
    for (const auto& [currency, amount] : _rewards.RewardsReceivedTotal()) {
        // Currencies that add up to zero get no tile, so an empty list means no loot and no offer
        // on it.
        if (amount != 0)
            totals.push_back({_catalog.GetCurrencyConfig(currency).Icon, Formatter::Amount(amount),
                              ScriptLocalization::total(), ToCurrencyName(currency)});
    }
    _tiles.ShowTiles(*View().RewardGroup, totals);
    const bool hasLoot = !totals.empty();
    _offers->Show(hasLoot && _level.CurrentChapter() > 0);
    View().SetCloseButtonVisible(_offers->IsOffering());
}

void GameOverPanelPresenter::Leave() {
    // A tap during a scene switch is dropped before anything is tracked or cleared a second time.
    if (_scenes.Loading())
        return;
    _stage = Stage::Left;
    // Both come before the switch, which saves.
    if (_tutorial.IntroTutorialCompleted()) {
        _matchStatistics.Track(_level.GameMode(), _level.CurrentChapter(), false);
        _scenes.SwitchToMainScene();
    } else {
        // A player still in the intro tutorial goes straight into a new gameplay scene; without a
        // stored run there is nothing to resume.
        _progress.ClearRun();
        _scenes.SwitchToGameplayScene();
    }
}

} // namespace brackwold
