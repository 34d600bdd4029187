/*
 * Builds action options and keeps the container's list, sending the change notice only after the
 * list has been altered, so that a subscriber reads the new contents.
 */
#include "game/devtools/cheat_option.h"

#include <algorithm>

namespace brackwold {

std::shared_ptr<CheatOption> CheatOption::Action(std::string label, std::function<void()> run) {
    auto option = std::make_shared<CheatOption>();
    // Copied first, because the move on the next line empties the label.
    option->Member = label;
    option->Label = std::move(label);
    option->Run = std::move(run);
    return option;
}

void DynamicOptionContainer::Add(CheatOptionPtr option) {
    _options.push_back(std::move(option));
    _changed.OnNext();
}

void DynamicOptionContainer::Remove(const CheatOptionPtr& option) {
    // Options are matched by pointer, not by label; removing one that is not in the list sends no
    // notice.
    if (std::erase(_options, option) > 0)
        _changed.OnNext();
}

} // namespace brackwold
