#pragma once

#include "engine/scene/component.h"

namespace brackwold {

class Image;

/// The star of one rank, with a point for each of its promotions.
class HeroStarView final : public Component {
public:
    /// With `showAnticipation`, the point after the lit ones blinks.
    void SetLevel(int litPoints, bool showAnticipation);

private:
    Image* _lit = nullptr;
    Image* _anticipation = nullptr;

    COMPONENT(HeroStarView, _lit, _anticipation);
};

/// A star for each rank: `<meta.heroes.stars side="96"/>`.
class HeroStarViewGroup final : public Component {
public:
    void Setup(int promotionLevel, int rank, bool showAnticipation);
    /// The one that is being filled, or the last.
    Node& StarOfRank(int rank) const;

private:
    std::vector<HeroStarView*> _stars;

    COMPONENT(HeroStarViewGroup, _stars);
};

} // namespace brackwold
