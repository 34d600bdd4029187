#pragma once

namespace brackwold {

/// The menu of potions in the HUD.
class IPotionsHudPresenter {
public:
    virtual ~IPotionsHudPresenter() = default;

    virtual bool PotionsMenuIsOpened() const = 0;
};

} // namespace brackwold
