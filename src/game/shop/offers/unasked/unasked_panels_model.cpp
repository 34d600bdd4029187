#include "game/shop/offers/unasked/unasked_panels_model.h"

#include "base/time/time_span.h"
#include "game/app/time/i_time_provider.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/run/game_mode.h"
#include "game/shop/offers/unasked/unasked_panels_config.h"
#include "game/shop/offers/unasked/unasked_panels_savegame.h"

#include <algorithm>

namespace brackwold {

bool UnaskedPanelsModel::MayOpen(bool isOnlyWayIn) const {
    // Each won run opens the next chapter: a campaign past the quiet runs' reach was not played in them alone.
    const bool isNew = _progress.RunsStarted().Value() <= _config.QuietRuns &&
                       _progress.GetHighestUnlockedChapter(GameMode::Normal) <= _config.QuietRuns + 1;
    if (isNew)
        return false;
    if (isOnlyWayIn)
        return true;
    if (_openedThisLaunch >= _config.PerLaunch)
        return false;
    const std::int64_t now = _time.UtcNow().UtcTicks();
    const std::int64_t hourAgo = now - TimeSpan::FromHours(1).Ticks();
    const auto inTheHour = std::ranges::count_if(
        _savegame.OpenedTicks, [hourAgo, now](std::int64_t ticks) { return ticks > hourAgo && ticks <= now; });
    return inTheHour < _config.PerHour;
}

void UnaskedPanelsModel::Opened() {
    ++_openedThisLaunch;
    std::vector<std::int64_t>& opened = _savegame.OpenedTicks;
    opened.push_back(_time.UtcNow().UtcTicks());
    const auto keep = static_cast<std::size_t>(std::max(_config.PerHour, 1));
    if (opened.size() > keep)
        opened.erase(opened.begin(), opened.end() - static_cast<std::ptrdiff_t>(keep));
}

} // namespace brackwold
