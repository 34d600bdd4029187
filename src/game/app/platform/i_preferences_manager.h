#pragma once

#include "game/app/platform/preferences_manager.h"

namespace brackwold {

/// Tests replace the files below it, so it needs no second implementation. Include this; do not forward-declare it.
using IPreferencesManager = PreferencesManager;

} // namespace brackwold
