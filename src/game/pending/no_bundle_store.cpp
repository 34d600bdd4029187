#include "backend/protocol/backend_messages.h"
#include "base/inject/container.h"
#include "game/online/schedule/i_bundle_store_client.h"
#include "game/pending/pending_installer.h"

namespace brackwold {
namespace {

/// The backend's bundle store is not built yet: every download is refused, so no schedule bundle is ever applied.
class NoBundleStore final : public IBundleStoreClient {
public:
    Task<std::string> Download(std::string) override {
        const TaskCompletionSource<std::string> refusal;
        refusal.TrySetException(std::make_exception_ptr(FunctionsError(CallableStatusCode::Unimplemented)));
        return refusal.GetTask();
    }
};

const Pending NoStore(PendingScope::Root, [](Container& container) {
    container.BindInterfacesAsSingleTo<NoBundleStore, IBundleStoreClient>();
});

} // namespace
} // namespace brackwold
