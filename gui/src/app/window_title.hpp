#pragma once
// The main window's title written into a caller's buffer, so that a frame whose title stays the
// same builds no text once the buffer has grown to it.

#include <string>

namespace quillbeam::gui {

struct App;

// `title` replaced by window_title(app).
void write_window_title(const App& app, std::string& title);

}  // namespace quillbeam::gui
