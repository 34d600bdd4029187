#pragma once

#include "base/inject/inject.h"
#include "game/modes/adventure/i_adventure_ended_message_model.h"

namespace brackwold {

class IAdventurePersistence;
class ILocalInboxPersistence;

class AdventureEndedMessageModel final : public IAdventureEndedMessageModel {
public:
    void AddMessageToInbox(std::int64_t endTimeMilliseconds, HeroId hero) override;
    void AdjustLocalInboxMessage(LocalMessageData& message) override;

private:
    IAdventurePersistence& _persistence = Inject();
    ILocalInboxPersistence& _inbox = Inject();
};

} // namespace brackwold
