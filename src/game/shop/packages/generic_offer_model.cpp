/*
 * Runs an offer's countdown and its "new" mark from saved records. Setup reads the saved state and
 * resumes the window, waits for the unlock, or checks whether a finished offer may come back. The
 * unlock of a timed offer leads to Start, which records the start time and counts down; expiry
 * sets Finished, and a new chapter can lead from there through CheckRediscovery to another wait.
 */
#include "game/shop/packages/generic_offer_model.h"

#include "base/time/i_clock.h"
#include "game/app/time/i_time_provider.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/shop/iap/i_iap_persistence.h"
#include "game/shop/iap/i_time_limited_offer_persistence.h"

#include <algorithm>

namespace brackwold {

GenericOfferModel::GenericOfferModel(const IapDefinitionData& definition)
    : IapPackageModel(definition), _iapDefinitionId(definition.Id()) {
    // A timed offer is enabled only while its timer runs; for the others this class leaves Enabled
    // true, and the timer just feeds SecondsLeft.
    if (definition.IsTimeLimited())
        _enabled = _timer.IsRunning().ToProperty(Disposer);
    else
        _enabled.Set(true);
    if (definition.ShowInitialBubbleNotification()) {
        // The mark starts from the saved visits and then follows them both ways, so clearing a
        // visit brings it back. An offer without the bubble leaves it empty, and ShowNotification
        // gives null.
        _showNotification.emplace(!IapPersistence.HasVisitedBubbleNotification(_iapDefinitionId));
        const auto& visited = IapPersistence.VisitedBubbleNotifications();
        visited.ObserveAdd()
            .Filter([id = _iapDefinitionId](const CollectionEvent<int>& added) { return added.Value == id; })
            .Subscribe([this] { _showNotification->Set(false); })
            .AddTo(Disposer);
        visited.ObserveRemove()
            .Filter([id = _iapDefinitionId](const CollectionEvent<int>& removed) { return removed.Value == id; })
            .Subscribe([this] { _showNotification->Set(true); })
            .AddTo(Disposer);
    }
    Disposable::Create([this] { _armed.Clear(); }).AddTo(Disposer);
}

void GenericOfferModel::Setup() {
    IapPackageModel::Setup();
    const bool timeLimited = Definition().IsTimeLimited();
    _timer.OnExpire()
        .Subscribe([this, timeLimited] {
            // An offer that only has an end date keeps no state, so its expiry writes none.
            if (timeLimited)
                State().Set(ProgressionOfferState::Finished);
        })
        .AddTo(Disposer);

    const auto& conditions = Definition().UnlockConditions();
    const auto rediscoverable = std::ranges::find_if(conditions, [](const IapUnlockConditionData& condition) {
        return condition.Type() == IapUnlockType::TimeLimitedRediscoverableEveryChapterUntilBought;
    });
    if (rediscoverable != conditions.end())
        _rediscoverable = &*rediscoverable;

    if (timeLimited) {
        switch (State().Value()) {
        case ProgressionOfferState::InProgress: ContinueCountdown(); break;
        case ProgressionOfferState::Finished:
            if (_rediscoverable)
                CheckRediscovery();
            break;
        case ProgressionOfferState::Undiscovered:
        // ReDiscoverable waits just like Undiscovered: the offer may have a window, but that
        // window has not opened yet.
        case ProgressionOfferState::ReDiscoverable: ArmUnlockStart(); break;
        }
    } else {
        UnlockConditionReached().IfTrue().Subscribe([this] { ContinueCountdown(); }).AddTo(Disposer);
    }

    VisibleInShop.Set(!Definition().HideInShop());

    if (_rediscoverable) {
        ProgressPersistence.Normal()
            .CurrentChapter()
            .Subscribe([this] {
                // A chapter change leaves a running or waiting offer alone; only a finished one is
                // examined.
                if (State().Value() == ProgressionOfferState::Finished)
                    CheckRediscovery();
            })
            .AddTo(Disposer);
    }
}

ReactiveProperty<ProgressionOfferState>& GenericOfferModel::State() {
    return TimeLimitedOfferPersistence.GetStateProperty(_iapDefinitionId);
}

void GenericOfferModel::ContinueCountdown() {
    if (Definition().IsTimeLimited()) {
        // Counting from the saved start keeps the window's end fixed across restarts: a start at
        // 10:00 with a window of 24 hours, continued at 16:00, leaves 18 hours or 64800 seconds.
        const DateTimeOffset end = TimeLimitedOfferPersistence.GetStartTime(_iapDefinitionId) + Definition().Duration();
        _timer.StartFromNow((end - TimeProvider.UtcNow()).TotalSeconds());
    } else if (const IapUnlockConditionData* endDate = EndDateCondition()) {
        // The end is the device's midnight that begins the date, with the offset that the zone has then.
        const DateTimeOffset end = Clock.AsLocal(endDate->Date().Midnight());
        _timer.StartFromNow((end - TimeProvider.UtcNow()).TotalSeconds());
    }
}

void GenericOfferModel::Start() {
    // The start time is saved first, because ContinueCountdown reads it back.
    if (Definition().IsTimeLimited())
        TimeLimitedOfferPersistence.StartFromNow(_iapDefinitionId);
    ContinueCountdown();
}

// Only one wait is held at a time, since _armed replaces an earlier subscription, and First ends
// the wait after one unlock.
void GenericOfferModel::ArmUnlockStart() {
    // The window opens in the step that unlocks the offer, so that nobody sees it unlocked and not running.
    _armed.Set(UnlockConditionReached().IfTrue().First().Subscribe([this] {
        _armed.Clear();
        Start();
    }));
}

void GenericOfferModel::CheckRediscovery() {
    const int chapter = ProgressPersistence.Normal().CurrentChapter().Value();
    const auto& chapters = _rediscoverable->Chapters();
    // On a listed chapter, or once the offer is bought, it stays Finished. With chapters 1 and 2
    // listed, reaching 3 lets it return.
    if (std::ranges::find(chapters, chapter) != chapters.end() || AlreadyBought().Value())
        return;
    // The state is written before arming: if the unlock condition already holds, the window may
    // start within that call, and a later write would replace its state.
    State().Set(ProgressionOfferState::ReDiscoverable);
    ArmUnlockStart();
}

// Only the record changes here; the mark goes out through the constructor's subscription to added
// ids.
void GenericOfferModel::Visit() {
    IapPersistence.AddVisitedBubbleNotification(_iapDefinitionId);
}

void GenericOfferModel::ClearVisitedNotification() {
    IapPersistence.RemoveBubbleVisitedNotification(_iapDefinitionId);
}

} // namespace brackwold
