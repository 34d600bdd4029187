/*
 * Gives interface tests a started container with logging, localisation, panels and raycast
 * blockers, and helpers that show a template or press a point.
 */
#pragma once

#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "game/app/logging/transient_logger.h"
#include "game/localisation/localisation_installer.h"
#include "game/ui/blockers/i_raycast_blocker_service.h"
#include "game/ui/panels/i_panel_management_service.h"
#include "game/ui/panels/panel_view.h"
#include "game/ui/ui_installer.h"
#include "tests/engine/content_fixture.h"

#include <gmock/gmock.h>

namespace brackwold {

/// The interface's services alone, in a paused game, with a test's own templates beside the real ones.
struct InterfaceStage : ContentFixture {
    explicit InterfaceStage(FileMap files = {}) : ContentFixture(std::move(files)) {
        InstallLogging(Services);
        InstallLocalisation(Services);
        InstallPanels(Services);
        InstallRaycastBlockers(Services);
        Services.Start();
        FrameLoop::Current().SetTimeScale(0);
    }
    // An error that a test expects must be taken out of Log.Errors before the test ends, or it
    // fails here.
    ~InterfaceStage() { EXPECT_THAT(Log.Errors, testing::IsEmpty()); }

    Node& Show(const TemplateRef& source) { return InstantiateTemplate(Services, source); }
    Vec2 Middle(const Widget& widget) { return Services.Resolve<Screen>().FromCanvas(widget.WorldRect().Center()); }

    // Press and release get a frame each, and the seconds are how long the pointer is held between
    // them.
    void Press(Vec2 point, float seconds = 0) {
        Services.Resolve<Input>().PressPointer(point);
        Host.RunFrame();
        Host.Advance(seconds);
        Services.Resolve<Input>().ReleasePointer(point);
        Host.RunFrame();
    }

    // Destroyed only after the destructor's body has checked the log, so errors from its own
    // teardown are not counted.
    Container Services{&Scope()};
};

} // namespace brackwold
