#pragma once

#include "engine/scene/component.h"

namespace brackwold {

class GdprPanelView;
class Label;
class LoadingScreenView;
class SavegameNoticeView;

/// The loading screen of the first load, with the version and the privacy notice on it.
class BootScreenView final : public Component {
public:
    LoadingScreenView* Cover = nullptr;
    GdprPanelView* GdprPanel = nullptr;
    Label* IdText = nullptr;
    SavegameNoticeView* SavegameNotice = nullptr;

    COMPONENT(BootScreenView, Cover, GdprPanel, IdText, SavegameNotice);
};

} // namespace brackwold
