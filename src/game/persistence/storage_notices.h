#pragma once

#include "base/inject/inject.h"
#include "base/reactive/subject.h"
#include "base/tasks/task.h"
#include "game/persistence/i_storage_notices.h"

namespace brackwold {

class Application;
class IGenericMessageService;
class ISceneManagementService;

class StorageNotices final : public IStorageNotices {
public:
    void Tell(StorageNotice notice) override { _told.OnNext(notice); }
    Observable<StorageNotice> OnTold() const override { return _told; }

private:
    Subject<StorageNotice> _told;
};

/// A notice in the game's own words. The place is escaped: a folder's name may hold anything that a file name can.
struct StorageNoticeText {
    std::string Title;
    std::string Body;
    std::string Button;
};
StorageNoticeText DescribeNotice(const StorageNotice& notice);

/// Shows the notices told while the game runs: a failing save as a message, its recovery as a toast, once the loading
/// screen is gone, as a switch of scenes saves first and closes what is open. Those of the start are asked on the boot
/// screen, before the first save (see SavegameNoticeView).
class StorageNoticePresenter final : public IInitializable, public TaskOwner {
public:
    void Initialize() override;

private:
    Task<> Ask(StorageNotice notice);

    IDisposer& _disposer = Inject();
    IStorageNotices& _notices = Inject();
    IGenericMessageService& _messages = Inject();
    const ISceneManagementService& _scenes = Inject();
    Application& _application = Inject();
};

} // namespace brackwold
