#pragma once

#include "base/tasks/task.h"

#include <string>

namespace brackwold {

/// Downloads a bundle from the backend's bundle store by its uri. Fails with FunctionsError.
class IBundleStoreClient {
public:
    virtual ~IBundleStoreClient() = default;

    virtual Task<std::string> Download(std::string uri) = 0;
};

} // namespace brackwold
