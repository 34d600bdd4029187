#pragma once

#include "base/inject/inject.h"
#include "engine/device/store_platform.h"

namespace brackwold {

class IIapCatalogue;
class ILogger;
class IStorePlatform;
class StoreListener;

/// What is handed to the store when it starts: one product for each entry that this platform sells.
struct StoreConfigurationBuilder {
    std::vector<StoreProductDefinition> Products;

    void AddProduct(std::string storeId, StoreProductKind kind) { Products.push_back({std::move(storeId), kind}); }
};

class IIapConfigurationBuilderProvider {
public:
    virtual ~IIapConfigurationBuilderProvider() = default;

    /// The same builder on every call.
    virtual StoreConfigurationBuilder& GetConfigurationBuilder() = 0;
};

class IapConfigurationBuilderProvider final : public IIapConfigurationBuilderProvider {
public:
    StoreConfigurationBuilder& GetConfigurationBuilder() override { return _builder; }

private:
    StoreConfigurationBuilder _builder;
};

/// Starts the store with the catalogue's products when the savegame scope starts, unless purchasing is switched off.
class IapStoreInitializer final : public IInitializable {
public:
    void Initialize() override;

private:
    void InitializeStoreServices();
    void InitializePurchasing();

    IIapConfigurationBuilderProvider& _builders = Inject();
    StoreListener& _listener = Inject();
    IStorePlatform& _platform = Inject();
    const IIapCatalogue& _catalogue = Inject();
    ILogger& _logger = Inject();
    IDisposer& _disposer = Inject();
};

} // namespace brackwold
