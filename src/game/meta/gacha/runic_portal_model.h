/*
 * Keeps the discount choice as one flag in memory, off at the start; reading it doesn't reset it,
 * only DisableDiscount does.
 */
#pragma once

#include "game/meta/gacha/i_runic_portal_model.h"

namespace brackwold {

class RunicPortalModel final : public IRunicPortalModel {
public:
    void OpenWithDiscountNextTime() override { _openWithDiscount = true; }
    void DisableDiscount() override { _openWithDiscount = false; }
    bool OpenWithDiscount() const override { return _openWithDiscount; }

private:
    bool _openWithDiscount = false;
};

} // namespace brackwold
