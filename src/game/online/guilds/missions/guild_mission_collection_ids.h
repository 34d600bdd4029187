#pragma once

#include "base/inject/inject.h"

#include <map>
#include <string>
#include <utility>

namespace brackwold {

class IEntropy;

/// The request ids of the missions' collections that went out and got no answer. A collection of the same mission
/// tried again goes with the id of its first try, so that the service answers it with what that one paid if it went
/// through, rather than as a second collection. Kept for the savegame's scope, across main screens and runs.
class GuildMissionCollectionIds {
public:
    /// The pending collection's id, or a new one.
    std::string IdFor(const std::string& guildId, const std::string& missionId);
    /// The collection was answered, or refused.
    void Finish(const std::string& guildId, const std::string& missionId);

private:
    IEntropy& _entropy = Inject();
    std::map<std::pair<std::string, std::string>, std::string> _pending;
};

} // namespace brackwold
