#pragma once

#include "game/run/player/heroes/i_hero_model.h"

namespace brackwold {

/// The roster: every hero, the one selected for the next run, and the one that the hero panels are showing.
class IHeroFeatureModel {
public:
    virtual ~IHeroFeatureModel() = default;

    virtual const OrderedDictionary<HeroId, IHeroModel*>& Heroes() const = 0;
    IHeroModel& GetHero(HeroId id) const { return *Heroes().GetValue(id); }
    /// The enabled heroes, by faction and by release.
    virtual const std::vector<HeroId>& HeroIdsByFaction() const = 0;
    virtual const std::vector<HeroId>& EnabledHeroIds() const = 0;

    /// Whether the player has come far enough to change heroes.
    virtual const ReactiveProperty<bool>& IsUnlocked() const = 0;
    virtual const ReactiveProperty<int>& UnlockedHeroesCount() const = 0;
    /// The hero on which promoting is taught.
    virtual HeroId PromoteHeroTutorialHeroId() const = 0;

    virtual const ReactiveProperty<HeroId>& SelectedHeroId() const = 0;
    IHeroModel& GetSelectedHero() const { return GetHero(SelectedHeroId().Value()); }
    virtual void SetSelectedHero(HeroId id) = 0;

    /// Follows every change of the selection.
    virtual const ReactiveProperty<HeroId>& PreviewHeroId() const = 0;
    IHeroModel& GetPreviewHero() const { return GetHero(PreviewHeroId().Value()); }
    /// Notifies even when the hero is the same.
    virtual void SetPreviewHero(HeroId id) = 0;
    /// While true, the main screen's stats are those of the previewed hero.
    virtual const ReactiveProperty<bool>& UsePreviewHeroStats() const = 0;
    virtual void SetUsePreviewHeroStats(bool use) = 0;

    /// Backwards for a negative direction. Both wrap around.
    virtual HeroId GetAdjacentHeroIdInFactionOrder(HeroId fromHero, int direction, bool unlockedOnly) const = 0;
    virtual HeroId GetAdjacentHeroIdInReleaseOrder(HeroId fromHero, int direction, bool unlockedOnly) const = 0;

    /// A frozen copy of the hero that the level state names. It ends with the disposer.
    virtual IHeroModel& CreateGameplayHeroModel(IDisposer& disposer) = 0;
};

} // namespace brackwold
