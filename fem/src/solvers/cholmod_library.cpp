#include "fem/src/solvers/cholmod_library.hpp"

#include <dlfcn.h>

#include <cstdlib>
#include <vector>

#include "fem/src/process_code.hpp"
#include "fem/src/process_heap.hpp"

namespace quillbeam::fem {
namespace {

struct Loaded {
    CholmodLibrary library;
    bool ok = false;
    std::string error;
};

template <typename F>
bool bind(void* handle, const char* name, F& function) {
    function = reinterpret_cast<F>(dlsym(handle, name));
    return function != nullptr;
}

// OpenBLAS maps its work buffers at its first level-3 call and faults in the pages its packing
// touches, which would otherwise happen inside the first factorisation of the process. One
// product of zero blocks, of a size the supernodal factorisation uses, sets them up now:
// about 50 µs of arithmetic and a dozen page faults at start.
void prepare_blas_buffers(CholmodLibrary::Dgemm dgemm) {
    constexpr int n = 64;
    std::vector<double> zeros(2 * n * n, 0.0);
    const double one = 1.0;
    const double zero = 0.0;
    dgemm("N", "T", &n, &n, &n, &one, zeros.data(), &n, zeros.data(), &n, &zero,
          zeros.data() + n * n, &n);
}

Loaded load() {
    Loaded out;
    void* handle = dlopen(QUILLBEAM_CHOLMOD_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* error = dlerror();
        out.error = error != nullptr ? error : "the library could not be opened";
        return out;
    }
    CholmodLibrary& l = out.library;
    out.ok = bind(handle, "cholmod_l_start", l.start) && bind(handle, "cholmod_l_finish", l.finish) &&
             bind(handle, "cholmod_l_analyze", l.analyze) &&
             bind(handle, "cholmod_l_factorize", l.factorize) &&
             bind(handle, "cholmod_l_copy_factor", l.copy_factor) &&
             bind(handle, "cholmod_l_free_factor", l.free_factor) &&
             bind(handle, "cholmod_l_solve", l.solve) &&
             bind(handle, "cholmod_l_solve2", l.solve2) &&
             bind(handle, "cholmod_l_free_dense", l.free_dense);
    if (!out.ok) {
        out.error = "an entry point is missing";
        return out;
    }
    // Should OpenBLAS have been loaded before this process pinned it, it still runs on one
    // thread from here on.
    void (*set_threads)(int) = nullptr;
    if (bind(handle, "openblas_set_num_threads", set_threads)) set_threads(1);
    bind(handle, "dgemm_", l.dgemm);
    if (l.dgemm != nullptr) prepare_blas_buffers(l.dgemm);
    return out;
}

const Loaded& loaded() {
    static const Loaded library = load();  // never unloaded
    return library;
}

// Runs before main, while the process has one thread and neither OpenBLAS nor the OpenMP
// runtime is loaded yet; OMP_THREAD_LIMIT also caps the thread counts CHOLMOD asks for itself.
// The library is loaded right after, at start, so that the first factorisation of the process
// does not wait for some forty shared objects to be mapped. The heap is set up first, so that
// the libraries' own blocks already come from it, and the program's own code is mapped last.
[[gnu::constructor]] void configure_process() {
    setenv("OPENBLAS_NUM_THREADS", "1", 1);
    setenv("OMP_NUM_THREADS", "1", 1);
    setenv("OMP_THREAD_LIMIT", "1", 1);
    configure_process_heap();
    (void)loaded();
    map_program_code();
}

}  // namespace

const CholmodLibrary* cholmod_library() {
    const Loaded& l = loaded();
    return l.ok ? &l.library : nullptr;
}

std::string cholmod_load_error() { return loaded().error; }

}  // namespace quillbeam::fem
