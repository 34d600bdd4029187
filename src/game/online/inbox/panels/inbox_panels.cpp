/*
 * Shows the backend's and the device's messages as one list, counts the unread ones for the main
 * screen, and opens, claims and deletes single messages. While the list is open, a change in
 * either source makes Rows collect, sort and measure the rows anew, and Show then alters only the
 * places that differ from those on screen. A tap hands the message to the message panel, which
 * keeps it in _shown or _shownLocal. ShowRewards, Claim and Delete take the local path whenever
 * _shownLocal is set, so the two Show methods must set both fields together.
 */
#include "game/online/inbox/panels/inbox_panels.h"

#include "base/inject/container.h"
#include "base/log/log.h"
#include "base/text/decoration.h"
#include "game/app/time/i_time_provider.h"
#include "game/economy/item_catalog.h"
#include "game/economy/transaction_source.h"
#include "game/localisation/script_localization.h"
#include "game/meta/main_screen/i_main_screen_buttons.h"
#include "game/modes/adventure/adventure_settings.h"
#include "game/online/auth/i_authentication_service.h"
#include "game/online/inbox/panels/adventure_inbox_message_presenter.h"
#include "game/online/inbox/panels/generic_cta_view.h"
#include "game/online/remote_config/i_remote_config_service.h"
#include "game/online/social/i_social_model.h"
#include "game/online/social/panels/sign_in_prompt.h"
#include "game/services/settings/join_community.h"
#include "game/ui/blockers/i_raycast_blocker_service.h"
#include "game/ui/format/formatter.h"
#include "game/ui/messages/i_generic_message_service.h"
#include "game/ui/panels/i_panel_management_service.h"

#include <algorithm>

namespace brackwold {

namespace {

ItemList ItemsOf(const InboxMessageData& message) {
    ItemList items;
    // Entries may be null, and amounts may be negative in messages that take items back. Both are
    // left out, so an empty result means only that nothing is given.
    for (const auto& item : message.Items)
        if (item && item->Amount > 0)
            items.push_back({item->Id, item->Amount, item->Level});
    return items;
}

std::string Age(const ITimeProvider& time, std::int64_t timestamp) {
    return Formatter::TimeAgo(time.UtcNow() - DateTimeOffset::FromUnixTimeMilliseconds(timestamp));
}

double SecondsLeft(const ITimeProvider& time, std::int64_t expiry) {
    // Both times are in milliseconds, and dividing as a double keeps the fraction: 1500 left gives
    // 1.5 seconds. An expiry that has passed gives 0, not a negative time.
    return std::max<double>(0, static_cast<double>(expiry - time.UtcNow().ToUnixTimeMilliseconds()) / 1000);
}

} // namespace

ItemList ItemsOf(const IInboxMessageData& message) {
    ItemList items;
    // A message without an item list gives an empty result, as does one whose amounts are all zero
    // or less.
    for (const MsgItemDto& item : message.MessageItems().value_or(std::vector<MsgItemDto>{}))
        if (item.Amount > 0)
            items.push_back({item.Id, item.Amount, item.Level});
    return items;
}

// --- The list -----------------------------------------------------------------------------------------------------

void InboxPanelPresenter::Initialize() {
    // Local messages change in place (read, claimed): the message panel reports those through _localUpdated.
    const Observable<int> unread =
        Merge(_inbox.Messages().AsUnit(), _localInbox.Messages().ObserveChanged(), _localUpdated.AsUnit(),
              _authentication.IsAuthenticated().AsUnit())
            .StartWith()
            .Map([this] {
                const InboxEntries entries = CloudEntries();
                // Uses the same Shown test as Rows. Without it the badge would count messages that
                // the list leaves out and the player could never read.
                const auto cloud = std::ranges::count_if(*entries, [](const InboxEntry& entry) {
                    return !entry.Message.IsRead && PreviewTexts(entry.Message).Shown;
                });
                // Local messages need no Shown test, because Rows lists each of them.
                const auto local = std::ranges::count_if(_localInbox.Messages(),
                                                         [](const LocalMessage& message) { return !message->IsRead; });
                return static_cast<int>(cloud + local);
            });
    _buttons.Add(MainScreenButtonId::Inbox,
                 [this] {
                     // The device's own messages need no account; the backend's do.
                     if (CanOpenCloudInbox() || _localInbox.Messages().Count() > 0)
                         Open();
                     else
                         Panels().Open<LogForSocialPanelView>();
                 },
                 {.NotificationCount = unread});
}

bool InboxPanelPresenter::CanOpenCloudInbox() const {
    // Being signed in is not enough: until the social data is initialised, the button opens the
    // inbox only if there are local messages.
    return _authentication.IsAuthenticated().Value() && _social.Data().Value()->IsInitialized;
}

InboxEntries InboxPanelPresenter::CloudEntries() const {
    // After a sign-out the model keeps the last account's messages, which only the backend could open or pay.
    static const InboxEntries none = std::make_shared<const std::vector<InboxEntry>>();
    // Signed out, the callers get a shared empty list and not null, so they can walk through it
    // without a check.
    return _authentication.IsAuthenticated().Value() ? _inbox.Messages().Value() : none;
}

bool InboxRow::IsSameMessage(const InboxRow& other) const {
    // Local messages are compared by their handle. If only one of the rows is local, the other's
    // handle is null, so the two differ.
    if (Local || other.Local)
        return Local == other.Local;
    // The id is compared together with the inbox type, so equal ids in two inboxes remain two
    // messages.
    return Cloud.Id == other.Cloud.Id && Cloud.Message.InboxType == other.Cloud.Message.InboxType;
}

bool InboxRow::LooksAs(const InboxRow& other) const {
    // Covers what Fill draws, and the height. A field that Fill begins to draw must be added here
    // too, or Show would keep the outdated row on screen.
    return Timestamp == other.Timestamp && Texts == other.Texts && Icon == other.Icon && Expiry == other.Expiry &&
           Gift == other.Gift && Unread == other.Unread && Height == other.Height;
}

void InboxPanelPresenter::InitializeView() {
    _list = &_lists.Create(*View().List);
    // The list knows rows only by index, so _shown must match its count and order at each call.
    // at() throws if they ever part.
    _list->FillWith([this](InboxMessagePreviewItemView& preview, int index, IDisposer& whileShown) {
        Fill(preview, _shown.at(static_cast<std::size_t>(index)), whileShown);
    });
    _list->Setup({.Spacing = RowSpacing, .Margin = MarginRows, .HeightOf = [this](int index) {
                      return _shown.at(static_cast<std::size_t>(index)).Height;
                  }});
}

void InboxPanelPresenter::OnBeforeOpen() {
    // The properties' changes alone: with their values at subscription too, an opening built every row three times.
    Merge(_inbox.Messages().Changes().AsUnit(), _localInbox.Messages().ObserveCountChanged().AsUnit(),
          _localUpdated.AsUnit(), _authentication.IsAuthenticated().Changes().AsUnit())
        .StartWith()
        .Subscribe([this] { Show(Rows()); })
        .AddTo(OpenDisposer());
    // Closed, the list keeps its place but no rows, nor their countdowns.
    OpenDisposer().Add(Disposable::Create([this] {
        // With _shown empty, the next opening takes the short path in Show and sets the whole list
        // at once.
        _shown.clear();
        _list->PutAway();
    }));
}

std::vector<InboxRow> InboxPanelPresenter::Rows() {
    std::vector<InboxRow> rows;
    for (const InboxEntry& entry : *CloudEntries()) {
        InboxTexts texts = PreviewTexts(entry.Message);
        if (!texts.Shown)
            continue;
        // An expiration below zero becomes 0, so Fill and Measure can treat every value above 0 as
        // a real expiry. The gift mark needs something to give that is still unclaimed.
        rows.push_back({.Cloud = entry,
                        .Timestamp = entry.Message.Timestamp,
                        .Texts = std::move(texts),
                        .Expiry = std::max<std::int64_t>(entry.Message.ExpirationTimestamp, 0),
                        .Gift = !ItemsOf(entry.Message).empty() && !entry.Message.IsClaimed,
                        .Unread = !entry.Message.IsRead});
    }
    // An ended adventure never gets the gift mark, in keeping with ShowRewards, which gives it no
    // claim button.
    for (const LocalMessage& message : _localInbox.Messages().Items())
        rows.push_back({.Local = message,
                        .Timestamp = message->Timestamp,
                        .Texts = LocalPreviewTexts(*message),
                        .Icon = AdventureIcon(*message),
                        .Gift = message->MessageType != LocalMessageType::AdventureEnd && message->HasRewards() &&
                                !message->IsClaimed,
                        .Unread = !message->IsRead});
    // Newest first. The stable sort keeps rows with equal timestamps in the order they were added,
    // backend before local, so they don't change places from one rebuild to the next.
    std::ranges::stable_sort(rows, std::greater{}, &InboxRow::Timestamp);
    Measure(rows);
    return rows;
}

void InboxPanelPresenter::Measure(std::vector<InboxRow>& rows) {
    // Before the list's first layout its width is unknown, and the texts are measured on one line each.
    const float content = View().List->Content().Width();
    const float width = content > 0 ? content : UnlimitedWidth;
    InboxMessagePreviewItemView* spare = nullptr;
    // Only the messages of the list stay known.
    std::map<std::tuple<std::string, std::string, bool, float>, float> known;
    for (InboxRow& row : rows) {
        // The key holds what the height is measured from: both texts, whether there is a second
        // time line, and the width. A new width therefore misses the cache and the row is measured
        // again.
        auto key = std::tuple(row.Texts.Sender, row.Texts.Header, row.Expiry > 0, width);
        if (const auto measured = _heights.find(key); measured != _heights.end()) {
            row.Height = measured->second;
        } else {
            // Spawned only when some row is not in the cache, then reused for the other rows and
            // given back at the end.
            if (!spare)
                spare = &_previews.Spawn(nullptr);
            spare->Header->SetText(row.Texts.Sender);
            spare->Content->SetText(row.Texts.Header);
            // Any time takes one line, and the time left one more.
            spare->Time->SetText(row.Expiry > 0 ? "0s\n0s" : "0s");
            row.Height = Widget::Of(spare->GetNode()).PreferredSize(width).Y;
        }
        known.emplace(std::move(key), row.Height);
    }
    _heights = std::move(known);
    if (spare)
        _previews.Despawn(*spare);
}

void InboxPanelPresenter::Show(std::vector<InboxRow> rows) {
    View().EmptyMessage->SetActive(rows.empty());
    // With no rows on one side there is nothing to match, so the list simply gets its new count.
    if (_shown.empty() || rows.empty()) {
        _shown = std::move(rows);
        _list->UpdateTotalCount(static_cast<int>(_shown.size()));
        return;
    }
    std::size_t at = 0;
    // Walks both lists at once, and each step keeps, removes or inserts one row. From A, B, C to
    // N, A, C: N is inserted at 0 because A is still wanted, A is kept at 1, B is removed at 2
    // because no later row matches it, and C, now at 2, is kept.
    for (std::size_t next = 0; next < rows.size() || at < _shown.size();) {
        const auto index = static_cast<int>(at);
        if (at < _shown.size() && next < rows.size() && _shown[at].IsSameMessage(rows[next])) {
            // Kept whether or not it looks different: a tap opens the message as it is now.
            const bool changed = !_shown[at].LooksAs(rows[next]);
            // The new row goes into _shown before the list is told, because the list reads it back
            // from there. The index was taken before at moves on.
            _shown[at++] = std::move(rows[next++]);
            if (changed)
                _list->RefillRow(index);
        } else if (at < _shown.size() && std::ranges::none_of(
                                             rows.begin() + static_cast<std::ptrdiff_t>(next), rows.end(),
                                             [&](const InboxRow& row) { return row.IsSameMessage(_shown[at]); })) {
            // The position stays as it is, since the following row has just moved into this place.
            _shown.erase(_shown.begin() + index);
            _list->RemoveRows(index);
        } else {
            // A new row is still left here: with none left, none_of finds no match in an empty
            // range and the removal above runs instead. Once the old rows are used up, this
            // appends the rest.
            _shown.insert(_shown.begin() + index, std::move(rows[next++]));
            ++at;
            _list->InsertRows(index);
        }
    }
}

void InboxPanelPresenter::Fill(InboxMessagePreviewItemView& preview, const InboxRow& row, IDisposer& whileShown) {
    preview.Header->SetText(row.Texts.Sender);
    preview.Content->SetText(row.Texts.Header);
    preview.SetCustomIcon(row.Icon);
    // The age is worked out once per fill and captured as text; only the expiry line below it
    // changes with the countdown.
    const std::string age = Age(_time, row.Timestamp);
    if (row.Expiry <= 0) {
        preview.Time->SetText(age);
    } else {
        // Each preview counts down to its own message's expiry, and shows it at once.
        ICountdownTimer& countdown = _countdowns.Create(TimeType::Real, whileShown);
        countdown.StartFromNow(SecondsLeft(_time, row.Expiry));
        countdown.SecondsLeft()
            .Subscribe([&preview, age](double seconds) {
                preview.Time->SetText(age + "\n" + Translate("expires_in") + " " +
                                      Colorize(Formatter::ShortTime(seconds), Colors::RedNoMoney));
            })
            .AddTo(whileShown);
    }
    preview.GiftIcon->SetActive(row.Gift);
    preview.UnreadIcon->SetActive(row.Unread);
    // The row is captured by value, because Show may move or replace the elements of _shown while
    // this preview is on screen.
    preview.Button->OnButtonClicked().Subscribe([this, row] { OpenMessage(row); }).AddTo(whileShown);
}

void InboxPanelPresenter::OpenMessage(const InboxRow& row) {
    // The message as it is now, if the list still holds it.
    const auto now = std::ranges::find_if(_shown, [&row](const InboxRow& shown) { return shown.IsSameMessage(row); });
    // If the message has left the list since, the copy captured when the preview was filled is
    // opened instead.
    const InboxRow& opened = now != _shown.end() ? *now : row;
    if (opened.Local)
        _messagePanel.ShowLocalMessage(opened.Local, _localUpdated);
    else
        _messagePanel.ShowCloudMessage(opened.Cloud);
}

const SpriteRef* InboxPanelPresenter::AdventureIcon(const LocalMessageData& message) const {
    switch (message.MessageType) {
    case LocalMessageType::Adventure: {
        // The content names the adventure.
        const AdventureSettings* adventure = _adventureSchedule.TryGetAdventureSettings(message.Content.value_or(""));
        return adventure ? &_itemCatalog.GetHeroConfig(adventure->Hero()).Icon : nullptr;
    }
    case LocalMessageType::AdventureEnd: {
        const auto hero = static_cast<HeroId>(AdventureInboxMessagePresenter::AdventureMessageContent(message).HeroId);
        // The id is a plain number from the message's content, so it is checked before the
        // catalogue is asked for that hero.
        return IsDefined(hero) ? &_itemCatalog.GetHeroConfig(hero).Icon : nullptr;
    }
    default: return nullptr;
    }
}

// --- One message --------------------------------------------------------------------------------------------------

void InboxMessagePanelView::SetWebstoreColor(bool isWebstore) {
    // The original colour is read once, before the first change. Read later, it could be the
    // webstore colour, and ordinary messages would then keep it.
    if (!_senderColor)
        _senderColor = Sender->GetColor();
    Sender->SetColor(isWebstore ? WebstoreSenderColor : *_senderColor);
}

// One timer serves the panel for its whole life. ShowRewards restarts it for each message that
// expires and keeps the subscriptions to it in _expiryShown.
InboxMessagePanelPresenter::InboxMessagePanelPresenter() : _countdown(_timers.Create(TimeType::Real, Lifetime())) {}

void InboxMessagePanelPresenter::InitializeView() {
    // Wired once for the panel's lifetime, not per message: Claim and Delete look up the shown
    // message when they are tapped.
    View().ClaimButton->OnButtonClicked().Subscribe([this] { Claim().Forget(); }).AddTo(Lifetime());
    View().DeleteButton->OnButtonClicked().Subscribe([this] { Delete().Forget(); }).AddTo(Lifetime());
}

void InboxMessagePanelPresenter::Reset() {
    // Ends the previous message's presenters and button subscriptions first, so none of them acts
    // on the view that is now prepared for another message.
    _shownDisposer.Clear();
    InboxMessagePanelView& view = View();
    view.CommunityCta->SetActive(false);
    view.GenericCta->SetVisible(false);
    view.SetCtaPurchaseVisible(false);
    view.BuyButton->SetLoadingVisible(false);
    view.ExpireIn->SetActive(false);
}

void InboxMessagePanelPresenter::ShowTexts(const InboxTexts& texts, std::int64_t timestamp) {
    InboxMessagePanelView& view = View();
    view.Sender->SetText(texts.Sender);
    view.Header->SetText(texts.Header);
    view.Content->SetText(texts.Content);
    view.Time->SetText(Age(_time, timestamp));
}

void InboxMessagePanelPresenter::ShowCloudMessage(const InboxEntry& entry) {
    const InboxTexts texts = MessageTexts(entry.Message, _time.UtcNow(), _remoteConfig.GuildMaxInactiveDaysLeader());
    // Tested before Reset, so a message that can't be shown leaves the panel and the message it
    // holds untouched. Three types are logged as errors; others are passed over silently.
    if (!texts.Shown) {
        const MessageType type = entry.Message.Type;
        if (type == MessageType::GuildGift || type == MessageType::AutoCollect || type == MessageType::BlockGame)
            LogError("Unsupported message type: {}", EnumName(type));
        return;
    }
    Reset();
    _shown = entry;
    // Must be cleared before ShowRewards, which would otherwise show the items of the local
    // message opened earlier.
    _shownLocal = nullptr;
    _updated = nullptr;
    ShowTexts(texts, entry.Message.Timestamp);
    View().SetWebstoreColor(entry.Message.Type == MessageType::Webstore);
    SetupCallToAction(entry.Message.CtaType, entry.Message.CtaData.value_or(""));
    ShowRewards(entry.Message.IsClaimed);
    Open();
    if (!entry.Message.IsRead)
        _inbox.SetMessageRead(entry);
}

void InboxMessagePanelPresenter::ShowLocalMessage(const LocalMessage& message, Subject<>& updated) {
    Reset();
    _shown = {};
    _shownLocal = message;
    _updated = &updated;
    ShowTexts(LocalMessageTexts(*message), message->Timestamp);
    ShowRewards(message->IsClaimed);
    // Runs after Reset, ShowTexts and ShowRewards, because it writes its own texts over theirs and
    // may show the purchase block that Reset has hidden.
    if (message->MessageType == LocalMessageType::AdventureEnd)
        _container.CreateIn<AdventureInboxMessagePresenter>(_shownDisposer, message, View());
    SetupCallToAction(static_cast<int>(message->CtaType), message->CtaData.value_or(""));
    if (!message->IsRead) {
        // Marked as read before the update is sent, so that the rows and the badge rebuilt by it
        // already count the message as read.
        _localInbox.SetMessageRead(message);
        updated.OnNext();
    }
    Open();
}

void InboxMessagePanelPresenter::ShowRewards(bool claimed) {
    InboxMessagePanelView& view = View();
    if (_shownLocal) {
        // Items with amounts of zero or less are left out, so a local message holding only those
        // has nothing to claim and gets the delete button.
        const ItemList items = ItemsOf(*_shownLocal);
        // An adventure's loot is shown here and claimed through its own offer, never with this button.
        const bool canClaim = !claimed && !items.empty() && _shownLocal->MessageType != LocalMessageType::AdventureEnd;
        _rewards.Show(*view.RewardsGroup, items, claimed, claimed ? Translate("already_claimed") : std::string());
        view.ClaimButton->SetVisible(canClaim);
        // Rewards that wait are claimed, never thrown away with the message.
        view.DeleteButton->SetVisible(!canClaim);
        view.ExpireIn->SetActive(false);
        return;
    }
    const ItemList items = ItemsOf(_shown.Message);
    // A message that only takes back (coins given by mistake) is claimed all the same: the claim takes them.
    const bool takesBack =
        std::ranges::any_of(_shown.Message.Items, [](const auto& item) { return item && item->Amount < 0; });
    // A message with a single item of amount -50 has an empty item list, yet takesBack is true, so
    // the claim button still shows.
    const bool canClaim = !claimed && (!items.empty() || takesBack);
    const bool isGlobal = _shown.Message.InboxType == InboxType::Global;
    _rewards.Show(*view.RewardsGroup, items, claimed, claimed ? Translate("already_claimed") : std::string());
    view.ClaimButton->SetVisible(canClaim);
    // Global messages stay until they expire; personal ones may be deleted once nothing waits in them.
    view.DeleteButton->SetVisible(!canClaim && !isGlobal);
    // Sets the plain label again, since the countdown of an earlier message may have left its time
    // on the button.
    view.ClaimButton->SetText(Translate("claim"));
    const bool expires = _shown.Message.ExpirationTimestamp >= 1;
    // The time left counts down on the claim button while there is something to claim, else below the text.
    view.ExpireIn->SetActive(expires && !canClaim);
    // Cleared even when this message has no expiry. After a claim the old subscription would still
    // hold canClaim as true and write the time onto the hidden claim button instead of the line
    // below the text.
    _expiryShown.Clear();
    if (!expires)
        return;
    // The remaining time is worked out anew at each call, so showing the rewards again after a
    // claim continues from the real time left.
    _countdown.StartFromNow(SecondsLeft(_time, _shown.Message.ExpirationTimestamp));
    _countdown.SecondsLeft()
        .Subscribe([this, canClaim](double seconds) {
            const std::string left =
                Translate("expires_in") + " " + Colorize(Formatter::ShortTime(seconds), Colors::RedNoMoney);
            if (canClaim)
                View().ClaimButton->SetText(Translate("claim") + "\n" + left);
            else
                View().ExpireIn->SetText(left);
        })
        .AddTo(_expiryShown);
}

Task<> InboxMessagePanelPresenter::Claim() {
    // Claim and Delete share this flag, so a second tap on either button does nothing while the
    // first is still waiting for the backend.
    if (_busy)
        co_return;
    _busy = true;
    // Resets the flag on each way out, the early returns included. Without it one failed claim
    // would leave both buttons dead.
    const Finally done([this] { _busy = false; });
    if (const LocalMessage message = _shownLocal) {
        // Claimed before the update is sent, because the rows are rebuilt from the message's state
        // at that moment and would otherwise still show the gift.
        _localInbox.ClaimMessage(message);
        _updated->OnNext();
        co_await CloseAsync();
        co_return;
    }
    // The claim works on a copy, since _shown is a member that ShowCloudMessage can replace while
    // the coroutine waits.
    const InboxEntry entry = _shown;
    const bool isWebstore = entry.Message.Type == MessageType::Webstore;
    const bool claimed = co_await _blocker.BlockWhile(_inbox.ClaimMessage(
        entry, isWebstore ? TransactionSource::ClaimWebstorePurchase : TransactionSource::ItemSentToInbox, true));
    // On failure the panel stays open with its claim button unchanged, so the player can try
    // again.
    if (!claimed) {
        _messages.ShowError();
        co_return;
    }
    // The claim's transaction recorded a web purchase as delivered, with what it paid.
    ShowRewards(true);
}

Task<> InboxMessagePanelPresenter::Delete() {
    if (_busy)
        co_return;
    _busy = true;
    const Finally done([this] { _busy = false; });
    if (const LocalMessage message = _shownLocal) {
        // Deleted before the update is sent, so the rebuilt list no longer holds the message when
        // the panel closes.
        _localInbox.DeleteMessage(message);
        _updated->OnNext();
        co_await CloseAsync();
        co_return;
    }
    // The panel closes only once the backend has deleted the message; otherwise it stays open and
    // an error is shown.
    if (co_await _blocker.BlockWhile(_inbox.DeleteMessage(_shown)))
        co_await CloseAsync();
    else
        _messages.ShowError();
}

} // namespace brackwold
