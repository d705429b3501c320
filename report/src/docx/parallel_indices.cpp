/*
 * Threads draw indices from one shared atomic counter, so a quick thread takes more of them, and a
 * piece's exception is held until the helpers have joined.
 */
#include "report/src/docx/parallel_indices.hpp"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace quillbeam::report {

void for_each_index(std::size_t count, std::size_t threads, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next{0};
    std::mutex failure_mutex;
    std::exception_ptr failure;
    const auto take_pieces = [&] {
        // Each thread's last draw overshoots: 5 pieces on 3 running threads leave `next` at 8.
        for (std::size_t i = next++; i < count; i = next++) {
            // Caught per piece, so the remaining pieces still run; an exception leaving a helper
            // would end the program.
            try {
                work(i);
            } catch (...) {
                const std::lock_guard lock(failure_mutex);
                if (!failure) failure = std::current_exception();
            }
        }
    };
    {
        std::vector<std::jthread> helpers;
        // The caller works too: 8 threads and 3 pieces give 2 helpers, and a zero in either gives
        // none instead of wrapping below zero.
        const std::size_t more = std::min(threads, count) > 1 ? std::min(threads, count) - 1 : 0;
        try {
            helpers.reserve(more);
            for (std::size_t k = 0; k < more; ++k) helpers.emplace_back(take_pieces);
        } catch (const std::system_error&) {
            // Fewer threads: the pieces are taken by those there are.
        } catch (const std::bad_alloc&) {
        }
        take_pieces();
    }  // every helper has ended
    // Read without the lock, since the joins at the end of the scope above come before it.
    if (failure) std::rethrow_exception(failure);
}

}  // namespace quillbeam::report
