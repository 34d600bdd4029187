#pragma once

// Formatter turns numbers, times and labels into rich text in the current language. A feature adds the labels that
// need its own types or tuning to the same namespace, in a file of its own.
#include "game/ui/format/colors.h"
#include "game/ui/format/inline_sprites.h"
#include "game/ui/format/label_formatter.h"
#include "game/ui/format/number_formatter.h"
#include "game/ui/format/time_formatter.h"
