#include "game/meta/stats/main_screen_stat_modifier_pool.h"

#include "base/reactive/combine.h"
#include "game/meta/collection/i_collection_persistence.h"
#include "game/meta/equipment/i_equipment_model.h"
#include "game/meta/jewels/i_jewels_model.h"
#include "game/meta/talents/i_talents_model.h"
#include "game/run/player/heroes/i_hero_feature_model.h"
#include "game/shop/battle_pass/i_battle_pass_persistence.h"
#include "game/shop/login_streak/i_login_streak_model.h"

namespace brackwold {

MainScreenStatModifierPool::MainScreenStatModifierPool() {
    // A panel that switches to the previewed hero reads the stats at once, so that one change cannot wait.
    Merge(OnSourcesChanged().DebounceFrames(1), _heroes.UsePreviewHeroStats().AsUnit())
        .Subscribe([this] { Rebuild(); })
        .AddTo(_disposer);
}

Observable<Unit> MainScreenStatModifierPool::OnSourcesChanged() const {
    // What is worn and how far it is levelled; an upgrade of a worn item changes the sum of worn levels.
    std::vector<Observable<Unit>> changes{_equipment.Inventory().ObserveChanged(), _equipment.EquipmentChanged(),
                                          _equipment.EquipmentLevel().Changes().AsUnit(),
                                          _jewels.Inventory().ObserveChanged()};
    changes.push_back(_jewels.JewelsChanged());
    const auto watch = [&changes](const auto&... properties) {
        (changes.push_back(properties.Changes().AsUnit()), ...);
    };
    watch(_heroes.SelectedHeroId(), _heroes.PreviewHeroId(), _talents.Level(), _battlePass.IsPremiumActive(),
          _loginStreak.IsActive(), _loginStreak.CurrentCoinBonus());
    for (const auto& [id, hero] : _heroes.Heroes())
        watch(hero->Level());
    for (const auto& [id, weapon] : _collection.Weapons())
        changes.push_back(weapon->OnWeaponsmithOptionChanged());
    return Merge(changes);
}

void MainScreenStatModifierPool::Rebuild() {
    _build.Clear();
    Clear();
    SetupHeroCoreSkills(_heroes.GetSelectedHero());
    _sources.AddAll(_heroes.UsePreviewHeroStats().Value() ? _heroes.GetPreviewHero() : _heroes.GetSelectedHero(),
                    false);
    CreateCompoundModifiers();
    ApplyAllModifiers(_build);
}

} // namespace brackwold
