#include "game/meta/talents/talents_persistence.h"
#include "game/online/i_server_time_provider.h"
#include "playtest/core/script.h"

namespace brackwold {
namespace {

/// As if the talents panel had already popped its offer today, for what is about the panel itself.
void SeeTalentOffer(Harness& game, CommandLine&) {
    const DateTimeOffset now = game.Resolve<IServerTimeProvider>().LastReceivedTime().Value();
    game.Resolve<TalentsPersistence>().LastOfferPopUpDate().Set(DateOnly::FromDateTimeOffset(now));
}

const Registered<ScriptStep> TalentOfferSeen({"talent-offer-seen", "",
                                              "the talents panel has popped its offer for today", SeeTalentOffer});

} // namespace
} // namespace brackwold
