/*
 * Draws an ImGui window for picking a path, over a PathChooser that the caller keeps from frame to
 * frame. In each frame path_chooser_window rereads the entries if the folder has changed, lays out
 * the list and the name field, and gathers double click, Enter and the OK button into one flag.
 * That flag runs confirm_chooser, which enters a folder, waits for a second confirmation or yields
 * the path. The continuation is only stored here: the caller gets a ChooserAnswer and acts on it.
 */
#include "gui/src/app/path_chooser.hpp"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <system_error>

#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/foundation/icons/icon.hpp"
#include "gui/src/foundation/icons/lucide.hpp"
#include "gui/src/widgets/widget_id.hpp"
#include "io/src/errors.hpp"

namespace quillbeam::gui {
namespace {

namespace fs = std::filesystem;

// The error code overload reports false instead of throwing, so a path that cannot be examined
// counts as no folder.
bool is_folder(const fs::path& path) {
    std::error_code no_metadata;
    return fs::is_directory(path, no_metadata);
}

// Follows symbolic links, so a link whose target is gone counts as missing.
bool file_exists(const fs::path& path) {
    std::error_code no_metadata;
    return fs::exists(fs::status(path, no_metadata));
}

// Each change of folder after construction goes through here. A name typed for the old folder
// would otherwise be resolved against the new one, and a pending replacement would outlive its
// file. The entries are left alone: `listed` now differs from `folder`, which makes the next frame
// read them again.
void enter(PathChooser& chooser, fs::path folder) {
    chooser.folder = std::move(folder);
    chooser.name.clear();
    chooser.replace.reset();
}

// With /a/b shown, "c" gives /a/b/c, while an absolute name ignores the folder shown.
fs::path typed_path(const PathChooser& chooser) {
    const fs::path typed(chooser.name);
    return typed.is_absolute() ? typed : chooser.folder / typed;
}

// The chooser's texts in the current language.
struct ChooserTexts {
    std::string open_title;
    std::string save_title;
    std::string name;
    std::string ok;
    std::string cancel;
};

// ImGui takes the window's identity from the part after "###", which both titles share, so neither
// language nor mode changes it.
ChooserTexts chooser_texts() {
    return {
        .open_title = translate("menu-file-open") + "###quillbeam_path_chooser",
        .save_title = translate("menu-file-save-as") + "###quillbeam_path_chooser",
        .name = translate("dialog-name"),
        .ok = lucide_caption("check", translate("dialog-ok")),
        .cancel = lucide_caption("x", translate("dialog-cancel")),
    };
}

}  // namespace

PathChooser make_path_chooser(FileDialogRequest request, PathContinuation then) {
    std::error_code no_folder;
    fs::path folder = fs::current_path(no_folder);
    if (no_folder) folder = "/";
    PathChooser chooser;
    chooser.request = std::move(request);
    chooser.then = std::move(then);
    chooser.folder = std::move(folder);
    // An open request starts with an empty name, which confirm_chooser ignores until something is
    // typed or picked.
    if (chooser.request.mode == FileDialogMode::save) chooser.name = chooser.request.default_name;
    return chooser;
}

std::vector<ChooserEntry> chooser_entries(const fs::path& folder, const std::string& extension) {
    std::vector<ChooserEntry> folders, files;
    std::error_code unreadable;
    const std::string suffix = "." + extension;
    // Both the opening and each step report through `unreadable`, so no failure throws; one in the
    // middle of the folder ends the loop and keeps the entries read so far.
    for (fs::directory_iterator it(folder, unreadable), end; !unreadable && it != end; it.increment(unreadable)) {
        std::string name = it->path().filename().string();
        if (name.starts_with('.')) continue;
        std::error_code no_metadata;
        if (it->is_directory(no_metadata))
            folders.push_back({std::move(name), true});
        else if (name.size() > suffix.size() && name.ends_with(suffix))
            files.push_back({std::move(name), false});
    }
    // Plain byte order: "Zoo" comes before "apple".
    auto by_name = [](const ChooserEntry& a, const ChooserEntry& b) { return a.name < b.name; };
    std::sort(folders.begin(), folders.end(), by_name);
    std::sort(files.begin(), files.end(), by_name);
    folders.insert(folders.end(), files.begin(), files.end());
    return folders;
}

std::optional<fs::path> confirm_chooser(PathChooser& chooser) {
    if (chooser.name.empty()) return std::nullopt;
    fs::path path = typed_path(chooser);
    if (is_folder(path)) {
        // Folding the dots in the text keeps a repeatedly typed ".." from making the shown path
        // longer each time.
        enter(chooser, path.lexically_normal());
        return std::nullopt;
    }
    if (chooser.request.mode == FileDialogMode::open) {
        if (!file_exists(path)) return std::nullopt;
        return path;
    }
    // Comes before the check for an existing file, so that the question is asked about the name
    // that is handed on.
    if (!has_extension(path)) path += "." + chooser.request.extension;
    // The first confirmation of an existing file stores its path and returns none; the second
    // finds the same path stored and passes. A different existing path is asked about afresh.
    if (file_exists(path) && chooser.replace != path) {
        chooser.replace = path;
        return std::nullopt;
    }
    return path;
}

ChooserAnswer path_chooser_window(PathChooser& chooser) {
    ChooserAnswer answer;
    const ChooserTexts& texts = per_language_texts<chooser_texts>();
    // `listed` starts empty, which differs from any folder, so the first frame reads too. While
    // the folder stays the same the list is not refreshed, even if files come or go.
    if (chooser.listed != chooser.folder) {
        chooser.entries = chooser_entries(chooser.folder, chooser.request.extension);
        chooser.listed = chooser.folder;
    }
    const ImGuiViewport* viewport = ImGui::GetMainViewport();
    ImGui::SetNextWindowPos(viewport->GetCenter(), ImGuiCond_Appearing, ImVec2(0.5f, 0.5f));
    ImGui::SetNextWindowSize(ImVec2(560.0f, 420.0f), ImGuiCond_Appearing);
    bool open = true;
    const std::string& title =
        chooser.request.mode == FileDialogMode::open ? texts.open_title : texts.save_title;
    if (ImGui::Begin(title.c_str(), &open, ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings)) {
        // The root has no relative part, so the button does nothing there.
        if (ImGui::Button(lucide_glyph("arrow-up").c_str()) && chooser.folder.has_relative_path())
            enter(chooser, chooser.folder.parent_path());
        ImGui::SameLine();
        ImGui::TextUnformatted(io::path_text(chooser.folder).c_str());

        // Leaves room below the list for three rows: the name, the hint or warning, and the
        // buttons.
        const float footer = 3.0f * ImGui::GetFrameHeightWithSpacing();
        ImGui::BeginChild("quillbeam_path_chooser_entries", ImVec2(0.0f, -footer), true);
        // Entered only after the list is finished, so that all rows of this frame belong to the
        // same folder.
        std::optional<fs::path> enter_folder;
        bool confirm = false;
        ImGuiListClipper clipper;
        clipper.Begin(static_cast<int>(chooser.entries.size()));
        while (clipper.Step()) {
            for (int i = clipper.DisplayStart; i < clipper.DisplayEnd; ++i) {
                const ChooserEntry& entry = chooser.entries[static_cast<std::size_t>(i)];
                const Icon icon = entry.folder ? Icon::folder_open : Icon::file_text;
                const std::string caption = icon_text(icon, entry.name);
                const std::string label = entry_label(caption, static_cast<std::size_t>(i));
                if (ImGui::Selectable(label.c_str(), !entry.folder && entry.name == chooser.name,
                                      ImGuiSelectableFlags_AllowDoubleClick)) {
                    if (entry.folder) {
                        enter_folder = chooser.folder / entry.name;
                    } else {
                        chooser.name = entry.name;
                        chooser.replace.reset();
                        // A single click only fills in the name; the second click of a double
                        // click confirms it as well.
                        confirm = ImGui::IsMouseDoubleClicked(0);
                    }
                }
            }
        }
        ImGui::EndChild();
        if (enter_folder) enter(chooser, *enter_folder);

        ImGui::TextUnformatted(texts.name.c_str());
        ImGui::SameLine();
        ImGui::SetNextItemWidth(-1.0f);
        if (ImGui::InputText("##quillbeam_path_chooser_name", &chooser.name,
                             ImGuiInputTextFlags_EnterReturnsTrue))
            confirm = true;
        // Asks about the last item drawn, so it must directly follow the name field, whose own
        // result reports only Enter. An edited name withdraws the pending replacement and its
        // warning.
        if (ImGui::IsItemEdited()) chooser.replace.reset();
        if (chooser.replace) {
            const std::string name = io::path_text(chooser.replace->filename());
            ImGui::TextUnformatted(
                lucide_caption("triangle-alert", translate_args("model-err-duplicate", {{"entity", name}})).c_str());
        } else {
            ImGui::TextDisabled("%s (*.%s)", chooser.request.filter_name.c_str(),
                                chooser.request.extension.c_str());
        }
        if (ImGui::Button(texts.ok.c_str())) confirm = true;
        ImGui::SameLine();
        if (ImGui::Button(texts.cancel.c_str())) answer.action = ChooserAction::cancelled;
        // Cancel wins over a confirmation made in the same frame.
        if (confirm && answer.action == ChooserAction::none) {
            if (auto path = confirm_chooser(chooser)) answer = {ChooserAction::chosen, std::move(*path)};
        }
    }
    // ImGui needs End even when Begin returned false for a clipped window.
    ImGui::End();
    // The title bar's close button overrides even a path chosen in this frame, so callers must go
    // by `action` and not by whether `path` is filled.
    if (!open) answer.action = ChooserAction::cancelled;
    return answer;
}

}  // namespace quillbeam::gui
