#pragma once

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

/// A whole number in groups of three: 1 234 567.
std::string Amount(double amount);
/// Grouped by spaces when asked to, and otherwise by commas.
std::string FormattedNumber(double amount, bool separateThousands = false);
std::string FormattedNumberCanBuy(double amount, bool canBuy, bool separateThousands = false);
std::string Coins(double amount, bool separateThousands = false, bool useIcon = false);
std::string Gems(double amount, bool separateThousands = false, bool useIcon = false);
std::string Currency(double amount, CurrencyType type, bool separateThousands = false, bool useIcon = false);
std::string CanBuyWithCurrency(double amount, CurrencyType type, bool canBuy, bool useIcon = false);
std::string CurrencyMinified(double amount, CurrencyType type, Color textColor, bool useIcon = false);
std::string CanBuyWithCurrencyMinified(double amount, CurrencyType type, bool canBuy, bool useIcon = false);
std::string Minified(double amount);
std::string Damage(float weaponDamage);
std::string XAmount(int amount);
std::string XAmount(float amount);
std::string XAmount(std::int64_t amount);
std::string XoutY(std::int64_t current, std::int64_t target);
std::string PlusAmount(int value);

/// These three take fractions. The first two round to a whole percentage, halves to even.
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
std::string InternalPlayText(std::string_view priceText);
std::string PurchaseWithGemsButtonText(std::int64_t cost, bool canPurchase);
std::string PurchaseWithEventTicketsButtonText(std::int64_t cost);
std::string MaxRewards(int maxRewards, CurrencyType type);

} // namespace brackwold::Formatter
