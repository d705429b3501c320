// The editor windows: the slots and their transitions, the material, member profile and load
// combination drafts with their problems, Apply / OK on new, changed and unchanged objects,
// and two windows open in one headless frame.

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/src/model/edit.hpp"
#include "core/src/model/material_presets.hpp"
#include "gui/src/app/escape.hpp"
#include "gui/src/dialogs/combination/combination_draft.hpp"
#include "gui/src/dialogs/combination/combination_window.hpp"
#include "gui/src/dialogs/editor_windows.hpp"
#include "gui/src/dialogs/material/material_catalogue.hpp"
#include "gui/src/dialogs/material/material_draft.hpp"
#include "gui/src/dialogs/material/material_window.hpp"
#include "gui/src/dialogs/profile/profile_draft.hpp"
#include "gui/src/dialogs/profile/profile_window.hpp"
#include "gui/src/dialogs/section_builder/section_draft.hpp"
#include "gui/src/widgets/dialog.hpp"
#include "gui/tests/drawn_text.hpp"
#include "gui/tests/fixture_models.hpp"
#include "gui/tests/headless_fixture.hpp"
#include "gui/tests/non_finite.hpp"

using namespace quillbeam;
using namespace quillbeam::gui;

namespace {


// Holds everything show_editor_windows works on. A window is open while its slot in editors holds
// a draft: tests open one by writing a draft, run frames, click, and then read the slots, the
// model, the colours and the log. Apply and OK carry the draft into the model and empty the slot.
class EditorWindowsTest : public gui::testing::HeadlessUi {
public:
    void SetUp() override {
        HeadlessUi::SetUp();
        // Large enough for several tall windows, because drawn_text does not find glyphs cut by a
        // clip rectangle.
        ImGui::GetIO().DisplaySize = ImVec2(1600.0f, 1400.0f);
        model = gui::testing::cantilever_model();
    }
    // Every open editor window, as the shell shows them: frames until no window measures itself
    // hidden, since a window sized to its content shows only once its size is known.
    void show() {
        frame([&] { show_editor_windows(editors, model, colours, units, log); });
        // At most eight more frames, nine in all, so a window that never settles cannot hang the
        // test. Running out of frames is not reported here; the checks that follow would have to
        // notice it.
        for (int i = 0; i < 8 && window_measuring(); ++i)
            frame([&] { show_editor_windows(editors, model, colours, units, log); });
    }
    // The windows size themselves to their contents one frame late: the layout settles before
    // the widget's place is read.
    void click_in_windows(std::string_view caption) {
        show();
        // The click runs its frames with the same body as show, so the windows have already acted
        // on the slots when it returns.
        click(caption, [&] { show_editor_windows(editors, model, colours, units, log); });
    }
    // Reads the last rendered frame, so a frame must have run before: until then GetDrawData
    // returns null.
    std::string drawn() const { return gui::testing::drawn_text(*ImGui::GetDrawData(), *ImGui::GetIO().Fonts); }

    core::Model model;
    // Section colours by section id, kept beside the model. A section without an entry has no
    // colour.
    std::map<core::Id, core::Rgb> colours;
    core::DisplayUnits units;
    MessagesLog log;
    EditorWindows editors;
};

// --- slots --------------------------------------------------------------------------------

TEST_F(EditorWindowsTest, SlotsMoveBetweenClosedNewAndExistingAsTheirEventsSay) {
    // One event and the state of the material slot expected after it. An empty id stands for a new
    // draft as well as for a closed slot; open tells the two apart.
    struct Step {
        const char* event;
        // Takes the fixture as an argument and reaches its members through the base type, which is
        // why they are public: a test's own class could not use protected ones that way.
        std::function<void(EditorWindowsTest&)> act;
        bool open;
        std::optional<core::Id> id;
    };
    // The steps share one fixture and each starts from the slot its predecessor left, so they
    // cannot be reordered. Cancel, for example, needs the draft that the opener before it wrote.
    const std::vector<Step> steps = {
        {"an opener writes a new draft", [](auto& t) { t.editors.material = new_material_draft(t.units.stress); },
         true, std::nullopt},
        {"an opener writes a stored material over it",
         [](auto& t) { t.editors.material = material_draft_from(t.model.materials.at(1), t.units.stress); }, true, 1},
        {"a frame without a click keeps it", [](auto& t) { t.show(); }, true, 1},
        {"Cancel closes it", [](auto& t) { t.click_in_windows("Cancel"); }, false, std::nullopt},
        {"an opener writes it again", [](auto& t) { t.editors.material = material_draft_from(t.model.materials.at(1), t.units.stress); },
         true, 1},
        {"Apply closes it", [](auto& t) { t.click_in_windows("Apply"); }, false, std::nullopt},
        {"a new draft survives the upkeep",
         [](auto& t) {
             // A new draft has no id, so there is no stored object whose absence could make it an
             // orphan.
             t.editors.material = new_material_draft(t.units.stress);
             close_orphan_editors(t.editors, t.model);
         },
         true, std::nullopt},
        {"close_all_editors closes it", [](auto& t) { close_all_editors(t.editors); }, false, std::nullopt},
    };
    for (const Step& step : steps) {
        step.act(*this);
        EXPECT_EQ(editors.material.has_value(), step.open) << step.event;
        // Only an open slot has a draft to read; for a closed one the check above is enough.
        if (editors.material) {
            EXPECT_EQ(editors.material->id, step.id) << step.event;
        }
    }
}

TEST_F(EditorWindowsTest, TheUpkeepClosesSlotsOnRemovedObjectsOnly) {
    ASSERT_TRUE(core::add_combination(model, {.id = 4, .name = "C", .factors = {{1, 1.0}}}));
    // The slots mix two kinds: material and combination edit stored objects, section and profile
    // are new drafts. While both stored objects exist, the first upkeep must leave all four open.
    editors.material = material_draft_from(model.materials.at(1), units.stress);
    editors.section = new_section_draft(units.section_dimension);
    editors.profile = new_profile_draft(model, colours);
    editors.combination = combination_draft_from(model.load_combinations.at(4));
    close_orphan_editors(editors, model);
    EXPECT_TRUE(editors.material && editors.section && editors.profile && editors.combination);
    ASSERT_TRUE(core::remove_combination(model, 4));
    // Id 4 no longer exists, so just the combination slot is emptied. Material 1 is still in the
    // model, and the new drafts have no object to lose.
    close_orphan_editors(editors, model);
    EXPECT_FALSE(editors.combination.has_value());
    EXPECT_TRUE(editors.material && editors.section && editors.profile);
}

TEST_F(EditorWindowsTest, AProfileRequestOpensItsWindowAndReplacesAnOpenDraft) {
    editors.profile = new_profile_draft(model, colours);
    editors.material = material_draft_from(model.materials.at(1), units.stress);
    // Marks the draft, so that its replacement by a fresh one shows in the name.
    editors.material->name = "edited, not applied";
    show();
    // "New…" of the section row first, then that of the material row.
    std::vector<RecordedWidget> news;
    // Both buttons carry the same caption, so they are told apart by the order in which the window
    // recorded them.
    for (const RecordedWidget& w : recorded_widgets())
        if (w.caption == "New\u2026") news.push_back(w);
    ASSERT_EQ(news.size(), 2u);
    // The click goes to a position because the caption would be ambiguous. It runs show(), so the
    // request is also served within these frames.
    click_with(news[1].centre(), [&] { show(); });
    // The request was served after the profile window: a new-material draft replaced the edits.
    ASSERT_TRUE(editors.material.has_value());
    EXPECT_FALSE(editors.material->id.has_value());
    EXPECT_EQ(editors.material->name, "Structural steel");
    // A served request is cleared; left in place, it would replace the material draft again in the
    // next frame.
    EXPECT_FALSE(editors.profile->request.has_value());

    colours[1] = {1, 2, 3};
    editors.section = new_section_draft(units.section_dimension);
    // The request is written directly instead of being clicked. It has to replace the open
    // new-section draft with section 1 and bring the colour stored for that id along.
    editors.profile->request = profile_request::EditSection{1};
    show();
    ASSERT_TRUE(editors.section.has_value());
    EXPECT_EQ(editors.section->id, core::Id{1});
    EXPECT_EQ(editors.section->colour, (core::Rgb{1, 2, 3}));

    // A section removed meanwhile: the request is dropped without a message.
    editors.section.reset();
    // No section 9 exists in the model.
    editors.profile->request = profile_request::EditSection{9};
    const auto messages = log.size();
    show();
    EXPECT_FALSE(editors.section.has_value());
    EXPECT_EQ(log.size(), messages);
}

TEST_F(EditorWindowsTest, SavedMaterialsAndSectionsReachTheProfileDraftInTheSameFrame) {
    ASSERT_TRUE(core::add_material(model, {.id = 2, .name = "S355", .young_modulus = 210e9, .poisson_ratio = 0.3}));
    editors.profile = new_profile_draft(model, colours);
    // The automatic name joins section R and material S235, the objects the new draft starts with.
    ASSERT_EQ(editors.profile->name, "R \u00b7 S235");
    // The profile window is open first, as when its New… or the tree opens another editor: the
    // window opened later comes in front of it (both are first placed at the centre).
    show();
    // An existing material the profile does not use: the draft is not touched.
    editors.material = material_draft_from(model.materials.at(2), units.stress);
    editors.material->name = "S355 N";
    show();
    click_in_windows("Apply");
    EXPECT_EQ(model.materials.at(2).name, "S355 N");
    // The profile uses material 1, so saving material 2 must change neither its material nor its
    // name.
    EXPECT_EQ(editors.profile->material_id, core::Id{1});
    EXPECT_EQ(editors.profile->name, "R \u00b7 S235");
    // A new material: the profile takes it and its automatic name follows.
    editors.material = new_material_draft(units.stress);
    editors.material->name = "C30/37";
    show();
    click_in_windows("Apply");
    // The new material gets id 3, one above the largest in use. The profile's name was never
    // typed, so it is rebuilt with the new material's name.
    EXPECT_EQ(editors.profile->material_id, core::Id{3});
    EXPECT_EQ(editors.profile->name, "R \u00b7 C30/37");
    // A new section with a colour: the profile takes the section and the colour.
    editors.section = new_section_draft(units.section_dimension);
    editors.section->colour = core::Rgb{200, 10, 10};
    show();
    click_in_windows("Apply");
    // Section 1 was the only one, so the new section gets id 2. Its colour must reach both the
    // open profile draft and the colour map, under that new id.
    EXPECT_EQ(editors.profile->section_id, core::Id{2});
    EXPECT_EQ(editors.profile->colour, (core::Rgb{200, 10, 10}));
    EXPECT_EQ(colours.at(2), (core::Rgb{200, 10, 10}));
}

TEST_F(EditorWindowsTest, TwoWindowsShowInOneFrameUnderTheirOwnTitles) {
    editors.material = material_draft_from(model.materials.at(1), units.stress);
    // Despite its name the function returns a whole draft without an id, which the window titles
    // as a new combination.
    editors.combination = default_combination_name(model);
    show();
    show();
    const std::string text = drawn();
    EXPECT_NE(text.find("Material 1"), std::string::npos) << text;
    EXPECT_NE(text.find("New load combination"), std::string::npos) << text;
    EXPECT_NE(text.find("Combination 1"), std::string::npos) << text;  // the new draft's name
    // The material window of an existing material starts with its catalogue closed.
    EXPECT_EQ(text.find("Nothing matches"), std::string::npos);
    // Presets are recorded as widgets while the catalogue is open, so the missing entry shows that
    // it is closed.
    EXPECT_FALSE(has_widget("Structural steel"));
}

// Works on the slots of a separate App, not on those of the fixture. Each call handles one stage:
// the first closes About and leaves both editors open, the second closes both editors together.
TEST_F(EditorWindowsTest, EscapeClosesAboutFirstThenEveryEditorWindow) {
    App app;
    app.about_open = true;
    app.editors.material = new_material_draft(units.stress);
    app.editors.combination = default_combination_name(model);
    close_blocking_window(app);
    EXPECT_FALSE(app.about_open);
    EXPECT_TRUE(app.editors.material && app.editors.combination);
    close_blocking_window(app);
    EXPECT_FALSE(app.editors.any_open());
}

// --- material -----------------------------------------------------------------------------

TEST(MaterialDraftProblems, EachBadValueIsListedOnceInTheFixedOrder) {
    // One set of draft values and the exact list of problems expected. The modulus is in MPa, the
    // unit the draft is created with below.
    struct Case {
        const char* what;
        std::string name;
        double e, nu, rho, alpha;
        std::vector<std::string> problems;
    };
    const std::string name = "a name is required", e = translate("material-problem-e"),
                      nu = translate("material-problem-nu"), rho = translate("material-problem-density"),
                      alpha = translate("material-problem-alpha");
    // The modulus must be positive and finite after conversion: 1e303 MPa times 1e6 is 1e309 Pa,
    // beyond the largest double of about 1.8e308. The ratio must lie strictly between -1 and 0.5,
    // so 0.4999 passes and 0.5 does not. Density and expansion may be zero, and -0.0 counts as
    // zero. NaN has to be caught separately from the ranges, since every ordering comparison with
    // it is false.
    const std::vector<Case> cases = {
        {"steel", "S", 210000, 0.3, 7850, 12, {}},
        {"limits that pass", "S", 1e-300, 0.4999, 0.0, 0.0, {}},
        {"negative zeros pass", "S", 1, -0.999, -0.0, -0.0, {}},
        {"blank name", "   ", 210000, 0.3, 7850, 12, {name}},
        {"E zero", "S", 0.0, 0.3, 7850, 12, {e}},
        {"E overflows in Pa", "S", 1e303, 0.3, 7850, 12, {e}},
        {"nu one half", "S", 1, 0.5, 7850, 12, {nu}},
        {"nu minus one", "S", 1, -1.0, 7850, 12, {nu}},
        {"rho negative", "S", 1, 0.3, -1.0, 12, {rho}},
        {"alpha negative", "S", 1, 0.3, 7850, -0.1, {alpha}},
        {"all at once", "", nan_value, nan_value, inf, nan_value, {name, e, nu, rho, alpha}},
    };
    for (const Case& c : cases) {
        MaterialDraft draft = new_material_draft(core::StressUnit::mpa);
        draft.name = c.name;
        draft.young_modulus = c.e, draft.poisson_ratio = c.nu, draft.density = c.rho, draft.thermal_expansion = c.alpha;
        // Whole lists are compared, so a repeated, additional or misplaced problem fails as well
        // as a missing one.
        EXPECT_EQ(material_draft_problems(draft), c.problems) << c.what;
    }
}

TEST(MaterialDraft, ANewDraftIsTheDefaultSteelInItsUnitAndConvertsBack) {
    const MaterialDraft draft = new_material_draft(core::StressUnit::mpa);
    EXPECT_FALSE(draft.id || draft.baseline);
    EXPECT_EQ(draft.young_modulus, 210000.0);
    EXPECT_EQ(draft.poisson_ratio, 0.3);
    EXPECT_EQ(draft.density, 7850.0);
    // Compared with a small tolerance, unlike the values above, because a unit conversion may
    // leave a rounding error in the last digits.
    EXPECT_DOUBLE_EQ(draft.thermal_expansion, 12.0);
    // 255 is the filter value for all families, not a family of its own.
    EXPECT_EQ(draft.catalog_family, 255);
    MaterialDraft named = draft;
    named.name = "  Steel S235  ";
    // The conversion back trims the name, takes the id from the caller and turns 210000 MPa into
    // 210e9 Pa. The description is carried through although the test never touches it.
    const core::Material material = material_from_draft(named, 7);
    EXPECT_EQ(material.name, "Steel S235");
    EXPECT_EQ(material.young_modulus, 210e9);
    EXPECT_EQ(material.description, core::default_material(0).description);
}

TEST_F(EditorWindowsTest, ADraftKeepsTheStressUnitItWasFilledIn) {
    // Opened in MPa, the project switched to GPa before Apply: E is still read in MPa.
    units.stress = core::StressUnit::mpa;
    editors.material = material_draft_from(model.materials.at(1), units.stress);
    editors.material->young_modulus = 200000.0;
    // From here the project's unit differs from the draft's. The window must still print MPa, and
    // Apply must give 200000 × 1e6 = 200e9 Pa; read as GPa, the same number would be a thousand
    // times larger.
    units.stress = core::StressUnit::gpa;
    show();
    EXPECT_NE(drawn().find("200000 MPa"), std::string::npos) << drawn();
    click_in_windows("Apply");
    EXPECT_EQ(model.materials.at(1).young_modulus, 200e9);
    EXPECT_FALSE(editors.material.has_value());
    // A preset picked in the open draft comes in the draft's unit too.
    MaterialDraft draft = new_material_draft(core::StressUnit::mpa);
    // The preset's modulus is converted into the draft's MPa here and back to Pa on the next line,
    // and must come out exactly equal.
    load_material_into_draft(draft, core::material_from_preset(core::all_material_presets().front(), 0));
    EXPECT_EQ(material_from_draft(draft, 1).young_modulus, core::all_material_presets().front().young_modulus);
}

TEST_F(EditorWindowsTest, ApplyAddsReplacesOrFindsUnchangedAndReportsARefusal) {
    MaterialDraft draft = material_draft_from(model.materials.at(1), units.stress);
    EditorOutcome outcome = editor_outcome::Open{};
    // Calls the window directly, without the slots, so the outcome itself can be read. It is reset
    // in every frame, and an earlier Saved therefore cannot pass for the result of a later click.
    // Everything is captured by reference, so a draft assigned below is shown by the next frame.
    const auto body = [&] {
        outcome = editor_outcome::Open{};
        material_window(draft, model, log, outcome);
    };
    frame(body);
    frame(body);
    const auto revision = model.revision;
    click("Apply", body);
    EXPECT_EQ(outcome, EditorOutcome(editor_outcome::Saved{1}));
    EXPECT_EQ(model.revision, revision);  // unchanged: no edit, but still saved
    EXPECT_EQ(log.back().text, "Material 1 \"S235\" saved.");

    draft = new_material_draft(units.stress);
    draft.name = " Timber ";
    frame(body);
    click("Apply", body);
    EXPECT_EQ(outcome, EditorOutcome(editor_outcome::Saved{2}));
    EXPECT_EQ(model.materials.at(2).name, "Timber");
    // Exactly one edit since the revision was read: the unchanged Apply made none, and adding
    // material 2 made one.
    EXPECT_EQ(model.revision, revision + 1);

    // The model refuses: the largest id is taken, so the next one is a duplicate.
    core::Material last = model.materials.at(1);
    last.id = std::numeric_limits<core::Id>::max();
    ASSERT_TRUE(core::add_material(model, last));
    draft = new_material_draft(units.stress);
    frame(body);
    click("Apply", body);
    // A refusal leaves the outcome at Open, so the caller keeps the window and the typed values
    // are not lost.
    EXPECT_EQ(outcome, EditorOutcome(editor_outcome::Open{}));
    EXPECT_EQ(log.back().severity, MessageSeverity::error);
    // Finding the text at position 0 makes this a prefix test; the reason after the prefix is left
    // open.
    EXPECT_EQ(log.back().text.rfind("Material not saved: ", 0), 0u) << log.back().text;
}

TEST_F(EditorWindowsTest, TheCatalogueListsPresetsInTheStressUnitAndPicksIntoANewDraft) {
    const core::MaterialPreset first = core::all_material_presets().front();
    // Only the beginning is compared, which fixes the modulus and its unit but not the values that
    // follow.
    EXPECT_EQ(material_preset_values(first, core::StressUnit::gpa).rfind("E 210 GPa", 0), 0u)
        << material_preset_values(first, core::StressUnit::gpa);
    EXPECT_NE(material_preset_values(first, core::StressUnit::pa).find(" Pa \u00b7"), std::string::npos);
    EXPECT_EQ(material_family_label(255), "All families");
    EXPECT_EQ(material_family_label(4), "Masonry");

    editors.material = new_material_draft(units.stress);
    editors.material->name = "mine";
    show();
    show();
    // An entry of the catalogue is clicked by the preset's name; a new draft shows the catalogue
    // without opening it first.
    click_in_windows(std::string(first.name));
    ASSERT_TRUE(editors.material.has_value());
    EXPECT_EQ(editors.material->name, first.name);
    // Picking a preset fills the fields, replacing the typed name, but saves nothing: the draft
    // still has no id.
    EXPECT_FALSE(editors.material->id.has_value());
    editors.material->catalog_search = "no such material";
    show();
    EXPECT_NE(drawn().find("Nothing matches the filter."), std::string::npos);
}

// --- member profile -----------------------------------------------------------------------

TEST(ProfileNames, TheAutomaticNameJoinsTheSectionAndTheMaterial) {
    core::Model model;
    // The blanks around the section name must not reach the automatic name.
    ASSERT_TRUE(core::add_section(model, {.id = 3, .name = " HEA 200 "}));
    ASSERT_TRUE(core::add_material(model, {.id = 5, .name = "S355", .young_modulus = 1, .poisson_ratio = 0.3}));
    struct Case {
        std::optional<core::Id> section, material;
        const char* name;
    };
    // Covers both parts, the section alone, neither, and ids the model does not hold. Unknown ids
    // count as unset, so {9, 8} falls back to the plain name just as two empty ids do.
    for (const Case& c : std::vector<Case>{{3, 5, "HEA 200 \u00b7 S355"}, {3, std::nullopt, "HEA 200"},
                                           {std::nullopt, std::nullopt, "Profile"}, {9, 8, "Profile"}}) {
        ProfileDraft draft;
        draft.section_id = c.section, draft.material_id = c.material;
        auto_name_profile(draft, model);
        EXPECT_EQ(draft.name, c.name);
        // With the name marked as typed, clearing the section and naming again must change
        // nothing. In the first two cases the kept name still contains a section the draft no
        // longer has.
        draft.name_edited = true;
        draft.section_id.reset();
        auto_name_profile(draft, model);
        EXPECT_EQ(draft.name, c.name);  // a typed name stays
    }
    // An empty draft breaks all three rules at once, which also fixes their order: name, section,
    // material.
    EXPECT_EQ(profile_draft_problems(ProfileDraft{}, model),
              (std::vector<std::string>{"a name is required", translate("profile-problem-section"),
                                        translate("profile-problem-material")}));
}

TEST_F(EditorWindowsTest, TheProfileColourFollowsTheChosenSectionAndApplyRewritesItsMembers) {
    core::Section second = model.sections.at(1);
    second.id = 2;
    second.name = "R2";
    ASSERT_TRUE(core::add_section(model, second));
    ASSERT_TRUE(core::add_member_profile(model, {.id = 1, .name = "P", .section_id = 1, .material_id = 1}));
    core::Member member = model.members.at(1);
    // The link through profile_id is what lets a saved profile change this member's section later
    // in the test.
    member.profile_id = 1;
    ASSERT_TRUE(core::replace_member(model, member));
    // Section 1 gets no colour, so the draft starts without one and the value read after the
    // choice can only come from section 2.
    colours[2] = {9, 9, 9};
    editors.profile = profile_draft_from(model.member_profiles.at(1), colours);
    EXPECT_FALSE(editors.profile->colour.has_value());
    show();
    click_in_windows("R");  // the section combo shows the chosen section's name
    click_in_windows("R2");
    EXPECT_EQ(editors.profile->section_id, core::Id{2});
    EXPECT_EQ(editors.profile->colour, (core::Rgb{9, 9, 9}));
    EXPECT_EQ(editors.profile->name, "P");  // a stored profile keeps its name
    click_in_windows("Apply");
    EXPECT_FALSE(editors.profile.has_value());
    // The member was never edited itself: saving the profile carried the new section over to it.
    EXPECT_EQ(model.members.at(1).section_id, core::Id{2});
    EXPECT_EQ(log.back().text, "Member profile 1 \"P\" saved.");

    // Unchanged but for the colour: only the colour map changes.
    editors.profile = profile_draft_from(model.member_profiles.at(1), colours);
    // An empty colour means that the section shall have none. Apply must then erase the map entry,
    // and the revision stays as it was because colours are not part of the model.
    editors.profile->colour.reset();
    const auto revision = model.revision;
    show();
    click_in_windows("Apply");
    EXPECT_EQ(model.revision, revision);
    EXPECT_FALSE(colours.contains(2));
}

TEST_F(EditorWindowsTest, TheStiffnessLineNeedsAValidSectionAndMaterial) {
    ProfileDraft draft = new_profile_draft(model, colours);
    const auto text = profile_stiffness_text(draft, model, units);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(text->rfind("EA = ", 0), 0u) << *text;
    // Units and separators are checked along with the labels, including the line break before the
    // shear stiffness.
    EXPECT_NE(text->find(" kN   EI = "), std::string::npos) << *text;
    EXPECT_NE(text->find(" kN\u00b7m\u00b2\nGA_s = "), std::string::npos) << *text;
    EXPECT_NE(text->find("   \u03c1A = 471 kg/m"), std::string::npos) << *text;
    core::Section bad = model.sections.at(1);
    // std::get throws if section 1 is not a rectangle.
    std::get<core::RectangularShape>(bad.shape).width = -1.0;
    // The model accepts a negative width, so the text function has to check the section itself and
    // return nothing instead of stiffnesses computed from it.
    ASSERT_TRUE(core::replace_section(model, bad));
    EXPECT_FALSE(profile_stiffness_text(draft, model, units).has_value());
}

// --- load combination ---------------------------------------------------------------------

TEST(CombinationDraftProblems, TheRulesAndTheirOrder) {
    core::Model model;
    // Leaves id 2 free, for the row that refers to a missing load case.
    for (core::Id id : {1, 3}) ASSERT_TRUE(core::add_load_case(model, {.id = id, .name = "C"}));
    struct Case {
        const char* what;
        std::string name;
        double sway;
        std::vector<core::CombinationFactor> rows;
        std::vector<std::string> problems;
    };
    // The sway must lie strictly between -0.5 and 0.5, and NaN is refused with the same text. A
    // load case listed three times is reported once, while factors that are not finite are
    // reported for each row, in the order of the rows.
    const std::vector<Case> cases = {
        {"clean", "ULS", -0.49, {{1, 1.35}, {3, 1.5}}, {}},
        {"sway just under", "ULS", 0.4999, {{1, 1.0}}, {}},
        {"no name, no rows", " ", 0.0, {}, {"a name is required", translate("combination-no-cases")}},
        {"sway at the limit", "ULS", 0.5, {{1, 1.0}}, {translate("combination-sway-too-large")}},
        {"sway below minus the limit", "ULS", -0.5, {{1, 1.0}}, {translate("combination-sway-too-large")}},
        {"sway NaN", "ULS", nan_value, {{1, 1.0}}, {translate("combination-sway-too-large")}},
        {"missing case", "ULS", 0.0, {{2, 1.0}}, {"load case 2 does not exist"}},
        {"three rows on one case", "ULS", 0.0, {{3, 1.0}, {3, 2.0}, {3, 3.0}}, {"load case 3 is listed more than once"}},
        {"factors not finite", "ULS", 0.0, {{1, nan_value}, {3, -inf}},
         {"the factor of load case 1 is not a finite number", "the factor of load case 3 is not a finite number"}},
    };
    for (const Case& c : cases) {
        CombinationDraft draft;
        draft.name = c.name, draft.sway_imperfection = c.sway, draft.factors = c.rows;
        EXPECT_EQ(combination_draft_problems(draft, model), c.problems) << c.what;
    }
}

TEST_F(EditorWindowsTest, AddCaseTakesTheLowestUnusedCaseAndOkSavesOnce) {
    // Together with case 1 of the cantilever model this gives the cases 1, 2 and 3.
    for (core::Id id : {2, 3}) ASSERT_TRUE(core::add_load_case(model, {.id = id, .name = "Q" + std::to_string(id)}));
    // The stored id 4 makes the next one 5, which the default name and the saved id both follow.
    ASSERT_TRUE(core::add_combination(model, {.id = 4, .name = "Old"}));
    editors.combination = default_combination_name(model);
    EXPECT_EQ(editors.combination->name, "Combination 5");
    // Case 2 is taken, so the first click must add case 1 and the second case 3. New rows go to
    // the end with factor 1 and are not sorted in.
    editors.combination->factors = {{2, 1.0}};
    show();
    click_in_windows("Add case");
    click_in_windows("Add case");
    ASSERT_EQ(editors.combination->factors.size(), 3u);
    EXPECT_EQ(editors.combination->factors[1], (core::CombinationFactor{1, 1.0}));
    EXPECT_EQ(editors.combination->factors[2], (core::CombinationFactor{3, 1.0}));
    show();
    EXPECT_FALSE(widget("Add case").state.enabled);  // every case is listed
    click_in_windows("OK");
    ASSERT_FALSE(editors.combination.has_value());
    EXPECT_EQ(model.load_combinations.at(5).factors.size(), 3u);
    EXPECT_EQ(log.back().text, "Load combination 5 \"Combination 5\" saved.");

    const auto revision = model.revision;
    // Reopened and confirmed without a change: OK still closes the window but makes no edit, so
    // the revision stays the same.
    editors.combination = combination_draft_from(model.load_combinations.at(5));
    show();
    click_in_windows("OK");
    EXPECT_FALSE(editors.combination.has_value());
    EXPECT_EQ(model.revision, revision);
}

}  // namespace
