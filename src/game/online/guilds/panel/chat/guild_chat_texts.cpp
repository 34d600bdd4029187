#include "game/online/guilds/panel/chat/guild_chat_texts.h"

#include "base/text/decoration.h"
#include "engine/text/rich_text.h"
#include "game/ui/format/colors.h"

namespace brackwold {

std::string ColorizeBattlePassName(std::string_view name, bool isBattlePassOwner) {
    // A line keeps its place once the account that it names is gone, with no one in its place: it reads as a board's
    // row without a name does.
    const std::string plain = name.empty() ? std::string("Anonymous") : EscapeRichText(name);
    return isBattlePassOwner ? AddOutLine(Colorize(plain, Colors::BattlePassNameYellow)) : plain;
}

} // namespace brackwold
