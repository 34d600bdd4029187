/*
 * Turns a feature's description into a working main screen button: lock look, tap handling, reward
 * target, badge and tutorial mask. Add makes the subscriptions, which then keep the button current
 * through _disposer. The buttons share one hint: each tutorial subscription edits the _awaited
 * list, and RefreshHint derives the hint from that list and from whether a panel is open.
 */
#include "game/meta/main_screen/main_screen_buttons.h"

#include "base/reactive/combine.h"
#include "game/localisation/script_localization.h"
#include "game/meta/main_screen/main_screen_view.h"
#include "game/meta/main_screen/tutorial_hint_view.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/meta/rewards/i_reward_targets_service.h"
#include "game/ui/blockers/i_raycast_mask_blocker_service.h"
#include "game/ui/format/formatter.h"
#include "game/ui/messages/i_toaster_message_model.h"
#include "game/ui/panels/i_panel_management_service.h"

namespace brackwold {

namespace {

std::string HintOf(TutorialStepId step) {
    switch (step) {
    case TutorialStepId::UnlockHero: return ScriptLocalization::unlock();
    case TutorialStepId::EnterPortal: return ScriptLocalization::hero_shards_enter_portal_title();
    case TutorialStepId::PromoteHero: return ScriptLocalization::promote_hero();
    default: return Translate("tutorial_tap_here");
    }
}

// Buttons without rewards return an empty list, so Add registers no target for them.
std::vector<RewardTargetType> RewardsCollectedBy(MainScreenButtonId button) {
    using enum RewardTargetType;
    switch (button) {
    case MainScreenButtonId::Equipment: return {Equipment, Scrolls, Dust};
    case MainScreenButtonId::Shop: return {Shop, ChestKeySilver, ChestKeyGolden};
    case MainScreenButtonId::Collection: return {Collection};
    case MainScreenButtonId::EventHub: return {Event, EventTicket};
    case MainScreenButtonId::Heroes: return {Heroes};
    default: return {};
    }
}

} // namespace

void MainScreenButtons::Initialize() {
    _panels.AnyPanelsOpen().Subscribe([this] { RefreshHint(); }).AddTo(_disposer);
}

MainScreenButton& MainScreenButtons::Add(MainScreenButtonId id, TypeId panel, const MainScreenFeature& feature) {
    return Add(id, [this, panel] { _panels.Open(panel); }, feature);
}

MainScreenButton& MainScreenButtons::Add(MainScreenButtonId id, std::function<void()> open,
                                         const MainScreenFeature& feature) {
    MainScreenButton& button = _view.FeatureButton(id);
    const int unlockChapter = feature.UnlockChapter;
    const auto& chapter = _progress.Normal().CurrentChapter();
    // StartWith supplies a first value for UnlockedEarly, which a feature may leave out; without
    // one the combination would have nothing to emit. With an unlock chapter of 5, chapter 4 is
    // locked unless the early flag is true.
    const Observable<bool> isUnlocked =
        CombineLatest([unlockChapter](int current, bool isEarly) { return isEarly || current >= unlockChapter; },
                      chapter, feature.UnlockedEarly.StartWith());

    button.SetVisible(true);
    isUnlocked.Subscribe([&button](bool unlocked) { button.SetIsLocked(!unlocked); }).AddTo(_disposer);
    // Each change of the lock replaces the click stream with one that carries the new value, so a
    // tap is judged by the lock state of that moment. Locked taps still arrive and name the
    // chapter.
    isUnlocked
        .SwitchMap([&button](bool unlocked) { return button.OnButtonClicked().Map([unlocked] { return unlocked; }); })
        .Subscribe([this, unlockChapter, open = std::move(open)](bool unlocked) {
            if (unlocked)
                open();
            else
                _toaster.Show(Formatter::ReachChapter(unlockChapter));
        })
        .AddTo(_disposer);
    for (const RewardTargetType reward : RewardsCollectedBy(id))
        _rewardTargets.SetTarget(reward, button.IconTransform());
    SetupBadge(button, feature, isUnlocked);
    SetupTutorial(button, feature.TutorialSteps);
    return button;
}

void MainScreenButtons::SetupBadge(MainScreenButton& button, const MainScreenFeature& feature,
                                   const Observable<bool>& isUnlocked) {
    feature.NotificationCount.Subscribe([&button](int count) { button.SetNotificationAmount(count); }).AddTo(_disposer);
    // A lock hides the badge whatever the news. Once unlocked, a count of 0 with no news hides it,
    // while either news or a count of 1 shows it.
    CombineLatest([](bool unlocked, bool hasNews, int count) { return unlocked && (hasNews || count > 0); }, isUnlocked,
                  feature.Notification.StartWith(), feature.NotificationCount.StartWith())
        .Subscribe([&button](bool visible) { button.SetNotificationVisible(visible); })
        .AddTo(_disposer);
}

void MainScreenButtons::SetupTutorial(MainScreenButton& button, const std::vector<TutorialStepId>& steps) {
    // Captures the steps by value, because the feature they come from may be a temporary that ends
    // with the call to Add. When several steps are active, the earliest in the list wins.
    const auto activeStep = [this, steps]() -> std::optional<TutorialStepId> {
        const auto found = std::ranges::find_if(steps, [this](auto id) { return _tutorial[id].Active().Value(); });
        return found == steps.end() ? std::nullopt : std::optional(*found);
    };
    CombineEachNonAlloc(steps, [this](TutorialStepId id) -> Observable<bool> { return _tutorial[id].Active(); })
        .Map(activeStep)
        .DistinctUntilChanged()
        .Subscribe([this, &button](std::optional<TutorialStepId> step) {
            const std::string maskId = fmt::format("{}Button", button.Feature());
            // The old mask and entry go before new ones are added, so a button has at most one of
            // each when it moves from one step to another, and none when no step is active.
            _mask.Remove(maskId);
            std::erase_if(_awaited, [&](const auto& awaited) { return awaited.first == &button; });
            if (step) {
                // Appending makes the button whose step changed last the one that the hint points
                // at.
                _awaited.emplace_back(&button, HintOf(*step));
                _mask.Block(button, maskId);
            }
            RefreshHint();
        })
        .AddTo(_disposer);
}

// Runs when a panel opens or closes and when a tutorial step changes. Entries stay in _awaited
// while a panel covers the screen, so the hint comes back once the panels are closed.
void MainScreenButtons::RefreshHint() {
    _hint.SetActive(!_awaited.empty() && !_panels.AnyPanelsOpen().Value());
    if (!_awaited.empty())
        _hint.PointAt(*_awaited.back().first, _awaited.back().second);
}

} // namespace brackwold
