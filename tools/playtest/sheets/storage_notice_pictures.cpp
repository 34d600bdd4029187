/*
 * Shows the notice for each of four storage events by telling the notice service directly, so that
 * no file has to fail for the picture. The long sample path tests how the notice's text fits.
 */
#include "game/persistence/i_storage_notices.h"
#include "playtest/sheets/panel_picture.h"

namespace brackwold {

namespace {

/// A player's folder, as long as such paths get.
constexpr const char* DataFolder = "/home/wren-of-the-woods/.local/share/brackwold";

// As a template, each type gives a plain function without captures, which is what
// PanelPicture::Open can hold.
template <StorageNoticeType Type>
void Tell(Harness& game) {
    // StartedOver names the subfolder "unreadable" within the data folder; the other notices name
    // the data folder itself.
    const bool isOfFiles = Type == StorageNoticeType::StartedOver;
    game.Resolve<IStorageNotices>().Tell({Type, isOfFiles ? std::string(DataFolder) + "/unreadable" : DataFolder});
}

using enum StorageNoticeType;
const Registered<PanelPicture> Fails({"notice_saving_fails", Tell<SavingFails>});
const Registered<PanelPicture> WorksAgain({"notice_saving_works_again", Tell<SavingWorksAgain>});
const Registered<PanelPicture> StartedAgain({"notice_started_over", Tell<StartedOver>});
const Registered<PanelPicture> Update({"notice_update_needed", Tell<UpdateNeeded>});

} // namespace

} // namespace brackwold
