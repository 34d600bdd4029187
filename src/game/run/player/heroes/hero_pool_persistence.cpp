/*
 * Matches the savegame's hero entries with the configured roster, adds a locked entry for each
 * roster hero that has none, and falls back to the starting hero where the stored selection is not
 * in the roster.
 */
#include "game/run/player/heroes/hero_pool_persistence.h"

#include "game/app/logging/i_logger.h"
#include "game/run/player/heroes/hero_config.h"

namespace brackwold {

namespace {

bool IsInRoster(const CharacterData* hero) {
    return hero && (hero->Enabled || hero->IsPreview);
}

} // namespace

HeroPoolPersistence::HeroPoolPersistence() {
    std::vector<const CharacterData*> roster = _config.Heroes();
    std::erase_if(roster, std::not_fn(IsInRoster));

    // The entries are referred to from here on, so the list must not move as it grows.
    std::vector<HeroSavegame>& stored = _savegame.Heroes;
    stored.reserve(stored.size() + roster.size());
    for (const CharacterData* hero : roster) {
        const auto found = std::ranges::find(stored, hero->Id, &HeroSavegame::Id);
        HeroSavegame& entry = found != stored.end() ? *found : stored.emplace_back(HeroSavegame{.Id = hero->Id});
        // The pointer stays good because growing a deque at its end does not move its elements.
        _heroes.Add(hero->Id, &_entries.emplace_back(entry));
    }
}

// Called from a member initialiser, before the constructor body runs, so it goes by the config and
// not by _heroes, which is filled later.
HeroId HeroPoolPersistence::PlayableSelection() const {
    if (IsInRoster(_config.HeroesById.Find(_savegame.SelectedHeroId)))
        return _savegame.SelectedHeroId;
    _logger.LogRelease("The selected hero {} is not in the roster, so {} stands in.", _savegame.SelectedHeroId,
                       StartingHero);
    return StartingHero;
}

} // namespace brackwold
