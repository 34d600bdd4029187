#pragma once

#include "base/inject/container.h"
#include "base/records/type_of.h"
#include "game/persistence/savegame_section.h"

#include <memory>

namespace brackwold {

struct Savegame;

namespace detail {

template <typename T>
std::shared_ptr<void> ConstructSection() {
    return std::make_shared<T>();
}

template <typename T>
std::shared_ptr<void> CreateSection() {
    if constexpr (requires { T::Create(); })
        return std::make_shared<T>(T::Create());
    else
        return ConstructSection<T>();
}

template <typename T>
inline const RegisteredSection SectionOf({T::SectionKey, TypeOf<T>, ConstructSection<T>, CreateSection<T>});

std::shared_ptr<void> ResolveSection(Container& container, const SavegameSectionType& type, TypeId record);
std::shared_ptr<void> SectionIn(Container& scope, Savegame& savegame, const SavegameSectionType& type, TypeId record);
const void* FindSection(const Savegame& savegame, const SavegameSectionType& type);

} // namespace detail

/// Binds a feature's section of the current savegame, to be injected as `BountySavegame& _savegame = Inject();`.
///
/// The record names its key with `static constexpr const char* SectionKey`. If it has a `static T Create()`, that gives
/// the section to a savegame which lacks it, and may use Inject for its local variables. The record keeps its address
/// for as long as the scope lives, even when the savegame is replaced.
template <typename T>
void BindSavegame(Container& container) {
    const auto kept = std::make_shared<std::shared_ptr<void>>();
    const auto find = [kept](Container& scope) -> T& {
        *kept = detail::ResolveSection(scope, detail::SectionOf<T>.Type, TypeIdOf<T>);
        return *static_cast<T*>(kept->get());
    };
    container.BindToMethod<T>(find).NonLazy();
}

/// A feature's section of any savegame, to read. One that no scope has bound, as a savegame just loaded, reads as it
/// was stored: null while it lacks the section, since reading creates nothing.
template <typename T>
const T* FindSection(const Savegame& savegame) {
    return static_cast<const T*>(detail::FindSection(savegame, detail::SectionOf<T>.Type));
}

/// A feature's section of a savegame that no scope has bound yet, as one that has just replaced the current one, to
/// write. An absent section gets its `Create` defaults, whose injected fields this scope answers.
template <typename T>
T& SectionOf(Container& scope, Savegame& savegame) {
    return *static_cast<T*>(detail::SectionIn(scope, savegame, detail::SectionOf<T>.Type, TypeIdOf<T>).get());
}

} // namespace brackwold
