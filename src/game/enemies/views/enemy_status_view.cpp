/*
 * Builds, shows and hides the marks on an enemy, keeping each built node for reuse. `Show` is the
 * one way to build a mark and to set its bit in `_shown`. `ShowEffectsOf` compares those bits with
 * the model and calls `Show` only when they differ.
 */
#include "game/enemies/views/enemy_status_view.h"

#include "base/text/strings.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/template_ref.h"
#include "game/enemies/i_enemy_model.h"
#include "game/run/level/i_level_state_model.h"

#include <algorithm>

namespace brackwold {

void EnemyStatusView::Awake() {
    if (_levelState.SelectedHero() == HeroId::FireWizard)
        _burn = Mark::BurnFireWizard;
}

void EnemyStatusView::Show(Mark mark, bool isShown) {
    Node*& node = _marks[static_cast<std::size_t>(mark)];
    // Hiding a mark that was never built builds nothing.
    if (!node && isShown)
        node = &GetNode().Instantiate("enemies/status/" + ToSnakeCase(EnumName(mark)));
    if (node)
        node->SetActive(isShown);
    _shown = isShown ? _shown | Bit(mark) : _shown & ~Bit(mark);
}

void EnemyStatusView::ShowFuse(std::optional<float> reach, float burnt) {
    Show(Mark::Fuse, reach.has_value());
    if (!reach)
        return;
    // `Show` has just built the node, so it cannot be null here.
    Node& fuse = *_marks[static_cast<std::size_t>(Mark::Fuse)];
    // The enemy's radius scales this view, so it is divided out: a reach of 3 at a radius of 0.5
    // gives a local scale of 6.
    fuse.SetLocalScale(*reach / GetNode().LocalScale().X);
    fuse.Find("fill")->SetLocalScale(std::clamp(burnt, 0.0f, 1.0f));
}

void EnemyStatusView::ShowEffectsOf(const IEnemyModel& model) {
    const std::pair<Mark, bool> marks[] = {{_burn, model.IsBurning()},
                                           {Mark::Poison, model.IsPoisoned()},
                                           {Mark::Bleed, model.IsBleeding()},
                                           {Mark::Slow, model.IsSlowed()},
                                           {Mark::Stun, model.IsStunned()},
                                           {Mark::Curse, model.IsCursed()},
                                           {Mark::ClockworkBomb, model.IsClockworkBombed()}};
    std::uint32_t wanted = 0;
    std::uint32_t mask = 0;
    for (const auto [mark, isShown] : marks) {
        // The mask keeps the other marks, such as the fuse or the arrow, out of the comparison.
        mask |= Bit(mark);
        wanted |= isShown ? Bit(mark) : 0;
    }
    if ((_shown & mask) == wanted)
        return;
    for (const auto [mark, isShown] : marks)
        Show(mark, isShown);
}

void EnemyStatusView::HideAll() {
    for (Node* node : _marks) {
        if (node)
            node->SetActive(false);
    }
    // With old bits left, a next life with the same afflictions would pass for already shown.
    _shown = 0;
}

void EnemyStatusView::AnimateCurseEffect() {
    Show(Mark::CurseBurst, true);
    _marks[static_cast<std::size_t>(Mark::CurseBurst)]->Require<ParticleEmitter>().Play();
}

} // namespace brackwold
