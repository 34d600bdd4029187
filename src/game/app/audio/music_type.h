#pragma once

#include "base/records/named_enum.h"

namespace brackwold {

/// The music that game code asks for by name.
NAMED_ENUM(MusicType, Menu, GameplayMenu);

} // namespace brackwold
