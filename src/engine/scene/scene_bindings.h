#pragma once

#include "engine/scene/scene.h"
#include "engine/scene/view_pool.h"

namespace brackwold {

/// Binds T and the interfaces to the T of one instance of the template, built in the scope's scene on first use.
template <class T, class... Interfaces>
Binding& BindInterfacesToTemplate(Container& container, TemplateRef source) {
    return container.BindToMethod<T, Interfaces...>(
        [source](Container& scope) -> T& { return InstantiateTemplateForComponent<T>(scope, source); });
}

/// `BindTemplate<ShopPanelView>(container, "shop/panel");`
template <class T>
Binding& BindTemplate(Container& container, TemplateRef source) {
    return BindInterfacesToTemplate<T>(container, std::move(source));
}

/// Binds `IViewPool<T>` to one pool, made on first use: `BindViewPool<ArrowView>(container, "weapons/arrow");`
template <class T>
Binding& BindViewPool(Container& container, TemplateRef source, int initialSize = 0, bool activateOnSpawn = true) {
    return container.BindToMethod<IViewPool<T>>([=](Container& scope) -> IViewPool<T>& {
        return scope.Create<ViewPool<T>>(source, initialSize, activateOnSpawn);
    });
}

/// A new pool that is bound nowhere. It ends with the owner, or without one with the scope.
template <class T>
IViewPool<T>& InstantiateViewPool(Container& container, TemplateRef source, int initialSize = 0,
                                  bool activateOnSpawn = true, IDisposer* owner = nullptr) {
    return container.CreateIn<ViewPool<T>>(owner ? *owner : container.Lifetime(), source, initialSize, activateOnSpawn);
}

} // namespace brackwold
