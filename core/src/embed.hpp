#pragma once
// Files compiled into the program: QUILLBEAM_EMBED_FILE(name, "absolute path") places the
// bytes of the file in the read-only data and declares the symbols `name` and `name_end`
// around them (a zero byte follows, so a text file also ends as a C string). The build lists
// each embedded file as a dependency of the source file that embeds it.

#include <cstddef>
#include <span>
#include <string_view>

#define QUILLBEAM_EMBED_FILE(name, path)                                              \
    asm(".section .rodata\n.global " #name "\n.global " #name "_end\n.balign 16\n" #name \
        ":\n.incbin \"" path "\"\n" #name "_end:\n.byte 0\n.previous\n");             \
    extern "C" const unsigned char name[];                                           \
    extern "C" const unsigned char name##_end[]

namespace quillbeam::core {

inline std::span<const unsigned char> embedded_bytes(const unsigned char* begin,
                                                     const unsigned char* end) {
    return {begin, static_cast<std::size_t>(end - begin)};
}

inline std::string_view embedded_text(const unsigned char* begin, const unsigned char* end) {
    return {reinterpret_cast<const char*>(begin), static_cast<std::size_t>(end - begin)};
}

}  // namespace quillbeam::core
