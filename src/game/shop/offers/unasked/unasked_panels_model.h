#pragma once

#include "base/inject/inject.h"
#include "game/shop/offers/unasked/i_unasked_panels.h"

#include <cstdint>
#include <string>
#include <vector>

namespace brackwold {

class IProgressPersistence;
class ITimeProvider;
struct UnaskedPanelsConfig;
struct UnaskedPanelsSavegame;

/// Counts the panels that open unasked against the tuning: none in a new player's first runs, and a few a launch and
/// an hour. The hour's count and the held panels are kept in the savegame, so that a relaunch does not start them
/// anew; the launch's count and the owners that contend live with the savegame scope.
class UnaskedPanelsModel final : public IUnaskedPanels {
public:
    bool MayOpen(bool waitsOnlyForTheFirstRuns = false) const override;
    void Opened(std::string_view heldAs = {}) override;
    void Hold(std::string_view panel, std::string_view heldFor = {}) override;
    void Release(std::string_view panel) override;
    bool IsHeld(std::string_view panel) const override;
    std::optional<std::string> HeldFor(std::string_view panel) const override;
    void Contend(std::string_view owner, std::vector<std::string> heldAs) override;
    void Withdraw(std::string_view owner) override;
    bool GoesFirst(std::string_view owner) const override;

private:
    struct Contender {
        std::string Owner;
        std::vector<std::string> HeldAs;
        /// In the order they began to wait.
        int Turn = 0;
    };
    /// The earliest time that a contender's panels were held, or the latest time for none.
    std::int64_t HeldSince(const Contender& contender) const;

    IProgressPersistence& _progress = Inject();
    const ITimeProvider& _time = Inject();
    const UnaskedPanelsConfig& _config = Inject();
    UnaskedPanelsSavegame& _savegame = Inject();
    int _openedThisLaunch = 0;
    std::vector<Contender> _contenders;
    int _turns = 0;
};

} // namespace brackwold
