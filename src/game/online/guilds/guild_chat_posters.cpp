/*
 * Posts two kinds of player news into the guild's chat as typed messages. Each model starts from
 * Initialize and runs a coroutine that ends with the disposer's token. The pass post looks at the
 * membership once, at the purchase, while the area post first waits for the membership to be
 * known.
 */
#include "game/online/guilds/guild_chat_posters.h"

#include "base/tasks/waits.h"
#include "game/app/logging/i_logger.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/online/backend/i_backend_service.h"
#include "game/online/guilds/i_guild_model.h"
#include "game/shop/battle_pass/i_battle_pass_persistence.h"

namespace brackwold {

void GuildBattlePassMessageModel::Initialize() {
    _battlePass.OnBattlePassPremiumBought().First().Subscribe([this] { Post().Forget(); }).AddTo(_disposer);
}

Task<> GuildBattlePassMessageModel::Post() {
    if (_guild.State().Value() != GuildMembershipState::Joined)
        co_return;
    co_await _backend.SendGuildMessage(
        {_guild.CurrentGuild().Value().GuildId, std::nullopt, GuildChatMessageType::BattlePassOwnership},
        _disposer.Token());
}

GuildNewAreaMessageModel::GuildNewAreaMessageModel() {
    _logger.SetTag("Guild New Area Message Model");
}

void GuildNewAreaMessageModel::Initialize() {
    Act().Forget();
}

Task<> GuildNewAreaMessageModel::Act() {
    // While the membership is Unknown, a player with a guild can't be told from one without, and
    // the marks below would be cleared or posted wrongly.
    co_await AwaitUntil([this] { return _guild.State().Value() != GuildMembershipState::Unknown; }, _disposer.Token());
    if (_guild.State().Value() == GuildMembershipState::NoGuild) {
        _progress.Normal().ClearNewUnlockedArea();
        _progress.Hard().ClearNewUnlockedArea();
        co_return;
    }
    // With marks in both modes only the normal one is posted now; the hard one waits for the next
    // Initialize.
    const bool isNormal = _progress.Normal().NewUnlockedArea().has_value();
    IChapterProgressPersistence& progress = isNormal ? _progress.Normal() : _progress.Hard();
    const std::optional<AreaType> area = progress.NewUnlockedArea();
    if (!area)
        co_return;
    const auto result = co_await _backend.SendGuildMessage(
        {_guild.CurrentGuild().Value().GuildId, std::to_string(static_cast<int>(*area)),
         isNormal ? GuildChatMessageType::NewAreaUnlocked : GuildChatMessageType::NewHardAreaUnlocked},
        _disposer.Token());
    if (result.Success())
        progress.ClearNewUnlockedArea();
}

} // namespace brackwold
