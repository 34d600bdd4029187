/*
 * Writes numbers as the player reads them: grouped amounts, short forms, stats, percentages and
 * prices, alone or on a button. Amount is the base that the others build on wherever digits are
 * grouped, so a change to it shows in prices, ratios, gains and large stats alike. Signs, icons
 * and colours are put round the text once the number is written.
 */
#include "game/ui/format/number_formatter.h"

#include "base/format/format_text.h"
#include "base/math/rounding.h"
#include "base/text/decoration.h"
#include "base/text/short_number.h"
#include "game/localisation/script_localization.h"
#include "game/ui/format/colors.h"
#include "game/ui/format/inline_sprites.h"

#include <cmath>

namespace brackwold::Formatter {

namespace {

using Text = ScriptLocalization;

// Used by Amount alone; code that needs grouped digits calls Amount instead of passing this style
// itself.
constexpr NumberStyle SpaceSeparator{.GroupSeparator = " "};
// Only Reshuffle uses this red; other prices get theirs from PriceColor.
constexpr Color PureRed{1, 0, 0, 1};
/// From here on a stat is shown whole: a decimal beside three digits is only noise.
constexpr double LeastWholeStat = 100;

/// A gain as written carries its sign; one below nothing keeps its own alone.
std::string Gain(const std::string& written) {
    // The sign is judged on the written text, after rounding: a fraction of -0.004 is written 0%
    // and so becomes +0%.
    return written.starts_with('-') ? written : "+" + written;
}

} // namespace

Color PriceColor(bool canBuy) {
    return canBuy ? Color::White() : Colors::RedNoMoney;
}

std::string Amount(DecimalDigits amount) {
    return FormatNumber(amount, "N0", SpaceSeparator);
}

std::string AmountCanBuy(double amount, bool canBuy) {
    return Colorize(Amount(amount), PriceColor(canBuy));
}

std::string Coins(double amount, bool useIcon) {
    return (useIcon ? InlineSprites::Gold : "") + Amount(amount);
}

std::string Gems(double amount, bool useIcon) {
    return (useIcon ? InlineSprites::Gem : "") + Amount(amount);
}

std::string Minified(double amount) {
    return Minify(amount);
}

// Rounded before it is shortened, so that damage below a thousand shows no decimals.
std::string Damage(float weaponDamage) {
    return Minify(std::nearbyint(weaponDamage));
}

std::string XAmount(int amount) {
    return "x" + Amount(amount);
}

// Skips Amount to keep the decimals of a multiplier. A double fits none of the three overloads
// better than another and does not compile without a cast.
std::string XAmount(float amount) {
    return "x" + FormatNumber(amount);
}

std::string XAmount(std::int64_t amount) {
    return "x" + Amount(amount);
}

std::string Stat(double value, bool showSign) {
    // Tested without its sign, so that -150 is shown whole too; Amount then writes the minus
    // itself.
    if (std::abs(value) >= LeastWholeStat)
        return (showSign && value >= 0 ? "+" : "") + Amount(value);
    // The third section of the signed format is for zero: 12.5 reads +12.5, but 0 reads 0.
    return FormatNumber(value, showSign ? "+0.##;-0.##;0" : "0.##");
}

std::string XoutY(std::int64_t current, std::int64_t target) {
    return Amount(static_cast<double>(current)) + "/" + Amount(static_cast<double>(target));
}

std::string PlusAmount(double value) {
    return Gain(Amount(value));
}

std::string Percent(float fraction) {
    return FormatText("{0}%", RoundToInt(fraction * 100));
}

std::string PlusPercent(float fraction) {
    return Gain(Percent(fraction));
}

std::string PercentOff(float discount) {
    // One below nothing raises the price: its sign turns, and is written once.
    if (discount < 0)
        return FormatText("+{0}%", -discount * 100);
    return FormatText("-{0}%", discount * 100);
}

std::string OfferValue(int value) {
    return FormatText("<size=200%>{0}x</size>\n {1}", value, Text::value());
}

std::string OfferValueSameLine(int value) {
    return FormatText("{0}x {1}", value, Text::value());
}

// An offer worth n times its price saves 1 - 1/n of it: 4 gives 0.75 and reads -75%. Values below
// 1 count as 1, which keeps zero out of the division.
std::string OfferValuePercentOff(int value) {
    return "-" + Percent(1 - 1 / static_cast<float>(std::max(value, 1)));
}

std::string Reshuffle(int cost, bool canAfford) {
    return Text::reshuffle() + "\n" + Colorize(Gems(cost, true), canAfford ? Color::White() : PureRed);
}

std::string RevivePrice(double amount) {
    return Text::revive() + "\n" + Gems(amount, true);
}

std::string ReviveFree(int amount, int totalAmount) {
    return Text::revive() + "\n" + XoutY(amount, totalAmount);
}

std::string InternalPlayText(std::string_view priceText) {
    return Text::play() + "\n" + std::string(priceText);
}

} // namespace brackwold::Formatter
