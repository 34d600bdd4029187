#pragma once

#include "base/records/named_enum.h"

namespace brackwold {

/// Everything that is held as a plain amount. The savegame stores these values.
NAMED_ENUM(CurrencyType, Coins, Gems, EquipmentScrollsArmor = 5, EquipmentScrollsHelmet, EquipmentScrollsGloves,
           EquipmentScrollsBoots, EquipmentScrollsRing, EquipmentScrollsAmulet, ChestKeySilver, ChestKeyGolden, Energy,
           DungeonEventTicket = 20, EventXp, HeroOrb = 30, BattlePoints = 40, BattlePointsPot, Dust, GuildToken,
           GuildEventTicket, GuildEventPoints, LoginStreakRestore, AdventureTicket = 49, SuperToken, Runestone,
           BossEventTicket = 60, SkillBookCore = 70, SkillBookUltimate, FactionEventJokerTicket = 80, PotionF = 1000,
           PotionE, PotionD, PotionC, PotionB, PotionA, EventLuckyWheelCurrencyNormal = 2000,
           EventLuckyWheelCurrencyRare, EventMegaLuckyWheelTicket);

} // namespace brackwold
