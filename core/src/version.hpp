#pragma once
// The program's version, as the window, the log and the report's documents name it.

#define QUILLBEAM_VERSION "0.1.0"

namespace quillbeam::core {

inline constexpr const char* app_version = QUILLBEAM_VERSION;
inline constexpr const char* app_name_and_version = "Quillbeam " QUILLBEAM_VERSION;

}  // namespace quillbeam::core
