#pragma once
// What the kernel says of huge pages: whether a program may have them, and whether a mapping
// of the process may be backed by them.

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

namespace quillbeam::fem::testing {

// Whether the kernel may back memory with huge pages where a program asks for them.
inline bool huge_pages_on_request() {
    std::ifstream enabled("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string modes;
    std::getline(enabled, modes);
    return modes.find("[always]") != std::string::npos || modes.find("[madvise]") != std::string::npos;
}

// The "THPeligible" line of the mapping that holds `address`, from /proc/self/smaps; empty
// when no mapping holds it.
inline std::string huge_page_line(const void* address) {
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    std::ifstream smaps("/proc/self/smaps");
    bool inside = false;
    for (std::string line; std::getline(smaps, line);) {
        std::uintptr_t from = 0, to = 0;
        char dash = 0;
        if (std::sscanf(line.c_str(), "%lx%c%lx", &from, &dash, &to) == 3 && dash == '-') {
            inside = from <= at && at < to;
            continue;
        }
        if (inside && line.starts_with("THPeligible:")) return line;
    }
    return {};
}

}  // namespace quillbeam::fem::testing
