#pragma once

#include "backend/backend_server.h"

#include <cstdint>

namespace brackwold {

class IBackendStore;
class IFileSystem;

/// The arena's side of the service: its events entry follows the date, pointing at the baked bundle of the day, so
/// that an arena always runs or is due and the one before stays listed.
class ArenaService {
public:
    ArenaService(IBackendStore& store, IFileSystem* bundles);

    void Install(BackendServer& server);

    /// Points each events entry that is empty or follows the rule at the bundle of the day. An entry that names
    /// another bundle was written by an operator, and stays.
    void RunSchedule(std::int64_t nowMs);

private:
    IBackendStore& _store;
    IFileSystem* _bundles;
};

} // namespace brackwold
