#pragma once

#include "engine/scene/component.h"

#include <array>

namespace brackwold {

class IEnemyModel;
class ILevelStateModel;

/// The marks that an enemy may wear, each a template in enemies/status drawn for a radius of 1. A mark is built when
/// it is first shown, since most enemies never need any.
class EnemyStatusView final : public Component {
public:
    COMPONENT(EnemyStatusView);

    NESTED_ENUM(Mark, Burn, BurnFireWizard, Poison, Bleed, Slow, Stun, Curse, ClockworkBomb, CurseBurst, WarningCircle,
                Arrow);

    void Show(Mark mark, bool isShown);
    void ShowEffectsOf(const IEnemyModel& model);
    void HideAll();
    void AnimateCurseEffect();

private:
    static constexpr std::size_t MarkCount = static_cast<std::size_t>(Mark::Arrow) + 1;

    void Awake() override;

    ILevelStateModel& _levelState = Inject();
    Mark _burn = Mark::Burn;
    std::array<Node*, MarkCount> _marks{};
};

} // namespace brackwold
