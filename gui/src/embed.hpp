#pragma once
// Files compiled into the program: QUILLBEAM_EMBED(name, "path") places the bytes of the file
// at `path` (relative to the gui/ folder) in the read-only data and declares the symbols
// `name` and `name_end` around them. The build names the gui/ folder in QUILLBEAM_GUI_DIR and
// lists the embedded files as dependencies of the embedding source file.

#include <cstddef>
#include <span>
#include <string_view>

#define QUILLBEAM_EMBED(name, path)                                                   \
    asm(".section .rodata\n.global " #name "\n.global " #name "_end\n.balign 16\n" #name \
        ":\n.incbin \"" QUILLBEAM_GUI_DIR "/" path "\"\n" #name "_end:\n.byte 0\n.previous\n"); \
    extern "C" const unsigned char name[];                                           \
    extern "C" const unsigned char name##_end[]

namespace quillbeam::gui {

inline std::span<const unsigned char> embedded_bytes(const unsigned char* begin,
                                                     const unsigned char* end) {
    return {begin, static_cast<std::size_t>(end - begin)};
}

inline std::string_view embedded_text(const unsigned char* begin, const unsigned char* end) {
    return {reinterpret_cast<const char*>(begin), static_cast<std::size_t>(end - begin)};
}

}  // namespace quillbeam::gui
