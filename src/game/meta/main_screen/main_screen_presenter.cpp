#include "game/meta/main_screen/main_screen_presenter.h"

#include "base/reactive/combine.h"
#include "base/reactive/long_delayed_reactive.h"
#include "game/app/audio/i_audio_service.h"
#include "game/app/scenes/i_scene_management_service.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/meta/main_screen/chapter_card/i_main_screen_chapter_model.h"
#include "game/meta/main_screen/chapter_card/main_screen_chapter_view.h"
#include "game/meta/main_screen/main_screen_view.h"
#include "game/meta/progress/feature_unlock_config.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/meta/progress/unlocks/i_feature_unlocked_model.h"
#include "game/meta/rewards/i_particles_service.h"
#include "game/meta/rewards/i_reward_targets_service.h"
#include "game/ui/controls/reactive_toggle.h"
#include "game/ui/panels/i_panel_management_service.h"

namespace brackwold {

namespace {

constexpr float RewardsDelaySeconds = 0.5f;

} // namespace

void MainScreenPresenter::Initialize() {
    SetupRewardTargets();
    _resourceBars.Create(*_view.Resources, _disposer);
    // What the counters lag behind as the scene starts is what the player brought back, a run's rewards: the main
    // screen flies those. What a panel over it gains later, that panel shows itself.
    for (const CurrencyType currency : _currencies.Currencies())
        _broughtBack[currency] = Unshown(currency);
    // One celebration at a time: gains fly in once no news is shown or waiting to be, which may be a panel or two
    // after the scene starts, and no popup stands over the main screen. A popup that opens as the news closes, such as
    // the question about rating the game or an offer, would be hidden by them, so they wait until it has closed. A
    // full-screen panel, such as an event's, does not hold back what was brought back: it flies to its own counters.
    const auto isQuiet = [this] {
        return !_announcements.AnnouncementPending() &&
               (!_panels.AnyPanelsOpen().Value() || _panels.AnyFullScreenPanelsOpen().Value());
    };
    CombineLatestNonAlloc(_announcements.ShowPanelRequested(), _scenes.OnSceneInitialized(), _panels.AnyPanelsOpen(),
                          _panels.AnyFullScreenPanelsOpen())
        .Filter(isQuiet)
        .Delay(RewardsDelaySeconds)
        .Filter(isQuiet)
        .Subscribe([this] { AnimateLevelRewards(); })
        .AddTo(_disposer);
    // A panel that opens meanwhile, such as the summary of an event that has just ended, is not flown over: the
    // counters take the rest at once.
    _panels.OnBeforeOpen().Subscribe([this](PanelView*) { _catchUp.Clear(); }).AddTo(_disposer);
    _panels.AnyFullScreenPanelsOpen().Subscribe([this](bool covered) { _view.SetActive(!covered); }).AddTo(_disposer);
    SetupGameMode();
    _audio.PlayMusic(MusicType::Menu);
}

void MainScreenPresenter::SetupRewardTargets() {
    // The hero takes whatever has no counter or button of its own.
    for (const RewardTargetType type : EnumValues<RewardTargetType>())
        _rewardTargets.SetTarget(type, _view.ChapterCard->Hero->GetNode());
    _rewardTargets.SetTarget(RewardTargetType::Coins, _view.Resources->Item(CurrencyType::Coins).Icon->GetNode());
    _rewardTargets.SetTarget(RewardTargetType::Gems, _view.Resources->Item(CurrencyType::Gems).Icon->GetNode());
    _rewardTargets.SetTarget(RewardTargetType::Energy, _view.Resources->Item(CurrencyType::Energy).Icon->GetNode());
}

void MainScreenPresenter::SetupGameMode() {
    ReactiveToggle& toggle = *_view.DifficultToggle;
    _chapters.SelectedChapter()
        .Subscribe([this, &toggle](const ChapterSelection& selected) {
            _view.SetHardMode(selected.Mode == GameMode::Hard);
            toggle.SetIsOnWithoutNotify(selected.Mode == GameMode::Hard);
        })
        .AddTo(_disposer);
    toggle.OnValueChanged().Subscribe([this] { _chapters.SwitchMode(); }).AddTo(_disposer);
    toggle.SetActive(_progress.GetHighestUnlockedChapter(GameMode::Normal) >= _unlocks.HardModeUnlockChapter);
}

std::int64_t MainScreenPresenter::Unshown(CurrencyType currency) const {
    const LongDelayedReactive& held = _currencies.GetDelayed(currency);
    return std::max<std::int64_t>(0, held.Amount().Value() - held.DelayedAmount().Value());
}

void MainScreenPresenter::AnimateLevelRewards() {
    // Uncovered, the main screen shows whatever the panels left unshown; under a panel, only what it is owed.
    const bool uncovered = !_panels.AnyPanelsOpen().Value();
    for (const CurrencyType currency : _currencies.Currencies()) {
        // A cloud in the air catches its counter up as it lands: another would fly the same gain twice.
        if (_particles.IsFlying(currency))
            continue;
        std::int64_t& owed = _broughtBack[currency];
        const std::int64_t gained = uncovered ? Unshown(currency) : std::min(owed, Unshown(currency));
        owed = std::max<std::int64_t>(0, owed - gained);
        if (gained > 0) {
            _particles
                .AnimateCurrencyGained(gained, currency, ParticleAnimationCallbackType::WaitForCompleteAnimation,
                                       _catchUp)
                .Forget();
        }
    }
}

} // namespace brackwold
