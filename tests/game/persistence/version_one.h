#pragma once

#include "base/random/random.h"
#include "base/time/manual_clock.h"
#include "game/persistence/migrations/old_savegame.h"

namespace brackwold {

/// A savegame as the first release wrote it.
inline constexpr const char* VersionOneSavegame = R"({
    "Id": "00000001-0002-0003-0405-060708090a0b",
    "Version": 1,
    "Data": {
        "Currencies": {"Currencies": {"0": 1234}},
        "Energy": {"CurrentAmount": 17, "AdRefillPerformedTimeLocal": "2022-01-05T10:00:00+01:00"},
        "Flags": {"RateUsTriggered": true},
        "Analytics": {"LastSessionNumber": 9},
        "Iaps": {"PurchasedIapIdToAmount": {"3": 1}, "DailyRewardsCollected": 2, "NoAdsEnabled": false,
                 "LastSessionToShowInterstitialOffer": 4},
        "Interstitial": {},
        "Tutorial": {"TutorialCompleted": true},
        "Progress": {"CurrentChapter": 14, "SelectedChapter": 2, "HighestWave": 6, "BestWaveProgress": 0.5,
                     "RunInProgress": true, "RunSavegame": {"RevivesCount": 1}},
        "Talents": {"Level": 3, "Talents": {"0": 3}}
    },
    "Metadata": {"CreatedUtc": "2022-01-01T08:00:00+00:00", "UpdatedUtc": "2022-01-05T09:00:00+00:00",
                 "DeviceId": "old phone", "TotalPlayTime": "03:20:00"}
})";

/// The first release's savegame taken through the steps up to that version, as a game of that version would load it.
inline Json VersionOneSavegameAt(int version) {
    Json document = ParseJson(VersionOneSavegame);
    ManualClock clock;
    Random dice{1};
    for (int step = 1; step < version; ++step)
        GetMigrations()[static_cast<std::size_t>(step - 1)].Migrate({StoredNode(document), clock, dice});
    document["Version"] = version;
    return document;
}

} // namespace brackwold
