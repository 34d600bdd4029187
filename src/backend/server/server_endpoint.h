#pragma once

#include "backend/i_backend_endpoint.h"
#include "backend/server/server_settings.h"

#include <memory>

namespace brackwold {

class IClock;

/// The service that a node of the shared server runs, on the database that its settings name.
std::unique_ptr<IBackendEndpoint> OpenServerEndpoint(const ServerSettings& settings, const IClock& clock);

} // namespace brackwold
