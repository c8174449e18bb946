/*
 * Unloads the shared message and picture windows together.
 */
#include "ui/StoryWindows.h"

#include "ui/MainMessage.h"
#include "ui/MainPicture.h"

namespace ui {

void unloadStoryWindows() {
    SharedForm<MainMessage>::Unload();
    SharedForm<MainPicture>::Unload();
}

} // namespace ui
