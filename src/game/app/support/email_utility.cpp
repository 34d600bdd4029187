/*
 * Builds mailto links for support mails from the player's id, spending, ad count and device, and
 * hands them to the link opener. Both ready-made mails go through SendEmail, which also shows the
 * toast.
 */
#include "game/app/support/email_utility.h"

#include "base/format/format_text.h"
#include "base/text/url.h"
#include "engine/device/device_services.h"
#include "game/app/app_config.h"
#include "game/localisation/script_localization.h"
#include "game/online/user/i_user_info_service.h"
#include "game/persistence/flags/i_flags_persistence.h"
#include "game/shop/iap/i_user_iap_group_info_provider.h"
#include "game/ui/messages/i_toaster_message_model.h"

namespace brackwold {

// A mail program opens behind the game, or not at all: either way the player is told where the mail goes.
void EmailUtility::SendEmail(std::string_view address, std::string_view subject, std::string_view body) {
    // Subject and body must be escaped: the ticket subject contains a #, which would start a
    // fragment and cut the link there, and a raw & would begin another field.
    const bool isOpen =
        _links.Open(fmt::format("mailto:{}?subject={}&body={}", address, EscapeUrl(subject), EscapeUrl(body)));
    _toaster->Show(FormatText(Translate(isOpen ? "support_mail_ready" : "support_mail_write_to"), address));
}

void EmailUtility::SendSupportEmail() {
    // Made once, so that the subject and the last line of the body carry the same tag.
    const std::string tag = AccountTag();
    SendEmail(_config.SupportEmail,
              fmt::format("{} Support ticket #{} - {}", _config.ProductName, _user.GetUserId(), tag),
              WithDeviceFacts(ScriptLocalization::email_body()) + "\n" + tag);
}

void EmailUtility::SendGameDisabledEmail() {
    SendEmail(_config.SupportEmail, fmt::format("{} Game Disabled #{}", _config.ProductName, _user.GetUserId()),
              WithDeviceFacts(ScriptLocalization::game_disabled_header()));
}

std::string EmailUtility::AccountTag() const {
    // Only the first letter of the group's name is used, so groups that share an initial look the
    // same here.
    return fmt::format("{}{}:{}", EnumName(_spending.UserGroup().Value()).front(), _spending.EurSpent().Value(),
                       _flags.AdsWatchedCount().Value());
}

std::string EmailUtility::WithDeviceFacts(std::string_view opening) const {
    // The opening is followed by two empty lines, then version, model and operating system on a
    // line each.
    return fmt::format("{}\n\n\n{}\n{}\n{}", opening, _config.GetVersion(), _device.Model, _device.OperatingSystem);
}

} // namespace brackwold
