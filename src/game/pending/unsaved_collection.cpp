/*
 * Hands out weapon and tome records that live only in memory, each created from its id when first
 * asked for. They last as long as this object and are not part of the savegame.
 */
#include "base/inject/container.h"
#include "game/meta/collection/i_collection_persistence.h"
#include "game/pending/pending_installer.h"

#include <map>

namespace brackwold {
namespace {

/// Everything is locked, and nothing is saved.
class UnsavedCollection final : public ICollectionPersistence {
    template <typename Savegame, typename Persistence>
    struct Entry {
        explicit Entry(decltype(Savegame::Id) id) : Stored(Savegame::Create(id)) {}

        Savegame Stored;
        // Must stay declared after Stored, since members are initialised in that order and this
        // one is built from it.
        Persistence Live{Stored};
    };

    // The first id is the key, the second builds the Entry. An existing entry is returned
    // untouched, and map nodes do not move, so earlier references survive later insertions.
    IWeaponPersistence& GetWeapon(WeaponId id) override { return _weapons.try_emplace(id, id).first->second.Live; }
    ITomePersistence& GetTome(TomeId id) override { return _tomes.try_emplace(id, id).first->second.Live; }

    std::map<WeaponId, Entry<WeaponSavegame, WeaponPersistence>> _weapons;
    std::map<TomeId, Entry<TomeSavegame, TomePersistence>> _tomes;
};

const Pending Collection(PendingScope::Savegame, [](Container& container) {
    container.BindInterfacesAsSingleTo<UnsavedCollection, ICollectionPersistence>();
});

} // namespace
} // namespace brackwold
