#pragma once

#include "base/inject/lifecycle.h"
#include "base/lifetime/object_heap.h"
#include "base/tasks/task_owner.h"

#include <concepts>
#include <new>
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

/// Models, presenters and the like of one thing are made together and lie on the object heap together.
template <typename T>
inline constexpr std::size_t HeapSize = ObjectHeap::SizeFor(sizeof(T), alignof(T));

template <typename T, typename... Args>
ManagedObject NewManaged(Args&&... args) {
    static_assert(alignof(T) <= 64, "The object heap aligns to a cache line at most");
    void* place = ObjectHeap::Allocate(HeapSize<T>);
    T* object = nullptr;
    try {
        object = new (place) T(std::forward<Args>(args)...);
    } catch (...) {
        ObjectHeap::Free(place, HeapSize<T>);
        throw;
    }
    return {object,
            [](void* address) {
                static_cast<T*>(address)->~T();
                ObjectHeap::Free(address, HeapSize<T>);
            },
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
