#include "report/src/docx/render_settings.hpp"

#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <expected>
#include <span>
#include <system_error>

#include "report/src/docx/escape.hpp"
#include "report/src/docx/render_fonts.hpp"
#include "report/src/docx/report_font.hpp"

namespace quillbeam::report {

namespace detail {

RenderFonts::~RenderFonts() {
    if (font_map != nullptr) g_object_unref(font_map);
    if (config != nullptr) FcConfigDestroy(config);
    if (!font_path.empty()) ::unlink(font_path.c_str());
}

DefaultFontMap::DefaultFontMap(const RenderFonts& fonts) {
    pango_cairo_font_map_set_default(PANGO_CAIRO_FONT_MAP(fonts.font_map));
}

DefaultFontMap::~DefaultFontMap() { pango_cairo_font_map_set_default(nullptr); }

}  // namespace detail

namespace {

std::string errno_text(int error) { return std::generic_category().message(error); }

std::string temporary_folder() {
    const char* folder = std::getenv("TMPDIR");
    return folder != nullptr && *folder != '\0' ? folder : "/tmp";
}

// A new file, readable by its owner only, holding `bytes`; its path.
std::expected<std::string, std::string> write_private_copy(std::span<const unsigned char> bytes) {
    const std::string folder = temporary_folder();
    std::string path = folder + "/quillbeam-report-font-XXXXXX";
    const int fd = ::mkstemp(path.data());
    if (fd < 0) return std::unexpected("cannot create a file in " + folder + ": " + errno_text(errno));
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int error = n < 0 ? errno : EIO;
            ::close(fd);
            ::unlink(path.c_str());
            return std::unexpected("cannot write " + path + ": " + errno_text(error));
        }
        written += static_cast<std::size_t>(n);
    }
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(path.c_str());
        return std::unexpected("cannot write " + path + ": " + errno_text(error));
    }
    return path;
}

// A new PangoCairo map on `fonts.config` into `fonts.font_map`.
std::expected<void, std::string> attach_font_map(detail::RenderFonts& fonts) {
    fonts.font_map = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    if (fonts.font_map == nullptr || !PANGO_IS_FC_FONT_MAP(fonts.font_map))
        return std::unexpected("no FreeType font map");
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fonts.font_map), fonts.config);
    return {};
}

// Builds the font set in `fonts`; the reason it cannot.
std::expected<void, std::string> build_fonts(detail::RenderFonts& fonts) {
    auto path = write_private_copy(report_font_ttf());
    if (!path) return std::unexpected(path.error());
    fonts.font_path = std::move(*path);
    // A configuration of its own: no system font folders and no system rules, so nothing
    // the machine has installed can change a picture.
    fonts.config = FcConfigCreate();
    if (fonts.config == nullptr) return std::unexpected("no memory for a font configuration");
    const auto* file = reinterpret_cast<const FcChar8*>(fonts.font_path.c_str());
    if (!FcConfigAppFontAddFile(fonts.config, file))
        return std::unexpected("the embedded font is not a font");
    const FcFontSet* set = FcConfigGetFonts(fonts.config, FcSetApplication);
    if (set == nullptr || set->nfont < 1) return std::unexpected("the embedded font has no face");
    // A face can carry several family names (Ubuntu Light: the typographic family "Ubuntu"
    // and the family "Ubuntu Light"); each of them names this face, the first is the default.
    FcChar8* family = nullptr;
    for (int i = 0; FcPatternGetString(set->fonts[0], FC_FAMILY, i, &family) == FcResultMatch; ++i)
        fonts.families.emplace_back(reinterpret_cast<const char*>(family));
    if (!fonts.families.empty()) {
        std::string rules = "<?xml version=\"1.0\"?><fontconfig><alias binding=\"same\">"
                            "<family>sans-serif</family><prefer>";
        for (const std::string& name : fonts.families)
            rules += "<family>" + xml_escape(name) + "</family>";
        rules += "</prefer></alias></fontconfig>";
        if (!FcConfigParseAndLoadFromMemory(
                fonts.config, reinterpret_cast<const FcChar8*>(rules.c_str()), FcFalse))
            return std::unexpected("the font alias cannot be set");
    }
    return attach_font_map(fonts);
}

}  // namespace

RenderSettings::RenderSettings() : fonts_(std::make_shared<detail::RenderFonts>()) {}
RenderSettings::~RenderSettings() = default;
RenderSettings::RenderSettings(RenderSettings&&) noexcept = default;
RenderSettings& RenderSettings::operator=(RenderSettings&&) noexcept = default;

namespace {
const std::string no_text;
const std::string moved_away = "the renderer settings were moved away";
}  // namespace

const std::string& RenderSettings::default_family() const {
    return fonts_ && !fonts_->families.empty() ? fonts_->families.front() : no_text;
}
std::span<const std::string> RenderSettings::families() const {
    if (!fonts_) return {};
    return fonts_->families;
}
const std::string& RenderSettings::font_error() const {
    return fonts_ ? fonts_->error : moved_away;
}

std::string RenderSettings::resolved_family(std::string_view family) const {
    if (!fonts_ || fonts_->font_map == nullptr || !fonts_->error.empty()) return {};
    PangoContext* context = pango_font_map_create_context(fonts_->font_map);
    PangoFontDescription* wanted = pango_font_description_new();
    pango_font_description_set_family(wanted, std::string(family).c_str());
    pango_font_description_set_size(wanted, 12 * PANGO_SCALE);
    std::string resolved;
    if (PangoFont* font = pango_font_map_load_font(fonts_->font_map, context, wanted)) {
        PangoFontDescription* described = pango_font_describe(font);
        if (const char* name = pango_font_description_get_family(described)) resolved = name;
        pango_font_description_free(described);
        g_object_unref(font);
    }
    pango_font_description_free(wanted);
    g_object_unref(context);
    return resolved;
}

RenderSettings RenderSettings::for_another_thread() const {
    RenderSettings copy;
    if (!fonts_) {
        copy.fonts_->error = moved_away;
        return copy;
    }
    detail::RenderFonts& fonts = *copy.fonts_;
    fonts.families = fonts_->families;
    fonts.error = fonts_->error;
    if (fonts_->config == nullptr || !fonts.error.empty()) return copy;
    fonts.origin = fonts_->origin ? fonts_->origin : fonts_;
    fonts.config = FcConfigReference(fonts_->config);
    if (auto attached = attach_font_map(fonts); !attached)
        fonts.error = "the report font cannot be set up: " + attached.error();
    return copy;
}

RenderSettings figure_render_options() {
    RenderSettings settings;
    if (auto built = build_fonts(*settings.fonts_); !built)
        settings.fonts_->error = "the report font cannot be set up: " + built.error();
    return settings;
}

}  // namespace quillbeam::report
