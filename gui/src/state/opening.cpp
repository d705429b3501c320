#include "gui/src/state/opening.hpp"

#include <chrono>
#include <future>
#include <memory>
#include <system_error>
#include <utility>

#include "core/src/model/validate.hpp"
#include "io/src/project_file.hpp"

namespace quillbeam::gui {

OpenedProject read_and_check_project(const std::filesystem::path& path) {
    OpenedProject opened{io::read_project_file(path), {}};
    if (opened.project) opened.findings = core::validate_model(opened.project->model);
    return opened;
}

ProjectOpening start_opening(const std::filesystem::path& path, double now, void (*wake)()) {
    ProjectOpening opening{path, now, {}, {}};
    // Shared with the thread, so that it is still here should the thread not start.
    auto promise = std::make_shared<std::promise<OpenedProject>>();
    opening.result = promise->get_future();
    try {
        // The result is set before the wake, so the frame it wakes finds it ready.
        opening.reader = std::jthread([path, wake, promise] {
            promise->set_value(read_and_check_project(path));
            if (wake) wake();
        });
    } catch (const std::system_error&) {
        promise->set_value(read_and_check_project(path));
    }
    return opening;
}

std::optional<OpenedProject> take_if_opened(ProjectOpening& opening) {
    if (!opening.result.valid() ||
        opening.result.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return std::nullopt;
    return opening.result.get();
}

}  // namespace quillbeam::gui
