/*
 * Turns a hero's data into text for the player: name, description, difficulty and price. The texts
 * are looked up on each call, so the data itself holds only ids and numbers.
 */
#include "game/run/player/heroes/character_data.h"

#include "base/text/decoration.h"
#include "base/text/strings.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/localisation/script_localization.h"
#include "game/run/player/heroes/hero_id_extensions.h"
#include "game/ui/format/colors.h"
#include "game/ui/format/formatter.h"

namespace brackwold {

std::string ToLocalizedColored(DifficultType type) {
    switch (type) {
    case DifficultType::Easy: return Colorize(ScriptLocalization::difficult_easy(), Colors::Easy);
    case DifficultType::Medium: return Colorize(ScriptLocalization::difficult_medium(), Colors::Medium);
    case DifficultType::Hard: return Colorize(ScriptLocalization::difficult_hard(), Colors::Hard);
    }
    // Reached only by a value outside the three enumerators, such as one cast from a bad number.
    throw std::out_of_range(fmt::format("type: {} is no play style", type));
}

std::string HeroUnlockData::GetOneLineUnlockPrice(const ICurrenciesPersistence& currencies) const {
    const auto canPay = [&](const HeroPrice& price) {
        // Having exactly the price is enough.
        return currencies.GetCurrency(price.Currency).Value() >= price.Amount;
    };
    const auto minified = [&](const HeroPrice& price) {
        return Formatter::CanBuyWithCurrencyMinified(price.Amount, price.Currency, canPay(price), true);
    };
    // Tested first, so a main price of 0 reads as free even when an alternative is set.
    if (Price.Amount == 0)
        return Translate("free");
    // A main price in gems is shown alone, with any alternative left out. Both prices appear only
    // when the main one is in another currency, and then in the minified format, to save room.
    if (!AlternativePrice || Price.Currency == CurrencyType::Gems)
        return Formatter::CanBuyWithCurrency(Price.Amount, Price.Currency, canPay(Price), true);
    // One line: where the two prices do not fit, the text shrinks rather than wrap the second below its place.
    return fmt::format("<nobr>{} {} {}</nobr>", minified(Price), ToLower(Translate("or")), minified(*AlternativePrice));
}

std::string CharacterData::Name() const {
    return ToLocalizedName(Id);
}

std::string CharacterData::DescriptionWithoutDifficulty() const {
    return ToLocalizedDescription(Id);
}

// The difficulty follows the plain description after a blank line.
std::string CharacterData::Description() const {
    return fmt::format("{}\n\n{}: {}", DescriptionWithoutDifficulty(), ScriptLocalization::difficulty(),
                       ToLocalizedColored(PlayStyle));
}

} // namespace brackwold
