#include "game/meta/main_screen/main_screen_presenter.h"

#include "base/reactive/combine.h"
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
    // One celebration at a time: gains fly in once no news is shown or waiting to be, which may be a panel or two
    // after the scene starts, and no popup stands over the main screen. A popup that opens as the news closes, such as
    // the question about rating the game or an offer, would be hidden by them, so they wait until it has closed. A
    // full-screen panel, such as an event's, does not hold them back: they fly to its own counters.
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

void MainScreenPresenter::AnimateLevelRewards() {
    for (const CurrencyType currency : _currencies.Currencies()) {
        const LongDelayedReactive& held = _currencies.GetDelayed(currency);
        if (const std::int64_t gained = held.Amount().Value() - held.DelayedAmount().Value(); gained > 0) {
            _particles
                .AnimateCurrencyGained(gained, currency, ParticleAnimationCallbackType::WaitForCompleteAnimation,
                                       _disposer)
                .Forget();
        }
    }
}

} // namespace brackwold
