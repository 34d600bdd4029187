#pragma once

#include "base/reactive/reactive_property.h"
#include "game/run/player/hero_id.h"

#include <string>

namespace brackwold {

class IGenericOfferModel;
class IHeroModel;
struct RotatingHeroShardsOfferRewardTextSettings;

/// One pack size of the hero-shard offer. It is enabled while the rotation offers its size, for the hero that the
/// rotation chose.
class IRotatingHeroShardsOfferModel {
public:
    virtual ~IRotatingHeroShardsOfferModel() = default;

    /// The same model as an offer.
    virtual IGenericOfferModel& Offer() = 0;
    virtual const ReactiveProperty<HeroId>& CurrentHeroId() const = 0;
    virtual IHeroModel& HeroModel() const = 0;
    /// The offer's title, with the hero's name.
    virtual std::string TitleText() const = 0;
    /// The shard icon and the amount, laid out as the settings say.
    virtual std::string GetRewardText(const RotatingHeroShardsOfferRewardTextSettings& settings) const = 0;
};

} // namespace brackwold
