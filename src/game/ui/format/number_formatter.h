#pragma once

#include "base/format/number_format.h"
#include "base/math/color.h"
#include "game/economy/currency_type.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brackwold::Formatter {

/// One of the prices on an upgrade button.
struct Cost {
    double Amount = 0;
    CurrencyType Type{};
    Color TextColor;
};

/// White, or red for a price that the player cannot pay.
Color PriceColor(bool canBuy);

/// Every count and amount that a player reads, from 4 360 on grouped by spaces: a whole number in groups of three,
/// 1 234 567. One form everywhere, so that no screen shows 5,000 beside 5 000 or 45000.
std::string Amount(DecimalDigits amount);
std::string AmountCanBuy(double amount, bool canBuy);
/// An amount after its currency's icon.
std::string Coins(double amount, bool useIcon = false);
std::string Gems(double amount, bool useIcon = false);
std::string Currency(double amount, CurrencyType type, bool useIcon = false);
std::string CanBuyWithCurrency(double amount, CurrencyType type, bool canBuy, bool useIcon = false);
std::string CurrencyMinified(double amount, CurrencyType type, Color textColor, bool useIcon = false);
std::string CanBuyWithCurrencyMinified(double amount, CurrencyType type, bool canBuy, bool useIcon = false);
/// The short form of an amount where room is scarce: 999, 16.2K, 1.23M.
std::string Minified(double amount);
/// Damage as a whole number, in the short form from a thousand on: 552, 3.7K.
std::string Damage(float weaponDamage);
/// A count after an "x": x3, x1 591 (grouped as every amount), and a multiplier with its decimals: x1.46.
std::string XAmount(int amount);
std::string XAmount(float amount);
std::string XAmount(std::int64_t amount);
/// A stat: up to two decimals below 100 (12.5, 0.75), and from there on a whole amount (552, 1 769). A sign when
/// asked for, but none on a change of nothing.
std::string Stat(double value, bool showSign = false);
/// Progress towards a goal, as two amounts without spaces round the stroke: 0/50, 12 000/45 000.
std::string XoutY(std::int64_t current, std::int64_t target);
/// A gain: +2 500. One below nothing keeps its own sign alone, as PlusPercent's does: -5.
std::string PlusAmount(double value);

/// These three take fractions. The first two round to a whole percentage, halves to even. A discount is written as
/// the change to the price, unrounded: -33.3%, and +10% for one below nothing.
std::string Percent(float fraction);
std::string PlusPercent(float fraction);
std::string PercentOff(float discount);
/// These three take how many times its price an offer is worth.
std::string OfferValue(int value);
std::string OfferValueSameLine(int value);
std::string OfferValuePercentOff(int value);

std::string BuyOneX(double amount, CurrencyType type, bool canBuy, bool useIcon = false);
std::string BuyXCurrency(std::int64_t amount, CurrencyType type);
std::string GetX(CurrencyType type, int amount);
std::string Upgrade(double amount, CurrencyType type, Color color);
std::string Unlock(double amount, CurrencyType type, Color color);
std::string Exchange(double amount, CurrencyType type, Color color);
std::string UpgradeMultiple(const std::vector<Cost>& costs);
std::string HeroUpgradeCost(double coins, double upgradeOrbs, Color color);
std::string Reshuffle(int cost, bool canAfford);
std::string RevivePrice(double amount);
std::string ReviveFree(int amount, int totalAmount);
/// The labels of buttons keep their terms' case, as every other button's does: Revive, Play.
std::string InternalPlayText(std::string_view priceText);
std::string PurchaseWithGemsButtonText(std::int64_t cost, bool canPurchase);
std::string PurchaseWithEventTicketsButtonText(std::int64_t cost);
std::string MaxRewards(int maxRewards, CurrencyType type);

} // namespace brackwold::Formatter
