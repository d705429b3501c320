/*
 * Renders figures on worker threads and returns their results in submit order, whichever ends
 * first. Each job gets a slot in `done_` and waits in `queue_`; a worker, or the caller inside
 * `finish`, takes the front job, renders it with the mutex released and stores the result in its
 * slot. `finish` comes after the last `submit`, since it closes the pool and ends the threads.
 */
#include "report/src/docx/figure_pool.hpp"

#include <algorithm>
#include <exception>
#include <new>
#include <system_error>

#include "fem/src/process_heap.hpp"

namespace quillbeam::report {

namespace {

// Rethrows the exception being handled to learn its type, so it may be called only inside a catch
// block; elsewhere the bare `throw` ends the program.
std::string exception_text() {
    try {
        throw;
    } catch (const std::bad_alloc&) {
        return "out of memory";
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace

FigureJob rasterize_job(std::string svg) {
    return [svg = std::move(svg)](const RenderSettings& settings,
                                  float scale) -> std::expected<PaintedDrawing, std::string> {
        auto picture = rasterize_svg(settings, svg, scale);
        if (!picture) return std::unexpected(std::move(picture.error()));
        return PaintedDrawing{svg, std::move(*picture)};
    };
}

RenderedFigure render_figure(const RenderSettings& settings, const FigureJob& job, float scale) {
    // Both start as errors. When the job fails, `packed_svg` stays an error with an empty text, so
    // callers look at `picture` first.
    RenderedFigure out{std::unexpected(std::string()), std::unexpected(std::string())};
    try {
        auto drawing = job(settings, scale);
        if (!drawing) {
            out.picture = std::unexpected(std::move(drawing.error()));
            return out;
        }
        if (drawing->head) {
            // A large drawing's text was deflated as it was written; the rest follows.
            if (auto added = drawing->head->add(drawing->svg); !added) out.packed_svg = std::unexpected(added.error());
            else out.packed_svg = drawing->head->finish({});
            drawing->head.reset();
        } else {
            out.packed_svg = deflate_bytes(text_bytes(drawing->svg));
        }
        out.picture = std::move(drawing->picture);
    } catch (...) {
        // Covers an exception from the deflating too: a figure whose source could not be packed
        // has no picture either.
        out.picture = std::unexpected(exception_text());
    }
    return out;
}

std::size_t default_render_threads() {
    const unsigned cores = std::thread::hardware_concurrency();
    // For example 8 cores give 7 workers and 32 give 14; 1 core, or 0 where the count is unknown,
    // gives 1.
    return std::min<std::size_t>(cores > 1 ? cores - 1 : 1, max_render_threads);
}

FigurePool::FigurePool(const RenderSettings& settings, float scale, std::size_t threads)
    : settings_(settings), scale_(scale) {
    // Each thread holds a reference to its element of `thread_settings_`, so that vector must not
    // change while threads run. Threads started before a failure stay in `threads_` and serve the
    // queue.
    try {
        // Made first, so that no thread sees the list grow.
        thread_settings_.reserve(threads);
        for (std::size_t k = 0; k < threads; ++k)
            thread_settings_.push_back(settings.for_another_thread());
        threads_.reserve(threads);
        for (const RenderSettings& own : thread_settings_)
            threads_.emplace_back([this, &own] { work(own); });
    } catch (const std::system_error&) {
        // Fewer threads than asked, maybe none: the drawings still get rendered.
    } catch (const std::bad_alloc&) {
    }
}

FigurePool::~FigurePool() { stop(true); }

void FigurePool::stop(bool drop_queued) {
    {
        const std::lock_guard lock(mutex_);
        // Set under the mutex: a worker between testing its condition and falling asleep would
        // otherwise miss the wake-up, and the join would wait forever.
        closed_ = true;
        if (drop_queued) queue_.clear();
    }
    ready_.notify_all();
    for (std::thread& thread : threads_)
        if (thread.joinable()) thread.join();
    threads_.clear();
}

void FigurePool::submit(FigureJob job) {
    std::unique_lock lock(mutex_);
    // The slot is taken before rendering, with a placeholder result, which is what keeps the
    // results in submit order.
    const std::size_t slot = done_.size();
    done_.push_back({std::unexpected(std::string("the drawing was not rendered")),
                     std::unexpected(std::string())});
    if (threads_.empty() || closed_) {
        lock.unlock();
        RenderedFigure rendered = render_figure(settings_, job, scale_);
        lock.lock();
        done_[slot] = std::move(rendered);
        return;
    }
    queue_.push_back({std::move(job), slot});
    lock.unlock();
    ready_.notify_one();
}

std::vector<RenderedFigure> FigurePool::finish() {
    // The caller has nothing else to do: it renders the figures still waiting beside the
    // workers, with the settings that are its own.
    for (;;) {
        Job job;
        {
            const std::lock_guard lock(mutex_);
            if (queue_.empty()) break;
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        render(std::move(job), settings_);
    }
    // The queue is empty here, but workers may still be rendering. Joining them completes `done_`
    // and lets it be read without the lock.
    stop(false);
    std::vector<RenderedFigure> out;
    out.reserve(done_.size());
    for (RenderedFigure& rendered : done_) out.push_back(std::move(rendered));
    done_.clear();
    return out;
}

void FigurePool::work(const RenderSettings& settings) {
    // A worker keeps the pictures it makes, a megabyte each, until the report is packed.
    fem::configure_thread_heap();
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            ready_.wait(lock, [this] { return closed_ || !queue_.empty(); });
            // Awake with nothing queued means the pool is closed. While jobs remain, a closed
            // pool's workers go on taking them.
            if (queue_.empty()) return;
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        render(std::move(job), settings);
    }
}

void FigurePool::render(Job job, const RenderSettings& settings) {
    // Runs without the lock, so figures are rendered side by side. `render_figure` turns
    // exceptions into results; one that left a worker thread would end the program.
    RenderedFigure rendered = render_figure(settings, job.make, scale_);
    job.make = nullptr;  // what it holds (an SVG text) goes before the next figure
    const std::lock_guard lock(mutex_);
    done_[job.slot] = std::move(rendered);
}

}  // namespace quillbeam::report
