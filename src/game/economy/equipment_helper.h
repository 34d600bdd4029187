#pragma once

#include "game/economy/item_catalog.h"

#include <span>

/// Picks the catalogue's entries for random equipment and for sets. Pieces are given by their equipment ids.
namespace brackwold::EquipmentHelper {

/// A piece that the player owns at the top rarity drops in no rarity any more, unless that would leave nothing.
std::vector<const ItemData*> GetPossibleRandomEquipmentDrop(const ItemCatalog& catalog,
                                                            std::span<const int> ownedMythics);

/// The same for the same seed on every device.
const ItemData& GetRandomEquipment(const ItemCatalog& catalog, EquipmentRarity rarity, int seed);

/// Random equipment of one rarity becomes a piece, and any other item stays as it is.
ItemDto ReplaceRandomItems(const ItemCatalog& catalog, const ItemDto& item, int seed);

/// One of each, in the order of the catalogue.
ItemList GetFullSet(const ItemCatalog& catalog, EquipmentRarity rarity, std::span<const int> piecesOfSet);

} // namespace brackwold::EquipmentHelper
