#pragma once

#include "backend/store/i_backend_store.h"

#include <atomic>

namespace brackwold {

/// A store that counts the reads that the service asks of it.
class CountingStore final : public IBackendStore {
public:
    explicit CountingStore(IBackendStore& inner) : _inner(inner) {}

    void Read(const Work& work) override {
        ++Reads;
        _inner.Read(work);
    }
    void Write(const Work& work) override { _inner.Write(work); }
    std::int64_t LatestChange() override { return _inner.LatestChange(); }
    std::vector<std::string> Changes(std::int64_t& cursor) override { return _inner.Changes(cursor); }

    std::atomic<int> Reads = 0;

private:
    IBackendStore& _inner;
};

} // namespace brackwold
