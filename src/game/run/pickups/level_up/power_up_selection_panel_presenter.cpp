/*
 * Leads the player through the queued level-ups. A signal from the model, once things are quiet,
 * starts PrepareToOpen, which waits for a good moment and hands over to SetupAndOpen; that
 * resolves what needs no choice and opens the panel for the first level-up that does. A click goes
 * through Choose, which grants the reward, takes the level-up off the queue and closes the panel,
 * and CloseAsync then moves on to the next one. The current offer is held in _optionsData, which a
 * reshuffle replaces while the panel stays open.
 */
#include "game/run/pickups/level_up/power_up_selection_panel_presenter.h"

#include "base/inject/container.h"
#include "base/random/i_random.h"
#include "base/tasks/waits.h"
#include "game/app/audio/i_audio_service.h"
#include "game/localisation/script_localization.h"
#include "game/meta/tutorial/i_tutorial_persistence.h"
#include "game/powerups/i_power_up_model.h"
#include "game/powerups/power_ups_config.h"
#include "game/run/game_mode_rules.h"
#include "game/run/hud/floating_text/i_floating_text_spawner.h"
#include "game/run/level/i_level_model.h"
#include "game/run/level/i_level_reward_model.h"
#include "game/run/level/i_level_state_model.h"
#include "game/run/pickups/level_up/i_reshuffle_level_up_model.h"
#include "game/run/pickups/level_up/level_up_card_factory.h"
#include "game/run/pickups/level_up/power_up_selection_option_view.h"
#include "game/run/pickups/level_up/reshuffle_buttons_presenter.h"
#include "game/run/pickups/potions/i_potions_hud_presenter.h"
#include "game/run/player/i_player_health_model.h"
#include "game/run/player/player_hero_view.h"
#include "game/ui/format/formatter.h"

namespace brackwold {

class InGameModifiersPanelView;

namespace {

constexpr int OptionCount = 3;
/// Level-ups that follow each other more closely than this make one batch.
constexpr float BatchSeconds = 1;
constexpr int OpeningSoundVariant = 1;
constexpr Color AutoSelectTextColor = Color::FromRgb(0x00ff00);
constexpr float AutoSelectTextSeconds = 0.3f;

} // namespace

// The wait restarts with each signal: level-ups at 0, 0.4 and 0.9 seconds lead to a single call at
// 1.9 seconds.
void PowerUpSelectionPanelPresenter::Initialize() {
    // The starting upgrades may have been queued before this presenter's turn.
    _model.OnTriggerSelectionPanel()
        .StartWith()
        .Filter([this] { return Queued() > 0; })
        .Debounce(BatchSeconds)
        .Subscribe([this] { PrepareToOpen().Forget(); })
        .AddTo(Lifetime());
}

void PowerUpSelectionPanelPresenter::InitializeView() {
    View().SetHard(_level.IsHardLevel());
    View().TutorialBubble->SetActive(!_tutorial.IntroTutorialCompleted());
    View().ModifiersButton->SetVisible(!_levelState.GameplayModifiers().IsEmpty());
    View()
        .ModifiersButton->OnButtonClicked()
        .Subscribe([this] { Panels().Open<InGameModifiersPanelView>(); })
        .AddTo(Lifetime());

    _strip = &_stripFactory.Create(*View().Strip);
    // A reshuffle swaps the offer and deals the cards again, but leaves the queue alone, since it
    // is still the same level-up.
    _container.Create<ReshuffleButtonsPresenter>(View(), [this] {
        _optionsData = _model.Reshuffle(_optionsData);
        SetupSelectionOptions();
    });
}

Task<> PowerUpSelectionPanelPresenter::PrepareToOpen() {
    // The queue is checked on every frame as well, so the wait ends if it is emptied meanwhile.
    while (Queued() > 0 &&
           (Panels().AnyPanelsOpen().Value() || _health.IsDead().Value() || _potions.PotionsMenuIsOpened().Value()))
        co_await NextFrame();
    // Choose takes the last level-up off the queue before the panel has closed, so a waiting call
    // can leave the loop with this panel still open.
    if (IsOpen())
        co_return;
    _totalUpgradesQueuedAmount = Queued();
    SetupAndOpen();
}

void PowerUpSelectionPanelPresenter::SetupAndOpen() {
    // Each pass handles one level-up. One that resolves itself is taken off the queue here; one
    // that needs the player stays queued until Choose removes it.
    while (Queued() > 0) {
        // Has to come before the new offer, because GenerateLevelUpOptions reports to the same
        // model whether that offer can be reshuffled.
        _reshuffleModel.ResetReshufflesCount();
        _optionsData = _model.GenerateLevelUpOptions(OptionCount, false);
        if (!TryResolveUnasked()) {
            Open();
            return;
        }
        _model.DequeueUpgrade();
    }
}

bool PowerUpSelectionPanelPresenter::TryResolveUnasked() {
    const bool isEmpty = _optionsData.GeneratedOptions.empty();
    // Full auto-select comes first and also handles empty offers, with coins. The smart variant
    // steps in just for empty offers, so real choices still reach the player.
    if (_model.EnableAutoSelect()) {
        if (isEmpty)
            _rewards.GiveCoinStash();
        else
            Grant(*_random.Pick(_optionsData.GeneratedOptions));
        return true;
    }
    if (isEmpty && _model.UseLevelUpSmartAutoSelection()) {
        ExecuteLevelUpSmartAutoSelection();
        return true;
    }
    return false;
}

void PowerUpSelectionPanelPresenter::OnBeforeOpen() {
    _optionSelected = false;
    // If more level-ups are queued than the batch began with, the total grows with them, which
    // keeps the shown position at 1 or more. In a batch of 3 with 2 left, the panel shows 3 - 2 +
    // 1, so 2 of 3.
    _totalUpgradesQueuedAmount = std::max(_totalUpgradesQueuedAmount, Queued());
    View().SetAmount(_totalUpgradesQueuedAmount - Queued() + 1, _totalUpgradesQueuedAmount);
    View().Title->SetText(_optionsData.GeneratedOptions.empty() ? ScriptLocalization::level_up()
                                                                : ScriptLocalization::select_new_ability());
    _strip->Update();
    SetupSelectionOptions();
    _audio.PlaySfx(SfxClipType::SelectPowerUp, OpeningSoundVariant);
}

void PowerUpSelectionPanelPresenter::SetupSelectionOptions() {
    // Releases the previous cards and their click subscriptions first; otherwise a reshuffle would
    // add new cards to the old ones.
    _transientDisposer.Clear();
    _cards.clear();
    for (IPowerUpModel* powerUp : _optionsData.GeneratedOptions)
        AddCard(_cardFactory.ForPowerUp(*powerUp), [this, powerUp] { Grant(*powerUp); });
    if (!_cards.empty())
        return;

    AddCard(_cardFactory.ForCoinStash(), [this] { _rewards.GiveCoinStash(); });
    AddCard(_cardFactory.ForHealthPotion(), [this] { _health.ApplyHealthPotion(); });
    AddCard(_cardFactory.ForSmartAutoSelection(), [this] {
        _model.EnableLevelUpSmartAutoSelection();
        // Picking this card both turns the mode on and pays out at once; later empty offers are
        // then settled in TryResolveUnasked.
        ExecuteLevelUpSmartAutoSelection();
    });
}

void PowerUpSelectionPanelPresenter::AddCard(const LevelUpCard& card, std::function<void()> grant) {
    PowerUpSelectionOptionView& view = _optionViewPool.Spawn(_transientDisposer, View().OptionsParent);
    // The view is not in the list yet, so the size is its position: the first card is named
    // option1 and dealt without delay. Adding it earlier would shift both.
    view.GetNode().SetName(fmt::format("option{}", _cards.size() + 1));
    view.Show(card, _level.IsHardLevel());
    view.PlayEntrance(static_cast<int>(_cards.size()));
    // The grant is captured by copy because the parameter is gone by the time of the click. The
    // subscription ends together with the spawned view, so the reference to it does not outlive
    // its use.
    view.Button().OnButtonClicked().Subscribe([this, &view, grant] { Choose(view, grant); }).AddTo(_transientDisposer);
    _cards.push_back(&view);
}

void PowerUpSelectionPanelPresenter::Choose(const PowerUpSelectionOptionView& chosen,
                                            const std::function<void()>& grant) {
    // The first accepted click sets the flag and later ones find it set, so one level-up cannot
    // pay out twice. The animation test comes first so that a click it rejects leaves the flag
    // untouched.
    if (IsAnimating() || std::exchange(_optionSelected, true))
        return;
    for (PowerUpSelectionOptionView* card : _cards)
        card->PlayOutcome(card == &chosen);
    // The panel has no other way out, so it must close whatever the reward does.
    RunGuarded("Granting a level-up", grant);
    // Must happen before closing, since CloseAsync looks at the queue to decide whether another
    // offer follows.
    _model.DequeueUpgrade();
    Close();
}

void PowerUpSelectionPanelPresenter::Grant(IPowerUpModel& powerUp) {
    if (MaxOutUpgradesImmediately(_level.GameMode()))
        powerUp.MaxOut();
    else
        powerUp.Upgrade();
}

void PowerUpSelectionPanelPresenter::ExecuteLevelUpSmartAutoSelection() {
    std::string text = ScriptLocalization::auto_select_health();
    // At or above the threshold the hero gets coins, below it a potion. With a threshold of 0.5,
    // 80 of 100 health brings coins and 40 of 100 a potion.
    if (_health.CurrentHealth().Value() / _health.MaxHealth() >= _config.SmartAutoSelectHealthThreshold)
        text = Formatter::AutoSelectCoinStashAmount(_rewards.GiveCoinStash());
    else
        _health.ApplyHealthPotion();

    // The level-up being resolved is still queued here. With a factor of 0.5, three in a row are
    // placed at 2.5, 2 and 1.5 times the offset, so their texts do not cover each other.
    const float stacking = 1 + _config.SmartAutoSelectTextStackFactor * static_cast<float>(Queued());
    _floatingTexts.Spawn(_hero.CharacterPivot().Position() + _config.SmartAutoSelectTextOffset * stacking, text,
                         AutoSelectTextColor, AutoSelectTextSeconds);
}

void PowerUpSelectionPanelPresenter::OnBeforeClose() {
    // The hint of a new player's first choice is shown once.
    View().TutorialBubble->SetActive(false);
    _strip->Close();
    _transientDisposer.Clear();
    _cards.clear();
}

// The base close is awaited first, so the next offer does not open over a panel that is still
// closing. After a choice the batch goes straight on; after any other close, level-ups still
// queued go through PrepareToOpen, which waits for a free moment and counts the batch anew.
Task<> PowerUpSelectionPanelPresenter::CloseAsync() {
    co_await PanelPresenter::CloseAsync();
    if (std::exchange(_optionSelected, false))
        SetupAndOpen();
    else if (Queued() > 0)
        PrepareToOpen().Forget();
}

} // namespace brackwold
