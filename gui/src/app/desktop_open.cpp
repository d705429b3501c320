#include "gui/src/app/desktop_open.hpp"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <vector>

extern char** environ;

namespace quillbeam::gui {
namespace {

// Children still running when last looked at; each is reaped once it has ended, so no
// finished launcher lingers for the life of the window.
std::vector<pid_t>& launched_children() {
    static std::vector<pid_t> children;
    return children;
}

void reap_finished_children() {
    std::erase_if(launched_children(), [](pid_t pid) {
        int status = 0;
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        return done != 0;  // ended (reaped now) or no longer ours to wait for
    });
}

}  // namespace

std::expected<pid_t, std::string> open_with_desktop(std::string_view target) {
    reap_finished_children();
    std::string program = "xdg-open";
    std::string argument(target);
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    if (const int error = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ); error != 0)
        return std::unexpected(std::string(std::strerror(error)));
    launched_children().push_back(pid);
    return pid;
}

}  // namespace quillbeam::gui
