#include "gui/src/state/analysis.hpp"

namespace quillbeam::gui {

const char* analysis_status_message(AnalysisStatus status) {
    switch (status) {
        case AnalysisStatus::not_run: return "status-analysis-not-run";
        case AnalysisStatus::stale: return "status-analysis-stale";
        case AnalysisStatus::current: return "status-analysis-current";
        case AnalysisStatus::failed: return "status-analysis-failed";
    }
    return "status-analysis-not-run";
}

}  // namespace quillbeam::gui
