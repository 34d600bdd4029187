#pragma once

#include "base/inject/inject.h"
#include "game/online/event_hub/i_event_hub_notification_model.h"

namespace brackwold {

/// The hub's badge: lit while any event's badge is.
class EventHubNotificationModel final : public IEventHubNotificationModel, public IInitializable {
public:
    /// Throws when two badges share a game mode.
    EventHubNotificationModel();

    void Initialize() override;

    const ReactiveProperty<bool>& ShowNotification() const override { return _showNotification; }
    const OrderedDictionary<GameMode, IFeatureNotificationModel*>& FeaturesNotification() const override {
        return _features;
    }

private:
    IDisposer& _disposer = Inject();
    std::vector<IFeatureNotificationModel*> _bound = InjectAll();
    OrderedDictionary<GameMode, IFeatureNotificationModel*> _features;
    ReactiveProperty<bool> _showNotification{false};
};

} // namespace brackwold
