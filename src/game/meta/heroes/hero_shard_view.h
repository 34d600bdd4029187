#pragma once

#include "game/meta/rewards/reward_view.h"
#include "game/run/player/hero_id.h"

namespace brackwold {

class Image;
class Label;
struct HeroConfig;

/// The card of some shards of one hero: `<meta.heroes.shard_card/>`. More shards make a rarer card.
class HeroShardView final : public RewardView {
public:
    void SetupView(std::int64_t amount, HeroId hero, FlipStateType flipState = FlipStateType::FlippedCompletely);
    void SetIsGrayScale(bool isGrey);
    void SetShowAmount(bool shows);
    GeneralRarity Rarity() const override { return _rarity; }

private:
    const HeroConfig& _heroes = Inject();

    Image* _face = nullptr;
    Image* _portrait = nullptr;
    Image* _shard = nullptr;
    Label* _amount = nullptr;
    /// The most shards on a card of each rarity, from the lowest.
    std::vector<int> _packSizes;
    GeneralRarity _rarity{};

    COMPONENT(HeroShardView, _face, _portrait, _shard, _amount, _packSizes);
};

} // namespace brackwold
