/*
 * Parses the authored date text of an unlock condition and tells which of the shared number, list
 * and date its type reads. ParseDate reports a bad text as an empty optional, so IsADate can test
 * content without an exception. Date() parses the stored text anew on each call and turns the same
 * failure into a FormatError.
 */
#include "game/shop/catalogue/iap_unlock_condition_data.h"

#include "base/format/number_format.h"

#include <charconv>

namespace brackwold {

namespace {

std::optional<int> Digits(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is no digit and still reports success, so "1a"
    // would read as 1 without the test of end. A minus sign does get through, as in "-1", and
    // ParseDate's lower bounds turn that away.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

std::optional<DateOnly> IapUnlockConditionData::ParseDate(std::string_view text) {
    // Exactly "dd.MM.yyyy": two digits, a dot, two digits, a dot, four digits.
    if (text.size() != 10 || text[2] != '.' || text[5] != '.')
        return std::nullopt;
    const std::optional<int> day = Digits(text.substr(0, 2));
    const std::optional<int> month = Digits(text.substr(3, 2));
    const std::optional<int> year = Digits(text.substr(6, 4));
    if (!day || !month || !year || *year < 1 || *month < 1 || *month > 12 || *day < 1)
        return std::nullopt;
    // The first of the next month less one day is the last day of this one, leap years included:
    // for 29.02.2027 it is 28, so the text is refused.
    const DateOnly first(*year, *month, 1);
    if (*day > first.AddMonths(1).AddDays(-1).Day())
        return std::nullopt;
    return DateOnly(*year, *month, *day);
}

DateOnly IapUnlockConditionData::Date() const {
    if (const std::optional<DateOnly> date = ParseDate(_date))
        return *date;
    throw FormatError(fmt::format("\"{}\" is no date in the form {}", _date, DateFormat));
}

// A type without a case counts as not reading the number, so a new type that reads it must be
// added here.
bool IapUnlockConditionData::ShouldShowValue() const {
    using enum IapUnlockType;
    switch (_type) {
    case ChapterUnlocked:
    case TimeLimitedOfferExpired:
    case HeroesUnlockedCount:
    case DayOfWeek:
    case TimeLimitedOfferBoughtOrExpired:
    case MaxChapterUnlocked:
    case TimeLimitedOffersNotExpiredAndNotBought:
    case HeroUnlocked:
    case TotalTalentLevelBelow:
    case TotalTalentLevelAbove:
    case OfferPurchasedCountBelow:
    case MinDaysSinceInstall: return true;
    default: return false;
    }
}

bool IapUnlockConditionData::ShouldShowList() const {
    using enum IapUnlockType;
    switch (_type) {
    case AnyOfferIdBought:
    case TimeLimitedRewardTierReached:
    case TimeLimitedEventLeague:
    case OfferIdsNotBought:
    case TimeLimitedRediscoverableEveryChapterUntilBought:
    case AnyWeaponSmithOfferIdBoughtToday:
    case AnyArenaOfferIdBought:
    case AnyBossBrawlOfferIdBought: return true;
    default: return false;
    }
}

bool IapUnlockConditionData::ShouldShowDate() const {
    return _type == IapUnlockType::StartDate || _type == IapUnlockType::EndDate;
}

} // namespace brackwold
