#pragma once

namespace brackwold {

/// Opens the offer of the adventure pass.
class IAdventurePassPopupModel {
public:
    virtual ~IAdventurePassPopupModel() = default;

    virtual void Open() = 0;
};

} // namespace brackwold
