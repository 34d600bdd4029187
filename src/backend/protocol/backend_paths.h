#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

// Where data lies in the backend. Development builds have a world of their own, named at the start of every path.
namespace brackwold {

namespace RealtimeDbKeys {

inline constexpr const char* Savegame = "Savegame";
inline constexpr const char* Backups = "Backups";
inline constexpr const char* Metadata = "Metadata";

inline std::string GetEnvironment(bool isDevelopment) {
    return isDevelopment ? "development" : "production";
}

inline std::string GetCloudSavePath(bool isDevelopment) {
    return GetEnvironment(isDevelopment) + "/cloudSave";
}

inline std::string GetAccountDeletionQueue(bool isDevelopment) {
    return GetEnvironment(isDevelopment) + "/account-deletion/queue";
}

/// What the operators have set for one feature on one platform: `GetOfferListPath(false, "Android")`.
struct LivePath {
    std::string_view Feature;
    std::string_view Entry = "schedule";

    std::string operator()(bool isDevelopment, std::string_view platform) const {
        return fmt::format("{}/{}/{}/{}", GetEnvironment(isDevelopment), Feature, Entry, platform);
    }
};

inline constexpr LivePath GetArenaEventsPath{"arena", "events"};
inline constexpr LivePath GetOfferRoadPath{"offer-road"};
inline constexpr LivePath GetEndlessTreasureRoadPath{"endless-treasure-road"};
inline constexpr LivePath GetLuckyDrawPath{"lucky-draw"};
inline constexpr LivePath GetBossDungeonEventPath{"bossDungeon"};
inline constexpr LivePath GetGuildMissionPath{"guildMission"};
inline constexpr LivePath GetEventLuckyWheelPath{"event-lucky-wheel"};
inline constexpr LivePath GetEventMegaLuckyWheelPath{"event-mega-lucky-wheel"};
inline constexpr LivePath GetOfferListPath{"offer-list"};

inline std::string GetAdventurePath(bool isDevelopment, std::string_view adventureId, std::string_view platform) {
    return LivePath{"adventures", adventureId}(isDevelopment, platform);
}

} // namespace RealtimeDbKeys

/// The collections of the document store.
struct DocumentStorePaths {
    static constexpr const char* GuildsProduction = "production-guilds";
    /// Below a guild's document.
    static constexpr const char* GuildMissions = "guildMissions";

    bool IsDevelopment = false;

    std::string Social() const { return Named("-social"); }
    std::string Guilds() const { return Named("-guilds"); }
    std::string GlobalInbox() const { return Named("-global-inbox"); }
    std::string BossDungeon() const { return Named("-boss_dungeon"); }

private:
    std::string Named(const char* suffix) const { return RealtimeDbKeys::GetEnvironment(IsDevelopment) + suffix; }
};

} // namespace brackwold
