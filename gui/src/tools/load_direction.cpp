/*
 * Draws the rows in which a load is edited as an arrow with a magnitude or as separate components,
 * and does the arithmetic between the two forms. The caller's components are the real data: each
 * frame classifies them afresh, and edits are written back through along. UI memory keeps just
 * what the components cannot tell, such as the direction of a zero load or the wish to see
 * components. The width functions repeat the rows' choice of layout without drawing, so a change
 * to a row's pieces has to be made in both places.
 */
#include "gui/src/tools/load_direction.hpp"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "gui/src/foundation/i18n/cached.hpp"
#include "gui/src/foundation/icons/icon.hpp"
#include "gui/src/widgets/flow_row.hpp"
#include "gui/src/widgets/response.hpp"
#include "gui/src/widgets/toggles.hpp"
#include "gui/src/widgets/ui_memory.hpp"
#include "gui/src/widgets/unit_field.hpp"

namespace quillbeam::gui {
namespace {

struct DirectionButton {
    LoadDirection direction;
    Icon icon;
    // A translation key, looked up when the button is drawn.
    const char* hint;
};
constexpr std::array<DirectionButton, 4> direction_buttons{{
    {LoadDirection::down, Icon::arrow_down, "load-direction-down"},
    {LoadDirection::up, Icon::arrow_up, "load-direction-up"},
    {LoadDirection::right, Icon::arrow_right, "load-direction-right"},
    {LoadDirection::left, Icon::arrow_left, "load-direction-left"},
}};

ImGuiID row_id(std::string_view key, std::string_view row) {
    // The key is pushed around the row name so that a single row and a pair row of the same name
    // do not share an entry: one stores a LoadDirectionChoice, the other a LoadDirection.
    ImGui::PushID(key.data(), key.data() + key.size());
    const ImGuiID id = memory_id(row);
    ImGui::PopID();
    return id;
}

constexpr float direction_field_width = 96.0f;  // px

constexpr std::string_view single_key = "quillbeam_load_direction";
constexpr std::string_view pair_key = "quillbeam_load_direction_pair";

// The four buttons on one line; the one clicked, if any. The items of a row follow each other
// on one line, and the row ends after its last item.
std::optional<LoadDirection> direction_buttons_row(std::optional<LoadDirection> selected) {
    std::optional<LoadDirection> clicked;
    bool first = true;
    for (const DirectionButton& button : direction_buttons) {
        if (!first) ImGui::SameLine();
        first = false;
        const std::string caption = icon_glyph_text(button.icon) + "##direction";
        // The glyph captions share the suffix "##direction", which ImGui does not show; the pushed
        // direction gives each button its own id.
        ImGui::PushID(static_cast<int>(button.direction));
        // An empty `selected` equals no direction, so no button is lit while components are shown.
        if (toggle_button(selected == button.direction, caption).clicked) clicked = button.direction;
        ImGui::PopID();
        item_tooltip(translate_cached(button.hint));
    }
    return clicked;
}

// `text` replaced by the components toggle's caption, "Fx, Fy".
void components_caption(std::string& text, std::string_view x_label, std::string_view y_label) {
    text.assign(x_label);
    text += ", ";
    text += y_label;
}

// A label and its field, after the item before it when `after` is set.
bool labelled_field(std::string_view label, double& value, auto unit, bool after, const char* hint = nullptr) {
    if (after) ImGui::SameLine();
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(label.data(), label.data() + label.size());
    if (hint) item_tooltip(translate_cached(hint));
    ImGui::SameLine();
    ImGui::SetNextItemWidth(direction_field_width);
    // The text after "##" is hidden but forms the widget's id, so the labels within one row must
    // differ.
    const std::string id = "##" + std::string(label);
    return unit_field(id, value, unit, 2).changed;
}

// The widths of the pieces of a row, px, each followed by the style's spacing but the last.
struct RowWidth {
    float sum = 0.0f;
    int items = 0;
    void add(float width) {
        sum += width;
        ++items;
    }
    void field(std::string_view label) {
        add(ImGui::CalcTextSize(label.data(), label.data() + label.size()).x);
        add(direction_field_width);
    }
    void buttons() {
        for (const DirectionButton& button : direction_buttons)
            add(framed_width(icon_glyph_text(button.icon).c_str()));
    }
    // Pieces of 40, 96 and 20 px with a spacing of 8 give 156 + 2 × 8 = 172. The lower bound of 0
    // keeps an empty row from getting a negative gap.
    float total() const { return sum + static_cast<float>(std::max(items - 1, 0)) * ImGui::GetStyle().ItemSpacing.x; }
};

template <typename Unit>
void single_row(std::string_view row, std::string_view x_label, std::string_view y_label,
                std::string_view magnitude_label, double& x, double& y, Unit unit, bool offered) {
    const ImGuiID id = row_id(single_key, row);
    LoadDirectionChoice choice = remembered(id, LoadDirectionChoice{});
    const LoadDirection direction = classify_direction(x, y, choice.direction);
    // A load with both components cannot be shown by one arrow, so x = 3, y = 4 opens the
    // component fields even when they were not asked for.
    const bool components = choice.components || (x != 0.0 && y != 0.0);
    // Stored each frame so that a load of 0 keeps its arrow: after y = -5 is edited to 0, the row
    // still shows down.
    choice.direction = direction;
    if (!offered) {
        labelled_field(x_label, x, unit, false);
        labelled_field(y_label, y, unit, true);
        remember(id, choice);
        return;
    }
    if (const auto clicked = direction_buttons_row(components ? std::nullopt : std::optional(direction))) {
        // The size is kept and the direction replaced: (3, 4) with down clicked becomes (0, -5).
        const core::Vec2 turned = along(std::hypot(x, y), *clicked);
        x = turned.x;
        y = turned.y;
        choice.components = false;
        choice.direction = *clicked;
    }
    // `components` still has its value from the start of the frame, so a click on an arrow or on
    // the toggle changes the fields from the next frame on.
    if (components) {
        labelled_field(x_label, x, unit, true);
        labelled_field(y_label, y, unit, true);
    } else {
        double magnitude = std::hypot(x, y);
        if (labelled_field(magnitude_label, magnitude, unit, true)) {
            // Uses choice.direction because a click in this frame may have replaced `direction`. A
            // negative entry turns the load round: -5 with down gives y = 5, which the next frame
            // shows as 5 up.
            const core::Vec2 turned = along(magnitude, choice.direction);
            x = turned.x;
            y = turned.y;
        }
    }
    // "Fx, Fy##components", in a buffer that keeps its storage (interface thread only).
    thread_local std::string caption;
    components_caption(caption, x_label, y_label);
    caption += "##components";
    ImGui::SameLine();
    if (toggle_button(components, caption).clicked) {
        choice.components = !components;
        // Leaving the component view has to straighten an oblique load, or the test on x and y
        // would open the components again in the next frame. (3, 4) with down remembered becomes
        // (0, -5); a load along an axis stays as it is.
        if (components && x != 0.0 && y != 0.0) {
            const core::Vec2 turned = along(std::hypot(x, y), choice.direction);
            x = turned.x;
            y = turned.y;
        }
    }
    item_tooltip(translate_cached("load-direction-components-hint"));
    remember(id, choice);
}

// A sign-free zero: x + 0 turns −0 into +0 and leaves every other value alone.
double unsigned_zero(double value) { return value + 0.0; }

}  // namespace

core::Vec2 direction_vector(LoadDirection direction) {
    switch (direction) {
        case LoadDirection::down: return {0.0, -1.0};
        case LoadDirection::up: return {0.0, 1.0};
        case LoadDirection::right: return {1.0, 0.0};
        // Left leaves the switch for the final return, so the function returns a value on every
        // path.
        case LoadDirection::left: break;
    }
    return {-1.0, 0.0};
}

// The remembered direction decides when the components do not: both are zero, or both are
// non-zero.
LoadDirection classify_direction(double x, double y, LoadDirection remembered) {
    if (x != 0.0 && y == 0.0) return x > 0.0 ? LoadDirection::right : LoadDirection::left;
    if (x == 0.0 && y != 0.0) return y > 0.0 ? LoadDirection::up : LoadDirection::down;
    return remembered;
}

core::Vec2 along(double magnitude, LoadDirection direction) {
    const core::Vec2 d = direction_vector(direction);
    // Without the clean-up, 0 down would give y = 0 × -1 = -0, which could show up as "-0" in a
    // field.
    return {unsigned_zero(magnitude * d.x), unsigned_zero(magnitude * d.y)};
}

std::optional<DirectedPair> classify_pair(double qx1, double qy1, double qx2, double qy2, LoadDirection remembered) {
    // Must come before the tests below, which an all-zero pair would also pass, losing the
    // remembered direction.
    if (qx1 == 0.0 && qy1 == 0.0 && qx2 == 0.0 && qy2 == 0.0) return DirectedPair{remembered, 0.0, 0.0};
    // Of the two values the larger in size decides the sense, the end value on a tie.
    const auto directed = [](double a, double b, LoadDirection positive, LoadDirection negative) {
        // From here on at least one of the two is non-zero, so `decisive` is too. Values of -4 and
        // 0 give down with 4 and 0; -2 and 3 give up with -2 and 3, the minus marking the end that
        // points against the arrow.
        const double decisive = std::abs(a) > std::abs(b) ? a : b;
        const LoadDirection direction = decisive > 0.0 ? positive : negative;
        const double s = direction == positive ? 1.0 : -1.0;
        return DirectedPair{direction, unsigned_zero(s * a), unsigned_zero(s * b)};
    };
    if (qx1 == 0.0 && qx2 == 0.0) return directed(qy1, qy2, LoadDirection::up, LoadDirection::down);
    if (qy1 == 0.0 && qy2 == 0.0) return directed(qx1, qx2, LoadDirection::right, LoadDirection::left);
    // Loads with both x and y parts have no common axis, so they cannot be written as one
    // direction with two sizes.
    return std::nullopt;
}

std::optional<LoadDirectionChoice> load_direction_memory(std::string_view row) {
    const auto& values = ui_memory().values;
    // Has to build the id exactly as single_row does; the result is none until a row has stored
    // its choice.
    const auto found = values.find(row_id(single_key, row));
    if (found == values.end()) return std::nullopt;
    return memory_value<LoadDirectionChoice>(found->second);
}

std::optional<LoadDirection> load_direction_pair_memory(std::string_view row) {
    const auto& values = ui_memory().values;
    const auto found = values.find(row_id(pair_key, row));
    if (found == values.end()) return std::nullopt;
    return memory_value<LoadDirection>(found->second);
}

void load_direction_row(std::string_view row, std::string_view x_label, std::string_view y_label,
                        std::string_view magnitude_label, double& x, double& y, core::ForceUnit unit, bool offered) {
    single_row(row, x_label, y_label, magnitude_label, x, y, unit, offered);
}

void load_direction_row(std::string_view row, std::string_view x_label, std::string_view y_label,
                        std::string_view magnitude_label, double& x, double& y, core::DistributedLoadUnit unit,
                        bool offered) {
    single_row(row, x_label, y_label, magnitude_label, x, y, unit, offered);
}

float load_direction_row_width(std::string_view row, std::string_view x_label, std::string_view y_label,
                               std::string_view magnitude_label, double x, double y, bool offered,
                               bool as_components) {
    RowWidth width;
    const LoadDirectionChoice choice = load_direction_memory(row).value_or(LoadDirectionChoice{});
    // The same test as in single_row, plus as_components, with which a caller can ask for the
    // width of the component view before it is shown.
    const bool components = as_components || choice.components || (x != 0.0 && y != 0.0);
    if (!offered || components) {
        if (offered) width.buttons();
        width.field(x_label);
        width.field(y_label);
    } else {
        width.buttons();
        width.field(magnitude_label);
    }
    if (offered) {
        thread_local std::string caption;
        // Measured without the "##components" suffix, which belongs to the id and takes no room on
        // screen.
        components_caption(caption, x_label, y_label);
        width.add(framed_width(caption.c_str()));
    }
    return width.total();
}

float load_direction_pair_row_width(double qx1, double qy1, double qx2, double qy2, bool offered) {
    RowWidth width;
    // Whether a pair has one direction does not depend on the remembered one, so any direction
    // will do here.
    const bool directed = classify_pair(qx1, qy1, qx2, qy2, LoadDirection::down).has_value();
    if (!directed || !offered) {
        width.field("qy1");
        width.field("qy2");
    } else {
        width.buttons();
        width.field("q1");
        width.field("q2");
    }
    return width.total();
}

void load_direction_pair_row(std::string_view row, double& qx1, double& qy1, double& qx2, double& qy2,
                             core::DistributedLoadUnit unit, bool offered) {
    const ImGuiID id = row_id(pair_key, row);
    const LoadDirection stored = remembered(id, LoadDirection::down);
    const std::optional<DirectedPair> pair = classify_pair(qx1, qy1, qx2, qy2, stored);
    if (!pair || !offered) {
        // Mixed loads and local axes: the perpendicular intensities only.
        labelled_field("qy1", qy1, unit, false);
        labelled_field("qy2", qy2, unit, true);
        return;
    }
    // Edited as a copy and written back just after a change, so a frame without input leaves the
    // caller's four values exactly as they were.
    DirectedPair shown = *pair;
    bool changed = false;
    if (const auto clicked = direction_buttons_row(shown.direction)) {
        // q1 and q2 keep their values while the axis turns: 2 and 3 down, with right clicked,
        // become qx1 = 2, qx2 = 3 and both qy 0.
        shown.direction = *clicked;
        changed = true;
    }
    // The |= evaluates its right side in any case, so both fields are drawn; with || a change in
    // the first would leave out the second for that frame.
    changed |= labelled_field("q1", shown.q1, unit, true, "load-varying-start-hint");
    changed |= labelled_field("q2", shown.q2, unit, true, "load-varying-end-hint");
    if (changed) {
        // along undoes the sign taken by classify_pair: q1 = 4 down is stored as qy1 = -4. If an
        // entry makes the opposite sense the larger, such as -5 and 2 down, the next frame shows 5
        // and -2 up.
        const core::Vec2 start = along(shown.q1, shown.direction);
        const core::Vec2 end = along(shown.q2, shown.direction);
        qx1 = start.x;
        qy1 = start.y;
        qx2 = end.x;
        qy2 = end.y;
    }
    // Kept for the time when both intensities are 0 and the values no longer tell the direction.
    remember(id, shown.direction);
}

}  // namespace quillbeam::gui
