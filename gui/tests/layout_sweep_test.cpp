// The window as a user meets it, at 1280 × 800 and 1024 × 700 in English, German and
// Russian: each stage with each of its tools, the inspector with each kind of selection, the
// bottom tabs, the editor windows and pop-ups, the 3D view. After each change the first frame
// drawn is compared with the next one drawn without input, and both are checked for controls
// off their window or the screen and for cut texts.

#include "gui/tests/headless_fixture.hpp"
#include "gui/tests/layout_sweep.hpp"

#include <array>
#include <cfloat>
#include <functional>
#include <string>
#include <vector>

#include "core/src/model/built_up.hpp"
#include "core/src/model/edit.hpp"
#include "fem/tests/fixtures.hpp"
#include "gui/src/app/analysis_commands.hpp"
#include "gui/src/app/files.hpp"
#include "gui/src/app/stage_strip.hpp"
#include "gui/src/app/stages.hpp"
#include "gui/src/app/tool_windows.hpp"
#include "gui/src/dialogs/combination/combination_draft.hpp"
#include "gui/src/dialogs/material/material_draft.hpp"
#include "gui/src/dialogs/profile/profile_draft.hpp"
#include "gui/src/dialogs/section_builder/parts_editor.hpp"
#include "gui/src/dialogs/section_builder/section_draft.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/state/tool_names.hpp"
#include "gui/src/tools/load_template.hpp"
#include "gui/src/tools/support_preset.hpp"

using namespace quillbeam;
using namespace quillbeam::gui;

namespace {

struct SweepCase {
    UiLanguage language;
    ImVec2 size;
};

std::string case_name(const ::testing::TestParamInfo<SweepCase>& info) {
    return std::string(language_code(info.param.language)) + "_" + std::to_string(static_cast<int>(info.param.size.x)) +
           "x" + std::to_string(static_cast<int>(info.param.size.y));
}

// One place of the window: how to get there from the example project, and, for a pop-up, the
// caption of the button that opens it.
struct Scene {
    const char* name;
    std::function<void(App&)> set_up;
    std::string open_with = {};  // a message id whose text captions the button to click, or none
    // The caption of a widget that its scroll area is scrolled to bring to the top, or none.
    std::function<std::string(const App&)> scroll_to = {};
    bool empty_project = false;  // an untitled project without objects in place of the example
    // The click grows the content of a window already shown (a part added in the section
    // editor): its body takes its new height, and its scroll bar, a frame later. The first
    // frame is checked for the window on the screen with its buttons in reach, the frame after
    // as the first frame of any other scene is.
    bool grows_in_place = false;
};

// A new section drafted as built-up, with one part of the I profile that a new draft offers
// as the part to add, added as Add part on top adds it.
SectionDraft built_up_draft_with_a_part(const App& app) {
    SectionDraft draft = new_section_draft(app.document.project.units.section_dimension);
    draft.kind = SectionKind::built_up;
    core::SectionPart part;
    part.shape = *drafted_part_shape(draft);
    core::add_section_part(draft.parts, std::move(part));
    draft.selected_part = 0;
    return draft;
}

core::Id first_id(const auto& map) { return map.begin()->first; }

void select_only(App& app, SelectionKind kind, std::initializer_list<core::Id> ids) {
    app.selection = Selection{};
    for (const core::Id id : ids) app.selection.items.insert(SelectionItem{kind, id});
}

// Controls of the stage strip in the frame rendered last that lie outside it or the screen.
std::vector<std::string> strip_placement_faults() {
    std::vector<RecordedWidget> strip_widgets;
    for (const RecordedWidget& w : quillbeam::gui::testing::recorded_frame())
        if (w.window == stage_strip_window) strip_widgets.push_back(w);
    if (strip_widgets.empty()) return {"no controls in the strip"};
    return quillbeam::gui::testing::placement_faults(strip_widgets, ImGui::GetIO().DisplaySize);
}

// The first node and the first member.
void select_a_node_and_a_member(App& app) {
    const core::Model& model = app.document.project.model;
    select_only(app, SelectionKind::node, {first_id(model.nodes)});
    app.selection.items.insert(SelectionItem{SelectionKind::member, first_id(model.members)});
}

// A member load tool with a template of form kind `index` (the picker's order).
std::function<void(App&)> member_load_tool(int index) {
    return [index](App& app) {
        set_stage(app, Stage::loads);
        app.tool_state.tool = Tool::member_load;
        app.tool_state.member_load = member_load_of_kind(app.tool_state.member_load, index, 4.0);
        select_only(app, SelectionKind::member, {first_id(app.document.project.model.members)});
    };
}

std::vector<Scene> scenes() {
    const auto stage_tool = [](Stage stage, Tool tool) {
        return [stage, tool](App& app) {
            set_stage(app, stage);
            app.tool_state.tool = tool;
        };
    };
    const auto inspect = [](SelectionKind kind, int count) {
        return [kind, count](App& app) {
            set_stage(app, Stage::geometry);
            app.tool_state.tool = Tool::select;
            app.selection = Selection{};
            const core::Model& model = app.document.project.model;
            int taken = 0;
            if (kind == SelectionKind::node) {
                for (const auto& [id, node] : model.nodes)
                    if (taken < count) app.selection.items.insert(SelectionItem{kind, id}), ++taken;
            } else {
                for (const auto& [id, member] : model.members)
                    if (taken < count) app.selection.items.insert(SelectionItem{kind, id}), ++taken;
            }
        };
    };
    return {
        {"geometry, select", stage_tool(Stage::geometry, Tool::select)},
        {"geometry, node", stage_tool(Stage::geometry, Tool::node)},
        {"geometry, member", stage_tool(Stage::geometry, Tool::member)},
        {"geometry, member options", stage_tool(Stage::geometry, Tool::member), "stage-more-options"},
        {"supports, support with custom restraints and two nodes",
         [](App& app) {
             set_stage(app, Stage::supports);
             app.tool_state.tool = Tool::support;
             app.tool_state.support_preset.kind = SupportPresetKind::custom;
             const core::Model& model = app.document.project.model;
             select_only(app, SelectionKind::node, {model.nodes.begin()->first, std::next(model.nodes.begin())->first});
         }},
        {"loads, select", stage_tool(Stage::loads, Tool::select)},
        {"loads, nodal load with a node",
         [](App& app) {
             set_stage(app, Stage::loads);
             app.tool_state.tool = Tool::nodal_load;
             select_only(app, SelectionKind::node, {first_id(app.document.project.model.nodes)});
         }},
        {"loads, nodal load options",
         [](App& app) {
             set_stage(app, Stage::loads);
             app.tool_state.tool = Tool::nodal_load;
         },
         "stage-more-options"},
        {"loads, uniform member load", member_load_tool(0)},
        {"loads, partial member load", member_load_tool(1)},
        {"loads, linear member load", member_load_tool(2)},
        {"loads, linear member load options", member_load_tool(2), "stage-more-options"},
        {"loads, member force", member_load_tool(3)},
        {"loads, member moment", member_load_tool(4)},
        {"loads, thermal load", member_load_tool(5)},
        {"inspector, a node", inspect(SelectionKind::node, 1)},
        {"inspector, a member", inspect(SelectionKind::member, 1)},
        {"inspector, several members", inspect(SelectionKind::member, 3)},
        {"inspector, nodes and members", select_a_node_and_a_member},
        {"inspector, a supported node",
         [](App& app) {
             set_stage(app, Stage::supports);
             select_only(app, SelectionKind::node, {first_id(app.document.project.model.supports)});
         }},
        {"inspector, a member's load",
         [](App& app) {
             set_stage(app, Stage::loads);
             const core::MemberLoad& load = app.document.project.model.member_loads.begin()->second;
             select_only(app, SelectionKind::member, {load.member_id});
             app.selection.focused_load = load.id;
         }},
        {"results, not run", [](App& app) { app.stage = Stage::results; }},
        {"results, current",
         [](App& app) {
             run_static_analysis(app);
             set_stage(app, Stage::results);
             app.canvas.result_view.diagram = DiagramKind::m;
         }},
        {"results, a member's forces",
         [](App& app) {
             run_static_analysis(app);
             set_stage(app, Stage::results);
             select_only(app, SelectionKind::member, {first_id(app.document.project.model.members)});
         }},
        {"inspector, a column's forces on a 50 × 50 bay grid",
         [](App& app) {
             // Values of up to nine characters: N at the foot of a column carries fifty storeys.
             // The canvas of so large a frame takes more vertices than 16-bit indices reach, as
             // the window's renderer allows.
             ImGui::GetIO().BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
             Document grid;
             grid.project.name = "Grid 50 x 50";
             grid.project.model = fem::fixtures::grid_frame(50, 50).builder.model;
             replace_document(app, std::move(grid));
             run_static_analysis(app);
             set_stage(app, Stage::results);
             select_only(app, SelectionKind::member, {1});
         },
         {},
         [](const App&) { return translate("inspector-section-internal-forces"); }},
        {"results tab",
         [](App& app) {
             run_static_analysis(app);
             app.bottom_tab = BottomTab::results;
         }},
        {"diagnostics tab with findings",
         [](App& app) {
             // Two nodes joined to no member: two findings, each naming its node.
             core::Model& model = app.document.project.model;
             (void)core::add_node(model, {.id = 90, .x = 40.0, .y = 0.0});
             (void)core::add_node(model, {.id = 91, .x = 41.0, .y = 0.0, .label = "loose end of the annex"});
             app.bottom_tab = BottomTab::diagnostics;
         }},
        {"messages tab with a long line",
         [](App& app) {
             app.bottom_tab = BottomTab::messages;
             push_message(app.messages,
                          "FEM002: the stiffness matrix is singular: the structure is a mechanism or is not supported "
                          "enough; check the supports, the member end connections and the nodes of members 12, 13 "
                          "and 14, which are joined by hinges on both sides",
                          MessageSeverity::error);
         }},
        {"member window",
         [](App& app) { app.member_window_state.target = first_id(app.document.project.model.members); }},
        {"material editor",
         [](App& app) {
             app.editors.material = material_draft_from(app.document.project.model.materials.begin()->second,
                                                        app.document.project.units.stress);
         }},
        {"section editor",
         [](App& app) {
             app.editors.section = section_draft_from(app.document.project.model.sections.begin()->second,
                                                      app.document.project.units.section_dimension);
         }},
        {"section editor, a new section",
         [](App& app) { app.editors.section = new_section_draft(app.document.project.units.section_dimension); }},
        {"section editor, built-up without parts yet",
         [](App& app) {
             SectionDraft draft = new_section_draft(app.document.project.units.section_dimension);
             draft.kind = SectionKind::built_up;
             app.editors.section = draft;
         }},
        {"section editor, built-up with one part",
         [](App& app) { app.editors.section = built_up_draft_with_a_part(app); }},
        {"section editor, built-up, the first part added with the part to add open",
         [](App& app) {
             SectionDraft draft = new_section_draft(app.document.project.units.section_dimension);
             draft.kind = SectionKind::built_up;
             app.editors.section = draft;
         },
         "section-add-part",
         {},
         false,
         true},
        {"section editor on an empty project, a new section",
         [](App& app) { app.editors.section = new_section_draft(app.document.project.units.section_dimension); },
         {}, {}, true},
        {"profile editor",
         [](App& app) {
             app.editors.profile = profile_draft_from(app.document.project.model.member_profiles.begin()->second,
                                                      app.document.project.section_colors);
         }},
        {"profile editor, a long name on a section of a long name",
         [](App& app) {
             core::Model& model = app.document.project.model;
             const core::MemberProfile& profile = model.member_profiles.begin()->second;
             model.sections.at(profile.section_id).name = "Welded box girder 600 × 300 with web stiffeners";
             app.editors.profile = profile_draft_from(profile, app.document.project.section_colors);
             app.editors.profile->name = "Main frame columns of the north hall, welded box girder";
             app.editors.profile->name_edited = true;
         }},
        {"combination editor",
         [](App& app) {
             app.editors.combination =
                 combination_draft_from(app.document.project.model.load_combinations.begin()->second);
         }},
        {"combination editor, a new combination with every load case",
         [](App& app) {
             CombinationDraft draft = default_combination_name(app.document.project.model);
             for (const auto& [id, load_case] : app.document.project.model.load_cases)
                 draft.factors.push_back(core::CombinationFactor{id, 1.0});
             app.editors.combination = draft;
         }},
        {"an empty project", [](App& app) { set_stage(app, Stage::geometry); }, {}, {}, true},
        {"the tree's load cases",
         [](App& app) { set_stage(app, Stage::loads); },
         {},
         [](const App& app) {
             return translate("load-cases-title") + " (" +
                    std::to_string(app.document.project.model.load_cases.size()) + ")";
         }},
        {"the tree's load combinations",
         [](App& app) { set_stage(app, Stage::loads); },
         {},
         [](const App& app) {
             return translate("load-combinations-title") + " (" +
                    std::to_string(app.document.project.model.load_combinations.size()) + ")";
         }},
        {"truss window", [](App& app) { open_truss_generator(app); }},
        {"settings window", [](App& app) { app.settings_open = true; }},
        {"display units window", [](App& app) { app.units_open = true; }},
        {"analysis settings window", [](App& app) { app.analysis_settings_open = true; }},
        {"3D view", [](App& app) { app.canvas.view3d_active = true; }},
        {"3D view with the deformed shape",
         [](App& app) {
             run_static_analysis(app);
             set_stage(app, Stage::results);
             app.canvas.view3d_active = true;
             app.canvas.result_view.show_deformed = true;
         }},
    };
}

class LayoutSweep : public quillbeam::gui::testing::Headless, public ::testing::WithParamInterface<SweepCase> {
protected:
    // Frames until no window is still measuring itself in a hidden frame; the records of the
    // first frame that shows everything.
    std::vector<RecordedWidget> first_shown_frame(App& app) {
        for (int i = 0; i < 10; ++i) {
            run_frame(app);
            bool hidden = false;
            for (const ImGuiWindow* window : ImGui::GetCurrentContext()->Windows)
                hidden = hidden || (window->Active && window->Hidden && !(window->Flags & ImGuiWindowFlags_Tooltip));
            if (!hidden) break;
        }
        return quillbeam::gui::testing::recorded_frame();
    }

    // A new toolkit context (no widget remembers an earlier scene) and the example project as
    // opened, the pointer away from everything.
    App fresh_app(bool empty_project = false) {
        ImGui::DestroyContext(context_);
        context_ = quillbeam::gui::testing::create_headless_context();
        set_widget_recording(true);
        App app = create();
        if (!empty_project)
            open_project_path(app, std::filesystem::path(QUILLBEAM_SOURCE_DIR) / "gui/assets/example_project.json");
        ImGui::GetIO().DisplaySize = GetParam().size;
        ImGui::GetIO().MousePos = ImVec2(-FLT_MAX, -FLT_MAX);
        run_frame(app);
        run_frame(app);
        return app;
    }

    std::vector<std::string> check(App& app, const Scene& scene) {
        using namespace quillbeam::gui::testing;
        ImGuiIO& io = ImGui::GetIO();
        scene.set_up(app);
        if (!scene.open_with.empty()) {
            first_shown_frame(app);
            const std::string caption = translate(scene.open_with);
            if (!has_widget(caption)) return {"no button \"" + caption + "\" to open the pop-up"};
            click_widget(app, caption);
            io.MousePos = ImVec2(-FLT_MAX, -FLT_MAX);
        }
        if (scene.scroll_to) {
            run_frame(app);
            const std::string caption = scene.scroll_to(app);
            if (!has_widget(caption)) return {"no widget \"" + caption + "\" to scroll to"};
            scroll_to_top(widget(caption));
        }
        const std::vector<RecordedWidget> first = first_shown_frame(app);
        const std::vector<ShownWindow> first_windows = shown_windows();
        std::vector<std::string> faults =
            scene.grows_in_place ? reach_faults(first, first_windows) : frame_faults(first, first_windows);
        run_frame(app);
        const auto add = [&](std::vector<std::string> more) {
            for (std::string& fault : more) faults.push_back("in the frame after: " + std::move(fault));
        };
        if (scene.grows_in_place) {
            add(frame_faults(recorded_frame(), shown_windows()));
        } else {
            add(movement_faults(first, recorded_frame()));
            add(window_movement_faults(first_windows, shown_windows()));
        }
        return faults;
    }

    // What is wrong with the frame rendered last: controls off their window or the screen, cut
    // texts, windows off the screen or taller than their content, panels that scroll sideways,
    // and a window's closing buttons out of reach.
    static std::vector<std::string> frame_faults(const std::vector<RecordedWidget>& widgets,
                                                 const std::vector<quillbeam::gui::testing::ShownWindow>& windows) {
        using namespace quillbeam::gui::testing;
        const ImGuiIO& io = ImGui::GetIO();
        std::vector<std::string> faults = placement_faults(widgets, io.DisplaySize);
        const auto add = [&](std::vector<std::string> more) {
            for (std::string& fault : more) faults.push_back(std::move(fault));
        };
        add(cut_text_faults(*ImGui::GetDrawData(), *io.Fonts, {"quillbeam_central"}));
        add(sideways_scroll_faults("quillbeam_properties"));
        add(cut_combo_faults(widgets));
        add(reach_faults(widgets, windows));
        return faults;
    }

    // Windows off the screen or taller than their content, and a window's closing buttons out
    // of reach.
    static std::vector<std::string> reach_faults(const std::vector<RecordedWidget>& widgets,
                                                 const std::vector<quillbeam::gui::testing::ShownWindow>& windows) {
        using namespace quillbeam::gui::testing;
        const ImVec2 screen = ImGui::GetIO().DisplaySize;
        std::vector<std::string> faults = window_faults(windows, screen);
        for (std::string& fault : out_of_reach_faults(
                 widgets, screen, {translate("dialog-apply"), translate("dialog-ok"), translate("dialog-cancel")}))
            faults.push_back(std::move(fault));
        return faults;
    }

    // Scrolls the area of a widget of the last frame so that the widget is at its top.
    static void scroll_to_top(const RecordedWidget& w) {
        ImGuiWindow* area = ImGui::FindWindowByName(w.window.c_str());
        if (area) ImGui::SetScrollY(area, area->Scroll.y + w.min.y - area->InnerRect.Min.y);
    }
};

TEST_P(LayoutSweep, EveryControlIsWholeInReachAndStillFromTheFirstFrame) {
    write_settings(std::string("{\"language\": \"") + std::string(language_code(GetParam().language)) +
                   "\", \"auto_solve\": false}");
    std::size_t checked = 0;
    for (const Scene& scene : scenes()) {
        App app = fresh_app(scene.empty_project);
        ASSERT_EQ(i18n_state().language, GetParam().language);
        const std::vector<std::string> faults = check(app, scene);
        std::string listed;
        for (const std::string& fault : faults) listed += "\n  " + fault;
        EXPECT_TRUE(faults.empty()) << scene.name << ":" << listed;
        checked += recorded_widgets().size();
    }
    EXPECT_GT(checked, 1000u);  // the records are there to be checked
}

// The stage strip of each stage, with each of its tools in turn, with nothing selected and with
// a node and a member selected (each load tool then offers to apply its load to them): the
// strip is as high, and the canvas starts as far down, whichever tool is active.
TEST_P(LayoutSweep, TheStageStripKeepsItsHeightWhenOnlyTheToolChanges) {
    write_settings(std::string("{\"language\": \"") + std::string(language_code(GetParam().language)) +
                   "\", \"auto_solve\": false}");
    const auto top_of = [](const char* name) {
        const ImGuiWindow* window = ImGui::FindWindowByName(name);
        return window ? window->Pos.y + window->Size.y : -1.0f;
    };
    for (const bool selected : {false, true}) {
        for (const Stage stage : {Stage::geometry, Stage::supports, Stage::loads}) {
            App app = fresh_app();
            set_stage(app, stage);
            if (selected) select_a_node_and_a_member(app);
            std::optional<float> strip_bottom;
            std::string first_tool;
            for (const Tool tool : stage_tools(stage)) {
                app.tool_state.tool = tool;
                (void)first_shown_frame(app);
                run_frame(app);
                const float bottom = top_of("quillbeam_stage_strip");
                const ImGuiWindow* canvas = ImGui::FindWindowByName("quillbeam_central");
                ASSERT_NE(canvas, nullptr);
                EXPECT_EQ(canvas->Pos.y, bottom) << "the canvas starts below the strip";
                if (!strip_bottom) {
                    strip_bottom = bottom;
                    first_tool = tool_name(tool);
                }
                EXPECT_EQ(bottom, *strip_bottom)
                    << stage_name(stage) << (selected ? ", a node and a member selected" : "") << ": the strip ends at "
                    << bottom << " px with " << tool_name(tool) << ", at " << *strip_bottom << " px with "
                    << first_tool;
            }
        }
    }
}

// Steps a user takes in one stage that change only what the tool offers or what is selected:
// each is taken in turn on the same window, and the strip, with the canvas below it, ends where
// it ended after the first.
struct StripSteps {
    std::string name;
    Stage stage;
    Tool tool;
    std::vector<std::pair<std::string, std::function<void(App&)>>> steps;
    float window_width = 0.0f;  // px; 0: the case's
};

std::vector<StripSteps> strip_steps() {
    std::vector<StripSteps> runs;
    StripSteps kinds{"choosing each member load kind", Stage::loads, Tool::member_load, {}};
    constexpr std::array<const char*, 6> kind_names{"uniform", "partial", "linear", "force", "moment", "thermal"};
    for (int kind = 0; kind < 6; ++kind)
        kinds.steps.emplace_back(kind_names[kind], [kind](App& app) {
            ToolState& tools = app.tool_state;
            tools.member_load = member_load_of_kind(tools.member_load, kind, tools.reference_length);
        });
    runs.push_back(std::move(kinds));
    StripSteps presets{"choosing each support preset", Stage::supports, Tool::support, {}};
    const std::vector<std::pair<const char*, SupportPresetKind>> preset_kinds{
        {"fixed", SupportPresetKind::fixed},     {"pinned", SupportPresetKind::pinned},
        {"roller x", SupportPresetKind::roller_x}, {"roller y", SupportPresetKind::roller_y},
        {"custom", SupportPresetKind::custom},   {"remove", SupportPresetKind::remove}};
    for (const auto& [name, kind] : preset_kinds)
        presets.steps.emplace_back(name, [kind](App& app) {
            SupportPreset& preset = app.tool_state.support_preset;
            if (kind == SupportPresetKind::custom)
                choose_custom(preset);
            else
                preset.kind = kind;
        });
    runs.push_back(std::move(presets));
    const std::vector<std::pair<std::string, std::function<void(App&)>>> selecting{
        {"nothing selected", [](App& app) { app.selection = Selection{}; }},
        {"a node",
         [](App& app) { select_only(app, SelectionKind::node, {first_id(app.document.project.model.nodes)}); }},
        {"a member",
         [](App& app) { select_only(app, SelectionKind::member, {first_id(app.document.project.model.members)}); }},
        {"a node and a member", select_a_node_and_a_member},
        {"every node and member",
         [](App& app) {
             const core::Model& model = app.document.project.model;
             app.selection = Selection{};
             for (const auto& [id, node] : model.nodes) app.selection.items.insert({SelectionKind::node, id});
             for (const auto& [id, member] : model.members) app.selection.items.insert({SelectionKind::member, id});
         }},
    };
    for (const Stage stage : {Stage::geometry, Stage::supports, Stage::loads})
        for (const Tool tool : stage_tools(stage))
            runs.push_back({"selecting with " + tool_name(tool) + " in " + stage_name(stage), stage, tool, selecting});
    return runs;
}

TEST_P(LayoutSweep, TheStageStripKeepsItsHeightWhileOnlyTheToolsOptionsOrTheSelectionChange) {
    write_settings(std::string("{\"language\": \"") + std::string(language_code(GetParam().language)) +
                   "\", \"auto_solve\": false}");
    std::vector<StripSteps> runs = strip_steps();
    // A click on a toggle of the strip, which turns it over.
    const auto click = [this](const char* caption) {
        return [this, caption](App& app) {
            const bool was = widget(caption).state.selected;
            (void)click_widget(app, caption);
            run_frame(app);
            EXPECT_NE(widget(caption).state.selected, was) << caption;
        };
    };
    const auto kind = [](int index) {
        return [index](App& app) {
            ToolState& tools = app.tool_state;
            tools.member_load = member_load_of_kind(tools.member_load, index, tools.reference_length);
        };
    };
    const auto axes = [](core::CoordinateSystem system) {
        return [system](App& app) { app.tool_state.load_axes = system; };
    };
    // Also in a window as narrow as makes the components need another row in English and German.
    for (const float width : {0.0f, 730.0f}) {
        runs.push_back({"asking for the nodal force's components and back", Stage::loads, Tool::nodal_load,
                        {{"the magnitude", [](App&) {}}, {"the components", click("Fx, Fy")},
                         {"the magnitude again", click("Fx, Fy")}},
                        width});
        runs.push_back({"asking for a member force's components and back", Stage::loads, Tool::member_load,
                        {{"the magnitude", kind(3)}, {"the components", click("Fx, Fy")},
                         {"the magnitude again", click("Fx, Fy")}},
                        width});
    }
    runs.push_back({"choosing each load axes", Stage::loads, Tool::member_load,
                    {{"global", axes(core::CoordinateSystem::global)},
                     {"projected", axes(core::CoordinateSystem::global_projected)},
                     {"local", axes(core::CoordinateSystem::local)}}});
    for (const StripSteps& run : runs) {
        App app = fresh_app();
        if (run.window_width > 0.0f) ImGui::GetIO().DisplaySize.x = run.window_width;
        set_stage(app, run.stage);
        app.tool_state.tool = run.tool;
        std::optional<float> first_bottom;
        for (const auto& [step, take] : run.steps) {
            take(app);
            (void)first_shown_frame(app);
            run_frame(app);
            for (const std::string& fault : strip_placement_faults())
                ADD_FAILURE() << run.name << ", " << step << ": " << fault;
            const ImGuiWindow* strip = ImGui::FindWindowByName(stage_strip_window);
            const ImGuiWindow* canvas = ImGui::FindWindowByName("quillbeam_central");
            ASSERT_NE(strip, nullptr);
            ASSERT_NE(canvas, nullptr);
            const float bottom = strip->Pos.y + strip->Size.y;
            EXPECT_EQ(canvas->Pos.y, bottom) << run.name << ", " << step << ": the canvas starts below the strip";
            if (!first_bottom) first_bottom = bottom;
            EXPECT_EQ(bottom, *first_bottom)
                << run.name << " in " << ImGui::GetIO().DisplaySize.x << " px: the strip ends at " << bottom
                << " px after " << step << ", at " << *first_bottom << " px after " << run.steps.front().first;
        }
    }
}

// The strip's height is worked out again only when something it depends on changes: after
// each change here, in a window as wide as the change needs to alter the height in English (or
// as the case says), the height the window keeps is the one worked out anew, and the strip's
// controls lie inside it.
TEST_P(LayoutSweep, TheKeptStripHeightFollowsEveryChangeOfWhatTheStripShows) {
    write_settings(std::string("{\"language\": \"") + std::string(language_code(GetParam().language)) +
                   "\", \"auto_solve\": false}");
    const auto fresh_height = [](App& app) {
        const ImGuiWindow* strip = ImGui::FindWindowByName(stage_strip_window);
        const float width = strip->Size.x - 2.0f * ImGui::GetStyle().WindowPadding.x;
        ImGui::NewFrame();
        const StageStripInput input{app.tool_state,         app.canvas, app.document.project.model,
                                    app.selection,          app.document.project.units,
                                    app.messages,           app.stage,  analysis_status(app)};
        const float height = stage_strip_height(input, width);
        ImGui::EndFrame();
        return height;
    };
    const UiLanguage other = GetParam().language == UiLanguage::german ? UiLanguage::russian : UiLanguage::german;
    struct Change {
        const char* name;
        Stage stage;
        Tool tool;
        float window_width;  // px; 0: the case's
        std::function<void(App&)> make;
        std::function<void(App&)> prepare = [](App&) {};
    };
    const auto add_case = [](core::Id id, const char* name) {
        return [id, name](App& app) {
            ASSERT_TRUE(core::add_load_case(app.document.project.model, {.id = id, .name = name}));
        };
    };
    const std::vector<Change> changes{
        {"a current load case with a long name", Stage::loads, Tool::member_load, 940.0f,
         [](App& app) { app.tool_state.load_case = 77; },
         add_case(77, "Wind from the left with suction on the annex roof")},
        {"the first load of the current case", Stage::loads, Tool::nodal_load, 900.0f,
         [](App& app) {
             core::Model& model = app.document.project.model;
             ASSERT_TRUE(core::add_nodal_load(
                 model, {.id = 90, .load_case_id = 78, .node_id = first_id(model.nodes), .fy = -1000.0}));
         },
         [add_case](App& app) {
             add_case(78, "E")(app);
             app.tool_state.load_case = 78;
         }},
        {"the 3D view", Stage::loads, Tool::member_load, 0.0f, [](App& app) { app.canvas.view3d_active = true; }},
        {"another language", Stage::loads, Tool::member_load, 980.0f, [other](App&) { set_language(other); }},
        {"a narrower window", Stage::supports, Tool::support, 0.0f,
         [](App&) { ImGui::GetIO().DisplaySize.x -= 260.0f; }},
        {"another stage with the same tool", Stage::loads, Tool::select, 0.0f,
         [](App& app) { app.stage = Stage::supports; }},
        {"a shifted grid origin", Stage::geometry, Tool::node, 990.0f,
         [](App& app) { app.canvas.grid_origin = core::Vec2{1.0, 0.0}; }},
    };
    for (const Change& change : changes) {
        App app = fresh_app();
        if (change.window_width > 0.0f) ImGui::GetIO().DisplaySize.x = change.window_width;
        change.prepare(app);
        set_stage(app, change.stage);
        app.tool_state.tool = change.tool;
        (void)first_shown_frame(app);
        run_frame(app);
        change.make(app);
        (void)first_shown_frame(app);
        run_frame(app);
        for (const std::string& fault : strip_placement_faults()) ADD_FAILURE() << change.name << ": " << fault;
        EXPECT_EQ(app.stage_strip_rows.height, fresh_height(app)) << change.name;
        set_language(GetParam().language);
    }
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndSizes, LayoutSweep,
                         ::testing::Values(SweepCase{UiLanguage::english, {1280.0f, 800.0f}},
                                           SweepCase{UiLanguage::german, {1280.0f, 800.0f}},
                                           SweepCase{UiLanguage::russian, {1280.0f, 800.0f}},
                                           SweepCase{UiLanguage::english, {1024.0f, 700.0f}},
                                           SweepCase{UiLanguage::german, {1024.0f, 700.0f}},
                                           SweepCase{UiLanguage::russian, {1024.0f, 700.0f}}),
                         case_name);

}  // namespace
