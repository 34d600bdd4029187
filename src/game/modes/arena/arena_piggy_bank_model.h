#pragma once

#include "base/inject/inject.h"
#include "game/modes/arena/i_arena_piggy_bank_model.h"

namespace brackwold {

class IArenaModeConfig;
class IArenaPersistence;
class IArenaFeatureModel;
struct ArenaPiggyBankSettings;

class ArenaPiggyBankModel final : public IArenaPiggyBankModel {
public:
    const ReactiveProperty<double>& SecondsLeft() const override;
    ArenaPiggyBankState GetSettings(const ItemDto& piggyBankItem) const override;
    void Consume(const ItemDto& piggyBankItem) override;

private:
    const ArenaPiggyBankSettings& TierOf(const ItemDto& item) const;

    const IArenaModeConfig& _arenaModeConfig = Inject();
    const IArenaFeatureModel& _arenaFeatureModel = Inject();
    IArenaPersistence& _arenaPersistence = Inject();
};

} // namespace brackwold
