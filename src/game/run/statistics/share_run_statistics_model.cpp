/*
 * Sends a run to the guild chat as a message of type ShareRun, encoded with the client's version.
 * Without a guild nothing is sent and the result is false; otherwise it is the backend's success.
 */
#include "game/run/statistics/share_run_statistics_model.h"

#include "base/lifetime/disposer.h"
#include "game/app/platform/i_environment_provider.h"
#include "game/online/backend/i_backend_service.h"
#include "game/online/social/i_social_model.h"
#include "game/run/statistics/shared_run.h"

namespace brackwold {

bool ShareRunStatisticsModel::IsInGuild() const {
    const SocialData& data = *_social.Data().Value();
    // A missing guild id and an empty one both count as no guild.
    return data.IsInitialized && !data.GuildId.value_or("").empty();
}

Task<bool> ShareRunStatisticsModel::ShareRun(GameStatisticsDTO snapshot) {
    if (!IsInGuild())
        co_return false;
    SendGuildMessageRequest request{_social.Data().Value()->GuildId,
                                    EncodeSharedRun(snapshot, _environment.ClientVersion()),
                                    GuildChatMessageType::ShareRun};
    const auto result = co_await _backend.SendGuildMessage(std::move(request), _disposer.Token());
    co_return result.Success();
}

} // namespace brackwold
