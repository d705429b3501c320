#pragma once
// Independent pieces of a report's work (one per result) shared among threads while the
// figure workers have nothing to draw yet.

#include <cstddef>
#include <functional>

namespace quillbeam::report {

// Calls `work(i)` once for every i below `count`, on up to `threads` threads: the calling one
// and as many more as there are pieces for, each taking the next piece not yet taken. Returns
// when every piece is done. An exception thrown by a piece is thrown again here once every
// thread has ended (the first one, when several threw); a thread that cannot be started
// leaves its pieces to the others.
void for_each_index(std::size_t count, std::size_t threads, const std::function<void(std::size_t)>& work);

}  // namespace quillbeam::report
