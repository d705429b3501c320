#pragma once
// CHOLMOD, the sparse Cholesky library under the engine's factorisation, loaded at process
// start.
//
// CHOLMOD's supernodal kernel runs on OpenBLAS and on the OpenMP runtime, and both take their
// thread counts from the environment when they are loaded: OpenBLAS starts its thread pool at
// that moment. The engine pins both to one thread at process start, before any thread exists,
// and only then loads the library, so results never depend on a thread count and no idle pool
// competes for the cores. Whatever in the process factorises (the engine, a benchmark's raw
// reference) goes through these entry points. The BLAS under CHOLMOD also serves the engine's
// own dense products of tall blocks (the buckling iteration's basis), so that they run on the
// same one-thread kernels the machine's processor is detected for.

#include <string>

#include <cholmod.h>

namespace quillbeam::fem {

struct CholmodLibrary {
    decltype(&cholmod_l_start) start = nullptr;
    decltype(&cholmod_l_finish) finish = nullptr;
    decltype(&cholmod_l_analyze) analyze = nullptr;
    decltype(&cholmod_l_factorize) factorize = nullptr;
    decltype(&cholmod_l_copy_factor) copy_factor = nullptr;
    decltype(&cholmod_l_free_factor) free_factor = nullptr;
    decltype(&cholmod_l_solve) solve = nullptr;
    decltype(&cholmod_l_solve2) solve2 = nullptr;
    decltype(&cholmod_l_free_dense) free_dense = nullptr;
    // C = α·op(A)·op(B) + β·C of the reference BLAS interface (column-major, 32-bit sizes);
    // null when the BLAS under CHOLMOD does not offer it.
    using Dgemm = void (*)(const char* transa, const char* transb, const int* m, const int* n,
                           const int* k, const double* alpha, const double* a, const int* lda,
                           const double* b, const int* ldb, const double* beta, double* c,
                           const int* ldc);
    Dgemm dgemm = nullptr;
};

// The loaded library (loaded once, also when several threads ask at the same time), or null
// when it cannot be loaded; `cholmod_load_error` then says why.
const CholmodLibrary* cholmod_library();
std::string cholmod_load_error();

}  // namespace quillbeam::fem
