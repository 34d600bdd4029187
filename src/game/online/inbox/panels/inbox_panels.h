#pragma once

#include "base/time/date_time_offset.h"
#include "engine/canvas/image.h"
#include "engine/scene/i_view_pool.h"
#include "engine/text/label.h"
#include "game/app/time/i_countdown_timer.h"
#include "game/meta/rewards/tiles/i_rewards_group_filler.h"
#include "game/modes/events/i_event_state.h"
#include "game/online/inbox/i_inbox_model.h"
#include "game/online/inbox/local/i_local_inbox_model.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/lists/scroll_content_controller.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/panels/panel_view.h"

#include <map>
#include <tuple>

namespace brackwold {

class GenericCtaView;
class IEventIsland;
class IAdventureSchedule;
class IGenericMessageService;
class IRaycastBlockerService;
class IRemoteConfigService;
class IArenaFeatureModel;
class IEndlessTreasureRoadModel;
class IEndlessTreasureRoadPanelTrigger;
class IGuildModel;
class ILuckyWheelMegaModel;
class ILuckyWheelNormalModel;
class INewYearsBoostModel;
class IOfferListModel;
class IOfferListPanelTrigger;
class IOfferRoadModel;
class IOfferRoadPanelTrigger;
class IAuthenticationService;
class IPlatformProvider;
class JoinCommunityView;
class IMainScreenButtons;
class IScalableRewardsCalculator;
class ISocialModel;
class ITimeProvider;
class ItemCatalog;
struct NewYearsBoostConfig;

/// One entry of the inbox list.
class InboxMessagePreviewItemView final : public Component {
public:
    ReactiveButton* Button = nullptr;
    Label* Header = nullptr;
    Label* Content = nullptr;
    Label* Time = nullptr;
    Node* GiftIcon = nullptr;
    Node* UnreadIcon = nullptr;
    Image* DefaultIcon = nullptr;
    Image* CustomIcon = nullptr;

    /// A message of an adventure shows its hero in place of the letter; null shows the letter.
    void SetCustomIcon(const SpriteRef* sprite) {
        CustomIcon->SetActive(sprite != nullptr);
        DefaultIcon->SetActive(sprite == nullptr);
        if (sprite)
            CustomIcon->SetSprite(*sprite);
    }

    COMPONENT(InboxMessagePreviewItemView, Button, Header, Content, Time, GiftIcon, UnreadIcon, DefaultIcon,
              CustomIcon);
};

class InboxPanelView final : public PanelView {
public:
    ScrollContentView* List = nullptr;
    Node* EmptyMessage = nullptr;

    COMPONENT(InboxPanelView, List, EmptyMessage);
};

class InboxMessagePanelView final : public PanelView {
public:
    Label* Sender = nullptr;
    Label* Header = nullptr;
    Label* Content = nullptr;
    Label* Time = nullptr;
    Label* ExpireIn = nullptr;
    Node* RewardsGroup = nullptr;
    ReactiveButton* ClaimButton = nullptr;
    ReactiveButton* DeleteButton = nullptr;
    /// The two calls to action.
    JoinCommunityView* CommunityCta = nullptr;
    GenericCtaView* GenericCta = nullptr;
    /// The late pass that an ended adventure's message sells.
    Node* PurchaseGroup = nullptr;
    Label* PurchaseTextTop = nullptr;
    Label* PurchaseTextBottom = nullptr;
    ReactiveButton* BuyButton = nullptr;

    void SetCtaPurchaseVisible(bool visible) { PurchaseGroup->SetActive(visible); }
    /// A web-store delivery shows in the store's colours.
    void SetWebstoreColor(bool isWebstore);

    COMPONENT(InboxMessagePanelView, Sender, Header, Content, Time, ExpireIn, RewardsGroup, ClaimButton, DeleteButton,
              CommunityCta, GenericCta, PurchaseGroup, PurchaseTextTop, PurchaseTextBottom, BuyButton,
              WebstoreSenderColor);

    Color WebstoreSenderColor = Color::FromRgb(0x49b6ff);

private:
    std::optional<Color> _senderColor;
};

/// The texts of a message: what another player wrote is always shown as plain text, never as markup.
struct InboxTexts {
    std::string Sender;
    std::string Header;
    std::string Content;
    /// False for the kinds that have no preview.
    bool Shown = true;

    bool operator==(const InboxTexts&) const = default;
};
InboxTexts PreviewTexts(const InboxMessageData& message);
/// A guild's take-over notice counts the days from the time in its content to `now`.
InboxTexts MessageTexts(const InboxMessageData& message, DateTimeOffset now, int guildMaxInactiveDays);
/// The items of a local message that pay something.
ItemList ItemsOf(const IInboxMessageData& message);
InboxTexts LocalPreviewTexts(const LocalMessageData& message);
InboxTexts LocalMessageTexts(const LocalMessageData& message);

/// Shows one message: its rewards with the claim button, the delete button of personal ones, the expiry, and the call
/// to action that leads to the place in the game that the message talks of.
class InboxMessagePanelPresenter final : public PanelPresenter<InboxMessagePanelView> {
public:
    InboxMessagePanelPresenter();

    void ShowCloudMessage(const InboxEntry& entry);
    /// The list hears of every read, claim and deletion of a local message through `updated`.
    void ShowLocalMessage(const LocalMessage& message, Subject<>& updated);

private:
    void InitializeView() override;
    /// Clears what the last message wired and hides its parts.
    void Reset();
    void ShowTexts(const InboxTexts& texts, std::int64_t timestamp);
    /// A type that is no call to action shows none.
    void SetupCallToAction(int type, const std::string& data);
    /// Shows the generic view for one type, with the type's look or a picture of its own, and wires its buttons.
    void SetupGenericCta(bool isActive, CtaType type, std::function<bool()> canOpen, std::function<void()> open,
                         const SpriteRef* sprite = nullptr, bool big = false);
    /// An island of a timed mode: tapped while its event runs, it closes every panel and opens the mode's panel.
    void WireIsland(IEventIsland& island, EventId event, std::function<void()> open);
    void LabelIsland(IEventIsland& island, GameMode mode, EventId event);
    const IEventState* EventState(EventId event) const;
    bool IsEventActive(EventId event) const;
    /// The boost opens from its message only while it follows a mode.
    bool NewYearsBoostFollowsMode() const;
    void ShowRewards(bool claimed);
    Task<> Claim();
    Task<> Delete();

    IInboxModel& _inbox = Inject();
    ILocalInboxModel& _localInbox = Inject();
    IRewardsGroupFiller& _rewards = Inject();
    const ITimeProvider& _time = Inject();
    Container& _container = Inject();
    ICountdownTimerFactory& _timers = Inject();
    IRaycastBlockerService& _blocker = Inject();
    IGenericMessageService& _messages = Inject();
    const IRemoteConfigService& _remoteConfig = Inject();
    /// The shown message's expiry, on real time.
    ICountdownTimer& _countdown;
    TransientDisposer _expiryShown{Lifetime()};
    std::vector<IEventState*> _events = InjectAll();
    // What the calls to action show and open.
    const ItemCatalog& _items = Inject();
    const IAdventureSchedule& _adventures = Inject();
    const IArenaFeatureModel& _arena = Inject();
    const IGuildModel& _guild = Inject();
    const ILuckyWheelNormalModel& _normalWheel = Inject();
    const ILuckyWheelMegaModel& _megaWheel = Inject();
    const IEndlessTreasureRoadModel& _treasureRoad = Inject();
    const IOfferRoadModel& _offerRoad = Inject();
    const IOfferListModel& _offerList = Inject();
    IEndlessTreasureRoadPanelTrigger& _treasureRoadPanel = Inject();
    IOfferRoadPanelTrigger& _offerRoadPanel = Inject();
    IOfferListPanelTrigger& _offerListPanel = Inject();
    const INewYearsBoostModel& _newYearsBoost = Inject();
    const NewYearsBoostConfig& _newYearsBoostConfig = Inject();
    /// Everything wired for the shown message; cleared when the next one is shown.
    TransientDisposer _shownDisposer{Lifetime()};
    InboxEntry _shown;
    /// Set while a local message is shown; then `_updated` is the list's.
    LocalMessage _shownLocal;
    Subject<>* _updated = nullptr;
    bool _busy = false;
};

/// One row of the inbox list: the message, of either inbox, and what its preview shows of it.
struct InboxRow {
    /// The backend's message, when `Local` is null.
    InboxEntry Cloud;
    LocalMessage Local;
    std::int64_t Timestamp = 0;
    InboxTexts Texts;
    const SpriteRef* Icon = nullptr;
    /// Unix milliseconds; 0 for a message that stays.
    std::int64_t Expiry = 0;
    bool Gift = false;
    bool Unread = false;
    float Height = 0;

    bool IsSameMessage(const InboxRow& other) const;
    /// Whether the preview of the one looks as that of the other.
    bool LooksAs(const InboxRow& other) const;
};

/// The list of the player's messages of both inboxes, newest first. Only the rows in sight have views, and while it
/// is open a message that comes, goes or changes adds, removes or fills its row alone.
/// The main screen's inbox button opens it, with a badge that counts the unread ones of both.
class InboxPanelPresenter final : public PanelPresenter<InboxPanelView> {
public:
    /// Rows made beyond each edge of the window.
    static constexpr int MarginRows = 2;
    static constexpr int RowSpacing = 14;

    void Initialize() override;

private:
    void InitializeView() override;
    void OnBeforeOpen() override;
    /// Both inboxes in one column, newest first.
    std::vector<InboxRow> Rows();
    /// A column's rows take the height that their texts need: each is measured once on a spare preview.
    void Measure(std::vector<InboxRow>& rows);
    /// Brings the list to `rows`: both are in the same order, so one walk finds each row that came, went or changed.
    void Show(std::vector<InboxRow> rows);
    void Fill(InboxMessagePreviewItemView& preview, const InboxRow& row, IDisposer& whileShown);
    void OpenMessage(const InboxRow& row);
    /// The hero of the adventure that a local message is about; null for none.
    const SpriteRef* AdventureIcon(const LocalMessageData& message) const;
    bool CanOpenCloudInbox() const;
    /// The backend's messages that may be shown: none while signed out.
    InboxEntries CloudEntries() const;

    IInboxModel& _inbox = Inject();
    ILocalInboxModel& _localInbox = Inject();
    IMainScreenButtons& _buttons = Inject();
    IAuthenticationService& _authentication = Inject();
    ISocialModel& _social = Inject();
    InboxMessagePanelPresenter& _messagePanel = Inject();
    IViewPool<InboxMessagePreviewItemView>& _previews = Inject();
    IScrollContentControllerFactory<InboxMessagePreviewItemView>& _lists = Inject();
    const ITimeProvider& _time = Inject();
    ICountdownTimerFactory& _countdowns = Inject();
    const ItemCatalog& _itemCatalog = Inject();
    const IAdventureSchedule& _adventureSchedule = Inject();
    ScrollContentController<InboxMessagePreviewItemView>* _list = nullptr;
    /// What the list shows, row by row.
    std::vector<InboxRow> _shown;
    /// The heights of the rows, by sender, headline, whether it counts down, and width.
    std::map<std::tuple<std::string, std::string, bool, float>, float> _heights;
    Subject<> _localUpdated;
};

} // namespace brackwold
