#pragma once
// A stand-in for starting the solver worker: the worker's channel ends are kept here instead,
// so what the interface side sends can be read back and no thread runs.

#include <optional>

#include "gui/src/app/auto_solve.hpp"

namespace quillbeam::gui::testing {

struct KeptChannels {
    std::optional<Receiver<SolveJob>> jobs;
    std::optional<Sender<SolveReply>> replies;

    SolverLauncher launcher() {
        return [this](Receiver<SolveJob> job_end, Sender<SolveReply> reply_end) {
            jobs.emplace(std::move(job_end));
            replies.emplace(std::move(reply_end));
            return true;
        };
    }
};

}  // namespace quillbeam::gui::testing
