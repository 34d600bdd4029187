/*
 * Creates objects on demand, hands them out by type and ends them in reverse order. Binding adds
 * entries to the scope's registry; resolving walks from the asking scope through its parents until
 * one has the type, and Provide then makes the object or reuses it. Start makes the eager objects,
 * connects the tickables and then initializes. Dispose ends the work of the scope and its
 * children, while memory owned by the scope stays until the destructor, so objects can still refer
 * to each other during disposal.
 */
#include "base/inject/container.h"

#include "base/frame/frame_loop.h"
#include "base/log/log.h"

#include <deque>
#include <unordered_map>

namespace brackwold {

using detail::ManagedObject;

struct Container::Entry {
    Binding* Source;
    // Turns the object's address into that of the contract type, which can differ when a class has
    // several bases.
    void* (*Cast)(void*);
};

struct Container::Registry {
    // A deque, because entries point to bindings and growth at the end must not move them.
    std::deque<Binding> Bindings;
    std::unordered_map<TypeId, std::vector<Entry>> Entries;
    // Looked up before Entries in the same scope, so a replacement hides a binding there.
    std::unordered_map<TypeId, void*> Replacements;
    /// What the scope owns, in the order in which construction finished.
    std::vector<ManagedObject> Objects;
    // Not owned. A child adds itself in its constructor and removes itself in its destructor.
    std::vector<Container*> Children;
    bool HasEnded = false;
};

namespace {

void EndTasks(const ManagedObject& object) {
    if (object.Tasks)
        object.Tasks->EndTasks();
}

void DisposeObject(const ManagedObject& object) {
    if (object.Disposable)
        RunGuarded("Dispose", [&] { object.Disposable->Dispose(); });
}

struct SharedObject {
    explicit SharedObject(IDisposer& scope) : Lifetime(scope) {}

    // Declared before Memory so that it is destroyed after it: the object may still refer to its
    // lifetime while it is being deleted.
    Disposer Lifetime;
    std::shared_ptr<void> Memory;
};

[[noreturn]] void Refuse(std::string_view problem, TypeId type) {
    throw InjectionError(fmt::format("{}: {}{}", problem, InjectionContext::Chain(), type->Name()));
}

} // namespace

Container::Container(Container* parent) : _parent(parent), _registry(std::make_unique<Registry>()) {
    if (_parent)
        _parent->_registry->Children.push_back(this);
    BindInterfacesToInstance(*this);
    BindInterfacesToInstance(_tickables);
    BindInterfacesToInstance(Lifetime());
    // The disposer is created in the scope and lifetime of whoever asks, so it ends with its user
    // and not with the scope that holds this binding.
    BindTransient<ITransientDisposer>([](const InjectionContext& asker) -> ITransientDisposer& {
        return asker.Scope().CreateIn<TransientDisposer>(asker.Lifetime(), asker.Lifetime());
    });
}

Container::~Container() {
    Dispose();
    // A child may outlive its parent; without this its destructor would reach into a registry that
    // is gone.
    for (Container* child : _registry->Children)
        child->_parent = nullptr;
    if (_parent)
        std::erase(_parent->_registry->Children, this);

    // Newest first, since an object may use those finished before it. The entry is taken off the
    // list before its destructor runs.
    while (!_registry->Objects.empty()) {
        const ManagedObject object = _registry->Objects.back();
        _registry->Objects.pop_back();
        object.Delete(object.Address);
    }
}

void Container::Start() {
    // By index, because a constructor may bind more.
    std::deque<Binding>& bindings = _registry->Bindings;
    for (std::size_t index = 0; index < bindings.size(); ++index) {
        if (bindings[index]._isEager)
            Make(bindings[index]);
    }

    // Ticking needs a frame loop; without one the scope still starts, but is not connected to any.
    if (FrameLoop::TryCurrent())
        _tickables.Start(_lifetime);
    for (const Binding& binding : bindings) {
        const ManagedObject& object = binding._object;
        if (object.Tickable)
            _tickables.Add(*object.Tickable).AddTo(_lifetime);
        if (object.LateTickable)
            _tickables.AddLate(*object.LateTickable).AddTo(_lifetime);
        if (object.FixedTickable)
            _tickables.AddFixed(*object.FixedTickable).AddTo(_lifetime);
    }

    // Initialize may dispose this very scope, and then the remaining objects are skipped.
    for (std::size_t index = 0; index < bindings.size() && !_registry->HasEnded; ++index) {
        try {
            if (IInitializable* initializable = bindings[index]._object.Initializable)
                initializable->Initialize();
        } catch (...) {
            // One failure is logged and the other objects are still initialized.
            LogException(bindings[index]._type->Name() + "::Initialize");
        }
    }
}

// Children that were disposed but not yet destroyed are still listed in the registry, so they are
// filtered out here.
std::vector<Container*> Container::LiveChildren() const {
    std::vector<Container*> children = _registry->Children;
    std::erase_if(children, [](const Container* child) { return child->_registry->HasEnded; });
    return children;
}

void Container::Dispose() {
    // Marks the end before anything runs, so that a nested or second call returns at once and
    // objects finished from now on have their tasks ended by Adopt.
    if (std::exchange(_registry->HasEnded, true))
        return;
    // Works on a copy, because disposing a child may run code that destroys a scope or adds one.
    for (Container* child : std::vector(_registry->Children.rbegin(), _registry->Children.rend()))
        child->Dispose();

    const std::vector newestFirst(_registry->Objects.rbegin(), _registry->Objects.rend());
    // Tasks of all these objects end before the first Dispose, so no task resumes in an object
    // whose neighbours are already disposed.
    std::ranges::for_each(newestFirst, EndTasks);
    _lifetime.Dispose();
    std::ranges::for_each(newestFirst, DisposeObject);
}

void* Container::Resolve(TypeId type) {
    void* object = TryResolve(type);
    if (!object)
        Refuse("Missing binding", type);
    return object;
}

void* Container::TryResolve(TypeId type) {
    for (Container* scope = this; scope; scope = scope->_parent) {
        const Registry& registry = *scope->_registry;
        if (const auto replacement = registry.Replacements.find(type); replacement != registry.Replacements.end())
            return replacement->second;
        if (const auto entries = registry.Entries.find(type); entries != registry.Entries.end()) {
            // Ambiguity is refused only within one scope; a child's single binding hides those of
            // its parents.
            if (entries->second.size() > 1)
                Refuse("Bound more than once", type);
            // The entry is copied, because making the object may bind more and reallocate the
            // vector. The object is made in the scope that binds it, while a transient learns
            // which scope asked.
            return scope->Provide(Entry(entries->second.front()), *this);
        }
    }
    return nullptr;
}

// Gives the nearest scope's objects first, then those of its parents. Unlike TryResolve it does
// not stop at the first scope and does not look at replacements.
std::vector<void*> Container::ResolveAll(TypeId type) {
    std::vector<void*> all;
    for (Container* scope = this; scope; scope = scope->_parent) {
        const auto entries = scope->_registry->Entries.find(type);
        if (entries == scope->_registry->Entries.end())
            continue;
        // Copied for the same reason as in TryResolve: a constructor may bind the same type while
        // this loop runs.
        for (const Entry& entry : std::vector(entries->second))
            all.push_back(scope->Provide(entry, *this));
    }
    return all;
}

Binding& Container::AddBinding(std::initializer_list<Contract> contracts, Maker make, bool isEager) {
    Binding& binding = _registry->Bindings.emplace_back();
    // The first contract names the binding in messages, so the list must not be empty.
    binding._type = contracts.begin()->Type;
    binding._make = std::move(make);
    binding._isEager = isEager;
    for (const Contract& contract : contracts) {
        std::vector<Entry>& entries = _registry->Entries[contract.Type];
        // A contract listed twice in one binding is entered once; otherwise TryResolve would take
        // it for two bindings.
        if (entries.empty() || entries.back().Source != &binding)
            entries.push_back({&binding, contract.Cast});
    }
    return binding;
}

void Container::AddInstance(std::initializer_list<Contract> contracts, void* instance) {
    // With the address already set, Make returns early and Adopt is not reached, so the scope
    // neither disposes nor deletes the instance.
    AddBinding(contracts, nullptr, false)._object.Address = instance;
}

void Container::AddTransient(Contract contract, std::function<void*(const InjectionContext&)> make) {
    AddBinding({contract}, nullptr, false)._makeTransient = std::move(make);
}

void Container::AddReplacement(TypeId type, void* instance) {
    _registry->Replacements[type] = instance;
}

void* Container::Provide(const Entry& entry, Container& asker) {
    Binding& binding = *entry.Source;
    if (!binding._makeTransient) {
        Make(binding);
        return entry.Cast(binding._object.Address);
    }
    // While the asking scope is constructing something, its context is passed on, so the transient
    // sees that object's lifetime and not just the scope's.
    if (const InjectionContext* context = InjectionContext::TryCurrent(); context && &context->Scope() == &asker)
        return binding._makeTransient(*context);
    return binding._makeTransient(InjectionContext(asker, binding._type));
}

void Container::Make(Binding& binding) {
    if (binding._object.Address)
        return;
    // Still set when a constructor asks, directly or through others, for the object being made: A
    // needs B, and B needs A.
    if (std::exchange(binding._isBeingMade, true))
        Refuse("Cyclic dependency", binding._type);
    // Also runs when construction throws, so a later request can try again.
    const Finally made([&binding] { binding._isBeingMade = false; });

    // Has to stay alive during the call below, since nested requests find it as the current
    // context.
    const InjectionContext context(*this, binding._type);
    binding._object = binding._make();
    if (binding._object.Delete)
        Adopt(binding._object, _lifetime);
}

void* Container::Adopt(const ManagedObject& object, IDisposer& owner) {
    // The scope's own objects are listed for Dispose and the destructor. For another owner,
    // disposal does the whole teardown and the captured pointer keeps the memory until then.
    if (&owner == &_lifetime) {
        _registry->Objects.push_back(object);
        if (_registry->HasEnded)
            EndTasks(object);
    } else {
        owner.OnDisposal([object, memory = std::shared_ptr<void>(object.Address, object.Delete)] {
            EndTasks(object);
            DisposeObject(object);
            // Memory outlasts the frame, because the disposal may have been started by a callback
            // of this same object.
            ReleaseAtEndOfFrame(memory);
        });
    }
    // Comes after ownership is settled, so an object whose Setup throws still has an owner to
    // delete it.
    if (object.Setup)
        object.Setup->Setup();
    return object.Address;
}

std::shared_ptr<void> Container::MakeShared(TypeId type, const Maker& make) {
    // Made before the object, whose constructor already needs the lifetime. When the last
    // reference goes, the deleter disposes that lifetime first and gives up the memory at the end
    // of the frame.
    const std::shared_ptr<SharedObject> shared(new SharedObject(_lifetime), [](SharedObject* last) {
        last->Lifetime.Dispose();
        ReleaseAtEndOfFrame(std::unique_ptr<SharedObject>(last));
    });

    const InjectionContext context(*this, type, &shared->Lifetime);
    const ManagedObject object = make();
    shared->Memory = {object.Address, object.Delete};
    shared->Lifetime.OnDisposal([object] {
        EndTasks(object);
        DisposeObject(object);
    });
    if (object.Setup)
        object.Setup->Setup();
    // Points to the object but shares ownership of the SharedObject, so a copy of this pointer
    // keeps the lifetime alive too.
    return {shared, object.Address};
}

} // namespace brackwold
