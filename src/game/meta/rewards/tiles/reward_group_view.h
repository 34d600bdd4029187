#pragma once

#include "engine/scene/component.h"

namespace brackwold {

class Label;
class RewardItemView;

/// Reward tiles in centred rows below an optional header: `<meta.rewards.group tileSize="160"/>`. One tooltip is open
/// at a time. A RewardsGroupPresenter fills it from a list of items.
class RewardGroupView final : public Component {
public:
    void SetVisible(bool visible) { SetActive(visible); }
    void SetShowHeader(bool shows);
    void SetHeaderText(const std::string& text);

    void Clear();
    /// A blank tile at the end, for equipment as for anything else.
    RewardItemView& AddReward();
    const std::vector<RewardItemView*>& SpawnedRewardItems() const { return _spawned; }

private:
    Label* _header = nullptr;
    Node* _items = nullptr;
    float _tileSize = 184;
    /// How many fit in a row. Those in its right half open their tooltips to the left.
    int _maxItemsPerLine = 4;
    std::vector<RewardItemView*> _spawned;

    COMPONENT(RewardGroupView, _header, _items, _tileSize, _maxItemsPerLine);
};

} // namespace brackwold
