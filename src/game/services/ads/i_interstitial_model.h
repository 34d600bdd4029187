#pragma once

#include "base/tasks/task.h"

namespace brackwold {

/// The count of level starts in the current analytics session, and the one reset it knows.
class IInterstitialPersistence {
public:
    virtual ~IInterstitialPersistence() = default;

    virtual int LastSessionNumber() const = 0;
    virtual void SetLastSessionNumber(int value) = 0;
    virtual int SessionLevelStartCount() const = 0;
    virtual void SetSessionLevelStartCount(int value) = 0;
    /// Leaves the session number.
    virtual void ResetInterstitials() = 0;
};

/// Decides whether a level start shows an interstitial, and plays it. Nothing calls it yet, so none is ever shown.
class IInterstitialModel {
public:
    virtual ~IInterstitialModel() = default;

    virtual Task<> TryPlayLevelStartInterstitial() = 0;
};

} // namespace brackwold
