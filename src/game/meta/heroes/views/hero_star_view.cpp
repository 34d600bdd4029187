/*
 * Spreads one running promotion count over a row of stars: the group works out each star's share
 * of points, and the star draws it as a filled fraction.
 */
#include "game/meta/heroes/views/hero_star_view.h"

#include "engine/canvas/image.h"
#include "game/run/player/heroes/hero_promotion_config.h"

namespace brackwold {

namespace {

constexpr int Points = HeroPromotionConfig::PromotionsPerRank;

} // namespace

void HeroStarView::SetLevel(int litPoints, bool showAnticipation) {
    _lit->SetFillAmount(static_cast<float>(litPoints) / Points);
    // Reaches one point past the lit ones. A full star would go above 1, but it hides this image.
    _anticipation->SetFillAmount(static_cast<float>(litPoints + 1) / Points);
    _anticipation->SetActive(showAnticipation && litPoints < Points);
}

void HeroStarViewGroup::Setup(int promotionLevel, int rank, bool showAnticipation) {
    int starRank = 0;
    for (HeroStarView* star : _stars) {
        // If a star had 5 points, level 7 would light 5, 2 and 0.
        star->SetLevel(std::clamp(promotionLevel - starRank * Points, 0, Points), showAnticipation && starRank == rank);
        ++starRank;
    }
}

Node& HeroStarViewGroup::StarOfRank(int rank) const {
    // With no stars at all, the subtraction wraps around and at() throws.
    return _stars.at(std::min(static_cast<std::size_t>(rank), _stars.size() - 1))->GetNode();
}

} // namespace brackwold
