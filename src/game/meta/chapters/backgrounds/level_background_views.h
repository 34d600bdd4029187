#pragma once

#include "base/math/rect.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"

#include <functional>
#include <string>
#include <vector>

namespace brackwold {

class IRandom;

/// A piece of ground that breakable items can stand on.
class LevelBackgroundView : public Component {
public:
    const std::vector<Node*>& BreakableItemLocations() const { return _itemSpots; }

    /// Shows all its ground pieces in an area's look. Throws for a theme that has no art.
    void SetTheme(const std::string& theme);

    /// Remembers an item by the function that returns it to its pool, if it is still there.
    void AddBreakableItem(std::function<void()> despawn) { _despawnItems.push_back(std::move(despawn)); }
    void DespawnBreakableItems();

    COMPONENT(LevelBackgroundView, _itemSpots);

private:
    std::vector<Node*> _itemSpots;
    std::vector<std::function<void()>> _despawnItems;
};

/// One tile of the endless floor.
class LevelBackgroundSliceView final : public LevelBackgroundView {
public:
    Vec2 Size() const { return _sliceSize; }

    COMPONENT(LevelBackgroundSliceView, _sliceSize);

private:
    Vec2 _sliceSize;
};

/// The closed room of a boss fight. Its boxes are relative to its position.
class SingleRoomBackgroundView : public LevelBackgroundView {
public:
    /// At least two. The first is the boss's, and the others are where enemies come in.
    const std::vector<Node*>& SpawnPoints() const { return _checkpoints; }
    Node& BossSpawnPoint() const { return *_checkpoints.front(); }
    const Rect& Bounds() const { return _bounds; }
    /// Where pick-ups may lie.
    const Rect& PlayingFieldBounds() const { return _playingFieldBounds; }

    /// A point in the world. A negative delta shrinks the box's size by so much, which keeps clear of the walls.
    Vec2 GetRandomPositionWithinBounds(float sizeDelta) const;

    COMPONENT(SingleRoomBackgroundView, _checkpoints, _bounds, _playingFieldBounds);

private:
    IRandom& _random = Inject();
    std::vector<Node*> _checkpoints;
    Rect _bounds;
    Rect _playingFieldBounds;
};

} // namespace brackwold
