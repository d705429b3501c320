/*
 * Sets up the process-wide spdlog logger, with its level taken from the environment. The level
 * text is trimmed, put in lower case and looked up in a small table, so a mistyped level never
 * keeps the program from logging.
 */
#include "gui/src/foundation/logging.hpp"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <array>
#include <cstdlib>
#include <string>
#include <utility>

#include "core/src/text/unicode.hpp"

namespace quillbeam::gui {

spdlog::level::level_enum parse_log_level(const char* text) {
    if (!text) return spdlog::level::info;
    std::string_view blanked(text);
    const auto first = blanked.find_first_not_of(" \t");
    const auto last = blanked.find_last_not_of(" \t");
    // For " Warn" and a tab, first is 1 and last is 4, so four characters remain and become
    // "warn". A text of blanks alone has no first character and becomes an empty word, which
    // matches no name.
    const std::string word = core::lower_case_per_char(
        first == std::string_view::npos ? std::string_view{} : blanked.substr(first, last - first + 1));
    using spdlog::level::level_enum;
    constexpr std::array<std::pair<std::string_view, level_enum>, 10> names{{
        {"trace", level_enum::trace},
        {"debug", level_enum::debug},
        {"info", level_enum::info},
        {"warn", level_enum::warn},
        {"warning", level_enum::warn},
        {"error", level_enum::err},
        {"err", level_enum::err},
        {"critical", level_enum::critical},
        {"off", level_enum::off},
        {"none", level_enum::off},
    }};
    for (const auto& [name, level] : names)
        if (word == name) return level;
    return spdlog::level::info;
}

bool install_logging() {
    try {
        // This also registers the name in spdlog, which throws when the name is taken, so a second
        // call returns false and leaves the first logger in place.
        auto logger = spdlog::stdout_logger_mt("quillbeam");
        logger->set_level(parse_log_level(std::getenv("SPDLOG_LEVEL")));
        logger->flush_on(spdlog::level::warn);
        spdlog::set_default_logger(std::move(logger));
        return true;
    } catch (const spdlog::spdlog_ex&) {
        return false;
    }
}

}  // namespace quillbeam::gui
