#pragma once

#include "base/math/color.h"
#include "base/reactive/reactive_property.h"

namespace brackwold {

class ICountdownTimer;
struct ChargedEffectData;

struct ChargedEffectActivation {
    bool IsActive = false;
    bool FromPickup = false;

    bool operator==(const ChargedEffectActivation&) const = default;
};

/// The charge bar of the hero's ultimate: it fills, is active for a while, and starts again from nothing.
class IPlayerChargedEffectModel {
public:
    virtual ~IPlayerChargedEffectModel() = default;

    virtual const ReactiveProperty<bool>& Enabled() const = 0;
    virtual const ReactiveProperty<ChargedEffectActivation>& IsActiveFromPickup() const = 0;
    virtual const ReactiveProperty<bool>& IsActive() const = 0;
    /// The charge gathered, on the scale of `Target`.
    virtual const ReactiveProperty<float>& Progress() const = 0;
    virtual int Target() const = 0;
    virtual ICountdownTimer& ActiveTimer() const = 0;
    virtual Color SliderColor() const = 0;
    virtual std::string GetLocalizedName() const = 0;
    /// Of the active phase, in seconds.
    virtual double Duration() const = 0;

    virtual void Setup(const ChargedEffectData& data, bool isEnabled) = 0;
    virtual void Deactivate() = 0;
    /// Is lost while disabled, active or dead.
    virtual void Charge(float amount, bool fromPickup = false) = 0;
    /// Grants one active phase, even while disabled. The charge gathered so far comes back afterwards.
    virtual void FullCharge() = 0;
};

} // namespace brackwold
