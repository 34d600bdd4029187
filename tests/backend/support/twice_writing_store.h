#pragma once

#include "backend/store/i_backend_store.h"

#include <functional>
#include <utility>

namespace brackwold {

/// A store whose next write runs twice, the first run rolled back, as PostgreSQL runs a transaction again when its
/// commit meets a deadlock or a key taken meanwhile; what `Meanwhile` does comes between the two runs.
class TwiceWritingStore final : public IBackendStore {
public:
    explicit TwiceWritingStore(IBackendStore& inner) : _inner(inner) {}

    std::function<void()> Meanwhile;

    void Read(const Work& work) override { _inner.Read(work); }
    void Write(const Work& work) override {
        if (const std::function<void()> meanwhile = std::exchange(Meanwhile, nullptr)) {
            struct RolledBack {};
            try {
                _inner.Write([&](IStoreTransaction& transaction) {
                    work(transaction);
                    throw RolledBack{};
                });
            } catch (const RolledBack&) { // NOLINT(bugprone-empty-catch): the first run is meant to leave nothing
            }
            meanwhile();
        }
        _inner.Write(work);
    }
    std::int64_t LatestChange() override { return _inner.LatestChange(); }
    std::vector<std::string> Changes(std::int64_t& cursor) override { return _inner.Changes(cursor); }

private:
    IBackendStore& _inner;
};

} // namespace brackwold
