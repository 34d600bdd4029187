#include "game/devtools/containers/weapon_tokens_cheat_container.h"

#include "base/lifetime/disposer.h"
#include "game/devtools/containers/backend_cheat_container.h"
#include "game/devtools/containers/currency_cheat_container.h"
#include "game/meta/collection/i_collection_persistence.h"
#include "game/powerups/power_ups_config.h"
#include "game/powerups/weapon_persistence.h"

namespace brackwold {

WeaponTokensCheatContainer::WeaponTokensCheatContainer() {
    for (const WeaponId weapon : EnumValues<WeaponId>()) {
        const WeaponData* data = _powerUps.FindWeaponConfig(weapon);
        if (!data || data->WeaponType == WeaponType::Evolution)
            continue;
        ReactiveProperty<std::int64_t>& cards = _collection.GetWeapon(weapon).CardsAmount();
        CheatOptionPtr option = AddProperty<std::int64_t>(
            std::string(EnumName(weapon)) + " Token", [&cards] { return cards.Value(); },
            [&cards](std::int64_t amount) { cards.Set(amount); }, 0);
        cards.Changes().Subscribe([option] { option->NotifyValueChanged(); }).AddTo(Disposer());
    }
    DeclareAction("GiveMeEverything", [this] { GiveMeEverything(); }, 100);
    DeclareAction("RemoveEverything", [this] { RemoveEverything(); }, 101);
}

void WeaponTokensCheatContainer::SetAll(std::int64_t cards) {
    for (const WeaponId weapon : EnumValues<WeaponId>())
        if (_powerUps.FindWeaponConfig(weapon))
            _collection.GetWeapon(weapon).CardsAmount().Set(cards);
}

MainScreenMostUsedCheats::MainScreenMostUsedCheats() {
    DeclareAction(
        "GetAllResources",
        [this] {
            _currencies.GiveMeEverything();
            _tokens.GiveMeEverything();
        },
        0);
    DeclareAction(
        "RemoveAllResources",
        [this] {
            _currencies.RemoveEverything();
            _tokens.RemoveEverything();
        },
        1);
    DeclareValue<bool>(
        "OverrideServerTime", [this] { return _backend.OverrideServerTime(); },
        [this](bool overrides) { _backend.SetOverrideServerTime(overrides); }, 20);
    DeclareValue<std::string>(
        "ServerTime", [this] { return _backend.ServerTime(); },
        [this](std::string text) { _backend.SetServerTime(text); }, 30);
    DeclareAction("Plus1H", [this] { _backend.Plus1H(); }, 31);
    DeclareAction("Plus1D", [this] { _backend.Plus1D(); }, 32);
}

} // namespace brackwold
