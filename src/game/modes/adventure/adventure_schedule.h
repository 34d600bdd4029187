#pragma once

#include "base/inject/inject.h"
#include "game/modes/adventure/adventure_settings.h"

#include <map>
#include <memory>

namespace brackwold {

class ChapterConfig;

/// Makes the adventures of the rotation back to back from the first start, and each map from its recipe once.
/// What it makes keeps its address for the life of the scope.
class AdventureSchedule final : public IAdventureSchedule {
public:
    const AdventureSettings* TryGetAdventureSettings(const std::string& adventureId) const override;
    const AdventureSettings* TryGetNextAdventure(DateTimeOffset now) const override;

    /// The map a recipe makes, with each level tile's chapter from the campaign. Throws for a row that names an
    /// unknown kit.
    static IAdventureConfig BuildMap(const std::string& name, const AdventureModeConfig& mode,
                                     const ChapterConfig& chapters);
    static IAdventureConfig BuildMap(const std::string& name, const AdventureMapRecipe& recipe,
                                     const AdventureModeConfig& mode, const ChapterConfig& chapters);
    /// Plays an adventure on another map while the game runs; none returns to the authored one.
    void OverrideAdventureConfig(const std::string& adventureId, std::shared_ptr<const IAdventureConfig> config);

private:
    /// From 1.
    AdventureSettings& Make(int number) const;
    AdventureSettings* Find(const std::string& adventureId) const;
    const IAdventureConfig& Map(const std::string& name) const;

    const AdventureModeConfig& _config = Inject();
    const ChapterConfig& _chapters = Inject();
    mutable std::map<int, std::unique_ptr<AdventureSettings>> _adventures;
    mutable std::map<std::string, std::unique_ptr<IAdventureConfig>> _maps;
    std::map<std::string, std::shared_ptr<const IAdventureConfig>> _overrides;
};

} // namespace brackwold
