#pragma once

#include "base/records/named_enum.h"

namespace brackwold {

/// How the player last chose to sign in; stored as its number. This build signs in with an account of the device,
/// under Editor, the type of a machine without a phone's providers.
NAMED_ENUM(AuthenticationType, Unknown, SignedOut, GamesServices, AppleSignIn, SocialNetwork, Editor);

/// What the sign-in block shows.
NAMED_ENUM(AuthenticationStateType, Logged, LoggedAndNoInternet, NotLogged, NoInternet);

} // namespace brackwold
