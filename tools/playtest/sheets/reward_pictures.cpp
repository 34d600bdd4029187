/*
 * Shows one fixed set of sample items in the reward panels, and chests at several moments of their
 * opening. ShowChest and FindChest bring up a closed chest, and addOpening adds the tap and the
 * wait that pick the moment. The last screen catches gems on their way to the counter, with no
 * reward panel asked for.
 */
#include "game/economy/i_transaction_processor.h"
#include "game/economy/item_catalog.h"
#include "game/meta/rewards/i_chest_reward_trigger.h"
#include "game/meta/rewards/reward_panel_triggers.h"
#include "game/run/pickups/i_chest_pickup_model.h"
#include "playtest/run/power_up_unlocks.h"
#include "playtest/run/runs.h"
#include "playtest/sheets/panel_picture.h"

namespace brackwold {

namespace {

constexpr const char* ChestButton = "tapToContinueButton";

ItemList Samples(Harness& game) {
    const ItemCatalog& catalog = game.Resolve<ItemCatalog>();
    return {catalog.Currency(CurrencyType::Coins, 12'500), catalog.Currency(CurrencyType::Gems, 80),
            {catalog.GetHeroShardId(HeroId::Knight), 10},  {catalog.RandomScrollID(), 6},
            catalog.Currency(CurrencyType::HeroOrb, 25),   {catalog.GetWeaponTokenId(WeaponId::FireOrb).Id, 3}};
}

void Preview(Harness& game) {
    game.Resolve<IGenericRewardsPanelTrigger>().Show(Samples(game), "Rewards", "items/gift");
}

void Receive(Harness& game) {
    game.Resolve<IRewardsReceivedTrigger>().Show(Samples(game));
    // The panels section waits another second after the opener, so this picture comes about 2
    // seconds after Show.
    game.Wait(1);
}

void ShowChest(Harness& game) {
    game.Resolve<IChestRewardTrigger>().DisplayReceivedNoAdsTrial(Samples(game));
    // The chest gets this second before addOpening taps it; "chest_closed" is taken right after
    // it, without a tap.
    game.Wait(1);
}

void FindChest(Harness& game, int rewards) {
    // The power-ups are unlocked before the run starts, so the run begins with them and the chest
    // is picked up with them available.
    UnlockAllPowerUps(game);
    StartRun(game);
    game.Resolve<IChestPickupModel>().PickUpChest(EnemyDropItemType::Chest, rewards);
    game.Wait(1);
}

void AddRewards(Gallery& gallery) {
    const auto addOpening = [&](const std::string& name, std::function<void(Harness&)> show, float seconds) {
        // The screen copies show and seconds, since both are parameters of addOpening and are gone
        // once it returns.
        gallery.AddScreen("rewards/" + name, [=](Harness& game) {
            show(game);
            game.Tap(ChestButton);
            game.Wait(seconds);
        });
    };
    gallery.AddScreen("rewards/chest_closed", ShowChest);
    // The seconds count from the tap, so the same chest is caught shaking at 0.55, bursting at
    // 1.05 and open at 3. A change to the animation's timing means new numbers here.
    addOpening("chest_shaking", ShowChest, 0.55f);
    addOpening("chest_bursting", ShowChest, 1.05f);
    addOpening("chest_open", ShowChest, 3);
    // The same chest of 3 is shown again below after 6 seconds, when its streams have given way to
    // the rewards.
    addOpening("run_chest_streams", [](Harness& game) { FindChest(game, 3); }, 1.9f);
    for (const int rewards : {1, 3, 5})
        addOpening(fmt::format("run_chest_of_{}", rewards), [=](Harness& game) { FindChest(game, rewards); }, 6);
    gallery.AddScreen("rewards/flying", [](Harness& game) {
        const ItemDto gems = game.Resolve<ItemCatalog>().Currency(CurrencyType::Gems, 80);
        game.Resolve<ITransactionProcessor>().Process(TransactionData::RateUs(gems));
        // The wait is short on purpose: the gems must still be in flight when the picture is
        // taken.
        game.Wait(0.8f);
    });
}

const Registered<PanelPicture> Generic({"rewards_preview", Preview});
const Registered<PanelPicture> Received({"rewards_received", Receive});
const Registered<GallerySection> Rewards({"rewards", AddRewards});

} // namespace

} // namespace brackwold
