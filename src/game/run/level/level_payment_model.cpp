/*
 * Charges the entry price of a level and can give it back. ProcessLevelPayment remembers what was
 * paid, TryToRefund uses that memory up, and completing the last wave clears it, so a finished run
 * has nothing left to refund.
 */
#include "game/run/level/level_payment_model.h"

#include "game/economy/i_transaction_processor.h"
#include "game/economy/item_catalog.h"
#include "game/meta/energy/energy_config.h"
#include "game/meta/energy/i_discounted_energy_model.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/modes/adventure/i_adventure_model.h"
#include "game/modes/boss_event/i_boss_event_feature_persistence.h"
#include "game/online/guilds/i_guild_persistence.h"
#include "game/run/events/i_game_events_model.h"

namespace brackwold {

void LevelPaymentModel::Initialize() {
    _events.OnWaveComplete()
        .Filter([](const WaveCompleteEvent& wave) { return wave.IsLastWave; })
        .Subscribe([this] { ClearLastPayment(); })
        .AddTo(_disposer);
}

ItemList LevelPaymentModel::NormalLevelEnergyPayment() const {
    // The discount is looked up on each call, so the price can change between two calls when the
    // discount starts or ends.
    return _discountedEnergy.IsActive().Value() ? _energyConfig.OneLevelPaymentDiscounted
                                                : _energyConfig.OneLevelPayment;
}

bool LevelPaymentModel::HasEnergyForNormalLevel() const {
    return _transactions.CanProcessPayment(NormalLevelEnergyPayment());
}

void LevelPaymentModel::ProcessLevelPayment(GameMode gameMode, const ItemList& payment) {
    _transactions.Process(TransactionData::PlayLevel(payment, gameMode));
    // Replaces an earlier payment, so only the latest one can be refunded.
    _lastPayment = payment;
}

void LevelPaymentModel::TryToRefund(GameMode gameMode) {
    if (!_lastPayment)
        return;
    // Taking the payment out empties the field first, so a second call finds nothing and cannot
    // refund twice.
    const ItemList payment = *std::exchange(_lastPayment, std::nullopt);
    // A free entry, with an empty list or zero amounts, needs no transaction, but its run is still
    // taken off the count below.
    if (std::ranges::any_of(payment, [](const ItemDto& item) { return item.Amount > 0; }))
        _transactions.Process(TransactionData::PlayRefund(payment));
    _progress.RunsStarted().Set(_progress.RunsStarted().Value() - 1);

    // Without gems in the payment no bought ticket has to be taken back.
    if (std::ranges::count(payment, _catalog.GetCurrencyId(CurrencyType::Gems), &ItemDto::Id) == 0)
        return;
    // Stops at 0: a count of 3 becomes 2, and 0 stays 0.
    if (ReactiveProperty<int>* bought = TicketsBoughtWithGems(gameMode))
        bought->Set(std::max(0, bought->Value() - 1));
}

ReactiveProperty<int>* LevelPaymentModel::TicketsBoughtWithGems(GameMode gameMode) {
    switch (gameMode) {
    case GameMode::BossEvent: return &_bossEvent->TicketsBoughtWithGems();
    case GameMode::Adventure: return &_adventure->TicketsBoughtWithGems();
    case GameMode::GuildMission: return &_guild->EventTicketsBoughtWithGems();
    default: return nullptr;
    }
}

} // namespace brackwold
