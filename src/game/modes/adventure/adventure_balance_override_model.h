#pragma once

#include "base/inject/inject.h"
#include "game/online/schedule/schedule_override.h"

namespace brackwold {

class AdventureSchedule;
class ChapterConfig;
class IAdventureModel;
class IAdventurePersistence;
struct AdventureModeConfig;

/// Replaces the current adventure's map with one that the operators publish as a bundle under the adventure's node,
/// so that its balance can change without a new build. A bad bundle is logged, and the map in force stays.
///
/// It follows the node of the current adventure, and moves to the next adventure's node when that one begins.
class AdventureBalanceOverrideModel final : public ScheduleOverrideBase {
public:
    static constexpr const char* CacheKey = "Adventure.Override";

private:
    std::string RemoteScheduleKey() const override;
    void InitializeFeature() override;
    void InitializeEvents() override;
    const char* EntryCacheKey() const override { return CacheKey; }
    void Apply(const std::string& text) override;
    void ClearConfig() override;
    std::string ScheduleName() const override { return "AdventureOverride"; }

    IAdventureModel& _model = Inject();
    IAdventurePersistence& _persistence = Inject();
    AdventureSchedule& _schedule = Inject();
    const AdventureModeConfig& _config = Inject();
    const ChapterConfig& _chapters = Inject();
    /// The adventure whose map was replaced, so that the replacement ends with the scope.
    std::string _overridden;
    /// The adventure whose node is followed.
    std::string _followed;
};

} // namespace brackwold
