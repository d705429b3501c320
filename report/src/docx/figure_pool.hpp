#pragma once
// Worker threads that make a report's pictures while the report goes on writing: each figure
// is drawn (its SVG text written and its picture painted in one pass, or an SVG text
// rasterised), and its SVG source deflated as the package stores it, so that only the
// compressed source stays in memory. Every thread ends before the pool is gone; a failed
// figure is a result like any other, never an exception or a lost error.

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <expected>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "report/src/docx/deflate.hpp"
#include "report/src/docx/painter.hpp"
#include "report/src/docx/rasterize.hpp"
#include "report/src/docx/render_settings.hpp"

namespace quillbeam::report {

// Makes one figure's drawing and picture with the renderer settings of the thread it runs on.
using FigureJob = std::function<std::expected<PaintedDrawing, std::string>(const RenderSettings&, float scale)>;

// The job of a drawing that is already SVG text: the text rasterised.
FigureJob rasterize_job(std::string svg);

struct RenderedFigure {
    std::expected<RasterizedPicture, std::string> picture;
    // The source as the package stores it, deflated; not made when the picture failed.
    std::expected<StoredBytes, std::string> packed_svg;
};

// The pictures of one figure, as a worker makes them.
RenderedFigure render_figure(const RenderSettings& settings, const FigureJob& job, float scale);

// A figure worker holds about 23 MB while it makes a picture: the 1800 × 1280 px picture's
// pixels and coverage (11.5 MB), its drawing's text up to a piece, its outlines, the PNG being
// deflated and its heap's share. More workers than this would take the report of a grid of
// 100 × 100 bays past 1 GB, for little: 8 → 14 workers take it from 2.2 to 1.6 s.
inline constexpr std::size_t max_render_threads = 14;

// Workers for a report on this machine: every core but the one of the report's own thread, up
// to `max_render_threads`.
std::size_t default_render_threads();

class FigurePool {
public:
    // `threads` workers, each rendering at `scale` with a copy of `settings` of its own (the
    // font set is shared, not set up again). When no thread can be started, the figures are
    // made on the caller's thread as they come.
    FigurePool(const RenderSettings& settings, float scale, std::size_t threads);
    // Drops the figures not yet begun and waits for every thread.
    ~FigurePool();
    FigurePool(const FigurePool&) = delete;
    FigurePool& operator=(const FigurePool&) = delete;

    void submit(FigureJob job);
    // Renders the figures not yet begun on the calling thread too, with the settings the pool
    // was made with, and waits for every figure submitted; their results in submit order. The
    // threads have ended: the pool takes no more figures.
    std::vector<RenderedFigure> finish();

private:
    struct Job {
        FigureJob make;
        std::size_t slot = 0;
    };
    void work(const RenderSettings& settings);
    void render(Job job, const RenderSettings& settings);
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
