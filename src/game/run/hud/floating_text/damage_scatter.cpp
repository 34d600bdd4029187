#include "game/run/hud/floating_text/damage_scatter.h"

#include <algorithm>
#include <limits>

namespace brackwold {

Vec2 DamageScatter::Next(Vec2 origin, float spread) {
    Vec2 best = origin + _random.InsideUnitCircle() * spread;
    float bestRoom = RoomAt(best);
    for (int drawn = 1; drawn < Candidates; ++drawn) {
        const Vec2 place = origin + _random.InsideUnitCircle() * spread;
        if (const float room = RoomAt(place); room > bestRoom) {
            best = place;
            bestRoom = room;
        }
    }
    _latest[_count++ % Remembered] = best;
    return best;
}

// The squared distance to the nearest of the latest numbers.
float DamageScatter::RoomAt(Vec2 place) const {
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t index = 0; index < std::min(_count, Remembered); ++index)
        nearest = std::min(nearest, (_latest[index] - place).LengthSquared());
    return nearest;
}

} // namespace brackwold
