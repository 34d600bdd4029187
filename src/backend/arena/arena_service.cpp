/*
 * Registers a job that works out the arena bundle for the current time and hands it to
 * PointEntriesAtBundle, which is given the store, the bundles and the way to build each entry's
 * path.
 */
#include "backend/arena/arena_service.h"

#include "backend/dated_schedule_entries.h"
#include "backend/protocol/arena_event_schedule.h"

namespace brackwold {

ArenaService::ArenaService(IBackendStore& store, IFileSystem* bundles) : _store(store), _bundles(bundles) {}

void ArenaService::Install(BackendServer& server) {
    // The job keeps a bare pointer to this service, so the service must live as long as the server
    // may run it.
    server.AddJob([this](std::int64_t now) { RunSchedule(now); });
}

void ArenaService::RunSchedule(std::int64_t nowMs) {
    // Without a bundle store there is nothing to point at, so the job does nothing.
    if (!_bundles)
        return;
    const std::string bundle = ArenaEventSchedule.BundleName(ArenaEventSchedule.BundleIndexAt(TicksOfUnixMs(nowMs)));
    PointEntriesAtBundle(_store, *_bundles, "arena-events-schedule", nowMs, bundle, ArenaEventSchedule.BundlePrefix,
                         RealtimeDbKeys::GetArenaEventsPath);
}

} // namespace brackwold
