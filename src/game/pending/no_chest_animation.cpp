/*
 * Binds a reward trigger for the savegame scope that displays nothing and returns at once. The
 * items it is given are not granted here either.
 */
#include "base/inject/container.h"
#include "game/meta/rewards/i_chest_reward_trigger.h"
#include "game/pending/pending_installer.h"

namespace brackwold {

namespace {

class NoChestAnimation final : public IChestRewardTrigger {
public:
    void DisplayReceivedPowerUps(const ItemList&, const PowerUpAnimationChestDto&) override {}
    void DisplayReceivedItems(const ItemList&) override {}
    // The callback is dropped without being called, so work placed in it does not run.
    void DisplayReceivedItemsWithAd(const ItemList&, AdPlacement, std::function<void()>, int) override {}
    void Close() override {}
};

const Pending chests(PendingScope::Savegame, [](Container& container) {
    container.BindInterfacesAsSingleTo<NoChestAnimation, IChestRewardTrigger>();
});

} // namespace

} // namespace brackwold
