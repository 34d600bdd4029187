/*
 * Offers an editable card count for each configured weapon that is not an evolution, bound
 * directly to the collection's reactive property. Changes made elsewhere, the sweeping actions
 * included, come back through a subscription and refresh the option shown.
 */
#include "game/devtools/containers/weapon_tokens_cheat_container.h"

#include "base/lifetime/disposer.h"
#include "game/meta/collection/i_collection_persistence.h"
#include "game/powerups/power_ups_config.h"
#include "game/powerups/weapon_persistence.h"

namespace brackwold {

WeaponTokensCheatContainer::WeaponTokensCheatContainer() {
    for (const WeaponId weapon : EnumValues<WeaponId>()) {
        const WeaponData* data = _powerUps.FindWeaponConfig(weapon);
        // An enum value without a config has no option; the null test must come first, as the
        // second test reads the config.
        if (!data || data->WeaponType == WeaponType::Evolution)
            continue;
        // The getter, the setter and the subscription work on this property by reference, so the
        // collection must keep it in place while the options are in use.
        ReactiveProperty<std::int64_t>& cards = _collection.GetWeapon(weapon).CardsAmount();
        CheatOptionPtr option = AddProperty<std::int64_t>(
            std::string(EnumName(weapon)) + " Token", [&cards] { return cards.Value(); },
            [&cards](std::int64_t amount) { cards.Set(amount); }, 0);
        cards.Changes().Subscribe([option] { option->NotifyValueChanged(); }).AddTo(Disposer());
    }
    DeclareAction("GiveMeEverything", [this] { GiveMeEverything(); }, 100);
    DeclareAction("RemoveEverything", [this] { RemoveEverything(); }, 101);
}

// Filters on the config alone, unlike the constructor, so evolutions are set too. It replaces the
// amounts rather than adding to them: a weapon with 12'000 cards drops to 10'000 under
// GiveMeEverything().
void WeaponTokensCheatContainer::SetAll(std::int64_t cards) {
    for (const WeaponId weapon : EnumValues<WeaponId>())
        if (_powerUps.FindWeaponConfig(weapon))
            _collection.GetWeapon(weapon).CardsAmount().Set(cards);
}

} // namespace brackwold
