#pragma once

#include "base/inject/inject.h"
#include "base/inject/managed_object.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace brackwold {

/// One entry of a container. Installers see it only to ask for NonLazy.
class Binding {
public:
    /// Creates the object when the scope starts, even if nobody asks for it.
    void NonLazy() { _isEager = true; }

private:
    friend class Container;

    TypeId _type = nullptr;
    std::function<detail::ManagedObject()> _make;
    std::function<void*(const InjectionContext&)> _makeTransient;
    detail::ManagedObject _object;
    bool _isEager = false;
    bool _isBeingMade = false;
};

/// A scope: a set of bindings and the objects made from them. What it lacks, it asks its parent for.
///
/// Installers bind, Start brings the scope to life, and it ends in two phases. Dispose stops and disposes everything
/// while all the objects still exist; the destructor then deletes them. To end a scope from inside a callback, call
/// Dispose and give the container to ReleaseAtEndOfFrame.
///
/// Every scope provides itself, its Tickables, IDisposer and ITransientDisposer.
class Container {
public:
    explicit Container(Container* parent = nullptr);
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    ~Container();

    /// One T for the scope, found as T and as each of the interfaces. Lifecycle contracts need not be listed. The
    /// arguments are copied, and go to T's constructor.
    ///
    ///     container.BindInterfacesAsSingleTo<CrossbowModel, ICrossbowModel>();
    template <typename T, typename... Interfaces, typename... Args>
    Binding& BindInterfacesAsSingleTo(Args... args) {
        Maker make;
        if constexpr (sizeof...(Args) == 0)
            make = &detail::NewManaged<T>;
        else
            make = [args...] { return detail::NewManaged<T>(args...); };
        return AddBinding({ContractOf<T, T>(), ContractOf<T, Interfaces>()...}, std::move(make),
                          detail::HasLifecycle<T>);
    }

    /// An object that somebody else owns and drives, found as its own type and as each of the interfaces.
    template <typename... Interfaces, typename T>
    void BindInterfacesToInstance(T& instance) {
        AddInstance({ContractOf<T, T>(), ContractOf<T, Interfaces>()...}, Erase(&instance));
    }

    /// Like an instance, but found by a function that is called when it is first needed.
    template <typename T, typename... Interfaces, typename Function>
    Binding& BindToMethod(Function find) {
        return AddBinding(
            {ContractOf<T, T>(), ContractOf<T, Interfaces>()...},
            [this, find] { return detail::ManagedObject{Erase<T>(&find(*this))}; }, false);
    }

    /// A new object for each class that asks, in this scope and those below. The function is told who is asking, and
    /// usually answers with `asker.Scope().CreateIn<T>(asker.Lifetime())`.
    template <typename Interface, typename Function>
    void BindTransient(Function make) {
        AddTransient(ContractOf<Interface, Interface>(),
                     [make](const InjectionContext& asker) { return Erase<Interface>(&make(asker)); });
    }

    /// Binds an IFactory whose arguments go to the constructor of T.
    template <typename Factory, typename T>
    void BindFactory();

    /// Puts a test's own object in front of whatever this scope binds under the interface.
    template <typename Interface>
    void Replace(std::type_identity_t<Interface>& instance) {
        AddReplacement(TypeIdOf<Interface>, Erase(&instance));
    }

    /// Creates what has a lifecycle or is non-lazy, starts the ticks, then initialises in the order of binding.
    void Start();

    /// Ends the scopes below, destroys the coroutines, disposes the lifetime, then disposes the objects, newest first.
    void Dispose();

    IDisposer& Lifetime() { return _lifetime; }
    Container* Parent() const { return _parent; }

    /// The scopes directly below that have not ended, oldest first.
    std::vector<Container*> LiveChildren() const;

    template <typename T>
    T& Resolve() {
        return *static_cast<T*>(Resolve(TypeIdOf<T>));
    }

    template <typename T>
    T* TryResolve() {
        return static_cast<T*>(TryResolve(TypeIdOf<T>));
    }

    void* Resolve(TypeId type);
    void* TryResolve(TypeId type);
    std::vector<void*> ResolveAll(TypeId type);

    /// A new injected object that belongs to the scope.
    template <typename T, typename... Args>
    T& Create(Args&&... args) {
        return CreateIn<T>(_lifetime, std::forward<Args>(args)...);
    }

    /// A new injected object that ends with the disposer, and gets that disposer when it asks for an IDisposer.
    template <typename T, typename... Args>
    T& CreateIn(IDisposer& owner, Args&&... args) {
        const InjectionContext context(*this, TypeIdOf<T>, &owner);
        return *static_cast<T*>(Adopt(detail::NewManaged<T>(std::forward<Args>(args)...), owner));
    }

    /// A new injected object with a lifetime of its own, which ends with its last pointer or with the scope.
    template <typename T, typename... Args>
    std::shared_ptr<T> CreateShared(Args&&... args) {
        return std::static_pointer_cast<T>(
            MakeShared(TypeIdOf<T>, [&] { return detail::NewManaged<T>(std::forward<Args>(args)...); }));
    }

private:
    using Maker = std::function<detail::ManagedObject()>;

    struct Contract {
        TypeId Type;
        void* (*Cast)(void*);
    };
    struct Entry;
    struct Registry;

    template <typename T>
    static void* Erase(T* object) {
        return const_cast<std::remove_const_t<T>*>(object);
    }

    template <typename T, typename Interface>
    static Contract ContractOf() {
        return {TypeIdOf<Interface>, [](void* object) { return Erase<const Interface>(static_cast<T*>(object)); }};
    }

    Binding& AddBinding(std::initializer_list<Contract> contracts, Maker make, bool isEager);
    void AddInstance(std::initializer_list<Contract> contracts, void* instance);
    void AddTransient(Contract contract, std::function<void*(const InjectionContext&)> make);
    void AddReplacement(TypeId type, void* instance);
    void* Provide(const Entry& entry, Container& asker);
    void Make(Binding& binding);
    void* Adopt(const detail::ManagedObject& object, IDisposer& owner);
    std::shared_ptr<void> MakeShared(TypeId type, const Maker& make);

    Container* _parent;
    std::unique_ptr<Registry> _registry;
    Disposer _lifetime;
    Tickables _tickables;
};

/// The implementation of every IFactory; see BindFactory.
template <typename T, typename Factory>
class CustomFactory;

template <typename T, typename Result, typename... Args>
class CustomFactory<T, IFactory<Result, Args...>> final : public IFactory<Result, Args...> {
public:
    Result Create(Args... args) override {
        if constexpr (std::is_reference_v<Result>) {
            IDisposer* owner = &_container.Lifetime();
            (TakeIfDisposer(args, owner), ...);
            return _container.CreateIn<T>(*owner, std::forward<Args>(args)...);
        } else {
            return _container.CreateShared<T>(std::forward<Args>(args)...);
        }
    }

private:
    template <typename Arg>
    static void TakeIfDisposer(Arg& argument, IDisposer*& owner) {
        if constexpr (std::is_convertible_v<Arg*, IDisposer*>)
            owner = &argument;
    }

    Container& _container = Inject();
};

template <typename Factory, typename T>
void Container::BindFactory() {
    BindInterfacesAsSingleTo<CustomFactory<T, Factory>, Factory>();
}

} // namespace brackwold
