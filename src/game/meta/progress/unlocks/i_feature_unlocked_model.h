#pragma once

#include "base/reactive/reactive_property.h"

namespace brackwold {

struct FeatureUnlockPopUpData;

/// The features that the player has reached and not yet been told of.
class IFeatureUnlockedModel {
public:
    virtual ~IFeatureUnlockedModel() = default;

    /// Turns true once there is news, the main screen has been reached with no run to resume, and no panel is open.
    virtual const ReactiveProperty<bool>& ShowPanelRequested() const = 0;
    /// True while the news shows, and on a main screen with no run to resume while it waits for the panels to close.
    /// The main screen's own celebrations wait for it, so that one plays at a time.
    virtual bool AnnouncementPending() const = 0;
    /// Null when the queue is empty.
    virtual const FeatureUnlockPopUpData* GetNextFeatureUnlockPopUpDataFromQueue() = 0;
    virtual void SetNewFeatureSeen(int chapter) = 0;
    virtual void PanelClosed() = 0;
};

} // namespace brackwold
