#pragma once

#include "game/economy/currency_type.h"
#include "game/meta/rewards/reward_target_type.h"

#include <initializer_list>
#include <span>

namespace brackwold {

class HudResourcesView;
class Node;

/// Knows the widget that each kind of reward flies to. A screen sets its targets once. A panel that covers it
/// overrides some while it is open.
class IRewardTargetsService {
public:
    virtual ~IRewardTargetsService() = default;

    /// The canvas above all panels on which rewards fly.
    virtual Node& SpawnParent() const = 0;
    virtual void SetTarget(RewardTargetType type, Node& target) = 0;
    /// Null when there is none, or it has been destroyed.
    virtual Node* GetTarget(RewardTargetType type) const = 0;
    virtual void OverrideTarget(RewardTargetType type, Node& target) = 0;
    /// Sends all these kinds to one widget, mostly the close button of a panel that shows none of them itself.
    void OverrideTargets(std::span<const RewardTargetType> types, Node& target) {
        for (const RewardTargetType type : types)
            OverrideTarget(type, target);
    }
    void OverrideTargets(std::initializer_list<RewardTargetType> types, Node& target) {
        OverrideTargets(std::span(types), target);
    }
    /// Sends each of these currencies to its own counter on a panel's resource bar, which must show them all.
    void OverrideTargetsToBar(const HudResourcesView& bar, std::initializer_list<CurrencyType> currencies);
    /// Also those of other panels.
    virtual void CancelOverrides() = 0;
};

} // namespace brackwold
