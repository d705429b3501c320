#pragma once
// Collapsing sections whose default open state depends on what is shown (the stage, whether
// the object has a support, …). The toolkit keeps the first default it is given, so each
// section remembers for the session whether the user opened or closed it; until then the
// current default is applied in every frame.

#include <string_view>

namespace quillbeam::gui {

// A collapsing header captioned `title` whose toolkit id is `id` (independent of the caption,
// so a translated or counted title keeps its state); true while it is open.
bool default_open_section(std::string_view title, std::string_view id, bool default_open);

}  // namespace quillbeam::gui
