/*
 * Answers the Inject fields of an object under construction from the innermost InjectionContext. A
 * context puts itself on a linked stack when made and restores the outer one when destroyed, so
 * field initializers need no container passed to them. Lookups then go to that context's scope.
 */
#include "base/inject/inject.h"

#include "base/inject/container.h"

#include <utility>

namespace brackwold {
namespace {

const InjectionContext* currentContext = nullptr;

} // namespace

InjectionContext::InjectionContext(Container& container, TypeId type, IDisposer* lifetime)
    : _container(container),
      _type(type),
      _lifetime(lifetime ? *lifetime : container.Lifetime()),
      _outer(std::exchange(currentContext, this)) {}

// Contexts must end in the reverse order of their making, or the stack would point to a dead one.
InjectionContext::~InjectionContext() {
    currentContext = _outer;
}

const InjectionContext& InjectionContext::Current() {
    if (!currentContext)
        throw InjectionError("An object with injected fields was constructed outside a container");
    return *currentContext;
}

const InjectionContext* InjectionContext::TryCurrent() {
    return currentContext;
}

std::string InjectionContext::Chain() {
    std::string chain;
    for (const InjectionContext* context = currentContext; context; context = context->_outer)
        chain.insert(0, context->_type->Name() + " -> ");
    return chain;
}

void* detail::InjectOne(TypeId type, bool isOptional) {
    const InjectionContext& context = InjectionContext::Current();
    // Answered before the scope is asked, so that an object made by CreateIn gets the disposer it
    // was made with.
    if (type == TypeIdOf<IDisposer>)
        return &context.Lifetime();
    return isOptional ? context.Scope().TryResolve(type) : context.Scope().Resolve(type);
}

std::vector<void*> detail::InjectEach(TypeId type) {
    return InjectionContext::Current().Scope().ResolveAll(type);
}

void* detail::ResolveIn(Container& container, TypeId type) {
    return container.Resolve(type);
}

} // namespace brackwold
