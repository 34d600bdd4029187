#pragma once

#include "base/inject/container.h"
#include "engine/scene/scene.h"
#include "playtest/core/harness.h"

namespace brackwold {

/// The views of one type that the current scene shows, in tree order.
template <typename View>
std::vector<View*> ActiveViews(Harness& game) {
    std::vector<View*> views = game.Resolve<Scene>().Root().GetAllInChildren<View>();
    std::erase_if(views, [](const View* view) { return !view->IsActive(); });
    return views;
}

} // namespace brackwold
