#pragma once
// A frame of the headless toolkit open for the length of a test, with vertex offsets on, for
// tests of the 3D view's painter that emit into draw lists.

#include <gtest/gtest.h>
#include <imgui.h>

#include "gui/tests/headless_context.hpp"

namespace quillbeam::gui::testing_helpers {

class PainterFrame : public ::testing::Test {
protected:
    void SetUp() override {
        context_ = testing::create_headless_context();
        ImGui::GetIO().BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
        testing::build_font_atlas();
        ImGui::NewFrame();
    }
    void TearDown() override {
        ImGui::EndFrame();
        ImGui::DestroyContext(context_);
    }
    ImGuiContext* context_ = nullptr;
};

}  // namespace quillbeam::gui::testing_helpers
