#pragma once
// Worker threads that turn a report's drawings into pictures while the report goes on
// writing: each drawing is rasterised, and its SVG source deflated into a one-entry archive
// that the package copies without deflating it again. Every thread ends before the pool is
// gone; a failed drawing is a result like any other, never an exception or a lost error.

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <expected>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "report/src/docx/deflate.hpp"
#include "report/src/docx/rasterize.hpp"
#include "report/src/docx/render_settings.hpp"

namespace quillbeam::report {

struct RenderedFigure {
    std::expected<RasterizedPicture, std::string> picture;
    // The source as the package stores it, deflated; not made when the picture failed.
    std::expected<StoredBytes, std::string> packed_svg;
};

// The pictures of one drawing, as a worker makes them.
RenderedFigure render_figure(const RenderSettings& settings, std::string svg, float scale);

// Workers for the report on this machine: one core is left to the report's own thread,
// and at most 4 drawings (each some hundreds of MB while it renders) are in memory at once.
std::size_t default_render_threads();

class FigurePool {
public:
    // `threads` workers, each rendering at `scale` with a copy of `settings` of its own (the
    // font set is shared, not set up again). When no thread can be started, the drawings are
    // rendered on the caller's thread as they come.
    FigurePool(const RenderSettings& settings, float scale, std::size_t threads);
    // Drops the drawings not yet begun and waits for every thread.
    ~FigurePool();
    FigurePool(const FigurePool&) = delete;
    FigurePool& operator=(const FigurePool&) = delete;

    void submit(std::string svg);
    // Waits for every drawing submitted; their results in submit order. The threads have
    // ended: the pool takes no more drawings.
    std::vector<RenderedFigure> finish();

private:
    struct Job {
        std::string svg;
        std::size_t slot = 0;
    };
    void work(const RenderSettings& settings);
    void stop(bool drop_queued);

    const RenderSettings& settings_;
    const float scale_;
    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<Job> queue_;            // guarded by mutex_
    std::deque<RenderedFigure> done_;  // guarded by mutex_; by slot
    bool closed_ = false;              // guarded by mutex_
    std::vector<RenderSettings> thread_settings_;
    std::vector<std::thread> threads_;
};

}  // namespace quillbeam::report
