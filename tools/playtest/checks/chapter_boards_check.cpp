#include "backend/server_config.h"
#include "base/log/log.h"
#include "game/meta/chapters/area_config.h"
#include "playtest/core/check.h"
#include "playtest/core/harness.h"
#include "playtest/core/registry.h"

namespace brackwold {

namespace {

/// The backend refuses a board of a chapter past its last one, so a chapter that the game adds must be one that the
/// backend knows: else its scores would never reach a board, and would hold back the others of the same upload.
void CheckChapterBoards(Harness& game) {
    const int gameLast = game.Resolve<const AreaConfig>().LastChapter();
    const int backendLast = game.Resolve<const ServerConfig>().LastChapter;
    if (gameLast != backendLast)
        LogError("meta/areas: {} chapters, where the backend's LastChapter is {}", gameLast, backendLast);
}

const Registered<ContentCheck> Check({"chapter boards", CheckChapterBoards});

} // namespace

} // namespace brackwold
