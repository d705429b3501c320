#include "gui/src/app/menu_bar.hpp"

#include <imgui.h>

#include <array>
#include <string>

#include "gui/src/app/analysis_commands.hpp"
#include "gui/src/app/export_commands.hpp"
#include "gui/src/app/files.hpp"
#include "gui/src/i18n/mod.hpp"
#include "gui/src/icons/lucide.hpp"
#include "gui/src/theme/shadow.hpp"

namespace quillbeam::gui {
namespace {

// "label###key": the label may change with the language, the toolkit id stays.
std::string labelled(const std::string& label, const char* key) { return label + "###" + key; }

constexpr std::array<const char*, 5> later_menus = {"menu-edit", "menu-geometry", "menu-view", "menu-settings",
                                                    "menu-help"};

// One menu entry: the glyph, two blanks and the label; the shortcut is drawn at the right.
struct Entry {
    std::string label;
    const char* shortcut = nullptr;
};

Entry entry(const char* icon, const char* message, const char* key, const char* shortcut = nullptr) {
    return {labelled(lucide_caption(icon, translate(message)), key), shortcut};
}

struct MenuTexts {
    std::string file;
    std::string analysis;
    std::array<std::string, later_menus.size()> later;
    Entry new_project, example, open, save, save_as, export_svg, export_report, quit;
    std::string example_hint;
    Entry run, buckling;
};

MenuTexts menu_texts() {
    MenuTexts texts;
    texts.file = labelled(translate("menu-file"), "menu_file");
    texts.analysis = labelled(translate("menu-analysis"), "menu_analysis");
    for (std::size_t i = 0; i < later_menus.size(); ++i)
        texts.later[i] = labelled(translate(later_menus[i]), later_menus[i]);
    texts.new_project = entry("file-plus", "menu-file-new", "menu_file_new", "Ctrl+N");
    texts.example = entry("sparkles", "menu-file-example", "menu_file_example");
    texts.example_hint = translate("menu-file-example-hint");
    texts.open = entry("folder-open", "menu-file-open", "menu_file_open", "Ctrl+O");
    texts.save = entry("save", "menu-file-save", "menu_file_save", "Ctrl+S");
    texts.save_as = entry("save-all", "menu-file-save-as", "menu_file_save_as", "Ctrl+Shift+S");
    texts.export_svg = entry("image-down", "menu-file-export-svg", "menu_file_export_svg");
    texts.export_report = entry("file-text", "menu-file-export-report", "menu_file_export_report");
    texts.quit = entry("log-out", "menu-file-quit", "menu_file_quit");
    texts.run = entry("play", "menu-analysis-run", "menu_analysis_run", "F5");
    texts.buckling = entry("play", "menu-analysis-buckling", "menu_analysis_buckling");
    return texts;
}

bool item(const Entry& entry, bool enabled = true) {
    return ImGui::MenuItem(entry.label.c_str(), entry.shortcut, false, enabled);
}

}  // namespace

void file_menu(App& app, Frame& frame) {
    const MenuTexts& texts = per_language_texts<menu_texts>();
    const bool free = !blocking_window_open(app);
    if (item(texts.new_project, free)) request_file_action(app, FileAction::new_project, frame);
    if (item(texts.example, free)) request_file_action(app, FileAction::example, frame);
    if (free && ImGui::IsItemHovered()) ImGui::SetTooltip("%s", texts.example_hint.c_str());
    if (item(texts.open, free)) request_file_action(app, FileAction::open, frame);
    if (item(texts.save, free)) save_project(app, frame);
    if (item(texts.save_as, free)) save_project_as(app, frame);
    ImGui::Separator();
    if (item(texts.export_svg, free)) open_svg_export(app);
    if (item(texts.export_report, free)) open_report_export(app);
    ImGui::Separator();
    if (item(texts.quit)) request_file_action(app, FileAction::quit, frame);
}

void analysis_menu(App& app) {
    const MenuTexts& texts = per_language_texts<menu_texts>();
    const bool free = !blocking_window_open(app);
    // Unlike F5, the stage and the tool stay as they are.
    if (item(texts.run, free)) run_static_analysis(app);
    if (item(texts.buckling, free)) run_buckling(app);
}

void menu_bar(App& app, Frame& frame) {
    if (!ImGui::BeginMainMenuBar()) return;
    const MenuTexts& texts = per_language_texts<menu_texts>();
    if (ImGui::BeginMenu(texts.file.c_str())) {
        shadow_current_window(true);
        file_menu(app, frame);
        ImGui::EndMenu();
    }
    auto later = [&](std::size_t i) {
        if (ImGui::BeginMenu(texts.later[i].c_str(), false)) ImGui::EndMenu();
    };
    later(0);  // Edit
    later(1);  // Geometry
    if (ImGui::BeginMenu(texts.analysis.c_str())) {
        shadow_current_window(true);
        analysis_menu(app);
        ImGui::EndMenu();
    }
    for (std::size_t i = 2; i < later_menus.size(); ++i) later(i);
    ImGui::EndMainMenuBar();
}

}  // namespace quillbeam::gui
