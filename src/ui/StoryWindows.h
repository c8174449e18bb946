#pragma once

namespace ui {

// Closes the story's picture and message windows; the next scene opens them afresh.
void unloadStoryWindows();

} // namespace ui
