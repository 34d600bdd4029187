#pragma once

#include "game/meta/heroes/i_hero_shard_card.h"
#include "game/meta/rewards/reward_view.h"
#include "game/run/player/hero_id.h"

namespace brackwold {

class Image;
class ItemCatalog;
class Label;
struct HeroConfig;
struct HeroShardsConfig;
struct Item;

/// True for the shards of one hero. A pack whose heroes are yet to be drawn has only its icon.
bool IsHeroCard(const Item& item);

/// The card of some shards of one hero: `<meta.heroes.shard_card/>`. More shards make a rarer card.
class HeroShardView final : public RewardView, public IHeroShardCard {
public:
    void SetupView(std::int64_t amount, HeroId hero, FlipStateType flipState = FlipStateType::FlippedCompletely);
    void ShowShards(std::int64_t amount, HeroId hero) override { SetupView(amount, hero); }
    void SetIsGrayScale(bool isGrey);
    void SetShowAmount(bool shows);
    GeneralRarity Rarity() const override { return _rarity; }

private:
    const HeroConfig& _heroes = Inject();
    const HeroShardsConfig& _shards = Inject();
    const ItemCatalog& _catalog = Inject();

    Image* _face = nullptr;
    Image* _portrait = nullptr;
    Image* _shard = nullptr;
    Label* _amount = nullptr;
    GeneralRarity _rarity{};

    COMPONENT(HeroShardView, _face, _portrait, _shard, _amount);
};

} // namespace brackwold
