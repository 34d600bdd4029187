#include "game/online/guilds/panel/chat/guild_chat_texts.h"

#include "base/text/decoration.h"
#include "engine/text/rich_text.h"
#include "game/ui/format/colors.h"

namespace brackwold {

std::string MemberName(const PlayerText& name) {
    // A line keeps its place once the account that it names is gone, with no one in its place: it reads as a board's
    // row without a name does.
    return name.IsEmpty() ? std::string("Anonymous") : EscapeRichText(name);
}

std::string ColorizeBattlePassName(const PlayerText& name, bool isBattlePassOwner) {
    const std::string plain = MemberName(name);
    return isBattlePassOwner ? AddOutLine(Colorize(plain, Colors::BattlePassNameYellow)) : plain;
}

} // namespace brackwold
