#include "playtest/core/script.h"

namespace brackwold {
namespace {

/// The offer popup that the main screen's queue brings after a launch or a run. Scripts that are about something
/// else close it with this step, as a player would, rather than have the game hold it back.
void CloseOfferPopup(Harness& game, CommandLine&) {
    game.WaitUntil([&] { return game.Find("popup") != nullptr; }, "the offer popup to appear");
    game.Tap("popup/closeButton");
    game.WaitUntil([&] { return game.Find("popup") == nullptr; }, "the offer popup to go");
}

const Registered<ScriptStep> CloseOffer({"close-offer-popup", "",
                                         "waits for the offer popup, closes it and waits until it has gone",
                                         CloseOfferPopup});

} // namespace
} // namespace brackwold
