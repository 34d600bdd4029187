#pragma once

#include "base/records/named_enum.h"

namespace brackwold {

/// The kind of a real-money offer. It chooses the offer's model; 2 was retired and means nothing.
NAMED_ENUM(IapType, GemPackage, BundleOffer, UnlimitedEnergy = 3, NoAds, FullSetOffer, SmartEquipmentOffer,
           TimeLimitedEventOffer, BattlePass, WeaponSmithOfferJoker, RotatingArmorOffer, JewelSetOffer, OfferRoad,
           RotatingHeroOffer, GuildEventOffer, MerchantOffer, AdventurePass, AdventureTraderOffers, AdventureLatePass,
           WeaponSmithOfferSpecific, ArenaOffer, TalentOffer, BossBrawlOffer, GrowthFund, TalentReRollOffer,
           ProgressionOffer, LuckyWheelOffer, RunicPortalOffer, RotatingHeroShardsOffer, OfferList, FactionEventPass,
           EndlessTreasureRoad, MegaLuckyWheelOffer, NewYearsBoost);

/// The ribbon across an offer's tile.
NAMED_ENUM(OfferBannerType, None, BestValue, Popular, LimitedOffer, DailyOffer, IncredibleValue);

namespace IapTypeExtensions {

/// Only these kinds run on a timer once discovered.
constexpr bool CanBeTimeLimited(IapType type) {
    return type == IapType::BundleOffer || type == IapType::JewelSetOffer;
}

constexpr bool CanHaveBubble(IapType type) {
    using enum IapType;
    return type == WeaponSmithOfferJoker || type == RotatingHeroOffer || type == WeaponSmithOfferSpecific ||
           type == ArenaOffer || type == ProgressionOffer || type == RotatingHeroShardsOffer;
}

} // namespace IapTypeExtensions

} // namespace brackwold
