#pragma once

// Who may join a guild (`Any` is for searches only): the backend's own enumeration, so that the two never differ.
#include "backend/protocol/guild_messages.h"
