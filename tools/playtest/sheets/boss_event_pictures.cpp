#include "game/modes/boss_event/ui/boss_event_panel_view.h"
#include "game/online/auth/i_authentication_service.h"
#include "playtest/core/harness.h"
#include "playtest/core/script.h"
#include "playtest/sheets/panel_picture.h"

namespace brackwold {
namespace {

/// A player of chapter 21, signed in, in the event of the day.
void OpenOrdinary(Harness& game) {
    RunScript(game, "chapter 21");
    const auto& authentication = game.Resolve<IAuthenticationService>();
    game.WaitUntil([&] { return authentication.IsAuthenticated().Value(); }, "the device to sign in");
    game.Wait(3);
    OpenPanel<BossEventPanelView>(game);
    game.Wait(2);
}

const Registered<PanelPicture> Ordinary({"boss_event/ordinary", OpenOrdinary});

} // namespace
} // namespace brackwold
