#pragma once

#include "base/inject/inject.h"
#include "game/modes/adventure/i_adventure_ended_message_model.h"

namespace brackwold {

class IAdventurePersistence;
class IIapService;
class ILocalInboxPersistence;
class IPanelManagementService;
class IShopModel;

/// Posts an ended adventure's loot, and doubles it once when the late pass is bought. While the inbox's message panel
/// is open, its presenter handles the purchase itself.
class AdventureEndedMessageModel final : public IAdventureEndedMessageModel, public IInitializable {
public:
    void Initialize() override;
    IIapPackageModel* OfferModel() const override { return _offer; }
    void AddMessageToInbox(std::int64_t endTimeMilliseconds, HeroId hero) override;
    void AdjustLocalInboxMessage(LocalMessageData& message) override;

private:
    IDisposer& _disposer = Inject();
    IAdventurePersistence& _persistence = Inject();
    ILocalInboxPersistence& _inbox = Inject();
    IPanelManagementService& _panels = Inject();
    IIapService& _iap = Inject();
    Lazy<IShopModel> _shop;
    IIapPackageModel* _offer = nullptr;
};

} // namespace brackwold
