#pragma once

#include "base/inject/lifecycle.h"
#include "base/tasks/task_owner.h"

#include <concepts>
#include <type_traits>
#include <utility>

namespace brackwold::detail {

/// An object as a container sees it: where it is, how to delete it, and which contracts it fulfils.
struct ManagedObject {
    void* Address = nullptr;
    /// Null when somebody else owns the object.
    void (*Delete)(void*) = nullptr;
    ISetup* Setup = nullptr;
    IInitializable* Initializable = nullptr;
    ITickable* Tickable = nullptr;
    ILateTickable* LateTickable = nullptr;
    IFixedTickable* FixedTickable = nullptr;
    IDisposable* Disposable = nullptr;
    TaskOwner* Tasks = nullptr;
};

template <typename Contract, typename T>
Contract* AsContract([[maybe_unused]] T* object) {
    static_assert(std::is_base_of_v<Contract, T> == std::derived_from<T, Contract>,
                  "Derive from TaskOwner and the lifecycle contracts publicly, and only once");
    if constexpr (std::derived_from<T, Contract>)
        return object;
    else
        return nullptr;
}

template <typename T, typename... Args>
ManagedObject NewManaged(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    return {object,
            [](void* address) { delete static_cast<T*>(address); },
            AsContract<ISetup>(object),
            AsContract<IInitializable>(object),
            AsContract<ITickable>(object),
            AsContract<ILateTickable>(object),
            AsContract<IFixedTickable>(object),
            AsContract<IDisposable>(object),
            AsContract<TaskOwner>(object)};
}

template <typename T>
inline constexpr bool HasLifecycle =
    std::derived_from<T, IInitializable> || std::derived_from<T, ITickable> || std::derived_from<T, ILateTickable> ||
    std::derived_from<T, IFixedTickable> || std::derived_from<T, IDisposable>;

} // namespace brackwold::detail
