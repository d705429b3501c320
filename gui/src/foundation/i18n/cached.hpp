#pragma once
// Message texts without arguments that a frame shows every time (section titles, hints, button
// captions), looked up once per thread and language so that the steady state builds no text.

#include <string>
#include <string_view>

namespace quillbeam::gui {

// translate(id), kept until the calling thread's language changes; the reference lasts until
// then.
const std::string& translate_cached(std::string_view id);

}  // namespace quillbeam::gui
