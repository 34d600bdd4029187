#include "game/online/guilds/panel/chat/guild_chat_texts.h"

#include "base/text/decoration.h"
#include "engine/text/rich_text.h"
#include "game/ui/format/colors.h"

namespace brackwold {

std::string ColorizeBattlePassName(std::string_view name, bool isBattlePassOwner) {
    const std::string plain = EscapeRichText(name);
    return isBattlePassOwner ? AddOutLine(Colorize(plain, Colors::BattlePassNameYellow)) : plain;
}

} // namespace brackwold
