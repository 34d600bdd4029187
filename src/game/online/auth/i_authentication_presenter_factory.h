#pragma once

#include "base/inject/inject.h"

namespace brackwold {

class AuthenticationPresenter;
class AuthenticationView;
class IDisposer;

/// Makes the presenter of the sign-in block for a panel that holds one.
using IAuthenticationPresenterFactory = IFactory<AuthenticationPresenter&, AuthenticationView&, IDisposer&>;

} // namespace brackwold
