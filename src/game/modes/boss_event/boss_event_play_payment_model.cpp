/*
 * Keeps the way to pay for a run in step with the ticket amount and the count of gem-bought runs,
 * and prices the next gem run from that same count.
 */
#include "game/modes/boss_event/boss_event_play_payment_model.h"

#include "base/reactive/combine.h"

#include <algorithm>

namespace brackwold {

void BossEventPlayPaymentModel::Initialize() {
    _playPayment
        .Follow(CombineLatest(
            [this](std::int64_t tickets, int boughtWithGems) {
                if (tickets > 0)
                    return PlayPaymentType::Tickets;
                // With three prices, counts 0 to 2 give Gems and 3 gives Cooldown.
                return boughtWithGems < static_cast<int>(_config.PlayGemCosts().size()) ? PlayPaymentType::Gems
                                                                                        : PlayPaymentType::Cooldown;
            },
            static_cast<const Observable<std::int64_t>&>(TicketCurrency().CurrentAmount()),
            static_cast<const Observable<int>&>(_persistence.TicketsBoughtWithGems())))
        .AddTo(_disposer);
}

IRefillableCurrencyModel& BossEventPlayPaymentModel::TicketCurrency() {
    return *_refillables.Models().GetValue(CurrencyType::BossEventTicket);
}

ItemDto BossEventPlayPaymentModel::GetGemPayment() const {
    const std::vector<int>& costs = _config.PlayGemCosts();
    const int bought = _persistence.TicketsBoughtWithGems().Value();
    // Past the list the last price holds: with three prices, a count of 5 reads index 2. An empty
    // list makes at() throw.
    const int index = std::min(bought, static_cast<int>(costs.size()) - 1);
    return _catalog.Currency(CurrencyType::Gems, costs.at(static_cast<std::size_t>(std::max(index, 0))));
}

} // namespace brackwold
