#pragma once

#include "base/inject/inject.h"
#include "game/app/time/i_countdown_timer.h"
#include "game/online/inbox/local/local_message_data.h"

namespace brackwold {

class IAdventureEndedMessageModel;
class IAdventurePersistence;
class IHeroFeatureModel;
class IIapService;
class IRewardsGroupFiller;
class ITimeProvider;
class InboxMessagePanelView;
struct AdventureModeConfig;

/// Fills the message panel for an ended adventure's loot: the texts, the loot, and for a while after the end the late
/// pass, whose purchase doubles the loot. One is made each time such a message is shown, and ends with it.
class AdventureInboxMessagePresenter {
public:
    AdventureInboxMessagePresenter(LocalMessage message, InboxMessagePanelView& view);

    static AdventureEndContent AdventureMessageContent(const IInboxMessageData& message);
    /// Whole seconds until the late pass may no longer be bought; negative once it has expired.
    std::int64_t GetSecondsLeftForOffer(std::int64_t messageTimeMilliseconds) const;

private:
    void ShowLoot();
    void SetupOffer(std::int64_t secondsLeft);

    LocalMessage _message;
    InboxMessagePanelView& _view;
    IDisposer& _disposer = Inject();
    IAdventureEndedMessageModel& _endedMessage = Inject();
    IAdventurePersistence& _persistence = Inject();
    const IHeroFeatureModel& _heroes = Inject();
    const AdventureModeConfig& _config = Inject();
    IRewardsGroupFiller& _rewards = Inject();
    IIapService& _iap = Inject();
    const ITimeProvider& _time = Inject();
    ICountdownTimerFactory& _timers = Inject();
};

} // namespace brackwold
