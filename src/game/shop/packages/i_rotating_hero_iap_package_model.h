#pragma once

namespace brackwold {

class IHeroModel;

/// The shop's hero of the day: one the player does not own yet, sold at a level of its own.
class IRotatingHeroIapPackageModel {
public:
    static constexpr int KHeroLevelInOffer = 20;

    virtual ~IRotatingHeroIapPackageModel() = default;

    /// The hero offered now. Ask Enabled first: with no hero left to offer it is the last one offered.
    virtual IHeroModel& HeroModel() const = 0;
};

} // namespace brackwold
