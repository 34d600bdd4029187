/*
 * Turns pick-ups, potions and the ultimate into countdown badges in the HUD's side column. An
 * event leads to ShowTimer or ShowPotionTimer, which asks SecondsLeft for the effect's time and
 * hands it to CountDown with an icon. The two dictionaries remember the badge of each kind, so
 * that a repeated pick-up restarts it and adds no second one.
 */
#include "game/run/hud/timers/in_game_timers_presenter.h"

#include "game/app/time/i_countdown_timer.h"
#include "game/economy/item_catalog.h"
#include "game/meta/rewards/i_reward_targets_service.h"
#include "game/run/events/i_game_events_model.h"
#include "game/run/hud/gameplay_hud_view.h"
#include "game/run/hud/timers/pick_up_item_timer_view.h"
#include "game/run/pickups/breakable_item_config.h"
#include "game/run/pickups/enhancers/i_enhancer_model_pool.h"
#include "game/run/pickups/i_coin_rush_pick_up_model.h"
#include "game/run/pickups/potions/potions_config.h"
#include "game/run/player/companions/dragon/dragon_companion_view.h"
#include "game/run/player/i_player_charged_effect_model.h"
#include "game/run/player/i_player_shield_model.h"

namespace brackwold {

void InGameTimersPresenter::Initialize() {
    _view.GetNode().SetParent(&_hud.SideHost());
    _rewardTargets.SetTarget(RewardTargetType::PickUpCoin, *_view.PowerUpTimersRoot);

    // The handlers start each effect before they tell the bus, so every effect already knows its own time.
    _events.OnBreakableItemPickup()
        .Subscribe([this](std::pair<BreakableItemType, float> pickUp) { ShowTimer(pickUp.first, pickUp.second); })
        .AddTo(_disposer);
    _events.DisablePickup().Subscribe([this](BreakableItemType type) { CancelTimer(type); }).AddTo(_disposer);
    // The timer runs before the ultimate says that it is active.
    _ultimate.IsActiveFromPickup()
        .IfEqual({.IsActive = true, .FromPickup = false})
        .Subscribe([this] { ShowTimer(BreakableItemType::UltimateActivate, 0); })
        .AddTo(_disposer);
    _events.OnPotionUsed()
        .Subscribe([this](std::pair<PotionType, float> drink) { ShowPotionTimer(drink.first, drink.second); })
        .AddTo(_disposer);
}

void InGameTimersPresenter::ShowTimer(BreakableItemType type, float reportedSeconds) {
    // The index gives the stored slot itself, null at first, and CountDown fills it through the
    // reference.
    CountDown(_breakableItemTimers[type], SecondsLeft(type, reportedSeconds),
              _breakables.ItemsById.GetValue(type).PreviewSprite);
}

void InGameTimersPresenter::ShowPotionTimer(PotionType type, float reportedSeconds) {
    CountDown(_potionItemTimers[type], SecondsLeft(type, reportedSeconds),
              _catalog.GetCurrencyConfig(_potions.PotionById(type).CurrencyType).Icon);
}

void InGameTimersPresenter::CancelTimer(BreakableItemType type) {
    // A kind that has had no badge gives null. Otherwise the badge is only hidden, which stops its
    // countdown and keeps it for the next pick-up.
    if (PickUpItemTimerView* badge = _breakableItemTimers.GetValueOrDefault(type))
        badge->SetActive(false);
}

void InGameTimersPresenter::CountDown(PickUpItemTimerView*& badge, float seconds, const SpriteRef& icon) {
    // Comes before the badge is made, so an effect without duration adds nothing to the column and
    // leaves a running countdown alone.
    if (seconds <= 0)
        return;
    if (!badge)
        badge = &_view.AddPickUpItemTimer();
    // The badge counts whole seconds: 7.6 is shown as 8.
    badge->CountDown(RoundToInt(seconds), icon);
}

// Effects with a model of their own are asked for the time, as it may differ from the reported
// one.
float InGameTimersPresenter::SecondsLeft(BreakableItemType type, float reportedSeconds) {
    switch (type) {
    case BreakableItemType::Shield: return _shield.ActiveFor();
    case BreakableItemType::GoldRush: return _coinRush.ActiveFor();
    // Takes the longer of the two: 3 seconds left and 5 reported give 5.
    case BreakableItemType::FireBreath: return std::max(_dragon->TimeLeft(), reportedSeconds);
    case BreakableItemType::Rage: return _enhancers.BreakableEnhanceModel().ActiveFor();
    // The 0 that Initialize passes for the ultimate is not used; its timer must already be running
    // here.
    case BreakableItemType::UltimateActivate: return static_cast<float>(_ultimate.ActiveTimer().SecondsLeft().Value());
    // A kind that is reported with 0 seconds ends up without a badge.
    default: return reportedSeconds;
    }
}

float InGameTimersPresenter::SecondsLeft(PotionType type, float reportedSeconds) const {
    switch (type) {
    // The same model as for the shield crystal, though the two kinds have separate badges.
    case PotionType::Shield: return _shield.ActiveFor();
    case PotionType::Shockwave: return reportedSeconds;
    // Every other potion type needs an entry in the pool, as the result is used at once.
    default: return _enhancers.EnhanceModel().GetValue(type)->ActiveFor();
    }
}

} // namespace brackwold
