#pragma once

#include "base/inject/inject.h"
#include "game/run/player/heroes/hero_persistence.h"

#include <deque>

namespace brackwold {

class ILogger;
struct HeroConfig;

/// The heroes' section of the savegame. Entries of heroes that the tuning lacks are kept as they are.
class HeroPoolPersistence final : public IHeroPoolPersistence {
public:
    HeroPoolPersistence();

    const OrderedDictionary<HeroId, IHeroPersistence*>& Heroes() const override { return _heroes; }
    ReactiveProperty<HeroId>& SelectedHeroId() override { return _selectedHeroId; }

private:
    HeroId PlayableSelection() const;

    HeroPoolSavegame& _savegame = Inject();
    const HeroConfig& _config = Inject();
    ILogger& _logger = Inject();
    std::deque<HeroPersistence> _entries;
    OrderedDictionary<HeroId, IHeroPersistence*> _heroes;
    ReactivePropertyWrapper<HeroId> _selectedHeroId{PlayableSelection(),
                                                    [this](const HeroId& id) { _savegame.SelectedHeroId = id; }};
};

} // namespace brackwold
