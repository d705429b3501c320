#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "report/src/docx/parallel_indices.hpp"

namespace quillbeam::report {
namespace {

// Every piece is done once, whatever the threads: none, fewer or more than the pieces.
TEST(ForEachIndex, EveryPieceOnceOnAnyNumberOfThreads) {
    struct Row {
        std::size_t count, threads;
    };
    const Row rows[] = {{0, 4}, {1, 0}, {1, 8}, {5, 1}, {5, 2}, {10, 8}, {3, 64}, {1000, 7}};
    for (const Row& row : rows) {
        std::vector<std::atomic<int>> done(row.count);
        std::mutex ids_mutex;
        std::vector<std::thread::id> ids;
        for_each_index(row.count, row.threads, [&](std::size_t i) {
            ++done[i];
            const std::lock_guard lock(ids_mutex);
            ids.push_back(std::this_thread::get_id());
        });
        for (std::size_t i = 0; i < row.count; ++i) EXPECT_EQ(done[i].load(), 1) << row.count << " " << i;
        std::sort(ids.begin(), ids.end());
        const auto threads = static_cast<std::size_t>(std::unique(ids.begin(), ids.end()) - ids.begin());
        EXPECT_LE(threads, std::max<std::size_t>(1, std::min(row.count, row.threads)));
    }
}

// A piece that throws does not stop the others; its exception comes out once all have ended.
TEST(ForEachIndex, AFailedPieceIsThrownAfterTheRest) {
    std::atomic<int> done{0};
    const auto work = [&](std::size_t i) {
        if (i == 3) throw std::runtime_error("piece 3");
        ++done;
    };
    EXPECT_THROW(for_each_index(20, 4, work), std::runtime_error);
    EXPECT_EQ(done.load(), 19);
}

}  // namespace
}  // namespace quillbeam::report
