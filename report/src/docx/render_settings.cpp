/*
 * Builds a fontconfig configuration from a temporary copy of the embedded font and the readable
 * fallback files, and puts a Pango font map on it for the SVG renderer. figure_render_options runs
 * the build, and a failure is stored as text in the set instead of being returned, so callers have
 * to ask font_error(). Settings for another thread share the configuration and the font file but
 * get their own map. They hold the owning set through `origin`, so the file is removed only after
 * the last of them is gone.
 */
#include "report/src/docx/render_settings.hpp"

#include <pango/pangocairo.h>
#include <pango/pangofc-font.h>
#include <pango/pangofc-fontmap.h>
#include <unistd.h>

#include <algorithm>
#include <array>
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

// The map goes before the configuration it works on, and the file goes last. A set made for
// another thread has an empty font_path, so it gives back its own map and its configuration
// reference but leaves the file to the owner. Its `origin` is released after this body, as members
// are destroyed later.
RenderFonts::~RenderFonts() {
    if (font_map != nullptr) g_object_unref(font_map);
    if (config != nullptr) FcConfigDestroy(config);
    if (!font_path.empty()) ::unlink(font_path.c_str());
}

// Finds the face by file and index together, since the faces of a collection share one file and
// differ only in index.
std::size_t RenderFonts::face_of(PangoFont* font) const {
    // With fewer than two faces the answer can only be 0, so the pattern need not be read.
    if (faces.size() < 2 || font == nullptr || !PANGO_IS_FC_FONT(font)) return 0;
    const FcPattern* pattern = pango_fc_font_get_pattern(PANGO_FC_FONT(font));
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetString(pattern, FC_FILE, 0, &file) != FcResultMatch) return 0;
    // The result is not checked: a pattern without an index leaves the 0 set above.
    FcPatternGetInteger(pattern, FC_INDEX, 0, &index);
    const auto found = std::find_if(faces.begin(), faces.end(), [&](const Face& face) {
        return face.index == index && face.file == reinterpret_cast<const char*>(file);
    });
    return found == faces.end() ? 0 : static_cast<std::size_t>(found - faces.begin());
}

// Pango takes its own reference to the map and keeps the default per thread, so this object has to
// be destroyed on the thread that made it.
DefaultFontMap::DefaultFontMap(const RenderFonts& fonts) {
    pango_cairo_font_map_set_default(PANGO_CAIRO_FONT_MAP(fonts.font_map));
}

// An earlier default is not restored, so two of these must not overlap on one thread: the end of
// the inner one would take the map from the outer one.
DefaultFontMap::~DefaultFontMap() { pango_cairo_font_map_set_default(nullptr); }

}  // namespace detail

namespace {

std::string errno_text(int error) { return std::generic_category().message(error); }

// An empty TMPDIR counts as unset; otherwise the font's path would start at the root folder.
std::string temporary_folder() {
    const char* folder = std::getenv("TMPDIR");
    return folder != nullptr && *folder != '\0' ? folder : "/tmp";
}

// A new file, readable by its owner only, holding `bytes`; its path.
std::expected<std::string, std::string> write_private_copy(std::span<const unsigned char> bytes) {
    const std::string folder = temporary_folder();
    std::string path = folder + "/quillbeam-report-font-XXXXXX";
    // mkstemp writes the chosen name over the six X's, so `path` is the real file name from here
    // on.
    const int fd = ::mkstemp(path.data());
    if (fd < 0) return std::unexpected("cannot create a file in " + folder + ": " + errno_text(errno));
    std::size_t written = 0;
    // A write may take only part of the bytes: if 65536 of 100000 are taken, the next round starts
    // at 65536 with 34464 left.
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        // A signal came before anything was written, so the same bytes are tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // The code is saved before close and unlink can change errno. A write of 0 bytes sets
            // no errno, so EIO stands for it, and stopping there avoids an endless loop.
            const int error = n < 0 ? errno : EIO;
            ::close(fd);
            ::unlink(path.c_str());
            return std::unexpected("cannot write " + path + ": " + errno_text(error));
        }
        written += static_cast<std::size_t>(n);
    }
    // Some file systems report a failed write only on close, so a failure here also drops the
    // file.
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(path.c_str());
        return std::unexpected("cannot write " + path + ": " + errno_text(error));
    }
    return path;
}

// A new PangoCairo map on `fonts.config` into `fonts.font_map`.
std::expected<void, std::string> attach_font_map(detail::RenderFonts& fonts) {
    // The FreeType kind is asked for because that map is fontconfig-based and can be given a
    // configuration. If the check below fails, the map stays in `fonts` and is released by its
    // destructor.
    fonts.font_map = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    if (fonts.font_map == nullptr || !PANGO_IS_FC_FONT_MAP(fonts.font_map))
        return std::unexpected("no FreeType font map");
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fonts.font_map), fonts.config);
    return {};
}

// The family names of the face at `at` of the set's application fonts.
std::vector<std::string> face_families(FcConfig* config, int at) {
    std::vector<std::string> names;
    const FcFontSet* set = FcConfigGetFonts(config, FcSetApplication);
    if (set == nullptr || at >= set->nfont) return names;
    FcChar8* family = nullptr;
    // Asks for family value 0, 1, 2 and so on until fontconfig has no more; the strings belong to
    // the pattern, so they are copied.
    for (int i = 0; FcPatternGetString(set->fonts[at], FC_FAMILY, i, &family) == FcResultMatch; ++i)
        names.emplace_back(reinterpret_cast<const char*>(family));
    return names;
}

// The face at `at` of the set's application fonts, from `file`.
detail::RenderFonts::Face application_face(FcConfig* config, int at, const std::string& file) {
    detail::RenderFonts::Face face{file, 0};
    if (const FcFontSet* set = FcConfigGetFonts(config, FcSetApplication); set != nullptr && at < set->nfont)
        FcPatternGetInteger(set->fonts[at], FC_INDEX, 0, &face.index);
    return face;
}

// build_fonts compares this count before and after adding a file to learn which faces the file
// brought.
int application_faces(FcConfig* config) {
    const FcFontSet* set = FcConfigGetFonts(config, FcSetApplication);
    return set == nullptr ? 0 : set->nfont;
}

// Builds the font set in `fonts`; the reason it cannot.
std::expected<void, std::string> build_fonts(detail::RenderFonts& fonts,
                                             std::span<const std::string_view> fallbacks) {
    auto path = write_private_copy(report_font_ttf());
    if (!path) return std::unexpected(path.error());
    // Stored at once, so that the set's destructor removes the file when a later step fails.
    fonts.font_path = std::move(*path);
    // A configuration of its own: no system font folders and no system rules, so that no font
    // the machine has installed but the fallbacks below can change a picture.
    fonts.config = FcConfigCreate();
    if (fonts.config == nullptr) return std::unexpected("no memory for a font configuration");
    const auto* file = reinterpret_cast<const FcChar8*>(fonts.font_path.c_str());
    if (!FcConfigAppFontAddFile(fonts.config, file))
        return std::unexpected("the embedded font is not a font");
    if (application_faces(fonts.config) < 1) return std::unexpected("the embedded font has no face");
    fonts.faces.push_back(application_face(fonts.config, 0, fonts.font_path));
    // A face can carry several family names (Ubuntu Light: the typographic family "Ubuntu"
    // and the family "Ubuntu Light"); each of them names this face, the first is the default.
    fonts.families = face_families(fonts.config, 0);
    // The fallbacks' families follow, in the order of the list: a character the embedded face
    // lacks comes from the first of them that has it. A file that is not there adds nothing.
    std::vector<std::string> preferred = fonts.families;
    for (const std::string_view fallback : fallbacks) {
        const std::string path(fallback);
        // The index at which this file's faces will start: if the count goes from 2 to 4, the loop
        // below takes faces 2 and 3. An unchanged count means the file gave no face, and it is
        // skipped.
        const int before = application_faces(fonts.config);
        if (::access(path.c_str(), R_OK) != 0 ||
            !FcConfigAppFontAddFile(fonts.config, reinterpret_cast<const FcChar8*>(path.c_str())) ||
            application_faces(fonts.config) <= before)
            continue;
        // A collection adds each of its faces.
        for (int at = before; at < application_faces(fonts.config); ++at) {
            fonts.faces.push_back(application_face(fonts.config, at, path));
            // Appending in file order is what ranks the fallbacks, because both rules below list
            // the names in the order of `preferred`.
            for (std::string& name : face_families(fonts.config, at)) preferred.push_back(std::move(name));
        }
    }
    if (!fonts.families.empty()) {
        // "sans-serif" prefers them in that order, and every other family the set does not
        // hold ends on them too, so that it falls to the embedded face, not to a fallback.
        std::string families;
        // Names come from font files and may hold characters such as & that would break the XML,
        // hence the escaping.
        for (const std::string& name : preferred) families += "<family>" + xml_escape(name) + "</family>";
        std::string appended;
        for (const std::string& name : preferred) appended += "<string>" + xml_escape(name) + "</string>";
        // With the names A and B, a request for "sans-serif" prefers A, then B, and a request for
        // "Foo" becomes Foo, A, B.
        const std::string rules = "<?xml version=\"1.0\"?><fontconfig><alias binding=\"same\">"
                                  "<family>sans-serif</family><prefer>" + families + "</prefer></alias>"
                                  "<match target=\"pattern\"><edit name=\"family\" mode=\"append_last\" "
                                  "binding=\"weak\">" + appended + "</edit></match></fontconfig>";
        if (!FcConfigParseAndLoadFromMemory(
                fonts.config, reinterpret_cast<const FcChar8*>(rules.c_str()), FcFalse))
            return std::unexpected("the font alias cannot be set");
    }
    // The map comes last, so that it starts on a configuration whose fonts and rules are complete.
    return attach_font_map(fonts);
}

}  // namespace

// The set starts empty, with neither configuration nor map; build_fonts or for_another_thread
// fills it.
RenderSettings::RenderSettings() : fonts_(std::make_shared<detail::RenderFonts>()) {}
RenderSettings::~RenderSettings() = default;
// A move leaves the source with a null `fonts_`, which is why the accessors below test it first.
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

// Has the font map load a font for `family` and reads the family name back from the font it chose,
// so aliases and fallbacks are applied. The result is empty when there is no map or no font is
// found.
std::string RenderSettings::resolved_family(std::string_view family) const {
    if (!fonts_ || fonts_->font_map == nullptr || !fonts_->error.empty()) return {};
    PangoContext* context = pango_font_map_create_context(fonts_->font_map);
    PangoFontDescription* wanted = pango_font_description_new();
    pango_font_description_set_family(wanted, std::string(family).c_str());
    pango_font_description_set_size(wanted, 12 * PANGO_SCALE);
    std::string resolved;
    if (PangoFont* font = pango_font_map_load_font(fonts_->font_map, context, wanted)) {
        PangoFontDescription* described = pango_font_describe(font);
        // The name belongs to the description, so it is copied before that is freed.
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
    fonts.faces = fonts_->faces;
    fonts.error = fonts_->error;
    // Without a configuration, or with an error, the copy gets no map; it has already taken over
    // the error text.
    if (fonts_->config == nullptr || !fonts.error.empty()) return copy;
    // A copy of a copy points to the first owner too, not to the copy between them: masks()
    // follows `origin` a single step, so each copy has to reach the owner's glyph masks directly.
    fonts.origin = fonts_->origin ? fonts_->origin : fonts_;
    // This extra reference is the one the copy's destructor gives back.
    fonts.config = FcConfigReference(fonts_->config);
    // A failure here marks the copy alone; the settings it was made from stay usable.
    if (auto attached = attach_font_map(fonts); !attached)
        fonts.error = "the report font cannot be set up: " + attached.error();
    return copy;
}

std::span<const std::string_view> fallback_font_files() {
    // Static, because the returned span points into the array after the call ends.
    static constexpr std::array<std::string_view, 3> files{
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
        "/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf",
    };
    return files;
}

RenderSettings figure_render_options(std::span<const std::string_view> fallbacks) {
    RenderSettings settings;
    // Whatever was built before a failure stays in the set and is released with it.
    if (auto built = build_fonts(*settings.fonts_, fallbacks); !built)
        settings.fonts_->error = "the report font cannot be set up: " + built.error();
    return settings;
}

}  // namespace quillbeam::report
