/*
 * Builds the scrolling adventure map from the configured tile rows and the player's progress, and
 * later refreshes single tiles without a rebuild. Build creates the views, places them by row and
 * slot, and lets SetImages pick their pictures; UpdateTileState then moves a view on when a new
 * tile is selected. Both take reachability from CanSelectTile, which measures distance in the
 * slots of GetTileSlot, so layout and movement rules share one geometry.
 */
#include "game/modes/adventure/map/adventure_map_builder.h"

#include "engine/scene/node.h"
#include "engine/scene/template_ref.h"
#include "game/economy/item_catalog.h"
#include "game/modes/adventure/map/adventure_map_tile_view.h"

#include <cmath>

#include <fmt/format.h>

namespace brackwold {

namespace {

/// The room left below the first row and above the last, in row spacings.
constexpr float MarginRows = 1.5f;

// The row is not checked, so it must lie between 0 and RowCount() - 1.
int TileCount(const IAdventureConfig& config, int row) {
    return static_cast<int>(config.TileRows()[static_cast<std::size_t>(row)].Tiles.size());
}

} // namespace

// Gives a tile's horizontal place relative to the row's centre, in tile spacings. Three tiles get
// -1, 0 and 1; four get -1.5, -0.5, 0.5 and 1.5.
float GetTileSlot(int tileIndex, int tileCount) {
    // The middle slot is 0; an even count has no middle tile, so its tiles sit half a slot off.
    const int half = tileCount / 2;
    return static_cast<float>(tileIndex - half) + (tileCount % 2 == 0 ? 0.5f : 0.0f);
}

// A step goes exactly one row up, to a clickable tile at most one slot sideways. From the middle
// of three tiles (slot 0) into a row of four, only indexes 1 and 2 (slots -0.5 and 0.5) qualify.
bool CanSelectTile(AdventureTileId current, AdventureTileId tile, const IAdventureConfig& config) {
    const AdventureTileSettings* settings = config.TryGetTile(tile);
    // The null test must precede the read of TileType, and the whole check must precede the
    // TileCount calls, which index the rows directly.
    if (tile.Row != current.Row + 1 || !settings || !IsClickable(settings->TileType) ||
        current.Row >= config.RowCount())
        return false;
    const float from = GetTileSlot(current.TileIndex, TileCount(config, current.Row));
    const float to = GetTileSlot(tile.TileIndex, TileCount(config, tile.Row));
    // Slots are multiples of one half, which a float holds exactly, so a distance of exactly 1 is
    // reliably accepted.
    return std::abs(from - to) <= 1.0f;
}

float AdventureMapBuilder::RowY(int row) const {
    return _mapConfig.DistanceBetweenTiles.Y * (static_cast<float>(row) + MarginRows);
}

// Returns the views from row 0 upwards, left to right within a row. Invisible tiles have no view,
// so a position in the result is not a tile index; use the view's Id instead.
AdventureMapTiles AdventureMapBuilder::Build(Node& parent, const std::vector<int>& progress, bool isPreview,
                                             bool prepareForAnimation) const {
    // Empty progress counts as standing on tile 0 of row 0. Progress {0, 2, 1} puts the player on
    // row 2, tile 1.
    const std::vector<int> steps = progress.empty() ? std::vector{0} : progress;
    const AdventureTileId current{static_cast<int>(steps.size()) - 1, steps.back()};
    const int gate = _config.GetNextGateRow(current.Row);
    parent.DestroyChildren();
    Widget& area = Widget::Of(parent);
    // Ten rows give a height of 9 + 1.5 + 3 = 13.5 row spacings. With no rows the area is as high
    // as for one.
    const int rows = _config.RowCount();
    // Above the last row there is room for the hero's call for help.
    area.SetSize({area.Size().X, RowY(std::max(rows - 1, 0)) + 2 * MarginRows * _mapConfig.DistanceBetweenTiles.Y});

    // Rows further up are drawn first, so that a tile's picture overlaps the row behind it.
    std::vector<std::vector<AdventureMapTileView*>> built(static_cast<std::size_t>(rows));
    for (int row = rows - 1; row >= 0; --row) {
        const auto& tiles = _config.TileRows()[static_cast<std::size_t>(row)].Tiles;
        const int count = static_cast<int>(tiles.size());
        for (int index = 0; index < count; ++index) {
            const AdventureTileSettings& tile = tiles[static_cast<std::size_t>(index)];
            // Skipped tiles still belong to count, so their neighbours keep their slots and a gap
            // stays in the row.
            if (tile.TileType == AdventureTileType::Invisible)
                continue;
            const AdventureTileId id{row, index};
            auto& view = parent.Instantiate("modes/adventure/map_tile").Require<AdventureMapTileView>();
            view.Id = id;
            // By name, so that a test or a lesson can point at one tile.
            view.GetNode().SetName(fmt::format("tile{}_{}", row, index));
            Widget& widget = Widget::Of(view.GetNode());
            widget.SetAnchor(Anchor::Bottom);
            widget.SetOffset({GetTileSlot(index, count) * _mapConfig.DistanceBetweenTiles.X, RowY(row)});

            const bool passed = row <= current.Row;
            // The passed test guards the index: steps has an entry only for rows up to the current
            // one.
            const bool chosen = passed && index == steps[static_cast<std::size_t>(row)];
            // Level tiles beyond the next gate stay hidden, but not those in the gate's own row:
            // with the gate in row 4, hiding starts at row 5. A gate row below 1 hides nothing.
            const bool hidden = !isPreview && gate >= 1 && row > gate && tile.TileType == AdventureTileType::Level;
            // Standing on row 2, rows from 4 up are dark; when preparing an animation row 3 is
            // dark too, and UpdateTileState lights it later.
            const int litRows = prepareForAnimation ? 0 : 1;
            view.HighlightCurrent->GetNode().SetActive(id == current);
            view.HighlightNext->GetNode().SetActive(CanSelectTile(current, id, _config) && !prepareForAnimation);
            // Must come before SetImages, which switches this highlight on for a hero tile not yet
            // passed.
            view.SpecialHighlight->SetActive(false);
            SetImages(view, tile, passed, chosen, id == current, prepareForAnimation);
            view.SetIsDarkened(!isPreview && row > current.Row + litRows, tile.TileType);
            view.SetHideInfo(hidden);
            // Tiles further up than the next row accept taps as well; whether the player may enter
            // one is decided separately by CanSelectTile.
            view.Button->SetInteractable(!hidden && IsClickable(tile.TileType) && row > current.Row);
            built[static_cast<std::size_t>(row)].push_back(&view);
        }
    }
    AdventureMapTiles result;
    // Rows were created from the top down for overlap, so they are joined here in ascending order.
    for (const auto& row : built)
        result.insert(result.end(), row.begin(), row.end());
    return result;
}

// Collects one sprite per layer and assigns all four at the end, so a layer that a tile kind
// leaves unset receives an empty sprite.
void AdventureMapBuilder::SetImages(AdventureMapTileView& view, const AdventureTileSettings& tile, bool passed,
                                    bool chosen, bool isCurrent, bool prepareForAnimation) const {
    using Layer = AdventureMapTileView;
    SpriteRef base, decoration, flag, resource;
    // A lambda, so that the theme is looked up only for the kinds that use one; the special tiles
    // take their base from their own settings.
    const auto theme = [&] { return &_mapConfig.TileThemes.GetValue(tile.AreaType); };
    switch (tile.TileType) {
    case AdventureTileType::Start:
        base = theme()->TileSprite;
        flag = chosen ? _mapConfig.FlagConquered : SpriteRef();
        break;
    case AdventureTileType::Empty:
    case AdventureTileType::Level: {
        const AdventureTileThemeConfig* area = theme();
        base = area->TileSprite;
        decoration = area->Decorations.at(static_cast<std::size_t>(tile.DecorationIndex));
        // While an animation is prepared the current level shows no flag; UpdateTileState plants
        // the conquered one when the tile is selected. Other passed levels carry it only if
        // chosen, and levels ahead show their difficulty.
        if (tile.TileType != AdventureTileType::Empty && isCurrent)
            flag = prepareForAnimation ? SpriteRef() : _mapConfig.FlagConquered;
        else if (tile.TileType == AdventureTileType::Empty || passed)
            flag = chosen ? _mapConfig.FlagConquered : SpriteRef();
        else
            flag = tile.IsHard ? _mapConfig.FlagHard : _mapConfig.FlagNormal;
        if (tile.TileType == AdventureTileType::Level && !passed)
            resource = GetResourceSprite(tile.ChapterData.OneTimeRewards);
        break;
    }
    case AdventureTileType::TimeGate:
    case AdventureTileType::Shrine:
    case AdventureTileType::Trader:
    case AdventureTileType::HeroUnlock:
    case AdventureTileType::Chest: {
        const AdventureSpecialTileSettings& special = Special(tile.TileType);
        const AdventureTileSpritePreset& preset = passed ? special.PassedState : special.DefaultState;
        base = special.BaseSprite;
        decoration = preset.Decoration;
        flag = preset.Flag;
        resource = preset.Resource;
        if (tile.TileType == AdventureTileType::HeroUnlock) {
            flag = passed ? SpriteRef() : _heroTile;
            view.SpecialHighlight->SetActive(!passed);
            // The hero stands in the cage rather than beside it, as a flag would.
            Widget& hero = Widget::Of(view.Flag->GetNode());
            hero.SetSize({150, 150});
            hero.SetOffset({-52, -10});
        }
        // In a passed row only the chosen chest keeps its decoration. UpdateTileState applies the
        // same rule.
        if (tile.TileType == AdventureTileType::Chest && passed)
            decoration = chosen ? special.PassedState.Decoration : SpriteRef();
        break;
    }
    case AdventureTileType::Invisible: break;
    default: throw std::out_of_range(fmt::format("tileType: no tile type has the value {}", tile.TileType));
    }
    Layer::SetImage(view.Base, base);
    Layer::SetImage(view.Decoration, decoration);
    Layer::SetImage(view.Flag, flag);
    Layer::SetImage(view.Resource, resource);
}

// Refreshes a view in place after the player moves to the selected tile. The view's Id must name a
// configured tile, because the lookup is dereferenced unchecked.
void AdventureMapBuilder::UpdateTileState(AdventureMapTileView& view, AdventureTileId selected, int nextGateRow) const {
    const AdventureTileId id = view.Id;
    const AdventureTileSettings& tile = *_config.TryGetTile(id);
    const bool hidden = nextGateRow >= 1 && id.Row > nextGateRow && tile.TileType == AdventureTileType::Level;
    view.HighlightCurrent->GetNode().SetActive(id == selected);
    view.HighlightNext->GetNode().SetActive(CanSelectTile(selected, id, _config));
    view.SetIsDarkened(id.Row > selected.Row + 1, tile.TileType);
    view.Button->SetInteractable(!hidden && IsClickable(tile.TileType) && id.Row > selected.Row);
    // Pictures change only in the row just reached: rows below were settled by earlier steps, and
    // rows above keep their unpassed look.
    if (id.Row == selected.Row) {
        switch (tile.TileType) {
        case AdventureTileType::Level:
            AdventureMapTileView::SetImage(view.Flag, id == selected ? _mapConfig.FlagConquered : SpriteRef());
            AdventureMapTileView::SetImage(view.Resource, {});
            break;
        case AdventureTileType::TimeGate:
        case AdventureTileType::Shrine:
        case AdventureTileType::Trader:
        case AdventureTileType::HeroUnlock:
        case AdventureTileType::Chest: {
            const AdventureTileSpritePreset& preset = Special(tile.TileType).PassedState;
            const bool keepsPicture = tile.TileType != AdventureTileType::Chest || id == selected;
            AdventureMapTileView::SetImage(view.Decoration, keepsPicture ? preset.Decoration : SpriteRef());
            AdventureMapTileView::SetImage(view.Flag, preset.Flag);
            AdventureMapTileView::SetImage(view.Resource, preset.Resource);
            view.SpecialHighlight->SetActive(false);
            break;
        }
        case AdventureTileType::Start:
        case AdventureTileType::Invisible:
        case AdventureTileType::Empty: break;
        default: throw std::out_of_range(fmt::format("tileType: no tile type has the value {}", tile.TileType));
        }
    }
    view.SetHideInfo(hidden);
}

// No reward gives an empty sprite, while several rewards, or one without a picture, throw. The
// exception passes through Build, so every reward on a level not yet passed needs a sprite.
SpriteRef AdventureMapBuilder::GetResourceSprite(const ItemList& oneTimeRewards) const {
    if (oneTimeRewards.empty())
        return {};
    if (oneTimeRewards.size() > 1)
        throw std::invalid_argument("More than one reward not supported");
    const int id = oneTimeRewards.front().Id;
    // Hero shards share one picture whatever their id, so they are answered before the table is
    // searched.
    if (_catalog.GetItem(id).Item.ItemType == ItemType::HeroShards)
        return _heroShard;
    // The table is keyed by item key while rewards carry ids, so each key is resolved through the
    // catalogue; keys it does not know are skipped.
    for (const auto& [key, sprite] : _mapConfig.ResourceSprites) {
        const ItemData* item = _catalog.FindByKey(key);
        if (item && item->Id == id)
            return sprite;
    }
    throw std::invalid_argument(fmt::format("Sprite for item {0} not found", id));
}

// The result refers into the map configuration rather than to a copy. A special tile kind without
// an entry throws instead of being drawn blank.
const AdventureSpecialTileSettings& AdventureMapBuilder::Special(AdventureTileType type) const {
    const AdventureSpecialTileSettings* special = _mapConfig.SpecialTileSettings.Find(type);
    if (!special)
        throw std::invalid_argument(fmt::format("The adventure map has no pictures for {} tiles", type));
    return *special;
}

} // namespace brackwold
