#pragma once

#include <cstddef>
#include <string>

namespace brackwold {

/// The cloud save that the bench's devices write: shaped as the game's own (its metadata in front, the savegame as a
/// JSON text of its sections), as a late game fills it. A save's size and how well it packs decide what it costs the
/// node and the database's log, so the bench's must be the game's, not a larger or a plainer one. With `bytes`, the
/// player owns more items, as many as make the save that large at least: a save near the service's limit, to measure
/// what it costs the calls beside it.
std::string LateGameSave(const std::string& deviceId, std::size_t bytes = 0);

} // namespace brackwold
