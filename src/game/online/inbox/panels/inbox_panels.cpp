#include "game/online/inbox/panels/inbox_panels.h"

#include "base/text/decoration.h"
#include "game/app/time/i_time_provider.h"
#include "game/economy/transaction_source.h"
#include "game/localisation/script_localization.h"
#include "game/meta/main_screen/i_main_screen_buttons.h"
#include "game/online/auth/i_authentication_service.h"
#include "game/online/social/i_social_model.h"
#include "game/online/social/panels/sign_in_prompt.h"
#include "game/ui/format/formatter.h"
#include "game/ui/panels/i_panel_management_service.h"

#include <algorithm>

namespace brackwold {

namespace {

ItemList ItemsOf(const InboxMessageData& message) {
    ItemList items;
    for (const auto& item : message.Items)
        if (item && item->Amount > 0)
            items.push_back({item->Id, item->Amount, item->Level});
    return items;
}

std::string Age(const ITimeProvider& time, const InboxMessageData& message) {
    return Formatter::TimeAgo(time.UtcNow() - DateTimeOffset::FromUnixTimeMilliseconds(message.Timestamp));
}

double SecondsLeft(const ITimeProvider& time, const InboxMessageData& message) {
    return std::max<double>(
        0, static_cast<double>(message.ExpirationTimestamp - time.UtcNow().ToUnixTimeMilliseconds()) / 1000);
}

} // namespace

// --- The list -----------------------------------------------------------------------------------------------------

void InboxPanelPresenter::Initialize() {
    const Observable<int> unread = _inbox.Messages().Map([](const InboxEntries& entries) {
        return static_cast<int>(std::ranges::count_if(*entries, [](const InboxEntry& entry) {
            return !entry.Message.IsRead && PreviewTexts(entry.Message).Shown;
        }));
    });
    _buttons.Add(MainScreenButtonId::Inbox,
                 [this] {
                     if (_authentication.IsAuthenticated().Value() && _social.Data().Value()->IsInitialized)
                         Open();
                     else
                         Panels().Open<LogForSocialPanelView>();
                 },
                 {.NotificationCount = unread});
}

void InboxPanelPresenter::OnBeforeOpen() {
    _inbox.Messages().Subscribe([this](const InboxEntries& entries) { Build(entries); }).AddTo(OpenDisposer());
    OpenDisposer().Add(Disposable::Create([this] { _rows.Clear(); }));
}

void InboxPanelPresenter::Build(const InboxEntries& entries) {
    _rows.Clear();
    int shown = 0;
    for (const InboxEntry& entry : *entries) {
        const InboxTexts texts = PreviewTexts(entry.Message);
        if (!texts.Shown)
            continue;
        InboxMessagePreviewItemView& preview = _previews.Spawn(_rows, View().Content);
        preview.Header->SetText(texts.Sender);
        preview.Content->SetText(texts.Header);
        std::string time = Age(_time, entry.Message);
        if (entry.Message.ExpirationTimestamp > 0)
            time += "\n" + Translate("expires_in") + " " +
                    Colorize(Formatter::ShortTime(SecondsLeft(_time, entry.Message)), Colors::RedNoMoney);
        preview.Time->SetText(time);
        preview.GiftIcon->SetActive(!ItemsOf(entry.Message).empty() && !entry.Message.IsClaimed);
        preview.UnreadIcon->SetActive(!entry.Message.IsRead);
        preview.Button->OnButtonClicked()
            .Subscribe([this, entry] { _messagePanel.ShowCloudMessage(entry); })
            .AddTo(_rows);
        ++shown;
    }
    View().EmptyMessage->SetActive(shown == 0);
}

// --- One message --------------------------------------------------------------------------------------------------

void InboxMessagePanelPresenter::InitializeView() {
    View().ClaimButton->OnButtonClicked().Subscribe([this] { Claim().Forget(); }).AddTo(Lifetime());
    View().DeleteButton->OnButtonClicked().Subscribe([this] { Delete().Forget(); }).AddTo(Lifetime());
}

void InboxMessagePanelPresenter::ShowCloudMessage(const InboxEntry& entry) {
    const InboxTexts texts = MessageTexts(entry.Message);
    if (!texts.Shown)
        return;
    _shown = entry;
    InboxMessagePanelView& view = View();
    view.Sender->SetText(texts.Sender);
    view.Header->SetText(texts.Header);
    view.Content->SetText(texts.Content);
    view.Time->SetText(Age(_time, entry.Message));
    ShowRewards(entry.Message.IsClaimed);
    Open();
    if (!entry.Message.IsRead)
        _inbox.SetMessageRead(entry);
}

void InboxMessagePanelPresenter::ShowRewards(bool claimed) {
    InboxMessagePanelView& view = View();
    const ItemList items = ItemsOf(_shown.Message);
    const bool canClaim = !claimed && !items.empty();
    const bool isGlobal = _shown.Message.InboxType == InboxType::Global;
    _rewards.Show(*view.RewardsGroup, items, claimed, claimed ? Translate("already_claimed") : std::string());
    view.ClaimButton->SetVisible(canClaim);
    // Global messages stay until they expire; personal ones may be deleted once nothing waits in them.
    view.DeleteButton->SetVisible(!canClaim && !isGlobal);
    view.ExpireIn->SetActive(_shown.Message.ExpirationTimestamp > 0);
    view.ExpireIn->SetText(Translate("expires_in") + " " +
                           Colorize(Formatter::ShortTime(SecondsLeft(_time, _shown.Message)), Colors::RedNoMoney));
}

Task<> InboxMessagePanelPresenter::Claim() {
    if (_busy)
        co_return;
    _busy = true;
    const Finally done([this] { _busy = false; });
    View().ClaimButton->SetLoadingVisible(true);
    const bool claimed = co_await _inbox.ClaimMessage(_shown, TransactionSource::ItemSentToInbox, true);
    View().ClaimButton->SetLoadingVisible(false);
    if (claimed)
        ShowRewards(true);
}

Task<> InboxMessagePanelPresenter::Delete() {
    if (_busy)
        co_return;
    _busy = true;
    const Finally done([this] { _busy = false; });
    if (co_await _inbox.DeleteMessage(_shown))
        co_await CloseAsync();
}

} // namespace brackwold
