/*
 * Fills the panel between two waves and acts on its buttons. InitializeView connects the buttons,
 * OnBeforeOpen redraws each part from the models, and StartNextWave closes the panel before it
 * starts the wave. A heal comes either from the ad button, which leaves the panel open, or from
 * the combined button, which goes straight on to the next wave.
 */
#include "game/run/level/views/wave_complete_panel_presenter.h"

#include "base/math/scalar.h"
#include "engine/canvas/progress_bar.h"
#include "engine/particles/particle_emitter.h"
#include "engine/text/label.h"
#include "game/economy/currency_type_extensions.h"
#include "game/economy/item_catalog.h"
#include "game/meta/tutorial/i_tutorial_persistence.h"
#include "game/powerups/i_stat_modifier_pool.h"
#include "game/run/hud/statistics/i_gameplay_statistics_panel_model.h"
#include "game/run/level/i_level_model.h"
#include "game/run/level/i_level_presenter.h"
#include "game/run/level/i_level_reward_model.h"
#include "game/run/level/views/wave_progress_bar_view.h"
#include "game/run/player/i_player_health_model.h"
#include "game/run/player/player_hero_view.h"
#include "game/services/ads/i_no_ads_model.h"
#include "game/ui/controls/ad_reactive_button.h"
#include "game/ui/format/formatter.h"
#include "game/ui/widgets/speech_bubble.h"

#include <cmath>

namespace brackwold {

void WaveCompletePanelPresenter::InitializeView() {
    View().StartButton->OnButtonClicked().Subscribe([this] { StartNextWave().Forget(); }).AddTo(Lifetime());
    View()
        .HealStartButton->OnButtonClicked()
        .Subscribe([this] {
            // Heals first, since the call after it sets off the closing of the panel.
            Heal();
            StartNextWave().Forget();
        })
        .AddTo(Lifetime());
    View().StatsButton->OnButtonClicked().Subscribe([this] { _statistics.DisplayStatistics(false); }).AddTo(Lifetime());
    _adButtons.Create(
        *View().HealButton, AdPlacement::Heal,
        [this] {
            Heal();
            // Allows one ad heal per opening; ShowButtons decides again the next time.
            View().HealButton->SetVisible(false);
        },
        Lifetime());
}

void WaveCompletePanelPresenter::OnBeforeOpen() {
    // The index counts from zero, so index 0 means that one wave is done.
    const int completedWaves = _level.CurrentWaveIndex().Value() + 1;
    View().Title->SetText(Formatter::WaveXCleared(completedWaves));
    const bool isEvent = IsEvent(_level.GameMode());
    View().EventProgressText->SetActive(isEvent);
    View().WaveProgress->SetActive(!isEvent);
    if (!isEvent) {
        // Must come before SetProgress: Setup rebuilds the badges and resets the track to no
        // progress.
        View().WaveProgress->Setup(_level.LevelConfig());
        View().WaveProgress->SetProgress(completedWaves);
    }
    ShowButtons();
    ShowHealth();
    ShowRewards();
}

void WaveCompletePanelPresenter::ShowButtons() {
    // The bonus wave is the last one. Of 10 waves, index 8 is the ninth, and 8 + 2 == 10 says that
    // the tenth comes next.
    const bool nextIsBonus = _level.HasBonusWave() && _level.CurrentWaveIndex().Value() + 2 == _level.WaveCount();
    // Two things make the heal free: active no-ads, in front of any wave, or the unique effect, in
    // front of the bonus wave alone.
    const bool healIsFree = _noAds.NoAdsActive().Value() ||
                            (nextIsBonus && _statModifiers->HasUniqueEffect(UniqueEffectType::HealUpBeforeCoinRush));
    const bool isTutorial = !_tutorial.IntroTutorialCompleted();
    View().TutorialBubble->SetActive(isTutorial);
    // The ad heal needs missing health and a finished intro tutorial. It can only stand beside the
    // plain start button, because a free heal swaps that one for the combined button.
    View().HealButton->SetVisible(!healIsFree && !_health->IsFullHealth() && !isTutorial);
    View().StartButton->SetVisible(!healIsFree);
    View().HealStartButton->SetVisible(healIsFree);
}

void WaveCompletePanelPresenter::ShowHealth() {
    const float health = _health->CurrentHealth().Value();
    View().Health->SetValue(health / _health->MaxHealth());
    // Rounds up, so that a player with 0.4 health left reads 1 and not 0.
    View().HealthText->SetText(Formatter::XoutY(CeilToInt(health), CeilToInt(_health->MaxHealth())));
}

void WaveCompletePanelPresenter::ShowRewards() {
    Node& group = *View().RewardGroup;
    // Clears the tiles of the previous opening, which would otherwise pile up.
    group.DestroyChildren();
    group.SetActive(!_rewards.RewardsReceivedLastWave().empty());
    for (const auto& [currency, amount] : _rewards.RewardsReceivedLastWave()) {
        auto& tile = group.Instantiate(View().RewardTile).Require<WaveRewardTileView>();
        tile.Icon->SetSprite(_catalog.GetCurrencyConfig(currency).Icon);
        tile.Amount->SetText(Formatter::Amount(amount));
        tile.ToolTip->SetText(ToCurrencyName(currency));
        // The subscription is bound to the tile's own lifetime, as its callback holds a reference
        // to the tile.
        tile.InfoButton->OnButtonClicked().Subscribe([&tile] { tile.ToolTip->Trigger(); }).AddTo(tile.Lifetime());
    }
}

void WaveCompletePanelPresenter::Heal() {
    // Asks for the whole maximum, which is enough from any level of health.
    _health->ApplyHeal(PlayerHealSource::WaveCompletePanel, _health->MaxHealth(), false);
    _hero->HealFx().Play();
    ShowHealth();
}

Task<> WaveCompletePanelPresenter::StartNextWave() {
    // Ignores a tap while the panel is animating, so that a second tap during the closing does not
    // start the wave twice.
    if (IsAnimating())
        co_return;
    co_await CloseAsync();
    co_await _levelPresenter->StartWave();
}

} // namespace brackwold
