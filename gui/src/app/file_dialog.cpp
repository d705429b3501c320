/*
 * Asks for a path by running a dialog program as a child process and reading what it prints. The
 * request becomes an argument vector, the answer comes back through a pipe, and exit status and
 * output together decide between chosen, cancelled and unavailable. For saving, a loop around the
 * chooser settles the file extension.
 */
#include "gui/src/app/file_dialog.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

extern char** environ;

namespace quillbeam::gui {
namespace {

// Closes a descriptor when it goes out of scope.
struct Descriptor {
    // -1 means nothing to close, so reset can run early and again in the destructor without
    // closing a number that may by then belong to another file.
    int fd = -1;
    ~Descriptor() { reset(); }
    void reset() {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
};

struct SpawnActions {
    posix_spawn_file_actions_t actions;
    SpawnActions() { posix_spawn_file_actions_init(&actions); }
    ~SpawnActions() { posix_spawn_file_actions_destroy(&actions); }
};

std::string read_all(int fd) {
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got > 0) {
            text.append(buffer, static_cast<std::size_t>(got));
        } else if (got < 0 && errno == EINTR) {
            continue;
        } else {
            // Reached at the end of the stream, but also on a read error other than an
            // interruption; the text read so far is returned either way.
            return text;
        }
    }
}

}  // namespace

std::vector<std::string> zenity_arguments(const FileDialogRequest& request) {
    std::vector<std::string> arguments{"--file-selection"};
    if (request.mode == FileDialogMode::save) {
        arguments.emplace_back("--save");
        arguments.emplace_back("--confirm-overwrite");
        arguments.push_back("--filename=" + request.default_name);
    }
    arguments.push_back("--file-filter=" + request.filter_name + " | *." + request.extension);
    return arguments;
}

DialogAnswer run_dialog_program(const std::string& program, const std::vector<std::string>& arguments) {
    int ends[2];
    // Close-on-exec keeps both ends out of the child. The copy that dup2 puts on standard output
    // does not inherit the flag, so it alone survives there.
    if (::pipe2(ends, O_CLOEXEC) != 0) return DialogUnavailable{std::strerror(errno)};
    Descriptor read_end{ends[0]};
    Descriptor write_end{ends[1]};

    SpawnActions spawn;
    posix_spawn_file_actions_adddup2(&spawn.actions, write_end.fd, STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&spawn.actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    pid_t pid = 0;
    if (const int error = ::posix_spawnp(&pid, program.c_str(), &spawn.actions, nullptr, argv.data(), environ);
        error != 0)
        return DialogUnavailable{program + ": " + std::strerror(error)};
    write_end.reset();  // so the read ends when the dialog does
    // Read before waiting: a child that filled the pipe would block on its write and never exit.
    std::string output = read_all(read_end.fd);

    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return DialogUnavailable{program + ": " + std::strerror(errno)};
    }
    if (!WIFEXITED(status)) return DialogUnavailable{program + " ended by a signal"};
    const int code = WEXITSTATUS(status);
    if (code == 1) return DialogCancelled{};
    if (code != 0) return DialogUnavailable{program + " exited with status " + std::to_string(code)};
    if (!output.empty() && output.back() == '\n') output.pop_back();
    if (output.empty()) return DialogCancelled{};
    return DialogChosen{std::filesystem::path(output)};
}

DialogAnswer zenity_dialog(const FileDialogRequest& request) {
    return run_dialog_program("zenity", zenity_arguments(request));
}

bool has_extension(const std::filesystem::path& path) {
    const std::string name = path.filename().string();
    if (name == "..") return false;
    const auto point = name.rfind('.');
    // "beam.json" and "beam." both count as having an extension; ".json" does not, its only point
    // being at position 0.
    return point != std::string::npos && point > 0;
}

DialogAnswer choose_save_path(const FileChooser& choose, FileDialogRequest request) {
    request.mode = FileDialogMode::save;
    for (;;) {
        DialogAnswer answer = choose(request);
        auto* chosen = std::get_if<DialogChosen>(&answer);
        if (!chosen || has_extension(chosen->path)) return answer;
        std::filesystem::path appended = chosen->path;
        appended += "." + request.extension;
        // If "beam" was chosen, "beam.json" is returned at once when no such file exists.
        // Otherwise the next round offers "beam.json", which passes the check above if accepted. A
        // status that cannot be read counts as no file.
        std::error_code no_metadata;
        if (!std::filesystem::exists(std::filesystem::status(appended, no_metadata)))
            return DialogChosen{std::move(appended)};
        // The dialog confirmed only the name as typed: offer the whole name, which it then
        // asks about itself.
        request.default_name = appended.string();
    }
}

}  // namespace quillbeam::gui
