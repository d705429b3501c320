#include "gui/src/widgets/lazy_tooltip.hpp"

#include <imgui.h>

#include "gui/src/widgets/widget_record.hpp"

namespace quillbeam::gui {

// As item_tooltip decides: recorded always while recording, shown while hovered (also greyed).
bool tooltip_wanted() { return widget_recording() || ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled); }

}  // namespace quillbeam::gui
