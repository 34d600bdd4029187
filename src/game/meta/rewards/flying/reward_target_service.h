#pragma once

#include "base/collections/ordered_dictionary.h"
#include "engine/scene/component.h"
#include "game/meta/rewards/i_reward_targets_service.h"

namespace brackwold {

/// Marks the canvas on which rewards fly.
class ParticleSpawnView final : public Component {
    COMPONENT(ParticleSpawnView);
};

/// Targets are held by handle, so those of a scene that has ended count as missing.
class RewardTargetService final : public IRewardTargetsService {
public:
    Node& SpawnParent() const override { return _spawnView->GetNode(); }
    void SetTarget(RewardTargetType type, Node& target) override { _targets[type] = target; }
    void OverrideTarget(RewardTargetType type, Node& target) override { _overrides[type] = target; }
    void CancelOverrides() override { _overrides.Clear(); }

    Node* GetTarget(RewardTargetType type) const override {
        for (const Handle<Node>* target : {_overrides.Find(type), _targets.Find(type)})
            if (target && *target)
                return &**target;
        return nullptr;
    }

private:
    Lazy<ParticleSpawnView> _spawnView;
    OrderedDictionary<RewardTargetType, Handle<Node>> _overrides;
    OrderedDictionary<RewardTargetType, Handle<Node>> _targets;
};

} // namespace brackwold
