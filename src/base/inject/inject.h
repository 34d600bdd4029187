#pragma once

#include "base/inject/lifecycle.h"
#include "base/inject/type_id.h"
#include "base/lifetime/disposer.h"

#include <stdexcept>
#include <vector>

// A class states each dependency once, as a field, and needs no constructor for them:
//
//     IDisposer& _disposer = Inject();              // the lifetime of this object
//     ITransientDisposer& _whileOpen = Inject();    // a new child of that lifetime
//     IAudioService& _audio = Inject();
//     const BombConfig& _config = Inject();
//     ICheatDamage* _cheats = InjectOptional();
//     std::vector<IItemProcessor*> _processors = InjectAll();
//     Lazy<IShopPresenter> _shop;                   // resolved on first use, which breaks a cycle
//
// The types may be forward-declared. Constructor parameters are left for what differs between instances.
namespace brackwold {

class Container;

/// A dependency is missing, bound twice or part of a cycle. The message gives the chain of types that led there.
class InjectionError : public std::logic_error {
public:
    using logic_error::logic_error;
};

/// Says who answers Inject while an object is constructed. Containers make these; so does whatever else constructs
/// injected objects itself, as the scene does its components.
class InjectionContext {
public:
    /// Without a lifetime of its own, the object is given the container's.
    InjectionContext(Container& container, TypeId type, IDisposer* lifetime = nullptr);
    InjectionContext(const InjectionContext&) = delete;
    InjectionContext& operator=(const InjectionContext&) = delete;
    ~InjectionContext();

    /// Throws when nothing is being constructed.
    static const InjectionContext& Current();
    static const InjectionContext* TryCurrent();

    /// The types under construction, outermost first, as in "Shop -> Wallet -> ". Empty when there are none.
    static std::string Chain();

    Container& Scope() const { return _container; }
    TypeId Type() const { return _type; }
    IDisposer& Lifetime() const { return _lifetime; }

private:
    Container& _container;
    TypeId _type;
    IDisposer& _lifetime;
    const InjectionContext* _outer;
};

namespace detail {
void* InjectOne(TypeId type, bool isOptional);
std::vector<void*> InjectEach(TypeId type);
void* ResolveIn(Container& container, TypeId type);
} // namespace detail

struct Inject {
    template <typename T>
    operator T&() const {
        return *static_cast<T*>(detail::InjectOne(TypeIdOf<T>, false));
    }
};

/// Null when nothing is bound.
struct InjectOptional {
    template <typename T>
    operator T*() const {
        return static_cast<T*>(detail::InjectOne(TypeIdOf<T>, true));
    }
};

/// Every binding of the type, in the order of binding, this scope's before its parent's.
struct InjectAll {
    template <typename T>
    operator std::vector<T*>() const {
        std::vector<T*> all;
        for (void* each : detail::InjectEach(TypeIdOf<T>))
            all.push_back(static_cast<T*>(each));
        return all;
    }
};

/// A dependency that is resolved when it is first used.
template <typename T>
class Lazy {
public:
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!_object)
            _object = static_cast<T*>(detail::ResolveIn(_container, TypeIdOf<T>));
        return _object;
    }

private:
    Container& _container = InjectionContext::Current().Scope();
    mutable T* _object = nullptr;
};

/// Makes injected objects at run time. A feature names its factory with an alias, and binds it with BindFactory:
///
///     using ITimerFactory = IFactory<ITimer&, float, IDisposer&>;
///     using IEnemyModelFactory = IFactory<std::shared_ptr<IEnemyModel>, EnemyId>;
///
/// An object returned by reference belongs to the disposer among the arguments, or else to the scope. One returned
/// by shared_ptr ends with its last pointer or with the scope, whichever comes first.
template <typename Result, typename... Args>
class IFactory {
public:
    virtual ~IFactory() = default;
    virtual Result Create(Args... args) = 0;
};

} // namespace brackwold
