#pragma once

namespace brackwold {

/// For a while after a crystal, every enemy that dies leaves a coin as well. It is not the coin rush wave.
class ICoinRushPickUpModel {
public:
    virtual ~ICoinRushPickUpModel() = default;

    /// The seconds left.
    virtual float ActiveFor() const = 0;

    /// Replaces the time that is left.
    virtual void ActivateFor(float seconds) = 0;
    virtual void Deactivate() = 0;
};

} // namespace brackwold
