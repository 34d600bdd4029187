#pragma once

#include "backend/protocol/guild_messages.h"
#include "base/tasks/task.h"

namespace brackwold {

/// The banner editor: five parts, each picked from its list.
class IGuildEditBannerPanelPresenter {
public:
    virtual ~IGuildEditBannerPanelPresenter() = default;

    /// Opens the editor on a banner, and ends with the banner chosen once the player presses update. Closing the
    /// editor any other way cancels it, and the caller keeps its banner.
    virtual Task<GuildBannerData> EditBanner(GuildBannerData currentBanner) = 0;
};

} // namespace brackwold
