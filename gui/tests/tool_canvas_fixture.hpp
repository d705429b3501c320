#pragma once
// Canvas interactions built by hand for the tools: no canvas frame runs, only tool_click (and
// the preview it ends with) inside a headless toolkit frame, at 100 px/m with the model origin
// at the screen centre (640, 400). Every painted shape is recorded.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/tests/headless_fixture.hpp"

#include "core/src/model/edit.hpp"
#include "gui/src/tools/tool_click.hpp"
#include "gui/tests/canvas_models.hpp"

namespace quillbeam::gui::testing {

class ToolCanvas : public HeadlessUi {
protected:
    void SetUp() override {
        HeadlessUi::SetUp();
        canvas.rect = rect;
        canvas.view = {0.0, 0.0, 100.0};  // the model origin at the screen centre (640, 400)
        canvas.palette = built_in_canvas_palette(false);
    }

    void node(core::Id id, double x, double y) { gui::testing::add_node(model, id, x, y); }
    void member(core::Id id, core::Id a, core::Id b) { gui::testing::add_member(model, id, a, b); }

    ImVec2 screen(double x, double y) const { return model_to_screen(canvas.view, rect, x, y); }

    // The pointer over model point (x, y), snapped to `snap`, with nothing else happening.
    void hover_at(double x, double y, std::optional<SnapTarget> snap = std::nullopt) {
        canvas.pointer = screen(x, y);
        canvas.snap = snap ? *snap : SnapTarget{SnapFree{x, y}};
        canvas.input = CanvasPointer{.hovered = true, .position = canvas.pointer};
    }

    void run() {
        record.clear();
        frame([&] {
            canvas.painter = Painter{ImGui::GetWindowDrawList(), &record};
            tool_click(tools, canvas, model, selection, units, NodalLoadDisplay::resultant, messages);
        });
        canvas.pressed_load.reset();
        canvas.input.primary_clicked = canvas.input.secondary_clicked = false;
        canvas.box_drag.state = BoxDrag::State::none;
    }

    void click_at(double x, double y, std::optional<SnapTarget> snap = std::nullopt, bool shift = false) {
        hover_at(x, y, snap);
        canvas.input.primary_clicked = true;
        canvas.input.shift = shift;
        run();
    }
    void click_node(core::Id id) {
        const core::Node& n = model.nodes.at(id);
        canvas.hover = HoverTarget{HoverTarget::Kind::node, id};
        click_at(n.x, n.y, SnapNode{id, n.x, n.y});
        canvas.hover.reset();
    }
    void right_click(std::optional<core::Id> on_node) {
        canvas.input.secondary_clicked = true;
        canvas.right_clicked_node = on_node;
        run();
        canvas.right_clicked_node.reset();
    }

    // One frame of a primary drag with the pointer at model point (x, y); `pressed` only on
    // the frame the drag starts.
    void drag_to(double x, double y, std::optional<LoadHit> pressed = std::nullopt) {
        hover_at(x, y);
        canvas.input.active = true;
        canvas.input.primary_dragging = true;
        canvas.input.primary_drag_started = pressed.has_value();
        canvas.pressed_load = pressed;
        run();
    }
    void release() {
        canvas.input.primary_dragging = false;
        canvas.input.primary_drag_stopped = true;
        run();
        canvas.input.primary_drag_stopped = false;
    }

    std::vector<std::string> drawn_texts() const {
        std::vector<std::string> found;
        for (const Shape& shape : record)
            if (const auto* text = std::get_if<TextShape>(&shape)) found.push_back(text->text);
        return found;
    }
    std::string last_message() const { return messages.empty() ? std::string() : messages.back().text; }

    const CanvasRect rect{ImVec2(0.0f, 0.0f), ImVec2(1280.0f, 800.0f)};
    CanvasInteraction canvas;
    core::Model model;
    ToolState tools;
    Selection selection;
    core::DisplayUnits units;
    MessagesLog messages;
    std::vector<Shape> record;
};

}  // namespace quillbeam::gui::testing
