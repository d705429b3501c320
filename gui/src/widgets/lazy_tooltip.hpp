#pragma once
// Tooltips whose text takes work to put together (joined markers, formatted values): the text
// is made only in a frame that shows it or records it for the widget records.

#include "gui/src/widgets/response.hpp"

namespace quillbeam::gui {

// Whether item_tooltip would show or record a text for the widget added last.
bool tooltip_wanted();

// item_tooltip(make()), with `make` called only when the tooltip is wanted.
template <typename Make>
void lazy_tooltip(Make&& make) {
    if (tooltip_wanted()) item_tooltip(make());
}

}  // namespace quillbeam::gui
