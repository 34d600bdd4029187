#pragma once

#include "base/inject/container.h"
#include "engine/scene/scene_bindings.h"
#include "game/ui/panels/panel_trigger.h"

namespace brackwold {

/// Binds a presenter, and its view to a template: `BindPanel<QuestsPanelPresenter>(container, "meta/quests_panel");`
template <class Presenter, class... Interfaces>
void BindPanel(Container& container, TemplateRef source) {
    BindTemplate<typename Presenter::ViewClass>(container, std::move(source));
    container.BindInterfacesAsSingleTo<Presenter, Interfaces...>();
}

template <class Payload>
void BindPanelTrigger(Container& container) {
    container.BindInterfacesAsSingleTo<PanelTrigger<Payload>>();
}

} // namespace brackwold
