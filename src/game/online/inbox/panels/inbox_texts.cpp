/*
 * Turns an inbox message into the strings that a list row or the message panel shows. Backend
 * messages go through PreviewTexts or MessageTexts, and local ones through LocalPreviewTexts or
 * LocalMessageTexts. Each picks terms by the message's type, and for system messages by subtype
 * too. Nothing is kept between calls, and the current time and the guild's day limit come in as
 * arguments. A backend kind with no texts comes back with Shown false, whereas an unknown local
 * type throws.
 */
#include "base/format/format_text.h"
#include "base/text/decoration.h"
#include "engine/text/rich_text.h"
#include "game/localisation/script_localization.h"
#include "game/online/inbox/panels/inbox_panels.h"
#include "game/ui/format/formatter.h"

#include <algorithm>
#include <charconv>

namespace brackwold {

namespace {

/// A message's own text: a term of the game's when there is one, else the operators' words as they are.
std::string Resolved(const std::optional<std::string>& text,
                     const std::optional<OrderedDictionary<std::string, std::string>>& localized) {
    // An English entry wins over the plain text; a dictionary without one falls through to it.
    if (localized)
        if (const std::string* english = localized->Find("en"))
            return EscapeRichText(*english);
    // A translated term is returned with its markup intact; only text that is no term gets
    // escaped.
    const std::string value = text.value_or("");
    return HasTranslation(value) ? Translate(value) : EscapeRichText(value);
}

std::string SenderName(const InboxMessageData& message) {
    return EscapeRichText(message.Sender.Name.value_or(""));
}

/// Who put the player out of a guild. The notice stays once that account is gone, naming no one, and reads as a board's
/// row without a name does.
std::string KickerName(const InboxMessageData& message) {
    return Written(message.Sender.Name).empty() ? "Anonymous" : SenderName(message);
}

} // namespace

// A row has room for a sender and one line, so Content stays empty and the line goes into Header.
InboxTexts PreviewTexts(const InboxMessageData& message) {
    const std::string headline = Resolved(message.Headline, message.LocalizedHeadlines);
    switch (message.Type) {
    case MessageType::Message:
    case MessageType::Support:
        // Without a headline the body stands in: an empty headline with the message "Hi" gives the
        // row "Hi".
        return {SenderName(message),
                headline.empty() ? Resolved(message.Message, message.LocalizedMessages) : headline};
    case MessageType::Webstore: return {Translate("webstore_inbox_from"), Translate("webstore_inbox_headline")};
    case MessageType::System: {
        InboxTexts texts{ScriptLocalization::message_type_system_name(), {}};
        // MessageTexts handles the same subtypes. One added here alone would give a row whose
        // message comes back with Shown false.
        switch (message.SubType) {
        case 10: texts.Header = FormatText(Translate("inbox_system_message_kicked"), KickerName(message)); break;
        case 11: texts.Header = Translate("inbox_system_message_guild_taken"); break;
        case 30: texts.Header = Translate("inbox_system_message_cheat_report"); break;
        case 31: texts.Header = Translate("report_reason_offensive_name"); break;
        case 32: texts.Header = Translate("suspected_cheater_info_description"); break;
        case 40: texts.Header = Translate("inbox_message_gold_header"); break;
        case 41: texts.Header = Translate("inbox_message_silver_header"); break;
        case 42: texts.Header = Translate("inbox_message_bronze_header"); break;
        default: texts.Shown = false;
        }
        return texts;
    }
    default: return {.Shown = false};
    }
}

InboxTexts MessageTexts(const InboxMessageData& message, DateTimeOffset now, int guildMaxInactiveDays) {
    // Among system messages this headline survives only for subtypes 10 and 11; the other shown
    // ones replace it with a term.
    const std::string headline = Resolved(message.Headline, message.LocalizedHeadlines);
    const std::string body = Resolved(message.Message, message.LocalizedMessages);
    switch (message.Type) {
    case MessageType::Message:
    case MessageType::Support: return {SenderName(message), headline, body};
    case MessageType::Webstore:
        return {Translate("webstore_inbox_from"), Translate("webstore_inbox_headline"),
                Translate("webstore_inbox_content")};
    case MessageType::System: {
        InboxTexts texts{ScriptLocalization::message_type_system_name(), headline, {}};
        // Escaped before it is formatted in, so markup in the term still works while markup in the
        // content shows as text.
        const std::string content = EscapeRichText(message.Content.value_or(""));
        switch (message.SubType) {
        case 10: texts.Content = FormatText(Translate("inbox_system_message_kicked"), KickerName(message)); break;
        case 11: {
            // The content is the time of the take-over; without one, the days count from the earliest time.
            const std::string time = Written(message.Content);
            std::int64_t milliseconds = 0;
            // The whole content must be one number in range: "1700000000000" is taken, while
            // "1700x" stops at the x and falls back to the earliest time.
            const auto [end, error] = std::from_chars(time.data(), time.data() + time.size(), milliseconds);
            const DateTimeOffset takenOver = error == std::errc() && end == time.data() + time.size() && !time.empty()
                                                 ? DateTimeOffset::FromUnixTimeMilliseconds(milliseconds)
                                                 : DateTimeOffset::MinValue();
            // A take-over stamped ahead of this device's clock happened today, not in some days' time.
            const auto days = std::max<std::int64_t>(0, static_cast<std::int64_t>((now - takenOver).TotalDays()));
            // The count is used twice, to choose the term's plural form and as the coloured number
            // inside it. The finished phrase then becomes an argument of the outer sentence, limit
            // first and days passed second.
            const auto counted = [](const char* term, std::int64_t count) {
                return FormatText(TranslateCounted(term, static_cast<double>(count)),
                                  Colorize(Formatter::Amount(count), Colors::BattlePassYellow));
            };
            texts.Content = FormatText(Translate("inbox_system_message_GuildWasTakenOver"),
                                       counted("inbox_guild_inactive_days", guildMaxInactiveDays),
                                       counted("inbox_guild_taken_over_days_ago", days));
            break;
        }
        case 30:
            texts.Header = Translate("inbox_system_message_cheat_report");
            texts.Content = FormatText(Translate("inbox_system_message_cheat_report_confi"), content);
            break;
        case 31:
            texts.Header = Translate("report_reason_offensive_name");
            texts.Content = Translate("inbox_system_message_name_report_confi");
            break;
        case 32:
            texts.Header = Translate("suspected_cheater_info_header");
            texts.Content = Translate("suspected_cheater_info_description");
            break;
        case 40:
        case 41:
        case 42: {
            static const char* const medals[] = {"gold", "silver", "bronze"};
            // Subtype 41 gives index 1, "silver", and so the term "inbox_message_silver_header".
            // The case labels keep the index within 0 to 2, so a further medal needs both a label
            // and an array entry.
            const char* medal = medals[message.SubType - 40];
            texts.Header = Translate(std::string("inbox_message_") + medal + "_header");
            texts.Content = Formatter::ParseAchievementMedal(
                Written(message.Content), Translate(std::string("inbox_message_") + medal + "_body"));
            break;
        }
        // Sender and headline are already filled here, so callers must test Shown rather than look
        // for empty strings.
        default: texts.Shown = false;
        }
        return texts;
    }
    default: return {.Shown = false};
    }
}

namespace {

/// Texts the device wrote itself: a term follows the language, finished text stays as it was posted.
std::string LocalText(const std::optional<std::string>& text) {
    // Unlike Resolved, this escapes nothing, so markup in posted text stays live.
    const std::string value = text.value_or("");
    return HasTranslation(value) ? Translate(value) : value;
}

} // namespace

InboxTexts LocalPreviewTexts(const LocalMessageData& message) {
    switch (message.MessageType) {
    case LocalMessageType::Default:
    case LocalMessageType::NoAdsTrial: return {Translate("app_name"), LocalText(message.Header)};
    case LocalMessageType::Adventure: return {Translate("inbox_adventure_inbox_end_header"), LocalText(message.Header)};
    case LocalMessageType::AdventureEnd:
        return {Translate("inbox_adventure_inbox_end_header"), Translate("inbox_adventure_inbox_end_content")};
    }
    // Reached only by a value outside the cases above, as the switch has no default.
    throw std::out_of_range("There is no such local message type");
}

InboxTexts LocalMessageTexts(const LocalMessageData& message) {
    // The row uses these two adventure terms as sender and header. The panel moves each down one
    // place to make room for the app's name, so this type cannot take the shared path below.
    if (message.MessageType == LocalMessageType::AdventureEnd)
        return {Translate("app_name"), Translate("inbox_adventure_inbox_end_header"),
                Translate("inbox_adventure_inbox_end_content")};
    // Starts from the row's texts to share their header, and throws as they do for an unknown
    // type. The sender is then replaced because an adventure's row carries a title there.
    InboxTexts texts = LocalPreviewTexts(message);
    texts.Sender = Translate("app_name");
    texts.Content = LocalText(message.Message);
    return texts;
}

} // namespace brackwold
