#pragma once
// A file dialog of the test's own, so that no native dialog opens.

#include <deque>
#include <utility>
#include <vector>

#include "gui/src/app/file_dialog.hpp"

namespace quillbeam::gui::testing {

// Gives its scripted answers in turn (cancel when they run out) and keeps the requests it was
// shown.
struct FakeDialog {
    std::deque<DialogAnswer> answers;
    std::vector<FileDialogRequest> requests;

    FileChooser chooser() {
        return [this](const FileDialogRequest& request) -> DialogAnswer {
            requests.push_back(request);
            if (answers.empty()) return DialogCancelled{};
            DialogAnswer answer = std::move(answers.front());
            answers.pop_front();
            return answer;
        };
    }
};

}  // namespace quillbeam::gui::testing
