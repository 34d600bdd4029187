/*
 * Formats the modifiers and puts the result into three boxes, using the text itself to decide
 * which of them show.
 */
#include "game/run/modifiers/modifier_list_view.h"

#include "engine/text/label.h"
#include "game/run/modifiers/modifier_formatter.h"

namespace brackwold {

void ModifierListView::Show(const SerializedModifierSettings& modifiers,
                            const std::vector<StatModifierSettings>& shrineBlessings) {
    const auto fill = [](Node& group, Label& label, const std::string& text) {
        // Visibility follows the text and not the input list, so a box also hides when none of its
        // shrine blessings could be described.
        group.SetActive(!text.empty());
        label.SetText(text);
    };
    const auto [blessings, curses] = ModifierFormatter::GetModifiersText(_effects, modifiers);
    fill(*_blessingsGroup, *_blessingsText, blessings);
    fill(*_cursesGroup, *_cursesText, curses);
    fill(*_shrineBlessingsRoot, *_shrineBlessingsText,
         ModifierFormatter::GetShrineBlessingModifiers(_effects, shrineBlessings));
}

} // namespace brackwold
