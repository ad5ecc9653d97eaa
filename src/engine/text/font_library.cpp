/*
 * Builds a Fontconfig configuration from the descriptions beside the packaged fonts and hands it
 * to Pango, so that text shaping sees only those faces. The constructor does this once and also
 * records a Font for each description. NewLayout then makes layouts on a context that is shared by
 * all texts of one language. The order of the family list decides which font supplies a glyph that
 * the first one lacks.
 */
#include "engine/text/font_library.h"

#include <filesystem>
#include <fstream>
#include <set>

#include <fontconfig/fontconfig.h>
#include <pango/pangofc-fontmap.h>

#include "engine/resources.h"

namespace engine {
namespace {

// The commas at both ends let it be joined between the font's own family and the Han family.
constexpr std::string_view kFallbackFamilies = ",Noto Sans,Noto Sans Thai,Noto Sans Arabic,Noto Sans Devanagari,";

std::string_view HanFamily(std::string_view tag) {
    if (tag.starts_with("ko")) return "Noto Sans CJK KR";
    // Traditional tags are tested before the general "zh": "zh-TW" gives TC, while "zh-CN" falls
    // through to SC. Tags such as "en" end at JP.
    if (tag == "zh-TW" || tag == "zh-HK" || tag.starts_with("zh-Hant")) return "Noto Sans CJK TC";
    if (tag.starts_with("zh")) return "Noto Sans CJK SC";
    return "Noto Sans CJK JP";
}

const FcChar8* FcText(const char* text) {
    return reinterpret_cast<const FcChar8*>(text);
}

// Adds the faces that the content build described in `<font file>.faces`, and gives the first as a Font.
Font AddFaces(FcFontSet* set, const std::filesystem::path& description) {
    // Drops only the last extension: "A.ttf.faces" describes "A.ttf", whose stem "A" becomes the
    // font's name.
    const auto file = std::filesystem::path(description).replace_extension();
    Font font{.name = file.stem()};
    std::ifstream lines(description);
    for (std::string line; std::getline(lines, line);) {
        FcPattern* face = FcNameParse(FcText(line.c_str()));
        if (!face) continue;
        // Adding a value appends it, so a path already in the description has to go first or it
        // would be the one found.
        FcPatternDel(face, FC_FILE);
        FcPatternAddString(face, FC_FILE, FcText(file.c_str()));
        // The set takes over the pattern without copying it, so it must not be destroyed here.
        FcFontSetAdd(set, face);

        FcChar8* family = nullptr;
        // The first face with a family names the font; later faces are only added to the set.
        if (!font.family.empty() || FcPatternGetString(face, FC_FAMILY, 0, &family) != FcResultMatch) continue;
        font.family = reinterpret_cast<const char*>(family);
        font.bold = font.name.ends_with("Bold");
    }
    return font;
}

// A directory is read in no fixed order; the sorted set makes the faces register in the same order
// every time.
std::set<std::filesystem::path> FaceDescriptions() {
    std::set<std::filesystem::path> files;
    std::error_code missing;
    for (const auto& entry : std::filesystem::directory_iterator(Global<Resources>().Folder() / "Font", missing)) {
        if (entry.path().extension() == ".faces") files.insert(entry.path());
    }
    return files;
}

// Measures do not depend on the scale, so one layout can be drawn at any.
PangoContext* NewScalableContext(PangoFontMap* fontMap, const std::string& language) {
    PangoContext* context = pango_font_map_create_context(fontMap);
    pango_context_set_language(context, pango_language_from_string(language.c_str()));
    // Rounded positions would suit one size only and show as uneven gaps once the layout is
    // scaled.
    pango_context_set_round_glyph_positions(context, false);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    return context;
}

}  // namespace

FontLibrary::FontLibrary() {
    // Releases only this function's reference at the end; the font map takes its own.
    const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcConfigCreate(), FcConfigDestroy);
    // With no folders to scan, this only makes the empty set.
    FcConfigBuildFonts(config.get());
    for (const auto& description : FaceDescriptions()) {
        const Font font = AddFaces(FcConfigGetFonts(config.get(), FcSetSystem), description);
        _fonts[font.name] = font;
    }
    // Without a current configuration, Pango would load the machine's.
    FcConfigSetCurrent(config.get());
    // The FreeType kind is asked for by name because the cast below needs a map based on
    // Fontconfig, which is not the default on every platform.
    _fontMap.reset(pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT));
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(_fontMap.get()), config.get());
}

// The map is filled only in the constructor, so the pointer stays valid as long as the library.
const Font* FontLibrary::Find(std::string_view name) const {
    const auto found = _fonts.find(name);
    return found == _fonts.end() ? nullptr : &found->second;
}

GObjectPtr<PangoLayout> FontLibrary::NewLayout(const Font& font, bool bold) {
    const std::string& language = Global<TextLanguage>().tag;
    // Keeps a context made earlier, so switching back to a language reuses it; a new entry starts
    // null and is filled below.
    auto& context = _contextsByLanguage.try_emplace(language, nullptr, g_object_unref).first->second;
    if (!context) context.reset(NewScalableContext(_fontMap.get(), language));

    GObjectPtr<PangoLayout> layout(pango_layout_new(context.get()), g_object_unref);
    g_autoptr(PangoFontDescription) description = pango_font_description_new();
    const std::string families = std::string(font.family).append(kFallbackFamilies).append(HanFamily(language));
    pango_font_description_set_family(description, families.c_str());
    pango_font_description_set_weight(description, bold || font.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    // Pango counts in units of 1/1024, so 64 becomes 65536.
    pango_font_description_set_absolute_size(description, kLayoutFontSize * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), description);
    return layout;
}

}  // namespace engine
