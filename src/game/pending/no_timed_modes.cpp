#include "base/inject/container.h"
#include "game/online/guilds/guild_mission_settings.h"
#include "game/pending/pending_installer.h"

namespace brackwold {
namespace {

const Pending guildMissions(PendingScope::Savegame,
                            [](Container& container) { container.BindInterfacesAsSingleTo<GuildMissionsConfig>(); });

} // namespace

} // namespace brackwold
