#pragma once

#include "playtest/core/gallery.h"
#include "playtest/core/registry.h"

#include <functional>
#include <string_view>

namespace brackwold {

/// A picture in the gallery's folder "panels", taken once the panel that `Open` asks for has come to rest:
///
///     const Registered<PanelPicture> Quests({"quests", OpenPanel<QuestsPanelView>});
struct PanelPicture {
    std::string_view Name;
    void (*Open)(Harness& game);
};

void OpenPanel(Harness& game, TypeId viewType);

/// The view may be forward-declared.
template <class View>
void OpenPanel(Harness& game) {
    OpenPanel(game, TypeIdOf<View>);
}

} // namespace brackwold
