/*
 * Shows identifiers and the test group as text options that read their services when asked. The
 * options are also kept in a list, so that one button can refresh them together.
 */
#include "game/devtools/containers/info_cheat_container.h"

#include "game/app/platform/device_identity.h"
#include "game/app/platform/i_platform_provider.h"
#include "game/online/user/i_ab_test_service.h"
#include "game/services/analytics/analytics_platforms.h"

namespace brackwold {

InfoCheatContainer::InfoCheatContainer() {
    AddId("SavegameId", [this] { return _preferences.UserId(); });
    AddId("DeviceId", [this] { return _device.Id(); });
    AddId("BackendUserId", [this] { return _preferences.BackendUserId(); });
    AddId("Installations Token", [this] { return _preferences.InstallationsToken(); });
    // Kept in a local because the switch below must refresh it, and added to the list by hand
    // because AddId makes entries without a setter.
    CheatOptionPtr group = AddProperty<std::string>(
        "AB Test Group", [this] { return _abTests.AbTestGroup(); },
        [this](std::string text) { _abTestCheats.SetAbTestGroupOverride(std::move(text)); }, 0);
    _ids.push_back(group);
    AddProperty<bool>(
        "Override AB Test Group", [this] { return _abTestCheats.ShouldOverrideAbTestGroup(); },
        [this, group](bool overrides) {
            // The group in force stays the override until another is typed.
            _abTestCheats.SetAbTestGroupOverride(_abTests.AbTestGroup());
            _abTestCheats.SetShouldOverrideAbTestGroup(overrides);
            group->NotifyValueChanged();
        },
        0);
    // Only a phone has an advertising id, and only there is the attribution platform's own id shown.
    if (_platform.IsMobile()) {
        AddId("AttributionId", [this] { return _attribution.AttributionId(); });
        AddId("AdvertisingId", [this] { return _preferences.AdvertisingId(); });
    }
    AddMethod(
        "Update Ids",
        [this] {
            // An id may change after the menu was built; the notice tells the menu to read it
            // again.
            for (const CheatOptionPtr& id : _ids)
                id->NotifyValueChanged();
        },
        0);
}

// The empty setter leaves the entry for reading only.
void InfoCheatContainer::AddId(std::string name, std::function<std::string()> read) {
    _ids.push_back(AddProperty<std::string>(std::move(name), std::move(read), {}, 0));
}

} // namespace brackwold
