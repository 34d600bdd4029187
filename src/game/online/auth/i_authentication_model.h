#pragma once

#include "base/reactive/reactive_collection.h"
#include "base/reactive/reactive_property.h"
#include "game/online/auth/authentication_type.h"

namespace brackwold {

/// The sign-in type chosen on this device, kept across starts, and the providers of the signed-in account.
class IAuthenticationModel {
public:
    virtual ~IAuthenticationModel() = default;

    virtual brackwold::AuthenticationType GetState() const = 0;
    virtual const ReactiveProperty<brackwold::AuthenticationType>& AuthenticationType() const = 0;
    virtual const ReactiveCollection<brackwold::AuthenticationType>& LinkedAccounts() const = 0;
    virtual void SetState(brackwold::AuthenticationType type) = 0;
    /// Adds a type once.
    virtual void SetLinkedAccount(brackwold::AuthenticationType type) = 0;
    virtual void ClearLinkedAccounts() = 0;
};

} // namespace brackwold
