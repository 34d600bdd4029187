#pragma once

#include "base/inject/inject.h"
#include "game/modes/arena/i_arena_piggy_bank_model.h"
#include "game/services/purchases/i_purchase_delivery_gate.h"

#include <cstdint>
#include <string>

namespace brackwold {

class IArenaModeConfig;
class IArenaPersistence;
class IArenaFeatureModel;
struct ArenaPiggyBankSettings;

/// Also the gate that tells it which product's payout is being delivered.
class ArenaPiggyBankModel final : public IArenaPiggyBankModel, public IPurchaseDeliveryGate {
public:
    const ReactiveProperty<double>& SecondsLeft() const override;
    ArenaPiggyBankState GetSettings(const ItemDto& piggyBankItem) const override;
    void Consume(const ItemDto& piggyBankItem) override;
    ArenaPiggyBankState Break(const ItemDto& piggyBankItem) override;
    bool WasForAnEndedArena(const std::string& storeId) const override { return storeId == _paidForAnEndedArena; }

    bool CanDeliver(const std::string&) const override { return true; }
    Observable<Unit> OnCanDeliverChanged() const override { return Observable<Unit>::Never(); }
    void OnDelivering(const std::string& storeId) override;

private:
    const ArenaPiggyBankSettings& TierOf(const ItemDto& item) const;
    static ArenaPiggyBankState StateOf(const ArenaPiggyBankSettings& tier, WeaponId weapon, std::int64_t collected);

    const IArenaModeConfig& _arenaModeConfig = Inject();
    const IArenaFeatureModel& _arenaFeatureModel = Inject();
    IArenaPersistence& _arenaPersistence = Inject();
    /// The product whose payout is being delivered.
    std::string _delivering;
    /// The product last delivered, when it broke the bank of an ended arena.
    std::string _paidForAnEndedArena;
};

} // namespace brackwold
