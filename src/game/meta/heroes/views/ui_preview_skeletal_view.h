#pragma once

#include "engine/scene/component.h"
#include "game/run/player/animation/skeletal_hero_data.h"

namespace brackwold {

class Rig;

/// A figure of the field, alive in a panel. With no figure it shows nothing.
class UIPreviewSkeletalView final : public Component {
public:
    /// Idle, and with the weapon not yet evolved.
    void SetSkeletonData(const SkeletalHeroData& hero);
    void SetSkeletonEnemyData(const FigureRef& figure, bool isMirrored, std::string_view animationName);

private:
    void Show(const FigureRef& figure, bool isMirrored, std::string_view clip, const OffsetMapping& placement);

    Rig* _rig = nullptr;

    COMPONENT(UIPreviewSkeletalView, _rig);
};

} // namespace brackwold
