/*
 * Builds the rich text of prices, costs and purchase buttons. The functions are layered: Currency
 * joins icon and amount, the CanBuy variants add a colour that depends on whether the player can
 * pay, and the button labels put a translated word or template around the result. They keep no
 * state, but some read the inline sprite strings, so they must not be called while static data is
 * still being made.
 */
#include "base/format/format_text.h"
#include "base/text/decoration.h"
#include "base/text/short_number.h"
#include "game/economy/currency_type_extensions.h"
#include "game/localisation/script_localization.h"
#include "game/ui/format/formatter.h"

namespace brackwold::Formatter {

namespace {

using Text = ScriptLocalization;

constexpr float BuyIconGrowth = 15;

std::string IconIf(bool useIcon, CurrencyType type) {
    return useIcon ? std::string(ToInLineIcon(type)) : std::string();
}

// The shorthand for labels that show the icon in every case.
std::string Price(double amount, CurrencyType type) {
    return Currency(amount, type, true);
}

} // namespace

std::string Currency(double amount, CurrencyType type, bool useIcon) {
    return IconIf(useIcon, type) + Amount(amount);
}

// The colour goes round the icon and the amount together, unlike in CurrencyMinified, where only
// the number is coloured.
std::string CanBuyWithCurrency(double amount, CurrencyType type, bool canBuy, bool useIcon) {
    return Colorize(Currency(amount, type, useIcon), PriceColor(canBuy));
}

// The space stands outside the icon's condition, so without an icon the text begins with a space.
std::string CurrencyMinified(double amount, CurrencyType type, Color textColor, bool useIcon) {
    return IconIf(useIcon, type) + " " + Colorize(Minify(amount), textColor);
}

std::string CanBuyWithCurrencyMinified(double amount, CurrencyType type, bool canBuy, bool useIcon) {
    return CurrencyMinified(amount, type, PriceColor(canBuy), useIcon);
}

std::string BuyOneX(double amount, CurrencyType type, bool canBuy, bool useIcon) {
    // The icon is enlarged here and placed by hand, which is why the call below leaves useIcon to
    // its default.
    const std::string icon = useIcon ? AddSize(ToInLineIcon(type), BuyIconGrowth) : "";
    return FormatText(Text::buy_x(), "1x") + "\n" + icon + " " + CanBuyWithCurrency(amount, type, canBuy);
}

std::string BuyXCurrency(std::int64_t amount, CurrencyType type) {
    // The formatter takes a double, which holds whole numbers exactly up to 2 to the power of 53;
    // beyond that the shown amount could be rounded.
    return FormatText(Text::buy_x(), Price(static_cast<double>(amount), type));
}

std::string GetX(CurrencyType type, int amount) {
    return FormatText(Text::get_x(), Currency(amount, type, true));
}

std::string Upgrade(double amount, CurrencyType type, Color color) {
    return Text::upgrade() + "\n" + Colorize(Price(amount, type), color);
}

std::string Unlock(double amount, CurrencyType type, Color color) {
    return Text::unlock() + "\n<nobr>" + Colorize(Price(amount, type), color);
}

std::string Exchange(double amount, CurrencyType type, Color color) {
    return Text::exchange() + "\n" + Colorize(Price(amount, type), color);
}

std::string UpgradeMultiple(const std::vector<Cost>& costs) {
    std::string prices;
    // Two spaces go between prices and none before the first. Each cost brings its own colour, so
    // one line can mix them. An empty list leaves just the word and its line break.
    for (const Cost& cost : costs)
        prices += (prices.empty() ? "" : "  ") + CurrencyMinified(cost.Amount, cost.Type, cost.TextColor, true);
    return Text::upgrade() + "\n" + prices;
}

// One colour covers the whole label, the word included, whereas Upgrade colours the price alone.
std::string HeroUpgradeCost(double coins, double upgradeOrbs, Color color) {
    return Colorize(FormatText("{0}<br>{1} + {2}", Text::upgrade(), Price(coins, CurrencyType::Coins),
                               Price(upgradeOrbs, CurrencyType::HeroOrb)),
                    color);
}

std::string PurchaseWithGemsButtonText(std::int64_t cost, bool canPurchase) {
    return InternalPlayText(CanBuyWithCurrency(static_cast<double>(cost), CurrencyType::Gems, canPurchase, true));
}

std::string PurchaseWithEventTicketsButtonText(std::int64_t cost) {
    return InternalPlayText(Price(static_cast<double>(cost), CurrencyType::DungeonEventTicket));
}

// Only the caption is made smaller; the size tag closes before the line break, so the price keeps
// the full size.
std::string MaxRewards(int maxRewards, CurrencyType type) {
    return "<size=-20>" + Text::max_reward() + "</size>\n" + Price(maxRewards, type);
}

// Both arguments arrive as finished text, so any number formatting is up to the caller.
std::string BattlePassLastReward(std::string_view payoutName, std::string_view pointsRequired) {
    return FormatText(Text::battle_pass_last_reward_description(), payoutName, pointsRequired,
                      ToCurrencyName(CurrencyType::BattlePoints));
}

std::string GuildEventOfferDescription(std::int64_t ownTickets, std::int64_t guildTickets, std::int64_t gems) {
    const std::string ticket = InlineSprites::GuildEventTicket + " " +
                               Colorize(ToCurrencyName(CurrencyType::GuildEventTicket), Colors::GuildHighlightColor);
    // The order of the arguments is fixed by the translated template's numbered slots: 0 is the
    // player's tickets, 1 the ticket's icon and name, 2 the guild's tickets and 3 the gems.
    // Swapping two here would need the same swap in every language.
    return FormatText(Text::guild_event_offer_description(), Amount(ownTickets), ticket, Amount(guildTickets),
                      Gems(static_cast<double>(gems), true));
}

} // namespace brackwold::Formatter
