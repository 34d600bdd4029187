/*
 * Turns a number of portal pulls into rewards: each roll gives an index into the chest's loot
 * list, and the entry found there is paid out. Along the way it counts the hero orbs of the
 * current pull, so that a pull of nothing else ends with a substitute. Both purchase hooks merely
 * have the rewards displayed.
 */
#include "game/meta/gacha/hero_shards_gacha_model.h"

#include "game/app/logging/i_logger.h"
#include "game/meta/gacha/abstract_gacha_model_impl.h"
#include "game/meta/gacha/gacha_persistences.h"
#include "game/meta/heroes/shards/hero_shards_config.h"
#include "game/meta/rewards/i_chest_reward_trigger.h"
#include "game/meta/tutorial/i_tutorial_model.h"
#include "game/run/player/heroes/i_hero_feature_model.h"

namespace brackwold {

template class AbstractGachaModel<HeroShardsGachaData, IHeroShardsGachaModel>;

namespace {

IGachaPersistence& ChestRecord(const HeroShardsGachaData& data) {
    ChestRecords<HeroShardsGachaType>& chests = Inject();
    return chests.GetGachaPersistence(static_cast<int>(data.Type));
}

} // namespace

HeroShardsGachaModel::HeroShardsGachaModel(const HeroShardsGachaData& data)
    : AbstractGachaModel(data, ChestRecord(data)) {}

// This family has no ad placement, so asking for one is a programming error.
AdPlacement HeroShardsGachaModel::GetAdPlacement() const {
    throw std::logic_error("HeroShardsGachaModel is not supported");
}

ItemList HeroShardsGachaModel::GenerateRandomPayout(int amount) {
    // Returns before any roll and whatever `amount` is, so the lesson pays the same three entries
    // for one pull or for a batch.
    if (_tutorialModel[TutorialStepId::EnterPortal].Active().Value()) {
        const int shards = _itemCatalog.GetHeroShardId(_heroFeatureModel.PromoteHeroTutorialHeroId());
        return {{shards, _heroShardsConfig.TutorialAmountSmall},
                {shards, _heroShardsConfig.TutorialAmountBig},
                _itemCatalog.Currency(CurrencyType::SkillBookCore, _heroShardsConfig.TutorialSkillBooks)};
    }
    const int perPull = _heroShardsConfig.AmountOfRewardsPerPull;
    const auto& loot = GetData().ItemsLoot;
    ItemList payout;
    int orbs = 0;
    // With 3 rewards a pull, 5 pulls make 15 rolls, and rewards 0, 3, 6, 9 and 12 each begin a new
    // pull.
    for (int reward = 0; reward < amount * perPull; ++reward) {
        IRandom* random = nullptr;
        const int index = Roll(random);
        // Starts the count afresh, so orbs at the end of one pull are not added to those of the
        // next.
        if (reward % perPull == 0)
            orbs = 0;
        // An index outside the loot list is logged and skipped: that pull pays one entry less, and
        // can no longer reach the full orb count.
        if (index < 0 || index >= static_cast<int>(loot.size())) {
            _logger.Error("Reward id {} is not found in {} gacha", index, GetData().Type);
            continue;
        }
        // An entry unknown to the catalog does not count as an orb, but is still paid out.
        const ItemData* item = _itemCatalog.TryGetItem(loot[index].Id);
        if (item && item->Item.Is(CustomItemType::ScalableHeroOrbs))
            ++orbs;
        // Reached only on the last reward of a pull whose rewards were all orbs: with 3 a pull,
        // the first two orbs are paid and the third is replaced.
        if (orbs == perPull) {
            payout.push_back(_heroShardsConfig.ItemToReplace3RdHeroOrbs);
            orbs = 0;
        } else {
            payout.push_back(loot[index]);
        }
    }
    return payout;
}

void HeroShardsGachaModel::OnBought(const ItemList& items, int) {
    _chestRewardTrigger.DisplayGachaChestRewards(items, *this);
}

void HeroShardsGachaModel::OnBoughtWithAds(const ItemList& items) {
    _chestRewardTrigger.DisplayGachaChestRewards(items, *this);
}

} // namespace brackwold
