#pragma once
// Files of the gui/ folder compiled into the program: QUILLBEAM_EMBED(name, "path") embeds
// the file at `path` relative to the gui/ folder (see core/src/embed.hpp). The build names
// the gui/ folder in QUILLBEAM_GUI_DIR and lists the embedded files as dependencies of the
// embedding source file.

#include "core/src/embed.hpp"

#define QUILLBEAM_EMBED(name, path) QUILLBEAM_EMBED_FILE(name, QUILLBEAM_GUI_DIR "/" path)

namespace quillbeam::gui {

using core::embedded_bytes;
using core::embedded_text;

}  // namespace quillbeam::gui
