#include "game/app/scenes/i_scene_management_service.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/online/cloud_save/i_cloud_save_model.h"
#include "game/online/guilds/i_guild_persistence.h"
#include "game/online/guilds/missions/i_guild_mission_model.h"
#include "game/online/guilds/missions/i_guild_missions_panel_model.h"
#include "game/online/inbox/i_inbox_model.h"
#include "game/online/inbox/inbox_claim_ledger.h"
#include "game/online/inbox/local/i_local_inbox_persistence.h"
#include "game/persistence/bound_savegame.h"
#include "game/persistence/i_savegame_service.h"
#include "game/persistence/savegame.h"
#include "game/services/purchases/i_iap_service.h"
#include "game/shop/iap/i_iap_persistence.h"
#include "tests/game/game_fixture.h"

namespace brackwold {
namespace {

constexpr const char* Pouch = "brackwold.gems.pouch";
constexpr int PouchId = 1;

// A savegame taken from the cloud replaces the one in play at once, while the scene that is bound to the old one
// goes on until it reloads. Whatever the store delivers or the service pays in between belongs in the savegame that is
// kept.
class CloudAdoptionTest : public GameTest {
protected:
    std::int64_t Gems() { return Resolve<ICurrenciesPersistence>().GetCurrency(CurrencyType::Gems).Value(); }
    int InboxSize() { return Resolve<ILocalInboxPersistence>().Messages().Count(); }

    /// Adopts the text as the cloud save model does: at once, and the scene reloads once the frames have passed.
    void Adopt(const std::string& cloud, float secondsBeforeTheReload) {
        ASSERT_TRUE(Resolve<ISavegameService>().Overwrite(cloud));
        Wait(secondsBeforeTheReload);
        Resolve<ISceneManagementService>().ReloadSavegameScene();
        Wait(3);
    }

    /// The cloud holds this savegame as it is now, and the device, as far as the cloud can tell, has begun another one
    /// since: the conflict panel waits for a choice. Played on the game's own service, signed in.
    void PendConflictWithTheCloud() {
        ICloudSaveModel& model = Resolve<ICloudSaveModel>();
        const Task<> upload = model.Save();
        WaitUntil([&] { return upload.IsCompleted(); }, "an upload");
        Resolve<ISavegameService>().Savegame().Id = "another-savegame";
        model.Save().Forget();
        WaitUntil([&] { return model.PendingConflict().Value() != nullptr; }, "a conflict");
    }

    /// The player keeps the cloud's savegame: the one in play is backed up to the cloud first, which takes a round trip
    /// to the service, and then replaced, and the scene reloads.
    void KeepTheCloudSave() {
        Resolve<ICloudSaveModel>().ResolveConflictWithCloud().Forget();
        WaitUntil([&] { return Resolve<ISavegameService>().Savegame().Id != "another-savegame"; }, "the adoption");
        Wait(3);
    }

    /// A guild mission ended in which the player took part, and its reward waits to be collected. Returns its id.
    std::string EndAGuildMissionPlayed() {
        Play("chapter 9 \n restart \n wait 2 \n found-guild Wolves");
        IGuildMissionModel* mission = &Resolve<IGuildMissionModel>();
        WaitUntil([&] { return mission->Initialized().Value() && mission->IsActive().Value(); }, "the mission");
        const std::string played = mission->Id().Value();
        Resolve<IGuildPersistence>().PersistRun(played, 3200);
        Restart();
        mission = &Resolve<IGuildMissionModel>();
        WaitUntil([&] { return mission->EventXp().Value() == 3200; }, "the registered run");
        Restart(TimeSpan::FromDays(7));
        mission = &Resolve<IGuildMissionModel>();
        WaitUntil([&] { return mission->Initialized().Value() && mission->Id().Value() != played; },
                  "the next mission");
        WaitUntil([&] { return mission->CanCollectReward().Value(); }, "the reward");
        return played;
    }
};

TEST_F(CloudAdoptionTest, APurchaseDeliveredBeforeTheSceneReloadsGoesIntoTheAdoptedSavegame) {
    ISavegameService& savegames = Resolve<ISavegameService>();
    const std::string cloud = savegames.CreateSavegameJsonString(false);
    const std::int64_t before = Gems();
    Play("store deferred");
    Resolve<IIapService>().InitiatePurchase(Pouch);
    Play("wait 1");

    ASSERT_TRUE(savegames.Overwrite(cloud));
    Play("store settle \n wait 2");
    Resolve<ISceneManagementService>().ReloadSavegameScene();
    Play("wait 3");
    EXPECT_EQ(Resolve<IIapPersistence>().GetPurchasedAmount(PouchId).Value(), 1);
    EXPECT_EQ(Gems(), before + 160);
    Play("restart \n wait 2");
    EXPECT_EQ(Gems(), before + 160);
}

// The player claims a message, and the savegame is replaced before the service's answer arrives: the service counts
// the claim paid, and the gems come to the savegame that the player keeps, once.
TEST_F(CloudAdoptionTest, AMessageClaimedAsTheSavegameIsReplacedPaysIntoTheAdoptedOne) {
    Play("chapter 5 \n signed-in");
    const std::string cloud = Resolve<ISavegameService>().CreateSavegameJsonString(false);
    const std::int64_t before = Gems();
    Play(R"(inbox personal 24 {"type":200,"headline":"A gift from us","items":[{"Id":29,"Amount":50}]}
            until inboxButton/notification
            tap inboxButton
            tap A gift from us
            until claimButton
            tap claimButton)");
    ASSERT_EQ(Resolve<InboxClaimLedger>().Pending().size(), 1u) << "the claim has had no answer yet";
    Adopt(cloud, 1);
    WaitUntil([&] { return Gems() != before; }, "the gems of the claim");
    Wait(3);
    EXPECT_EQ(Gems(), before + 50);
    EXPECT_TRUE(Resolve<InboxClaimLedger>().Pending().empty());
    Crash();
    Play("signed-in \n wait 3");
    EXPECT_EQ(Gems(), before + 50);
}

// A guild mission's reward collected as the savegame is replaced: the service names the mission no more, so the
// tokens wait in the adopted savegame's inbox, once.
TEST_F(CloudAdoptionTest, AGuildMissionsRewardCollectedAsTheSavegameIsReplacedGoesIntoTheAdoptedOne) {
    const std::string first = EndAGuildMissionPlayed();
    const std::string cloud = Resolve<ISavegameService>().CreateSavegameJsonString(false);
    const int before = InboxSize();
    Resolve<IGuildMissionsPanelModel>().TryOpen();
    Adopt(cloud, 2);
    EXPECT_EQ(InboxSize(), before + 1) << "the tier's tokens wait in the inbox";
    EXPECT_FALSE(Resolve<IGuildPersistence>().CanCollectRewards(first));
    Crash();
    Wait(3);
    Resolve<IGuildMissionsPanelModel>().TryOpen();
    Wait(3);
    EXPECT_EQ(InboxSize(), before + 1);
}

// Before the swap the savegame in play is backed up, which takes a round trip to the service. What the store or the
// service pays in that wait belongs to the savegame that the player keeps, which is not known until the backup is
// done: it waits, and then goes to the cloud's savegame.
TEST_F(CloudAdoptionTest, APurchaseDeliveredAsTheSavegameIsBackedUpGoesIntoTheCloudsOne) {
    Play("chapter 5 \n signed-in \n store deferred");
    const std::int64_t before = Gems();
    Resolve<IIapService>().InitiatePurchase(Pouch);
    Play("wait 1");
    PendConflictWithTheCloud();
    // The store delivers a frame later, and the receipt goes to the service to be checked.
    Play("store settle");
    Step();
    KeepTheCloudSave();
    EXPECT_EQ(Resolve<IIapPersistence>().GetPurchasedAmount(PouchId).Value(), 1);
    EXPECT_EQ(Gems(), before + 160);
    Play("restart \n wait 2");
    EXPECT_EQ(Gems(), before + 160);
}

TEST_F(CloudAdoptionTest, AMessageClaimedAsTheSavegameIsBackedUpPaysIntoTheCloudsOne) {
    Play(R"(chapter 5
            signed-in
            inbox personal 24 {"type":200,"headline":"A gift from us","items":[{"Id":29,"Amount":50}]})");
    const IInboxModel& inbox = Resolve<IInboxModel>();
    WaitUntil([&] { return !inbox.Messages().Value()->empty(); }, "the message");
    const InboxEntry gift = inbox.Messages().Value()->front();
    const std::int64_t before = Gems();
    PendConflictWithTheCloud();
    Resolve<IInboxModel>().ClaimMessage(gift, TransactionSource::ItemSentToInbox, true).Forget();
    KeepTheCloudSave();
    WaitUntil([&] { return Gems() != before; }, "the gems of the claim");
    Wait(3);
    EXPECT_EQ(Gems(), before + 50);
    EXPECT_TRUE(Resolve<InboxClaimLedger>().Pending().empty());
}

TEST_F(CloudAdoptionTest, AGuildMissionsRewardCollectedAsTheSavegameIsBackedUpGoesIntoTheCloudsOne) {
    const std::string played = EndAGuildMissionPlayed();
    Play("signed-in");
    const int before = InboxSize();
    PendConflictWithTheCloud();
    Resolve<IGuildMissionsPanelModel>().TryOpen();
    KeepTheCloudSave();
    EXPECT_EQ(InboxSize(), before + 1) << "the tier's tokens wait in the inbox";
    EXPECT_FALSE(Resolve<IGuildPersistence>().CanCollectRewards(played));
}

// An adoption given up, as when the backup of the savegame in play fails, keeps that savegame: what waited is paid
// into it then, once.
TEST_F(CloudAdoptionTest, WhatWaitedForAnAdoptionGivenUpIsPaidIntoTheSavegameInPlay) {
    Play(R"(chapter 5
            signed-in
            store deferred
            inbox personal 24 {"type":200,"headline":"A gift from us","items":[{"Id":29,"Amount":50}]})");
    const IInboxModel& inbox = Resolve<IInboxModel>();
    WaitUntil([&] { return !inbox.Messages().Value()->empty(); }, "the message");
    const InboxEntry gift = inbox.Messages().Value()->front();
    const std::int64_t before = Gems();
    Resolve<IIapService>().InitiatePurchase(Pouch);
    Play("wait 1");

    const Disposable adopting = Resolve<BoundSavegame>().BeginAdoption();
    Play("store settle");
    Resolve<IInboxModel>().ClaimMessage(gift, TransactionSource::ItemSentToInbox, true).Forget();
    Wait(3);
    EXPECT_EQ(Gems(), before) << "both wait for the adoption";
    adopting.Dispose();
    Wait(1);
    EXPECT_EQ(Gems(), before + 50 + 160);
    EXPECT_EQ(Resolve<IIapPersistence>().GetPurchasedAmount(PouchId).Value(), 1);
    Crash();
    Play("signed-in \n wait 3");
    EXPECT_EQ(Gems(), before + 50 + 160);
}

} // namespace
} // namespace brackwold
