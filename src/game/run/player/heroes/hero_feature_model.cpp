/*
 * Holds a model for each stored hero and answers questions across them: which are listed, how many
 * are unlocked, which comes next and which suits the promotion tutorial. The constructor builds
 * the models first, since the subscriptions after it rely on them. For a run it makes a separate
 * model over a snapshot of the progress.
 */
#include "game/run/player/heroes/hero_feature_model.h"

#include "base/inject/container.h"
#include "base/reactive/combine.h"
#include "game/economy/i_transaction_processor.h"
#include "game/meta/progress/feature_unlock_config.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/meta/tutorial/i_tutorial_persistence.h"
#include "game/run/level/i_level_state_model.h"
#include "game/run/player/heroes/hero_model.h"
#include "game/run/player/heroes/hero_persistence.h"

namespace brackwold {

HeroFeatureModel::HeroFeatureModel() {
    for (const auto& [id, progress] : _persistence.Heroes()) {
        // Each stored hero gets a model, but only enabled ones enter the lists. Nothing sorts by
        // faction here: the list keeps the order in which the persistence gives the heroes.
        if (_heroes.Add(id, &_container.CreateIn<HeroModel>(_disposer, *progress))->IsEnabled())
            _heroIdsByFaction.push_back(id);
    }
    _heroIdsByRelease = _heroIdsByFaction;
    // Heroes missing from HeroSorting go last, in the order they had before.
    std::ranges::stable_sort(_heroIdsByRelease, {},
                             [this](HeroId id) { return std::ranges::find(_config.HeroSorting, id); });

    SelectedHeroId().Subscribe([this](HeroId id) { SetPreviewHero(id); }).AddTo(_disposer);
    WatchUnlocks();
}

void HeroFeatureModel::WatchUnlocks() {
    _progress.Normal()
        .CurrentChapter()
        .Subscribe([this](int chapter) { _isUnlocked.Set(chapter >= _featureUnlocks.HeroesUnlockChapter); })
        .AddTo(_disposer);

    std::vector<Observable<bool>> unlocks;
    for (const auto& [id, hero] : _heroes)
        unlocks.push_back(hero->IsUnlocked());
    const auto count = [](const std::vector<bool>& all) { return static_cast<int>(std::ranges::count(all, true)); };
    _unlockedHeroesCount.Follow(CombineLatest(unlocks).Map(count)).AddTo(_disposer);

    // Has to stay the last block: whatever follows this return is not set up once the tutorial is
    // done.
    if (_tutorial.HeroTutorialCompleted().Value())
        return;
    _transactions.OnTransactionCompleted()
        .Filter([](const TransactionData& done) { return done.Source == TransactionSource::HeroUnlock; })
        .Subscribe([this] { _tutorial.SetHeroTutorialCompleted(); })
        .AddTo(_disposer);
}

HeroId HeroFeatureModel::PromoteHeroTutorialHeroId() const {
    const auto merit = [this](const IHeroModel* hero) {
        const bool qualifies = hero->IsUnlocked().Value() && hero->Faction() != HeroFactionType::Special;
        // Tuples compare from left to right: qualifying first, then level, and the selected hero
        // wins a tie. A Special hero at level 30 loses to an unlocked one at 12. If none
        // qualifies, a hero is still returned, so the map must not be empty.
        return std::tuple(qualifies, hero->Level().Value(), hero->Id() == SelectedHeroId().Value());
    };
    return std::ranges::max(_heroes.Values(), {}, merit)->Id();
}

// Takes the list by value because it filters and reverses it.
HeroId HeroFeatureModel::Adjacent(std::vector<HeroId> ids, HeroId fromHero, int direction, bool unlockedOnly) const {
    if (unlockedOnly)
        std::erase_if(ids, [this](HeroId id) { return !GetHero(id).IsUnlocked().Value(); });
    if (ids.empty())
        return fromHero;
    if (direction < 0)
        std::ranges::reverse(ids);
    auto position = std::ranges::find(ids, fromHero);
    if (position != ids.end())
        ++position;
    // Wraps around at the end, and starts at the front if fromHero was filtered out. In A, B, C,
    // going forward from C gives A; going back from B searches C, B, A and also gives A.
    return position == ids.end() ? ids.front() : *position;
}

IHeroModel& HeroFeatureModel::CreateGameplayHeroModel(IDisposer& disposer) {
    // The model refers to the snapshot, so that is made first, and both are tied to the caller's
    // disposer. The run thus reads copied values rather than the stored progress.
    HeroPersistence& snapshot = _container.CreateIn<HeroPersistenceSnapshot>(disposer, ProgressForRun());
    return _container.CreateIn<HeroModel>(disposer, snapshot);
}

HeroSavegame HeroFeatureModel::ProgressForRun() const {
    const HeroId wanted = _levelState->SelectedHero();
    // A level may name a hero without a model here; the selected one then plays instead.
    const IHeroModel& hero = _heroes.ContainsKey(wanted) ? GetHero(wanted) : GetSelectedHero();
    const bool isMaxedOut = _levelState->GameMode() == GameMode::HeroPlayground;

    // A mode may lend a hero who is still locked, and who then plays at the first level.
    HeroSavegame progress{.Id = hero.Id(),
                          .Level = isMaxedOut ? _promotion.MaxFinalHeroLevel() : std::max(hero.Level().Value(), 1),
                          .PromotionLevel =
                              isMaxedOut ? _promotion.MaxFinalPromotionLevel() : hero.PromotionLevel().Value(),
                          .Rank = isMaxedOut ? _promotion.MaxFinalRank() : hero.Rank().Value()};
    for (const IHeroCoreSkillModel* skill : hero.CoreSkills())
        progress.SkillLevels.Add(skill->UnlockLevel(), isMaxedOut ? skill->MaxLevel() : skill->Level().Value());
    return progress;
}

} // namespace brackwold
