/*
 * Fills the views of four kinds of guild chat message and answers their buttons. Each Setup writes
 * the message into its view and ties the button subscriptions to the presenter's disposer. A press
 * that decides or claims something starts a task, which first marks the view as busy, then waits
 * for the guild model, and last puts the result into the view. The presenter may end during that
 * wait, so these tasks check HasEnded before they touch the view again.
 */
#include "game/online/guilds/panel/chat/guild_chat_message_presenters.h"

#include "base/format/format_text.h"
#include "base/lifetime/disposer.h"
#include "base/text/decoration.h"
#include "engine/text/rich_text.h"
#include "game/app/platform/i_environment_provider.h"
#include "game/economy/i_scalable_rewards_calculator.h"
#include "game/economy/item_catalog.h"
#include "game/economy/transaction_data.h"
#include "game/localisation/script_localization.h"
#include "game/meta/chapters/area_config.h"
#include "game/online/guilds/guild_config.h"
#include "game/online/guilds/i_guild_model.h"
#include "game/online/guilds/panel/chat/guild_chat_message_views.h"
#include "game/online/guilds/panel/chat/guild_chat_texts.h"
#include "game/online/social/i_player_profile_trigger.h"
#include "game/online/social/i_social_model.h"
#include "game/run/statistics/shared_run.h"
#include "game/ui/format/colors.h"
#include "game/ui/format/number_formatter.h"
#include "game/ui/panels/panel_trigger.h"

#include <algorithm>
#include <numeric>

namespace brackwold {

GuildChatMessagePresenterBase::GuildChatMessagePresenterBase(std::string messageId, const MessageContent& message,
                                                             IDisposer& disposer)
    : _messageId(std::move(messageId)), _message(message), _disposer(disposer) {}

RequestJoinMessagePresenter::RequestJoinMessagePresenter(std::string messageId, const MessageContent& message,
                                                         GuildChatMessageView& view, IDisposer& disposer)
    : GuildChatMessagePresenterBase(std::move(messageId), message, disposer), _view(view) {}

void RequestJoinMessagePresenter::Setup() {
    const std::string applicant = FirstMemberId();
    const Color color = _guild.IsUserBattlePassOwner(applicant) ? Colors::BattlePassYellow : Colors::NameChatBlue;
    // The name is escaped before it is coloured. In the other order the colour's own tags would be
    // escaped too, and markup typed into a name must show as plain text.
    _view.SetName(Colorize(EscapeRichText(FirstMember().Name.value_or("")), color));
    _view.SetContent(EscapeRichText(Message().Message.value_or("")));
    _view.AcceptButton()->OnButtonClicked().Subscribe([this] { Decide(true).Forget(); }).AddTo(Disposer());
    _view.DeclineButton()->OnButtonClicked().Subscribe([this] { Decide(false).Forget(); }).AddTo(Disposer());
    // Empty when the player is not found among the guild's members. The role is checked with
    // IsDefined before it is used to look up a permission, and a player who may not accept members
    // does not see the request at all.
    const std::optional<GuildMemberInfo> own = _guild.TryGetGuildMemberInfo(_social.UserId());
    const bool mayDecide =
        own && IsDefined(own->GuildRole) &&
        GuildTypesDefinitionExtensions::CanPerformAction(own->GuildRole, GuildUserManageRequestType::Accept);
    SetButtonsInteractable(mayDecide);
    _view.SetVisible(mayDecide);
}

void RequestJoinMessagePresenter::SetButtonsInteractable(bool interactable) {
    _view.AcceptButton()->SetInteractable(interactable);
    _view.DeclineButton()->SetInteractable(interactable);
}

Task<> RequestJoinMessagePresenter::Decide(bool accept) {
    // Locked before the request goes out, so a second press cannot send another decision while the
    // first is on its way.
    SetButtonsInteractable(false);
    const auto result = co_await (accept ? _guild.AcceptUserToGuild(MessageId(), Disposer().Token())
                                         : _guild.DeclineUserFromGuild(MessageId(), Disposer().Token()));
    // The chat may have dropped this line during the wait, and then the buttons are left alone.
    if (HasEnded())
        co_return;
    // A refusal with a code (the request was decided already, the guild is full) stays refused until the chat changes.
    const bool refused = result.ResultType == BackendResultType::BackendErrorCode && result.ErrorCode != 0;
    // A success, a failure of another kind and an error code of 0 all release the buttons, so a
    // request that failed on the way can be tried again.
    if (!refused)
        SetButtonsInteractable(true);
}

RequestGiftChatMessagePresenter::RequestGiftChatMessagePresenter(std::string messageId, const MessageContent& message,
                                                                 RequestGiftChatMessageView& view, IDisposer& disposer)
    : GuildChatMessagePresenterBase(std::move(messageId), message, disposer), _view(view) {}

void RequestGiftChatMessagePresenter::Setup() {
    const std::string userId = _social.UserId();
    const bool own = FirstMemberId() == userId;
    const auto& helpers = Message().UserInteractedIds;
    // Each helper's id stands in the list, so its length is the number of donations and the
    // player's own id in it means that they have helped already.
    const int donations = static_cast<int>(helpers.size());
    const int maxDonation = Message().MaxDonation;
    const bool wasClaimed = std::ranges::find(helpers, userId) != helpers.end();
    const ItemData* item = _items.TryGetItem(Message().Item.Id);

    _view.SetName(FormatText(
        ScriptLocalization::player_asks_for_help(),
        ColorizeBattlePassName(FirstMember().Name.value_or(""), _guild.IsUserBattlePassOwner(FirstMemberId()))));
    if (item)
        _view.SetIcon(item->Icon);
    _view.SetContent(Formatter::XoutY(donations, maxDonation));
    // A maximum of 0 would divide by zero, so the bar counts as full. For 2 of 5 donations it
    // stands at 0.4.
    _view.Slider().SetFraction(maxDonation > 0 ? static_cast<float>(donations) / static_cast<float>(maxDonation) : 1);
    ReactiveButton& help = *_view.AcceptButton();
    // Help is offered to other members who have not helped yet, and only while a place is free: at
    // 5 of 5 the button goes.
    help.SetVisible(!own && !wasClaimed && donations < maxDonation);
    _view.SetFlipped(!own);
    help.OnButtonClicked().Subscribe([this] { ClaimRewards().Forget(); }).AddTo(Disposer());
    _view.MessageButton()
        .OnButtonClicked()
        .Subscribe([this] { _profiles.OpenPlayer(FirstMemberId()); })
        .AddTo(Disposer());
    help.SetLoadingVisible(false);
    // A request that has all its donors is done with, and one for an item this release does not know cannot be shown.
    _view.SetVisible(donations < maxDonation && item);
}

// The button shows its loading state during the claim. A successful claim hides it for good, while
// a failed one leaves it visible for another try.
Task<> RequestGiftChatMessagePresenter::ClaimRewards() {
    ReactiveButton& help = *_view.AcceptButton();
    help.SetLoadingVisible(true);
    const ItemList reward = _rewards.ReplaceDTOs(_config.BattlePassGiftReward, ScalableMethod::GameRewards, true);
    const bool claimed = co_await _guild.TryToClaim(MessageId(), GuildChatMessageType::InteractedWithDonation,
                                                    TransactionData::GuildDonationHelp(reward));
    if (HasEnded())
        co_return;
    help.SetVisible(!claimed);
    help.SetLoadingVisible(false);
}

BattlePassChatMessagePresenter::BattlePassChatMessagePresenter(std::string messageId, const MessageContent& message,
                                                               BattlePassChatMessageView& view, IDisposer& disposer)
    : GuildChatMessagePresenterBase(std::move(messageId), message, disposer), _view(view) {}

// Works the gift out from the configuration at each call. Setup uses it for the text and
// ClaimRewards for the transaction, so both must go through here for the player to receive what
// the line promises.
ItemList BattlePassChatMessagePresenter::Gift() const {
    return _rewards.ReplaceDTOs(_config.BattlePassGiftReward, ScalableMethod::Monetization, true);
}

void BattlePassChatMessagePresenter::Setup() {
    const ItemList gift = Gift();
    _view.SetName(Colorize(MemberName(FirstMember().Name.value_or("")), Colors::BattlePassNameYellow));
    // Only the first item's amount is written, and an empty gift leaves the text blank instead of
    // reading a front that is not there.
    _view.SetContent(gift.empty() ? "" : Formatter::Coins(static_cast<double>(gift.front().Amount), true));
    // The line of a buyer whose account is gone stays for its gift, and opens no one's profile.
    if (!FirstMemberId().empty())
        _view.MessageButton()
            .OnButtonClicked()
            .Subscribe([this] { _profiles.OpenPlayer(FirstMemberId()); })
            .AddTo(Disposer());
    _view.AcceptButton()->OnButtonClicked().Subscribe([this] { ClaimRewards().Forget(); }).AddTo(Disposer());
    _view.SetShowLoadingCircle(false);
    const std::string userId = _social.UserId();
    const auto& claimed = Message().UserInteractedIds;
    // A gift that was claimed already looks the same as the player's own message, and ClaimRewards
    // uses the same switch for its result.
    _view.SetIsOwn(std::ranges::find(claimed, userId) != claimed.end() || FirstMemberId() == userId);
}

Task<> BattlePassChatMessagePresenter::ClaimRewards() {
    _view.SetShowLoadingCircle(true);
    const bool claimed = co_await _guild.TryToClaim(MessageId(), GuildChatMessageType::BattlePassClaimedGift,
                                                    TransactionData::GuildBattlePassGift(Gift()));
    if (HasEnded())
        co_return;
    _view.SetShowLoadingCircle(false);
    // A failed claim sets this to false, which puts the line back to its unclaimed look so the
    // player can try again.
    _view.SetIsOwn(claimed);
}

ShareRunMessagePresenter::ShareRunMessagePresenter(std::string messageId, const MessageContent& message,
                                                   ShareRunChatMessageView& view, IDisposer& disposer)
    : GuildChatMessagePresenterBase(std::move(messageId), message, disposer), _view(view) {}

void ShareRunMessagePresenter::Setup() {
    _view.SetContent(FormatText(
        ScriptLocalization::guild_message_share_run(),
        ColorizeBattlePassName(FirstMember().Name.value_or(""), _guild.IsUserBattlePassOwner(FirstMemberId()))));
    const std::optional<GameStatisticsDTO> run =
        DecodeSharedRun(Written(Message().Message), _environment.ClientVersion(), _powerUps, _heroes);
    // A text that does not decode to a run hides the line, and nothing below may read the run.
    if (!run) {
        _view.SetVisible(false);
        return;
    }
    _view.SetMode(run->GameMode);
    // Checked after SetMode, so the mode is set even on an inactive view, which then gets no texts
    // and no button subscriptions.
    if (!_view.IsActive())
        return;
    // In a dungeon run the number is the league. Other modes show the chapter's number within its
    // area.
    _view.SetChapterText(Formatter::Amount(
        run->GameMode == GameMode::Dungeon ? run->CurrentLeague : _areas.GetChapterNumberInArea(run->Chapter)));
    // The 64-bit start value sets the type of the whole sum. With a plain 0 it would be added up
    // as int, and three waves of 1,000,000,000 coins would no longer fit.
    const std::int64_t coins =
        std::accumulate(run->CoinRewardPerWave.begin(), run->CoinRewardPerWave.end(), std::int64_t{0});
    _view.SetCoinsText(Formatter::Amount(coins));
    _view.SetKillsText(Formatter::Amount(run->EnemiesDefeatedCount));
    _view.SetGuildPointsText(Formatter::Amount(run->EnemiesDefeatedCount));
    // A dungeon run shows its league instead of a chapter, so no area is looked up for it.
    if (run->GameMode != GameMode::Dungeon)
        _view.SetAreaIcon(_areas.GetAreaData(run->Chapter).PreviewSpriteReference);
    // Has to come after the kill count was written above, because for a boss event the damage
    // dealt replaces it in the same text.
    if (run->GameMode == GameMode::BossEvent)
        _view.SetKillsText(Formatter::Minified(static_cast<double>(run->DamageDealtToBoss)));
    _view.AcceptButton()
        ->OnButtonClicked()
        .Subscribe([this, snapshot = *run] { _statistics.Open({snapshot, false}); })
        .AddTo(Disposer());
    _view.MessageButton()
        .OnButtonClicked()
        .Subscribe([this] { _profiles.OpenPlayer(FirstMemberId()); })
        .AddTo(Disposer());
}

} // namespace brackwold
