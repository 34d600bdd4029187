/*
 * Keeps the roster's hero models along with the player's choices about them, and hands both out as
 * reactive properties to watch. The selected hero lives in the pool persistence, so setting it
 * goes straight there, while the previewed hero and the preview flag are held by this object
 * alone. Stepping to a neighbouring hero works alike for faction order and release order: each
 * public method passes its own id list to one shared helper.
 */
#pragma once

#include "base/inject/inject.h"
#include "game/run/player/heroes/i_hero_feature_model.h"
#include "game/run/player/heroes/i_hero_pool_persistence.h"

namespace brackwold {

class ILevelStateModel;
class IProgressPersistence;
class ITransactionProcessor;
class ITutorialPersistence;
struct FeatureUnlockConfig;
struct HeroSavegame;

/// The roster, for the life of the savegame.
class HeroFeatureModel final : public IHeroFeatureModel {
public:
    HeroFeatureModel();

    const OrderedDictionary<HeroId, IHeroModel*>& Heroes() const override { return _heroes; }
    const std::vector<HeroId>& HeroIdsByFaction() const override { return _heroIdsByFaction; }
    // The enabled heroes are the list in release order, the same one that
    // GetAdjacentHeroIdInReleaseOrder walks.
    const std::vector<HeroId>& EnabledHeroIds() const override { return _heroIdsByRelease; }
    const ReactiveProperty<bool>& IsUnlocked() const override { return _isUnlocked; }
    const ReactiveProperty<int>& UnlockedHeroesCount() const override { return _unlockedHeroesCount; }
    HeroId PromoteHeroTutorialHeroId() const override;

    const ReactiveProperty<HeroId>& SelectedHeroId() const override { return _persistence.SelectedHeroId(); }
    void SetSelectedHero(HeroId id) override { _persistence.SelectedHeroId().Set(id); }
    const ReactiveProperty<HeroId>& PreviewHeroId() const override { return _previewHeroId; }
    // Previewing the hero that is already previewed notifies the observers once more, so a
    // repeated choice is not lost on them.
    void SetPreviewHero(HeroId id) override { _previewHeroId.SetAndForceNotify(id); }
    const ReactiveProperty<bool>& UsePreviewHeroStats() const override { return _usePreviewHeroStats; }
    void SetUsePreviewHeroStats(bool use) override { _usePreviewHeroStats.Set(use); }

    HeroId GetAdjacentHeroIdInFactionOrder(HeroId fromHero, int direction, bool unlockedOnly) const override {
        return Adjacent(_heroIdsByFaction, fromHero, direction, unlockedOnly);
    }
    HeroId GetAdjacentHeroIdInReleaseOrder(HeroId fromHero, int direction, bool unlockedOnly) const override {
        return Adjacent(_heroIdsByRelease, fromHero, direction, unlockedOnly);
    }

    IHeroModel& CreateGameplayHeroModel(IDisposer& disposer) override;

private:
    void WatchUnlocks();
    // Takes the ids by value, so narrowing or reordering them inside cannot change the member
    // lists that the accessors hand out by reference.
    HeroId Adjacent(std::vector<HeroId> ids, HeroId fromHero, int direction, bool unlockedOnly) const;
    HeroSavegame ProgressForRun() const;

    Container& _container = Inject();
    IDisposer& _disposer = Inject();
    IHeroPoolPersistence& _persistence = Inject();
    IProgressPersistence& _progress = Inject();
    ITutorialPersistence& _tutorial = Inject();
    ITransactionProcessor& _transactions = Inject();
    const FeatureUnlockConfig& _featureUnlocks = Inject();
    const HeroConfig& _config = Inject();
    const HeroPromotionConfig& _promotion = Inject();
    // Resolved on use and not while this object is being built, unlike the injected references
    // above.
    Lazy<ILevelStateModel> _levelState;

    OrderedDictionary<HeroId, IHeroModel*> _heroes;
    std::vector<HeroId> _heroIdsByFaction;
    std::vector<HeroId> _heroIdsByRelease;
    ReactiveProperty<HeroId> _previewHeroId;
    ReactiveProperty<bool> _usePreviewHeroStats;
    ReactiveProperty<bool> _isUnlocked;
    ReactiveProperty<int> _unlockedHeroesCount;
};

} // namespace brackwold
