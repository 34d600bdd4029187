/*
 * Lays out one chevron per shot and stretches its collider to match, reusing the arrows that
 * earlier shots left behind and hiding the surplus.
 */
#include "game/powerups/weapons/hunting_bow/hunting_bow_projectile_view.h"

#include "engine/physics/collider.h"

namespace brackwold {

void HuntingBowProjectileView::Initialize(const ShootDto& dto) {
    PooledProjectileView::Initialize(dto);
    const int count = dto.ProjectileAmount;
    while (std::ssize(_grpArrows->Children()) < count)
        _grpArrows->Instantiate(_arrow);

    // Four arrows get lanes -1.5, -0.5, 0.5 and 1.5, so the inner two fly level and the outer two
    // one row back.
    const float middle = static_cast<float>(count - 1) / 2;
    int index = 0;
    for (Node* arrow : _grpArrows->Children()) {
        const float lane = static_cast<float>(index) - middle;
        arrow->SetLocalPosition({-_rowDepth * std::floor(std::abs(lane)), _spacing * lane});
        arrow->SetActive(index++ < count);
    }
    _collider->SetSize({_collider->Size().X, _spacing * static_cast<float>(count)});
}

} // namespace brackwold
