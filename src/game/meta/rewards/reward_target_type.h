#pragma once

#include "base/records/named_enum.h"

namespace brackwold {

/// The place on the screen that a collected item flies to.
NAMED_ENUM(RewardTargetType, None, Coins, Energy, Gems, BattlePointsDaily, BattlePointsWeekly, Equipment, Shop,
           ChestKeySilver, ChestKeyGolden, Event, Heroes, Scrolls, BattlePoints, EventTicket, Dust, GuildToken,
           GuildEventTicket, GuildPoints, PotionRage, PotionShockwave, PotionShield, AdventureTicket,
           PotionDoubleProjectile, PotionExplodingEnemies, PotionDefence, Collection, ArenaPiggyBank, BossEventTicket,
           PickUpCoin, EventLuckyWheelCurrency, Runes, EventMegaLuckyWheelCurrency);

} // namespace brackwold
