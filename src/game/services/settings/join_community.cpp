/*
 * Runs the community button: a press pays the gem reward if it has not been received, and opens
 * the community link either way. The persisted flag decides both whether the incentive shows and
 * whether a press pays, and it is read afresh each time, so several views can share it.
 */
#include "game/services/settings/join_community.h"

#include "engine/device/device_services.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "game/app/app_config.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/item_catalog.h"
#include "game/persistence/flags/i_flags_persistence.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/format/formatter.h"

namespace brackwold {

JoinCommunityPresenter::JoinCommunityPresenter(JoinCommunityView& view) : _view(view) {
    // Label and payout read the same config field, so the amount shown is the amount paid.
    _view.IncentiveText->SetText(Formatter::GetX(CurrencyType::Gems, _app.JoinCommunityGemReward));
    _view.CommunityButton->OnButtonClicked().Subscribe([this] { Join(); }).AddTo(_disposer);
    Update();
}

void JoinCommunityPresenter::Update() {
    _view.CommunityIncentiveGroup->SetActive(!_flags.JoinCommunityRewardReceived());
}

void JoinCommunityPresenter::Join() {
    if (!_flags.JoinCommunityRewardReceived()) {
        // Flag and gems change in one transaction, before the browser takes the focus; the gems fly as any payout's.
        _transactions.Process(
            TransactionData::Receive(_catalog.Currency(CurrencyType::Gems, _app.JoinCommunityGemReward),
                                     TransactionSource::JoinCommunity)
                .With([this] { _flags.SetJoinCommunityRewardReceived(true); }));
        // The transaction's callback sets the flag that this reads, so the refresh has to follow
        // Process to hide the incentive.
        Update();
    }
    _links.Open(_app.CommunityServer);
}

} // namespace brackwold
