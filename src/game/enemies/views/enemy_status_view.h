#pragma once

#include "engine/scene/component.h"

#include <array>
#include <cstdint>
#include <optional>

namespace brackwold {

class IEnemyModel;
class ILevelStateModel;

/// The marks that an enemy may wear, each a template in enemies/status drawn for a radius of 1. A mark is built when
/// it is first shown, since most enemies never need any.
class EnemyStatusView final : public Component {
public:
    COMPONENT(EnemyStatusView);

    NESTED_ENUM(Mark, Burn, BurnFireWizard, Poison, Bleed, Slow, Stun, Curse, ClockworkBomb, CurseBurst, WarningCircle,
                Fuse, Arrow);

    void Show(Mark mark, bool isShown);
    /// Shows the ground that a blast will cover, whatever the enemy's size: the reach is in units, and the fill grows
    /// with the share of the fuse that has burnt. Without a reach it hides.
    void ShowFuse(std::optional<float> reach, float burnt = 0);
    void ShowEffectsOf(const IEnemyModel& model);
    void HideAll();
    void AnimateCurseEffect();

private:
    static constexpr std::size_t MarkCount = static_cast<std::size_t>(Mark::Arrow) + 1;

    void Awake() override;

    static constexpr std::uint32_t Bit(Mark mark) { return 1u << static_cast<unsigned>(mark); }

    ILevelStateModel& _levelState = Inject();
    Mark _burn = Mark::Burn;
    /// A bit for each mark that is shown, so that an enemy whose afflictions stay the same costs one test a frame.
    std::uint32_t _shown = 0;
    std::array<Node*, MarkCount> _marks{};
};

} // namespace brackwold
