#pragma once

#include "base/records/record.h"
#include "base/time/date_only.h"
#include "game/shop/catalogue/iap_type.h"
#include "game/shop/iap/i_user_iap_group_info_provider.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brackwold {

/// What must hold before an offer unlocks. Each type reads the fields that it names below.
NAMED_ENUM(IapUnlockType, ChapterUnlocked, AnyOfferIdBought, TimeLimitedOfferExpired, UserGroup, TimeLimitedEventIsLive,
           TimeLimitedRewardTierReached, HeroesUnlockedCount, DayOfWeek, TimeLimitedEventLeague,
           TimeLimitedOfferBoughtOrExpired, MaxChapterUnlocked, OfferIdsNotBought,
           TimeLimitedOffersNotExpiredAndNotBought, TimeLimitedRediscoverableEveryChapterUntilBought, StartDate,
           EndDate, HeroUnlocked, AnyWeaponSmithOfferIdBoughtToday, AnyArenaOfferIdBought, TotalTalentLevelBelow,
           TotalTalentLevelAbove, NoDiamondAdventurePassActive, AnyBossBrawlOfferIdBought, FirstJewelUsed,
           OfferPurchasedCountBelow, MinDaysSinceInstall, OfferNotBoughtToday, OfferCategoryNotBoughtToday);

/// One condition of a catalogue entry. A condition has one number, one list and one date, each read under the names
/// that suit its type: the number is a chapter for one type and a hero for another.
class IapUnlockConditionData {
public:
    /// Dates are written day first, as "01.03.2027".
    static constexpr std::string_view DateFormat = "dd.MM.yyyy";

    IapUnlockType Type() const { return _type; }

    int Chapter() const { return _value; }
    int UnlockedHeroesCount() const { return _value; }
    int MaxOfferPurchasedCount() const { return _value; }
    int ProgressionOfferId() const { return _value; }
    int DayOfWeek() const { return _value; }
    int HeroId() const { return _value; }
    int TalentLevel() const { return _value; }
    int Days() const { return _value; }

    brackwold::IapType IapType() const { return _iapType; }

    const std::vector<int>& OfferIds() const { return _list; }
    const std::vector<int>& Chapters() const { return _list; }
    const std::vector<int>& EventRewardTiers() const { return _list; }
    const std::vector<int>& EventLeagues() const { return _list; }

    const std::vector<IapUserGroupType>& UserGroups() const { return _userGroups; }

    /// Midnight of the authored day. Throws a FormatError for a text that is not a date in `DateFormat`.
    DateOnly Date() const;
    /// Whether a text is a date in `DateFormat`.
    static bool IsADate(std::string_view text) { return ParseDate(text).has_value(); }
    static std::optional<DateOnly> ParseDate(std::string_view text);

    /// Which fields the type reads, for the content check.
    bool ShouldShowValue() const;
    bool ShouldShowList() const;
    bool ShouldShowDate() const;
    bool ShouldShowIapType() const { return _type == IapUnlockType::OfferCategoryNotBoughtToday; }

private:
    IapUnlockType _type{};
    int _value = 0;
    brackwold::IapType _iapType{};
    std::vector<int> _list;
    std::vector<IapUserGroupType> _userGroups;
    std::string _date;

    RECORD(IapUnlockConditionData, _type, _value, _iapType, _list, _userGroups, _date);
};

} // namespace brackwold
