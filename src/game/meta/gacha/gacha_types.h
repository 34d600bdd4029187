#pragma once

#include "base/records/named_enum.h"

namespace brackwold {

/// How the next chest is paid: with its keys, by a free rewarded ad, or with gems. Keys win over an ad, an ad over
/// gems.
NAMED_ENUM(GachaClaimType, PrimaryCurrency, Ad, Gems);

/// The names are also the sources of their purchases' transactions.
NAMED_ENUM(EquipmentGachaType, SilverChest, GoldenChest);
NAMED_ENUM(JewelGachaType, JewelGacha1);
NAMED_ENUM(HeroShardsGachaType, HeroCardsGacha1);

} // namespace brackwold
