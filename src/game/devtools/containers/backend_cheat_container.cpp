/*
 * Lets the overlay switch the server settings and set or advance the last received server time.
 * Each way of changing the time first turns the override on, then writes the preference and sends
 * a change notice for the shown text. The time is kept in the preferences, not here.
 */
#include "game/devtools/containers/backend_cheat_container.h"

#include "game/online/backend/i_backend_service.h"
#include "game/online/i_backend_model.h"

namespace brackwold {

BackendCheatContainer::BackendCheatContainer() {
    DeclareValue<bool>(
        "OverrideServerTime", [this] { return OverrideServerTime(); },
        [this](bool overrides) { SetOverrideServerTime(overrides); });
    DeclareValue<bool>(
        "UseProductionServerSettings", [this] { return _backend.UseProductionServerSettings(); },
        [this](bool useProduction) {
            _backend.SetUseProductionServerSettings(useProduction);
            // Follows the setter so that the update runs with the new choice already in place.
            _model.TryUpdateServerConfig();
        },
        0, "Prod Server Settings");
    DeclareValue<std::string>(
        "ServerTime", [this] { return ServerTime(); }, [this](std::string text) { SetServerTime(text); });
    DeclareAction("Plus15M", [this] { Advance(15); });
    DeclareAction("Plus1H", [this] { Plus1H(); });
    DeclareAction("Plus1D", [this] { Plus1D(); });
}

bool BackendCheatContainer::OverrideServerTime() const {
    return _cheats.OverrideServerTime();
}

void BackendCheatContainer::SetOverrideServerTime(bool overrides) {
    _cheats.SetOverrideServerTime(overrides);
    // SetServerTime and Advance come through here too, so the switch on the overlay follows when
    // they turn the override on.
    OnPropertyChanged("OverrideServerTime");
}

std::string BackendCheatContainer::ServerTime() const {
    return _preferencesManager.LastReceivedServerTime().Value().ToString();
}

void BackendCheatContainer::SetServerTime(const std::string& text) {
    const std::optional<DateTimeOffset> time = DateTimeOffset::TryParse(text);
    if (!time)
        return;
    // Reached only with a parsed time, so a mistyped text does not turn the override on.
    SetOverrideServerTime(true);
    _preferencesManager.LastReceivedServerTime().Set(*time);
    OnPropertyChanged("ServerTime");
}

void BackendCheatContainer::Advance(double minutes) {
    SetOverrideServerTime(true);
    auto& time = _preferencesManager.LastReceivedServerTime();
    // Counts from the stored time, not from a clock, so presses add up: from 10:00, Plus1H twice
    // gives 12:00.
    time.Set(time.Value().AddMinutes(minutes));
    OnPropertyChanged("ServerTime");
}

} // namespace brackwold
