#pragma once
// Finding a styled widget of the last frame by its kind and exact caption.

#include <string_view>

#include "gui/src/widgets/widget_record.hpp"

namespace quillbeam::gui::testing {

// The `nth` widget (from 0) of this kind and caption; null when there is none.
inline const RecordedWidget* find(WidgetKind kind, std::string_view caption, int nth = 0) {
    for (const RecordedWidget& w : recorded_widgets())
        if (w.kind == kind && w.caption == caption && nth-- == 0) return &w;
    return nullptr;
}

}  // namespace quillbeam::gui::testing
