#pragma once

#include "base/inject/inject.h"
#include "engine/scene/component.h"

namespace brackwold {

class IFlagsPersistence;
class ILinkOpener;
class ITransactionProcessor;
class ItemCatalog;
class Label;
class ReactiveButton;
struct AppConfig;

/// `<services.settings.join_community/>`
class JoinCommunityView final : public Component {
public:
    ReactiveButton* CommunityButton = nullptr;
    Node* CommunityIncentiveGroup = nullptr;
    Label* IncentiveText = nullptr;

    COMPONENT(JoinCommunityView, CommunityButton, CommunityIncentiveGroup, IncentiveText);
};

/// Opens the community's page, and pays gems the first time. Whoever shows the view creates one with `CreateIn`.
class JoinCommunityPresenter {
public:
    explicit JoinCommunityPresenter(JoinCommunityView& view);

    /// The reward may have been taken through another view meanwhile.
    void Update();

private:
    void Join();

    JoinCommunityView& _view;
    IDisposer& _disposer = Inject();
    const AppConfig& _app = Inject();
    ITransactionProcessor& _transactions = Inject();
    const ItemCatalog& _catalog = Inject();
    IFlagsPersistence& _flags = Inject();
    ILinkOpener& _links = Inject();
};

} // namespace brackwold
