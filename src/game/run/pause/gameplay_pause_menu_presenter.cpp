/*
 * Runs the pause menu around the view's visibility flag. The HUD button, the back button, a focus
 * event and Continue only set that flag; its subscription refreshes the content on showing and
 * closes the power-up strip on hiding. Titles, labels and progress are worked out from the
 * tutorial state, the game mode and the wave type. Quitting leaves at once, completes the run or
 * asks for confirmation, depending on the same state.
 */
#include "game/run/pause/gameplay_pause_menu_presenter.h"

#include "engine/text/label.h"
#include "game/app/time/i_dispatcher.h"
#include "game/enemies/i_enemy_model.h"
#include "game/enemies/i_enemy_spawner.h"
#include "game/localisation/script_localization.h"
#include "game/meta/chapters/area_config.h"
#include "game/meta/tutorial/i_tutorial_persistence.h"
#include "game/modes/boss_event/i_boss_event_gameplay_model.h"
#include "game/modes/dungeon/i_time_limited_event_tier_reached_model.h"
#include "game/run/game_mode_rules.h"
#include "game/run/hud/gameplay_hud_view.h"
#include "game/run/hud/statistics/i_gameplay_statistics_panel_model.h"
#include "game/run/level/i_level_model.h"
#include "game/run/level/i_level_presenter.h"
#include "game/run/level/i_level_state_model.h"
#include "game/run/level/views/wave_progress_bar_view.h"
#include "game/run/pause/gameplay_pause_menu_view.h"
#include "game/run/run_titles.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/format/formatter.h"
#include "game/ui/panels/i_back_button_service.h"
#include "game/ui/panels/i_panel_management_service.h"

namespace brackwold {

class EvolutionsInfoPanel;
class QuitLevelConfirmPanelView;
class SettingsPanelView;

// The order matters. The strip is created first because the visibility handler uses it without a
// null check. The view is hidden before the handler subscribes, so the change from its initial
// true to false does not pass through the handler.
void GameplayPauseMenuPresenter::Initialize() {
    _strip = &_stripFactory.Create(*_view.PowerUps);
    _view.SetVisible(false);
    _view.IsVisible().Subscribe([this](bool isVisible) { isVisible ? Refresh() : _strip->Close(); }).AddTo(_disposer);
    _view.HardIcon->SetActive(_level.GameMode() == GameMode::Hard);
    WireOpening();
    WireButtons();
}

void GameplayPauseMenuPresenter::WireOpening() {
    _hud.PauseButton().SetVisible(true);
    _hud.PauseButton().OnButtonClicked().Subscribe([this] { _view.SetVisible(true); }).AddTo(_disposer);

    // Evaluated when an event arrives, not when it is wired. While a panel is open, the back
    // button and focus events leave the menu as it is.
    const auto hasNoPanel = [this] { return !_panels.AnyPanelsOpen().Value(); };
    _backButton.OnBackButtonPressed()
        .IfEqual(BackButtonActionType::Pause)
        .Filter(hasNoPanel)
        .Subscribe([this] { _view.SetVisible(!_view.IsVisible().Value()); })
        .AddTo(_disposer);
    // This opens and never toggles, so a second focus event cannot close a menu that is already
    // showing.
    _dispatcher.OnApplicationFocus().Filter(hasNoPanel).Subscribe([this] { _view.SetVisible(true); }).AddTo(_disposer);
}

void GameplayPauseMenuPresenter::WireButtons() {
    // The action is taken by value, because the subscription runs long after this method has
    // returned.
    const auto onClick = [this](const ReactiveButton* button, auto action) {
        button->OnButtonClicked().Subscribe(action).AddTo(_disposer);
    };
    onClick(_view.ContinueBtn, [this] { _view.SetVisible(false); });
    onClick(_view.QuitBtn, [this] { Quit(); });
    onClick(_view.SettingsBtn, [this] { _panels.Open<SettingsPanelView>(); });
    onClick(_view.InfoButton, [this] { _statistics.DisplayStatistics(false); });
    onClick(_view.EvolutionsButton, [this] { _panels.Open<EvolutionsInfoPanel>(); });
}

void GameplayPauseMenuPresenter::Refresh() {
    _strip->Update();
    _view.PauseMenuText->SetText(Title());
    _view.QuitBtn->SetText(QuitLabel());

    // Campaign modes show the wave bar and all others a line of text. ProgressLine throws for
    // modes it has no case for, so it is called only in the second branch.
    const bool showsWaves = IsCampaign(_level.GameMode());
    _view.WaveProgressView->SetActive(showsWaves);
    _view.ProgressText->SetActive(!showsWaves);
    if (showsWaves) {
        _view.WaveProgressView->Setup(_level.LevelConfig());
        _view.WaveProgressView->SetProgress(_level.CurrentWaveIndex().Value()).Complete();
    } else {
        _view.ProgressText->SetText(ProgressLine());
    }
}

void GameplayPauseMenuPresenter::Quit() {
    // The first matching branch wins. An unfinished tutorial or a playground leaves directly, even
    // during a coin rush.
    if (!_tutorial.IntroTutorialCompleted() || IsPlayground(_level.GameMode())) {
        _levelPresenter.QuitLevel();
    } else if (IsEventComplete()) {
        _view.SetVisible(false);
        _levelPresenter.QuitLevel();
    } else if (_level.WaveType() == WaveType::CoinRush) {
        // Walks over a copy, so the loop stays valid if deactivating an enemy changes the
        // spawner's own list.
        for (const SpawnedEnemy& enemy : std::vector(_enemies.SpawnedEnemies()))
            enemy.Model->Deactivate();
        _view.SetVisible(false);
        // A coin rush ends as a completed run, not through QuitLevel as in the branches above.
        _level.CompleteRun();
    } else {
        _panels.Open<QuitLevelConfirmPanelView>();
    }
}

// The mode is tested first, so the tier model is asked only in a dungeon.
bool GameplayPauseMenuPresenter::IsEventComplete() const {
    return _level.GameMode() == GameMode::Dungeon && _dungeonTiers.MaxTierReached();
}

std::string GameplayPauseMenuPresenter::Title() const {
    // The tutorial takes precedence over the mode, here as in QuitLabel.
    if (!_tutorial.IntroTutorialCompleted())
        return ScriptLocalization::tutorial();
    switch (_level.GameMode()) {
    case GameMode::TestPlayground:
    case GameMode::Normal:
    case GameMode::Hard: return ChapterTitle(_areas, _level.CurrentChapter());
    case GameMode::Adventure: return ScriptLocalization::divine_trial();
    case GameMode::Arena: return ScriptLocalization::arena();
    case GameMode::BossEvent: return ScriptLocalization::boss_event_name();
    // Modes without a title of their own, such as Dungeon and GuildMission, end up here; their
    // name appears in the progress line instead.
    default: return ScriptLocalization::pause();
    }
}

std::string GameplayPauseMenuPresenter::ProgressLine() const {
    switch (_level.GameMode()) {
    case GameMode::Dungeon: return ScriptLocalization::dungeon_challenge();
    case GameMode::TestPlayground:
    case GameMode::HeroPlayground: return ScriptLocalization::training_ground();
    case GameMode::GuildMission: return ScriptLocalization::guild_event_name();
    case GameMode::Adventure:
        return Formatter::StageX(_levelState.Adventure().Stage) + " - " + AdventureTileName(_level.IsHardLevel());
    case GameMode::Arena: return Formatter::StageX(_levelState.Arena().Stage);
    // The index counts from zero and the label from one, so health bar 0 reads as level 1.
    case GameMode::BossEvent: return Formatter::BossLevel(_bossDamage.CurrentHealthBarIndex().Value() + 1);
    // A new mode outside the campaign needs a case above, or opening the menu in it ends in this
    // throw.
    default: ThrowUnsupportedMode(_level.GameMode());
    }
}

std::string GameplayPauseMenuPresenter::QuitLabel() const {
    if (!_tutorial.IntroTutorialCompleted())
        return ScriptLocalization::skip_tutorial();
    // Both tests together form the condition. They mirror the branches of Quit that end a coin
    // rush or a finished event without asking, so change the two methods together.
    return _level.WaveType() == WaveType::CoinRush || IsEventComplete() ? ScriptLocalization::skip()
                                                                        : ScriptLocalization::give_up();
}

} // namespace brackwold
