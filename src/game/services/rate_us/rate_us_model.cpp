#include "game/services/rate_us/rate_us_model.h"

#include "base/lifetime/disposer.h"
#include "base/tasks/waits.h"
#include "game/app/review/i_in_app_review_service.h"
#include "game/app/scenes/i_scene_management_service.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/transaction_data.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/meta/progress/unlocks/i_feature_unlocked_model.h"
#include "game/online/remote_config/i_remote_config_service.h"
#include "game/persistence/flags/i_flags_persistence.h"
#include "game/services/rate_us/rate_us_panel.h"
#include "game/shop/offers/unasked/i_unasked_panels.h"
#include "game/ui/panels/i_panel_management_service.h"

#include <algorithm>

namespace brackwold {

void RateUsModel::Initialize() {
    const std::vector<int> triggers = _remoteConfig.RateUsPanelChapterTriggers();
    _progress.Normal()
        .OnOneTimeRewardsCollected()
        .Filter([triggers](int chapter) { return std::ranges::find(triggers, chapter) != triggers.end(); })
        .Subscribe([this] {
            _flags.SetRateUsPending(true);
            ShowAfterDelay().Forget();
        })
        .AddTo(_disposer);
    // The game was left between the trigger and the question.
    if (_flags.RateUsPending())
        ShowAfterDelay().Forget();
    // Or it ended with the question open, which had shown its reward: no closing will pay it now.
    PayHeldReward();
}

void RateUsModel::HoldReward(ItemList reward) {
    _flags.SetRateUsReward(std::move(reward));
}

bool RateUsModel::PayHeldReward() {
    ItemList reward = _flags.RateUsReward();
    if (reward.empty())
        return false;
    _transactions.Process(TransactionData::RateUs(std::move(reward)).With([this] { _flags.SetRateUsReward({}); }));
    return true;
}

void RateUsModel::Wait() {
    // A question that waits contends for its turn at once, not only once its delay is over: the popup queue's pass of
    // the main screen that a launch brings meanwhile would otherwise always come first.
    if (!_flags.RateUsTriggered())
        _unasked.Contend(HeldAs, {HeldAs});
}

bool RateUsModel::RateUsReviewTriggered() const {
    return _flags.RateUsReviewTriggered();
}

Task<> RateUsModel::ShowAfterDelay() {
    Wait();
    co_await AwaitSeconds(DelaySeconds, _disposer.Token(), TimeType::Real);
    co_await ShowRateUsPanel();
}

Task<> RateUsModel::ShowRateUsPanel() {
    if (_flags.RateUsTriggered()) {
        // The store's own review flow paces itself, and opens nothing of the game's.
        _unasked.Withdraw(HeldAs);
        _unasked.Release(HeldAs);
        _flags.SetRateUsPending(false);
        co_await TryNativeAppReview();
    } else {
        // The question is an unasked panel: it is asked on the main screen alone, after the chapter's panels and its
        // news of features, and when the pace of unasked panels lets one open. A trigger that the pace holds back stays
        // pending through the runs and launches until it may; the popup queue's panels held back longer go first.
        Wait();
        while (true) {
            // Two triggers wait at once: the one that asked first asked for both. Or the chapters were skipped past the
            // trigger, which then counts as asked.
            if (_flags.RateUsTriggered()) {
                _unasked.Withdraw(HeldAs);
                _unasked.Release(HeldAs);
                co_return;
            }
            const bool mayOpen = _unasked.MayOpen();
            if (!mayOpen)
                _unasked.Hold(HeldAs);
            if (!_panels.AnyPanelsOpen().Value() && !_announcements.AnnouncementPending() && !_scenes.Loading() &&
                _scenes.CurrentSceneIndex().Value() == SceneIndex::Main && mayOpen && _unasked.GoesFirst(HeldAs))
                break;
            co_await AwaitFrames(2, _disposer.Token());
        }
        _unasked.Withdraw(HeldAs);
        _unasked.Opened(HeldAs);
        _panels.Open<RateUsPanelView>();
        _flags.SetRateUsTriggered(true);
        _flags.SetRateUsPending(false);
    }
    _rateUsComplete = true;
}

Task<> RateUsModel::TryNativeAppReview() {
    _flags.SetRateUsReviewTriggered(true);
    // Nothing follows from the answer: a later trigger chapter may ask again.
    co_await _review.TryRequestReview();
}

} // namespace brackwold
