#pragma once

#include "game/devtools/cheat_container.h"

namespace brackwold {

class IBackendModel;
class IBackendService;
class ICheatBackendModel;

/// Server time and which server settings the game asks for.
class BackendCheatContainer final : public CheatContainer {
public:
    static constexpr const char* KCategoryName = "Backend";

    BackendCheatContainer();
    std::string CategoryName() const override { return KCategoryName; }

    bool OverrideServerTime() const;
    void SetOverrideServerTime(bool overrides);
    std::string ServerTime() const;
    /// A text that is no date and time leaves everything as it was.
    void SetServerTime(const std::string& text);
    void Plus1H() { Advance(60); }
    void Plus1D() { Advance(24 * 60); }

private:
    void Advance(double minutes);

    ICheatBackendModel& _cheats = Inject();
    IBackendModel& _model = Inject();
    IBackendService& _backend = Inject();
    IPreferencesManager& _preferencesManager = Inject();
};

} // namespace brackwold
