/*
 * Gathers the bound feature badges by game mode and lights the hub's badge while at least one of
 * them is lit.
 */
#include "game/online/event_hub/event_hub_notification_model.h"

#include "base/reactive/combine.h"

#include <algorithm>

namespace brackwold {

EventHubNotificationModel::EventHubNotificationModel() {
    for (IFeatureNotificationModel* badge : _bound)
        _features.Add(badge->GameMode(), badge);
}

void EventHubNotificationModel::Initialize() {
    std::vector<Observable<bool>> badges;
    badges.reserve(_bound.size());
    for (const IFeatureNotificationModel* badge : _bound)
        badges.push_back(badge->ShowNotification());
    // Runs again whenever one badge changes: dark, lit, dark gives true, and the hub goes dark
    // only when the last lit badge does.
    CombineLatest(badges)
        .Subscribe(
            [this](const std::vector<bool>& lit) { _showNotification.Set(std::ranges::any_of(lit, std::identity())); })
        .AddTo(_disposer);
}

} // namespace brackwold
