#pragma once

#include "backend/i_backend_endpoint.h"
#include "backend/server/server_settings.h"
#include "backend/shared_token_seal.h"
#include "backend/store/i_backend_store.h"
#include "backend/store/outage_spell.h"
#include "backend/telemetry/telemetry_counts.h"
#include "base/collections/ordered_dictionary.h"

#include <chrono>
#include <memory>

namespace brackwold {

class IClock;

/// The service that one node of the shared server runs, on the database that its settings name, and what keeps its
/// listeners current: a thread that polls the service whenever this node changed something, whenever the database
/// announces a change of another node (its change channel on PostgreSQL), and in any case a few times a second; and
/// one that runs the jobs as they fall due, so that no call waits for them.
class ServerService {
public:
    /// Throws StoreError when the database cannot be opened or reached, and runtime_error when the tokens' key that
    /// it keeps cannot be used (TokenKeyUnusable). An outage of the database ends as `outageTimes` say.
    ServerService(const ServerSettings& settings, const IClock& clock, OutageTimes outageTimes = {});
    ServerService(const ServerService&) = delete;
    ServerService& operator=(const ServerService&) = delete;
    ~ServerService();

    /// Safe from many threads.
    IBackendEndpoint& Endpoint();

    /// The operators' values and the service's own, for the game's remote-values client.
    OrderedDictionary<std::string, std::string> RemoteValues() const;

    /// Whether the database answers now: a read, at most once a second whatever the number of asks, while the store
    /// has no outage. While it is out of reach the node writes a row for itself once a second, so that it finds its way
    /// back with no call to write.
    bool Ready();
    /// What the store counted.
    StoreStatistics StoreCounts() const;
    /// How long a change may have waited for its listeners: the time since the last poll that went through began.
    double ListenersLagSeconds() const;
    /// What the service took of the games' telemetry, and what it did not.
    TelemetryCounts TelemetryTaken() const;
    /// How often the node's tokens' key changed under it.
    SharedTokenSeal::Changes TokenKeyChanges() const;

    struct Impl;

private:
    std::unique_ptr<Impl> _impl;
};

} // namespace brackwold
