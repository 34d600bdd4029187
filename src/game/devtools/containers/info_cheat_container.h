#pragma once

#include "game/devtools/cheat_container.h"

#include <vector>

namespace brackwold {

class DeviceIdentity;
class IAbTestCheatService;
class IAbTestService;
class IAttributionService;
class IPlatformProvider;

/// The ids that a developer quotes in a report: the savegame's, the device's, the backend account's and the
/// installation's; and the A/B test group, which a debug build may choose by hand.
class InfoCheatContainer final : public CheatContainer {
public:
    static constexpr const char* KCategoryName = "Info";

    InfoCheatContainer();
    std::string CategoryName() const override { return KCategoryName; }

private:
    void AddId(std::string name, std::function<std::string()> read);

    IPreferencesManager& _preferences = Inject();
    const IPlatformProvider& _platform = Inject();
    const DeviceIdentity& _device = Inject();
    IAttributionService& _attribution = Inject();
    IAbTestService& _abTests = Inject();
    IAbTestCheatService& _abTestCheats = Inject();
    std::vector<CheatOptionPtr> _ids;
};

} // namespace brackwold
