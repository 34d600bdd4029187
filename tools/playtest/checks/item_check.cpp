/*
 * Holds the item catalogue against what refers to it: the ids that migrations write, and the
 * icons, names and weapon tuning that its entries name. CheckItems is what gets registered; it
 * compares the migrated ids first and then walks the entries. A mismatch is logged and the walk
 * goes on, so one run can report several.
 */
#include "base/log/log.h"
#include "engine/assets/assets.h"
#include "game/economy/item_catalog.h"
#include "game/localisation/script_localization.h"
#include "game/persistence/migrations/migrated_item_ids.h"
#include "game/powerups/power_ups_config.h"
#include "playtest/core/check.h"

namespace brackwold {
namespace {

void CheckMigratedIds(const ItemCatalog& catalog) {
    for (const auto& [number, id] : MigratedItemIds::Currencies) {
        // The table may hold a number that the enum no longer has, so IsDefined decides which
        // question is asked: a living currency must still have the written id, a dropped one must
        // find no item under it.
        const auto currency = static_cast<CurrencyType>(number);
        // The id of a currency that was dropped must not come to mean something else.
        if (IsDefined(currency) ? catalog.GetCurrencyId(currency) != id : catalog.TryGetItem(id) != nullptr)
            LogError("Migrations write the item {} for the currency {}", id, currency);
    }
    // Hero shards have no such branch: a hero in this table must keep its shard id.
    for (const auto& [number, id] : MigratedItemIds::HeroShards) {
        if (catalog.GetHeroShardId(static_cast<HeroId>(number)) != id)
            LogError("Migrations write the item {} for the shards of {}", id, static_cast<HeroId>(number));
    }
}

void CheckItems(Harness& game) {
    const ItemCatalog& catalog = game.Resolve<ItemCatalog>();
    CheckMigratedIds(catalog);
    // A named local lasts to the end of the function, so the whole loop below runs inside this
    // loading scope.
    const Assets::Loading checksReferences(game.Resolve<Assets>());
    for (const ItemData& entry : catalog.Items()) {
        SpriteRef::FromStored(entry.Icon.Name);
        // A weapon brings its name along with its tuning.
        const bool isWeapon = entry.Item.ItemType == ItemType::Weapons || entry.Item.ItemType == ItemType::WeaponCards;
        // A weapon without tuning is passed over; one with tuning must have its name like other
        // items.
        if (isWeapon && !game.Resolve<PowerUpsConfig>().FindWeaponConfig(entry.Item.WeaponId))
            continue;
        // The name is required, the subject is optional: an empty SubjectTerm passes, a filled one
        // must have a text.
        if (!HasTranslation(entry.NameTerm) || !(entry.SubjectTerm.empty() || HasTranslation(entry.SubjectTerm)))
            LogError("The item {} has no name: {} {}", entry.Item.Name(), entry.NameTerm, entry.SubjectTerm);
    }
}

const Registered<ContentCheck> Items({"items", CheckItems});

} // namespace
} // namespace brackwold
