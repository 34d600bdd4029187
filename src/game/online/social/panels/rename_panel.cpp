/*
 * Lets the player type a new name and pay for it in coins. The price is worked out when the view
 * is set up and again before each opening, and the same stored price is used for the button text,
 * the affordability check and the rename itself. Typing, new social data and the start or end of a
 * rename all lead to one method that decides whether the button can be pressed. A rename runs as a
 * coroutine, guarded by a flag so that only one is under way.
 */
#include "game/online/social/panels/rename_panel.h"

#include "base/text/decoration.h"
#include "base/text/strings.h"
#include "engine/canvas/text_field.h"
#include "game/economy/i_scalable_rewards_calculator.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/item_catalog.h"
#include "game/economy/transaction_data.h"
#include "game/localisation/script_localization.h"
#include "game/online/leaderboards/i_leaderboard_model.h"
#include "game/online/social/i_social_model.h"
#include "game/online/social/player_rename_model.h"
#include "game/shop/i_shop_panel_trigger.h"
#include "game/ui/format/formatter.h"
#include "game/ui/messages/i_generic_message_service.h"
#include "game/ui/panels/i_panel_management_service.h"

namespace brackwold {

namespace {

/// One wave's coins: the placeholder stands for 100 % of a wave's reward.
constexpr std::int64_t WavePercent = 100;

// Counts UTF-16 units in UTF-8 text. Continuation bytes (10xxxxxx) are skipped, and a lead byte
// from 0xf0 up counts as two, for a surrogate pair: "é" gives 1, a single four-byte emoji gives 2.
std::size_t Utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xc0) != 0x80)
            units += byte >= 0xf0 ? 2 : 1;
    }
    return units;
}

} // namespace

ItemDto PlayerNameChangePanelPresenter::Price() const {
    ItemDto placeholder = _catalog.WaveMultiplier();
    placeholder.Amount = WavePercent;
    return _rewards.ReplaceDTOs(placeholder, ScalableMethod::GameRewards, true);
}

void PlayerNameChangePanelPresenter::InitializeView() {
    View().SetLoadingVisible(false);
    _renamePayment = Price();
    View().ChangeNameBtn->OnButtonClicked().Subscribe([this] { RenameAsync().Forget(); }).AddTo(Lifetime());
    _transactions.GetCanProcessPayment(_renamePayment, Lifetime())
        .Subscribe([this](bool canPay) {
            // The colour only signals that the coins are short. The button is not disabled for it,
            // because a tap then leads to the shop.
            View().ChangeNameBtn->SetText(
                Colorize(Formatter::Currency(static_cast<double>(_renamePayment.Amount), CurrencyType::Coins, true),
                         canPay ? Color{1, 1, 1, 1} : Colors::RedText) +
                "\n" + ScriptLocalization::rename());
        })
        .AddTo(Lifetime());
    View()
        .InputField->OnValueChanged()
        .Subscribe([this](const std::string&) { SetButtonInteractable(); })
        .AddTo(Lifetime());
    _social.Data()
        .Filter([](const std::shared_ptr<const SocialData>& data) { return data->IsInitialized; })
        .Subscribe([this](const std::shared_ptr<const SocialData>& data) {
            _oldName = Written(data->Name);
            SetButtonInteractable();
        })
        .AddTo(Lifetime());
}

void PlayerNameChangePanelPresenter::OnBeforeOpen() {
    // Setting the text this way raises no change event, hence the explicit SetButtonInteractable
    // call below.
    View().InputField->SetTextWithoutNotify(Written(_social.Data().Value()->Name));
    _renamePayment = Price();
    View().SetLoadingVisible(false);
    SetButtonInteractable();
}

void PlayerNameChangePanelPresenter::SetButtonInteractable() {
    // Spaces round a name are no part of it, so a blank one is no name and costs nothing.
    const std::string typed = View().InputField->Text();
    const std::string_view text = Trim(typed);
    // With the old name "Bo", typing " Bo " trims to the same name and keeps the button off; a
    // name of one UTF-16 unit does too.
    View().ChangeNameBtn->SetInteractable(!_renaming && text != _oldName && Utf16Length(text) > 1);
}

Task<> PlayerNameChangePanelPresenter::RenameAsync() {
    if (_renaming)
        co_return;
    if (!_transactions.CanProcessPayment(_renamePayment)) {
        co_await CloseAsync();
        _shop.ShowAndReturn(ShopCategoryType::Coins);
        co_return;
    }
    _renaming = true;
    View().SetLoadingVisible(true);
    SetButtonInteractable();
    bool renamed = false;
    {
        // Clears the flag at the end of this block even if Rename throws. It has to happen before
        // the SetButtonInteractable call below, which would otherwise still see a rename under
        // way.
        const Finally ended([this] { _renaming = false; });
        renamed = co_await _renames.Rename(std::string(Trim(View().InputField->Text())), _renamePayment);
    }
    View().SetLoadingVisible(false);
    SetButtonInteractable();
    if (!renamed) {
        // The panel stays as it was, and the coins came back: without a word the tap would seem lost.
        _messages.ShowToaster(Translate("rename_failed"));
        co_return;
    }
    // Not awaited, so the panel closes without waiting for the leaderboard sync.
    _leaderboards.SyncLeaderBoardScores(true).Forget();
    co_await CloseAsync();
}

} // namespace brackwold
