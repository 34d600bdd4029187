#pragma once

namespace brackwold {

/// Opens the figures of the run.
class IGameplayStatisticsPanelModel {
public:
    virtual ~IGameplayStatisticsPanelModel() = default;

    virtual void DisplayStatistics(bool canShare) = 0;
};

} // namespace brackwold
