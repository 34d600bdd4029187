#pragma once

#include "base/records/record.h"

namespace brackwold {

/// Level starts counted in one analytics session, for pacing interstitials.
struct InterstitialSavegame {
    static constexpr const char* SectionKey = "Interstitial";

    /// The analytics session that the count belongs to.
    int LastSessionNumber = 0;
    int SessionLevelStartCount = 0;
    RECORD(InterstitialSavegame, LastSessionNumber, SessionLevelStartCount);

    static InterstitialSavegame Create() { return {}; }
};

/// How often a level start may show an interstitial.
struct AdvertisementConfig {
    int InterstitialsUnlockLevel = 0;
    /// Every n-th level start of a session, never the first; 0 never.
    int InterstitialsShowInterval = 0;
    /// The least time from the end of one interstitial to the next.
    int InterstitialsTimeIntervalInSeconds = 0;
    int BannersUnlockLevel = 0;
    RECORD(AdvertisementConfig, InterstitialsUnlockLevel, InterstitialsShowInterval, InterstitialsTimeIntervalInSeconds,
           BannersUnlockLevel);
};

} // namespace brackwold
