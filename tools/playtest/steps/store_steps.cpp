/*
 * Drives purchases from a script and checks what they left behind. `store` chooses how the sample
 * store answers, `buy` and `restore` go through the game's own purchase service, and `bought` and
 * `no-ads` compare the resulting state with what the script expects. The answer applies to the
 * next purchase, so `store` has to come before the `buy` it is meant for. `crash` and `reinstall`
 * end the running game and start it again, to show what survives. The file also adds pictures of
 * the store's sheet to the gallery, made with these same steps.
 */
#include "base/files/i_file_system.h"
#include "engine/device/local_store.h"
#include "game/services/ads/i_no_ads_model.h"
#include "game/services/purchases/i_iap_service.h"
#include "game/shop/catalogue/i_iap_catalogue.h"
#include "game/shop/iap/i_iap_persistence.h"
#include "playtest/core/gallery.h"
#include "playtest/core/script.h"

#include <map>

namespace brackwold {
namespace {

void Store(Harness& game, CommandLine& words) {
    const std::string answer = words.Take("ANSWER");
    LocalStore& store = game.Resolve<LocalStore>();
    // Settling acts at once on purchases already deferred and is no answer to a coming one, so it
    // returns before the lookup and leaves the next answer as it was.
    if (answer == "settle")
        return store.SettleDeferred();
    static const std::map<std::string, StoreAnswer, std::less<>> Answers{
        {"sheet", StoreAnswer::Sheet}, {"declined", StoreAnswer::Declined}, {"unavailable", StoreAnswer::Unavailable},
        {"error", StoreAnswer::Error}, {"deferred", StoreAnswer::Deferred}, {"owned", StoreAnswer::AlreadyOwned}};
    const auto found = Answers.find(answer);
    if (found == Answers.end())
        throw UsageError("ANSWER is sheet, declined, unavailable, error, deferred, settle or owned");
    store.SetNextAnswer(found->second);
}

// Starts the purchase and runs a single step, without waiting for an outcome. A script that needs
// the sheet waits for it itself, as the gallery's scripts below do with `until payButton`.
void Buy(Harness& game, CommandLine& words) {
    game.Resolve<IIapService>().InitiatePurchase(words.Take("STOREID"));
    game.Step();
}

void Restore(Harness& game, CommandLine&) {
    game.Resolve<IIapService>().RestoreTransactions();
    game.Step();
}

// Goes from the store's id to the catalogue's entry, and from there to the entry's own id, under
// which the savegame counts purchases. The count must match exactly: with COUNT 1, both 0 and 2
// fail. It is read once, without waiting, so the purchase must be recorded by then.
void ExpectBought(Harness& game, CommandLine& words) {
    const std::string storeId = words.Take("STOREID");
    const auto count = words.TakeNumber<int>("COUNT");
    const IIapDefinitionData* const* entry = game.Resolve<IIapCatalogue>().IapsByStoreIdDictionary().Find(storeId);
    // Without this check a mistyped id could not be told from a product never bought, which COUNT
    // 0 asks for.
    if (!entry)
        throw UsageError(storeId + " is not in the catalogue");
    const int bought = game.Resolve<IIapPersistence>().GetPurchasedAmount((*entry)->Id()).Value();
    if (bought != count)
        throw PlaytestFailure(fmt::format("{} was bought {} times", storeId, bought));
}

// "on" means that the ads are gone, so the failure for a wanted "on" reads "ads are on".
void ExpectNoAds(Harness& game, CommandLine& words) {
    const bool wanted = words.Take("on|off") == "on";
    if (game.Resolve<INoAdsModel>().NoAdsActive().Value() != wanted)
        throw PlaytestFailure(wanted ? "ads are on" : "ads are off");
}

/// For a script about something else that spans a week: the offer of a day without ads would take the first bubble.
void FreeDayOver(Harness& game, CommandLine&) {
    game.Resolve<IIapPersistence>().ClearNoAdsTrial();
    game.Step();
}

void Crash(Harness& game, CommandLine&) {
    game.Crash();
}

void Reinstall(Harness& game, CommandLine&) {
    // The game's data goes; the phone's store keeps its account.
    game.Quit();
    IFileSystem& files = game.Files();
    // Files are deleted only between Quit and Launch, so no running game can write its old state
    // back, and the next launch finds none of it. Paths under "store/" stay, so earlier purchases
    // can still be restored on the new savegame.
    for (const std::string& path : files.List("")) {
        if (!path.starts_with("store/"))
            files.Delete(path);
    }
    game.Launch();
}

// Each script is a row of steps separated by line breaks. Both wait for the pay button and then
// one second more before the picture.
const Registered<GallerySection>
    Sheet({"store sheet", [](Gallery& gallery) {
               gallery.AddScript("panels/store_sheet", "buy brackwold.gems.sack \n until payButton \n wait 1");
               // Named after the set that it holds, which the store's title is not.
               gallery.AddScript("panels/store_sheet_named_offer",
                                 "buy brackwold.equipment.full_set \n until payButton \n wait 1");
           }});

using Step = Registered<ScriptStep>;
const Step Steps[] = {
    Step({"store", "ANSWER",
          "has the sample store answer the next purchase: sheet, declined, unavailable, error, deferred or owned; "
          "settle pays the deferred ones",
          Store}),
    Step({"buy", "STOREID", "starts the purchase of a store's product, as an offer's tile does", Buy}),
    Step({"restore", "", "asks the store for what the player owns, as the settings' button does", Restore}),
    Step({"bought", "STOREID COUNT", "fails unless the savegame records that many purchases of the product",
          ExpectBought}),
    Step({"no-ads", "on|off", "fails unless ads are off, or on", ExpectNoAds}),
    Step({"free-day-over", "", "sets up a savegame that has had its day without ads, or will never be offered it",
          FreeDayOver}),
    Step({"crash", "", "ends the game without letting it write anything, and launches again", Crash}),
    Step({"reinstall", "", "deletes the game's files but the store's account, and launches on a new savegame",
          Reinstall}),
};

} // namespace
} // namespace brackwold
