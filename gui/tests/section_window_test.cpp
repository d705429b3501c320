// The cross-section editor's body in headless frames: Apply on new, unchanged and refused
// sections, the draft's own dimension unit, the parts editor's buttons and the catalogues.

#include <string>
#include <variant>
#include <vector>

#include "core/src/model/built_up.hpp"
#include "core/src/model/edit.hpp"
#include "core/src/model/section.hpp"
#include "gui/src/dialogs/section_builder/parts_editor.hpp"
#include "gui/src/dialogs/section_builder/section_draft.hpp"
#include "gui/src/dialogs/section_builder/section_window.hpp"
#include "gui/tests/drawn_text.hpp"
#include "gui/tests/headless_fixture.hpp"

using namespace quillbeam;
using namespace quillbeam::gui;

namespace {

class SectionEditor : public gui::testing::HeadlessUi {
protected:
    void SetUp() override {
        HeadlessUi::SetUp();
        ImGui::GetIO().DisplaySize = ImVec2(1400.0f, 1600.0f);  // the whole body, unclipped
    }

    // Frames of the body with the outcome set to Open first, as the window slot does; the
    // second lays out the scroll areas at the heights the first measured, as a user sees them.
    void show() {
        for (int i = 0; i < 2; ++i) {
            frame([&] {
                outcome = editor_outcome::Open{};
                section_window(draft, units, model, colours, log, outcome);
            });
        }
    }
    core::Id store(core::Section section) {
        EXPECT_TRUE(core::add_section(model, section).has_value());
        return section.id;
    }

    SectionDraft draft = new_section_draft(core::LengthUnit::mm);
    core::DisplayUnits units;
    core::Model model;
    SectionColourMap colours;
    MessagesLog log;
    EditorOutcome outcome = editor_outcome::Open{};
};

core::SectionPart window_plate(double b, double t) {
    core::SectionPart part;
    part.shape = core::RectangularShape{b, t};
    return part;
}

}  // namespace

TEST_F(SectionEditor, ANewSectionInAnEmptyModelGetsIdOne) {
    std::optional<core::Id> saved;
    show();
    click("Apply", [&] {
        outcome = editor_outcome::Open{};
        section_window(draft, units, model, colours, log, outcome);
        if (const auto* s = std::get_if<editor_outcome::Saved>(&outcome)) saved = s->id;
    });
    EXPECT_EQ(saved, std::optional<core::Id>(1));
    ASSERT_EQ(model.sections.size(), 1u);
    EXPECT_EQ(model.revision, 1u);
    EXPECT_EQ(model.sections.at(1).name, "Rect 200\u00d7300 mm");
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].text, "Section 1 \"Rect 200\u00d7300 mm\" saved.");
    EXPECT_EQ(log[0].severity, MessageSeverity::info);
    EXPECT_TRUE(colours.empty());
}

TEST_F(SectionEditor, AnUnchangedApplyLogsAndSetsTheColourWithoutANewRevision) {
    store(core::new_section(4, "IPE 300", core::IProfileShape{0.3, 0.15, 0.0071, 0.0107, 0.015}));
    const auto revision = model.revision;
    draft = section_draft_from(model.sections.at(4), core::LengthUnit::mm);
    draft.colour = core::Rgb{10, 20, 30};
    ASSERT_EQ(apply_section_draft(draft, model, colours, log), std::optional<core::Id>(4));
    EXPECT_EQ(model.revision, revision);
    EXPECT_EQ(colours.at(4), (core::Rgb{10, 20, 30}));
    EXPECT_EQ(log.back().text, "Section 4 \"IPE 300\" saved.");
    // Unticking "custom" removes the entry; a changed name replaces the section.
    draft.colour.reset();
    draft.name = "Beam";
    ASSERT_TRUE(apply_section_draft(draft, model, colours, log).has_value());
    EXPECT_FALSE(colours.contains(4));
    EXPECT_EQ(model.revision, revision + 1);
    EXPECT_EQ(model.sections.at(4).name, "Beam");
}

TEST_F(SectionEditor, ARefusedApplyLogsTheModelErrorAndKeepsTheDraft) {
    store(core::new_section(2, "R", core::RectangularShape{0.2, 0.3}));
    draft = section_draft_from(model.sections.at(2), core::LengthUnit::mm);
    model.sections.erase(2);  // removed behind the editor's back
    draft.height = 350.0;
    const SectionDraft before = draft;
    show();
    click("Apply", [&] {
        outcome = editor_outcome::Open{};
        section_window(draft, units, model, colours, log, outcome);
        EXPECT_TRUE(std::holds_alternative<editor_outcome::Open>(outcome));
    });
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back().text, "Section not saved: section 2 does not exist.");
    EXPECT_EQ(log.back().severity, MessageSeverity::error);
    EXPECT_DOUBLE_EQ(draft.height, before.height);
    EXPECT_EQ(draft.id, before.id);
    EXPECT_TRUE(model.sections.empty());
}

TEST_F(SectionEditor, ProblemsAreListedAndDisableApplyAndCancelDecides) {
    draft.name = " ";
    draft.name_edited = true;
    draft.width = -1.0;
    show();
    EXPECT_FALSE(widget("Apply").state.enabled);
    EXPECT_TRUE(has_widget("\u2022 a name is required"));
    EXPECT_TRUE(has_widget("\u2022 width and height must be finite and positive"));
    EXPECT_FALSE(apply_section_draft(draft, model, colours, log).has_value());
    EXPECT_TRUE(log.empty());

    bool cancelled = false;
    click("Cancel", [&] {
        outcome = editor_outcome::Open{};
        section_window(draft, units, model, colours, log, outcome);
        cancelled = cancelled || std::holds_alternative<editor_outcome::Cancelled>(outcome);
    });
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(model.sections.empty());
}

// A draft opened in mm keeps reading its fields in mm after the project switched to m: the
// values typed so far are not taken as metres, the fields keep their suffix, and the stored
// section has the dimensions the user saw.
TEST_F(SectionEditor, ADraftKeepsTheUnitItWasFilledInWhenTheDisplayUnitChanges) {
    store(core::new_section(1, "Plate", core::RectangularShape{0.2, 0.3}));
    draft = section_draft_from(model.sections.at(1), core::LengthUnit::mm);
    units.section_dimension = core::LengthUnit::m;  // changed in the Display units window
    draft.height = 400.0;                            // typed as "400" in the field showing mm
    show();
    EXPECT_TRUE(has_widget("400 mm"));
    EXPECT_FALSE(has_widget("400 m"));
    bool saved = false;
    click("Apply", [&] {
        outcome = editor_outcome::Open{};
        section_window(draft, units, model, colours, log, outcome);
        saved = saved || std::holds_alternative<editor_outcome::Saved>(outcome);
    });
    ASSERT_TRUE(saved);
    const auto& shape = std::get<core::RectangularShape>(model.sections.at(1).shape);
    EXPECT_DOUBLE_EQ(shape.width, 0.2);
    EXPECT_DOUBLE_EQ(shape.height, 0.4);
    // A catalogue pick is stored in the draft's unit too.
    load_shape_into_draft(draft, core::IProfileShape{0.3, 0.15, 0.0071, 0.0107, 0.015});
    EXPECT_DOUBLE_EQ(draft.height, 300.0);
}

TEST_F(SectionEditor, TheBuiltUpKindShowsThePartsEditorInPlaceOfTheDimensions) {
    draft.kind = SectionKind::built_up;
    show();
    EXPECT_TRUE(has_widget("No parts yet: draft one below and add it."));
    EXPECT_TRUE(has_widget("Rotated 90\u00b0 (minor axis)"));
    EXPECT_TRUE(has_widget("\u2022 a built-up section needs at least one part"));
    // That line alone says what is wrong: the preview blames no dimensions.
    const std::string drawn = gui::testing::drawn_text(*ImGui::GetDrawData(), *ImGui::GetIO().Fonts);
    EXPECT_NE(drawn.find("a built-up section needs at least one part"), std::string::npos) << drawn;
    EXPECT_EQ(drawn.find("do not describe a valid shape"), std::string::npos) << drawn;
    // The part draft starts as an IPE 300; adding it twice stacks the second on the first.
    click("Add part on top", [&] { section_window(draft, units, model, colours, log, outcome); });
    ASSERT_EQ(draft.parts.size(), 1u);
    EXPECT_EQ(draft.selected_part, std::optional<std::size_t>(0));
    EXPECT_EQ(draft.parts[0].offset_x, 0.0);
    EXPECT_EQ(draft.parts[0].offset_y, 0.0);
    EXPECT_EQ(draft.kind, SectionKind::built_up);
    show();
    click("Add part on top", [&] { section_window(draft, units, model, colours, log, outcome); });
    ASSERT_EQ(draft.parts.size(), 2u);
    EXPECT_DOUBLE_EQ(draft.parts[1].offset_x, 0.0);
    EXPECT_DOUBLE_EQ(draft.parts[1].offset_y, 0.3);
    EXPECT_EQ(draft.selected_part, std::optional<std::size_t>(1));
    EXPECT_TRUE(widget("Apply").state.enabled);
}

TEST_F(SectionEditor, PartButtonsKeepAValidSelection) {
    draft.kind = SectionKind::built_up;
    for (int i = 0; i < 3; ++i) core::add_section_part(draft.parts, window_plate(0.2, 0.01));
    const auto body = [&] { section_window(draft, units, model, colours, log, outcome); };

    draft.selected_part = 0;
    show();
    click("Duplicate", body);
    ASSERT_EQ(draft.parts.size(), 4u);
    EXPECT_EQ(draft.selected_part, std::optional<std::size_t>(3));
    EXPECT_DOUBLE_EQ(draft.parts[3].offset_y, 0.03);  // on top of the three

    show();
    click("Remove", body);  // the last: the new last is selected
    EXPECT_EQ(draft.parts.size(), 3u);
    EXPECT_EQ(draft.selected_part, std::optional<std::size_t>(2));
    draft.selected_part = 0;
    draft.parts[1].label = "middle";
    show();
    click("Remove", body);  // the part that moved up takes the place
    EXPECT_EQ(draft.selected_part, std::optional<std::size_t>(0));
    EXPECT_EQ(draft.parts[0].label, std::optional<std::string>("middle"));

    show();
    click("Rotate 90\u00b0", body);
    EXPECT_TRUE(draft.parts[0].rotated_90);
    const double dy = draft.parts[0].offset_y;
    EXPECT_DOUBLE_EQ(draft.parts[0].offset_x, 0.0);  // turning does not move it
    show();
    click("Right", body);
    // Turned, the 200 × 10 plate stands 10 wide and 200 high beside the other plate.
    EXPECT_DOUBLE_EQ(draft.parts[0].offset_x, 0.1 + 0.005);
    EXPECT_NE(draft.parts[0].offset_y, dy);

    draft.parts.resize(1);
    draft.selected_part = 0;
    show();
    click("Remove", body);
    EXPECT_TRUE(draft.parts.empty());
    EXPECT_FALSE(draft.selected_part.has_value());
    show();
    EXPECT_TRUE(has_widget("No parts yet: draft one below and add it."));
}

TEST_F(SectionEditor, PartListRowsNameThePartAndItsExistingMaterial) {
    model.materials.emplace(3, core::Material{3, "S355", 210e9, 0.3, 7850, 1.2e-5, {}});
    draft.kind = SectionKind::built_up;
    core::SectionPart labelled = window_plate(0.2, 0.01), orphan = window_plate(0.2, 0.01);
    labelled.label = "Flange";
    labelled.material_id = 3;
    labelled.offset_y = 0.0125;
    orphan.material_id = 9;  // deleted from the model
    draft.parts = {labelled, orphan};
    draft.selected_part = 1;
    show();
    EXPECT_TRUE(has_widget("1. Flange \u00b7 dx 0 \u00b7 dy 12.5 mm \u00b7 S355"));
    EXPECT_TRUE(has_widget("2. Rect 200\u00d710 mm \u00b7 dx 0 \u00b7 dy 0 mm"));
    // The combo of the selected part names the missing material by its id.
    EXPECT_NE(gui::testing::drawn_text(*ImGui::GetDrawData(), *ImGui::GetIO().Fonts).find("material 9"), std::string::npos);
}

TEST_F(SectionEditor, ThePartCatalogueFillsThePartAndTheSectionStaysBuiltUp) {
    draft.kind = SectionKind::built_up;
    draft.catalogue_family = 1;  // HEA, shared with the section's catalogue
    const std::string name = draft.name;
    draft.name_edited = true;
    show();
    EXPECT_TRUE(has_widget("HEA 100"));
    click("HEA 100", [&] { section_window(draft, units, model, colours, log, outcome); });
    EXPECT_EQ(draft.kind, SectionKind::built_up);
    EXPECT_EQ(draft.part_kind, SectionKind::i_profile);
    EXPECT_NEAR(draft.height, 96.0, 1e-9);
    EXPECT_EQ(draft.name, name);

    draft.catalogue_search = "no such profile";
    show();
    EXPECT_TRUE(has_widget("Nothing matches the filter."));
}

TEST_F(SectionEditor, PickingARowInTheSectionCatalogueRenamesAnUneditedDraft) {
    draft.catalogue_family = 2;  // HEB
    draft.catalogue_search = "200";
    show();
    click("HEB 200", [&] { section_window(draft, units, model, colours, log, outcome); });
    EXPECT_EQ(draft.kind, SectionKind::i_profile);
    EXPECT_EQ(draft.name, "HEB 200");
    show();
    EXPECT_TRUE(has_widget("200 mm"));
}
