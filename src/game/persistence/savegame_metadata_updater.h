#pragma once

#include "base/inject/inject.h"

namespace brackwold {

class DeviceIdentity;
class ITimeProvider;
struct SavegameMetadata;

/// Counts the starts and the play time of a savegame, and notes when and where it was last used.
class SavegameMetadataUpdater final : public IInitializable {
public:
    void Initialize() override;

private:
    IDisposer& _disposer = Inject();
    SavegameMetadata& _metadata = Inject();
    ITimeProvider& _time = Inject();
    const DeviceIdentity& _device = Inject();
};

} // namespace brackwold
