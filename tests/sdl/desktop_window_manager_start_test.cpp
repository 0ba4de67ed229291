// A session that starts the program together with its window manager: the manager, only
// just started, can lose the request to show the window. The program asks again until its
// window shows, and shows the intro page, however the two starts fall together.
#include <gtest/gtest.h>

#include "desktop_program.h"
#include "picture_checks.h"
#include "virtual_desktop.h"

namespace kolmera::testing {
namespace {

TEST(DesktopWithAWindowManagerStartingAlongside, ShowsItsWindowEveryTime) {
    constexpr int starts = 12;  // the request is lost in about one start in ten
    for (int start = 0; start < starts; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        VirtualDesktop desktop(1280, 960, WindowManager::none);
        ASSERT_TRUE(desktop.ready());
        ChildProcess window_manager({"openbox", "--sm-disable"});
        DesktopProgram program;
        ASSERT_TRUE(program.has_window()) << "the window never showed";
        EXPECT_TRUE(intro_appears(program));
        window_manager.end();
    }
}

}  // namespace
}  // namespace kolmera::testing
