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
    if (!node && isShown)
        node = &GetNode().Instantiate("enemies/status/" + ToSnakeCase(EnumName(mark)));
    if (node)
        node->SetActive(isShown);
}

void EnemyStatusView::ShowFuse(std::optional<float> reach, float burnt) {
    Show(Mark::Fuse, reach.has_value());
    if (!reach)
        return;
    Node& fuse = *_marks[static_cast<std::size_t>(Mark::Fuse)];
    fuse.SetLocalScale(*reach / GetNode().LocalScale().X);
    fuse.Find("fill")->SetLocalScale(std::clamp(burnt, 0.0f, 1.0f));
}

void EnemyStatusView::ShowEffectsOf(const IEnemyModel& model) {
    Show(_burn, model.IsBurning());
    Show(Mark::Poison, model.IsPoisoned());
    Show(Mark::Bleed, model.IsBleeding());
    Show(Mark::Slow, model.IsSlowed());
    Show(Mark::Stun, model.IsStunned());
    Show(Mark::Curse, model.IsCursed());
    Show(Mark::ClockworkBomb, model.IsClockworkBombed());
}

void EnemyStatusView::HideAll() {
    for (Node* node : _marks) {
        if (node)
            node->SetActive(false);
    }
}

void EnemyStatusView::AnimateCurseEffect() {
    Show(Mark::CurseBurst, true);
    _marks[static_cast<std::size_t>(Mark::CurseBurst)]->Require<ParticleEmitter>().Play();
}

} // namespace brackwold
