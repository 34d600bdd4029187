/*
 * Holds the player's sign-in choice and the set of linked providers as observable values. The
 * choice is read from the preferences on construction and written back when set, while the linked
 * accounts live in memory only and start empty.
 */
#pragma once

#include "base/inject/inject.h"
#include "game/app/platform/i_preferences_manager.h"
#include "game/online/auth/i_authentication_model.h"

namespace brackwold {

/// Keeps the chosen type in the preferences ("SignInState"), so that a player who signed out stays out.
class AuthenticationModel final : public IAuthenticationModel {
public:
    // The type is qualified because the member function AuthenticationType hides its name inside
    // this class.
    brackwold::AuthenticationType GetState() const override { return _type.Value(); }
    const ReactiveProperty<brackwold::AuthenticationType>& AuthenticationType() const override { return _type; }
    const ReactiveCollection<brackwold::AuthenticationType>& LinkedAccounts() const override { return _linked; }
    void SetState(brackwold::AuthenticationType type) override { _type.Set(type); }
    void SetLinkedAccount(brackwold::AuthenticationType type) override {
        // Linking the same provider twice leaves one entry, so observers of the count hear nothing
        // the second time.
        if (!_linked.Contains(type))
            _linked.Add(type);
    }
    void ClearLinkedAccounts() override { _linked.Clear(); }

private:
    // Must stay declared above _type, whose initializer reads it: members are initialized in
    // declaration order.
    IPreferencesManager& _preferences = Inject();
    // The enum's number is what gets stored, for example 1 for SignedOut, so reordering the
    // enumerators would change the meaning of saved preferences.
    ReactivePropertyWrapper<brackwold::AuthenticationType> _type{
        static_cast<brackwold::AuthenticationType>(_preferences.SignInState()),
        [this](brackwold::AuthenticationType type) { _preferences.SetSignInState(static_cast<int>(type)); }};
    ReactiveCollection<brackwold::AuthenticationType> _linked;
};

} // namespace brackwold
