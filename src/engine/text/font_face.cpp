/*
 * Finds an installed face for each character, shapes text with HarfBuzz and turns glyphs into
 * coverage bitmaps with FreeType. FontFace::For asks a single library object, which sorts the
 * fontconfig matches for a style, opens the best one and falls back to later ones character by
 * character. A face opens the same path and index in both libraries, so a glyph id from Shape
 * holds good in Rasterize. The lookup tables and the shaping buffer have no lock and belong to the
 * main thread; other threads rasterise through faces of their own.
 */
#include "engine/text/font_face.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <hb-ot.h>
#include <hb.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <stdexcept>

#include "base/threads.h"

namespace Velkor {
namespace {

constexpr const char* FamilyName = "Lato";
constexpr float FreeTypeUnitsPerPixel = 64;
constexpr float UsualCapHeight = 0.72f;

/// Reads fontconfig's configuration and caches once, on whichever thread comes first; the other waits for it.
bool ReadFonts() {
    static std::once_flag once;
    static bool started = false;
    // The result is stored inside call_once, so a thread that had to wait reads the finished
    // value. A failed start is remembered and not tried again.
    std::call_once(once, [] { started = FcInit() == FcTrue; });
    return started;
}

/// The installed fonts, best match first for each style, and the faces opened so far.
class FontLibrary {
public:
    static FontLibrary& Instance() {
        static auto& library = *new FontLibrary;  // Never destroyed: labels may outlive other statics.
        return library;
    }

    FT_Library FreeType() const { return FreeType_; }

    const FontFace& Find(Font font, bool italic, char32_t character) {
        Style& style = Styles_[{font, italic}];
        // Resolve sets Primary last, so a null Primary marks a style that is new or could not be
        // resolved.
        if (!style.Primary) Resolve(style, font, italic);
        if (style.Primary->Has(character)) return *style.Primary;

        // The entry starts out as the primary face. A character that no candidate has is thus
        // remembered too, and the search runs once for each style and character; the text then
        // shows the primary face's glyph for a missing character.
        auto [fallback, isNew] = style.Fallbacks.try_emplace(character, style.Primary);
        if (isNew) {
            // The character sets come from the patterns, so no font file is opened just to learn
            // that it lacks the character.
            const auto found = std::ranges::find_if(style.Candidates, [&](FcPattern* candidate) {
                FcCharSet* characters = nullptr;
                return FcPatternGetCharSet(candidate, FC_CHARSET, 0, &characters) == FcResultMatch &&
                       FcCharSetHasChar(characters, character);
            });
            if (found != style.Candidates.end()) fallback->second = &Open(*found);
        }
        return *fallback->second;
    }

private:
    struct Style {
        // Keeps alive the patterns that Candidates points to.
        FcFontSet* Matches = nullptr;
        std::vector<FcPattern*> Candidates;
        const FontFace* Primary = nullptr;
        std::map<char32_t, const FontFace*> Fallbacks;
    };

    FontLibrary() {
        // No face may be opened in here: the FontFace constructor calls Instance, which would
        // enter the initialisation of its static a second time.
        if (FT_Init_FreeType(&FreeType_) != 0 || !ReadFonts())
            throw std::runtime_error("The font system did not start.");
    }

    // A property that the pattern does not have counts as false.
    static bool Flag(FcPattern* pattern, const char* name) {
        FcBool value = FcFalse;
        return FcPatternGetBool(pattern, name, 0, &value) == FcResultMatch && value;
    }

    void Resolve(Style& style, Font font, bool italic) {
        FcPattern* wanted = FcPatternCreate();
        FcPatternAddString(wanted, FC_FAMILY, reinterpret_cast<const FcChar8*>(FamilyName));
        FcPatternAddInteger(wanted, FC_WEIGHT, font == Font::Black ? FC_WEIGHT_BLACK : FC_WEIGHT_BOLD);
        FcPatternAddInteger(wanted, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
        FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
        FcDefaultSubstitute(wanted);
        FcResult result{};
        // FcTrue drops fonts that add no characters to those of better matches, which keeps the
        // fallback search short.
        style.Matches = FcFontSort(nullptr, wanted, FcTrue, nullptr, &result);
        FcPatternDestroy(wanted);

        for (int i = 0; style.Matches && i < style.Matches->nfont; ++i) {
            FcPattern* match = style.Matches->fonts[i];
            // Rasterize gives an empty bitmap for a glyph that is no outline, and one byte a pixel
            // has no place for colour.
            if (Flag(match, FC_OUTLINE) && !Flag(match, FC_COLOR)) style.Candidates.push_back(match);
        }
        if (style.Candidates.empty()) throw std::runtime_error("No font is installed; Quillo needs fonts-lato.");
        style.Primary = &Open(style.Candidates.front());
    }

    const FontFace& Open(FcPattern* pattern) {
        FcChar8* file = nullptr;
        int index = 0;
        FcPatternGetString(pattern, FC_FILE, 0, &file);
        FcPatternGetInteger(pattern, FC_INDEX, 0, &index);
        const std::string path = file ? reinterpret_cast<const char*>(file) : "";
        // Styles that lead to the same file and index share one face. A map never moves its nodes,
        // so references given out earlier stay good as faces are added.
        return Faces_.try_emplace({path, index}, path, index).first->second;
    }

    FT_Library FreeType_ = nullptr;
    std::map<std::pair<Font, bool>, Style> Styles_;
    std::map<std::pair<std::string, int>, FontFace> Faces_;
};

}  // namespace

void FontFace::StartReadingFonts() {
    // The result can be dropped here, because FontLibrary calls ReadFonts again and gets the same
    // answer, after a wait if the reading is still under way.
    RunOnWorker([] { ReadFonts(); });
}

struct FontFace::Native {
    // Path and index are kept so that another thread can open the same face for itself.
    std::string Path;
    int Index = 0;
    FT_Face Outlines = nullptr;
    hb_font_t* Shaper = nullptr;
    // Reused by each call of Shape, which therefore changes shared state although it is const.
    hb_buffer_t* Buffer = nullptr;
    float UnitsPerEm = 1;
};

namespace {

/// The faces with which a thread other than the main one rasterises: a FreeType face, and the library it comes from,
/// serve one thread at a time.
class ThreadFaces {
public:
    static ThreadFaces& Current() {
        thread_local ThreadFaces faces;
        return faces;
    }

    ThreadFaces(const ThreadFaces&) = delete;
    ThreadFaces& operator=(const ThreadFaces&) = delete;
    ~ThreadFaces() {
        // Faces must go before the library, which would destroy those still open and leave these
        // pointers dangling. A null entry only makes FT_Done_Face return an error.
        for (const auto& [file, face] : Faces_) FT_Done_Face(face);
        if (Library_) FT_Done_FreeType(Library_);
    }

    /// Null when the file cannot be read.
    FT_Face Open(const std::string& path, int index) {
        if (!Library_ && FT_Init_FreeType(&Library_) != 0) return nullptr;
        // The null entry goes in first, so a file that fails is not tried again on this thread.
        const auto [found, isNew] = Faces_.try_emplace({path, index}, nullptr);
        if (isNew && FT_New_Face(Library_, path.c_str(), index, &found->second) != 0) found->second = nullptr;
        return found->second;
    }

private:
    ThreadFaces() = default;

    FT_Library Library_ = nullptr;
    std::map<std::pair<std::string, int>, FT_Face> Faces_;
};

}  // namespace

const FontFace& FontFace::For(Font font, bool italic, char32_t character) {
    return FontLibrary::Instance().Find(font, italic, character);
}

FontFace::FontFace(const std::string& path, int index) : Native_(std::make_unique<Native>()) {
    Native_->Path = path;
    Native_->Index = index;
    // The destructor does not run when a constructor throws, so this comes before any HarfBuzz
    // object is made.
    if (FT_New_Face(FontLibrary::Instance().FreeType(), path.c_str(), index, &Native_->Outlines) != 0) {
        throw std::runtime_error("Cannot read the font " + path);
    }
    hb_blob_t* blob = hb_blob_create_from_file(path.c_str());
    hb_face_t* face = hb_face_create(blob, static_cast<unsigned>(index));
    Native_->Shaper = hb_font_create(face);
    Native_->Buffer = hb_buffer_create();
    // Positions come back in font units, and dividing by this gives ems: with 2000 units, an
    // advance of 1160 is 0.58 em.
    Native_->UnitsPerEm = static_cast<float>(hb_face_get_upem(face));
    // The font holds a reference to the face, and the face one to the blob, so both live on until
    // Shaper is destroyed.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
}

FontFace::~FontFace() {
    hb_buffer_destroy(Native_->Buffer);
    hb_font_destroy(Native_->Shaper);
    FT_Done_Face(Native_->Outlines);
}

bool FontFace::Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(Native_->Shaper, character, &glyph);
}

float FontFace::CapHeight() const {
    hb_position_t height = 0;
    const bool known = hb_ot_metrics_get_position(Native_->Shaper, HB_OT_METRICS_TAG_CAP_HEIGHT, &height);
    return known && height > 0 ? static_cast<float>(height) / Native_->UnitsPerEm : UsualCapHeight;
}

std::vector<ShapedGlyph> FontFace::Shape(std::u32string_view text, int begin, int end) const {
    static constexpr hb_feature_t NoLigatures[] = {
        {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
        {HB_TAG('c', 'l', 'i', 'g'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    };
    hb_buffer_t* buffer = Native_->Buffer;
    hb_buffer_clear_contents(buffer);
    // HarfBuzz gets the whole text and shapes a part of it, so letters at the edge of a run still
    // see their neighbours. Clusters count from the start of the text, not from `begin`, and can
    // serve as character indexes unchanged.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()), static_cast<int>(text.size()),
                        static_cast<unsigned>(begin), end - begin);
    // Guessing fills in only what is unset, so the direction must be set first to hold for every
    // script.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(Native_->Shaper, buffer, NoLigatures, std::size(NoLigatures));

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    std::vector<ShapedGlyph> glyphs(count);
    for (unsigned i = 0; i < count; ++i) {
        glyphs[i] = {.Id = infos[i].codepoint,
                     .Character = static_cast<int>(infos[i].cluster),
                     .Advance = static_cast<float>(positions[i].x_advance) / Native_->UnitsPerEm,
                     .Offset = glm::vec2(positions[i].x_offset, positions[i].y_offset) / Native_->UnitsPerEm};
    }
    return glyphs;
}

GlyphBitmap FontFace::Rasterize(std::uint32_t glyph, float pixelsPerEm, float shift, bool hinted) const {
    FT_Face face =
        MainThread::IsCurrent() ? Native_->Outlines : ThreadFaces::Current().Open(Native_->Path, Native_->Index);
    if (!face) return {};
    const FT_Int32 flags = FT_LOAD_NO_BITMAP | (hinted ? FT_LOAD_TARGET_LIGHT : FT_LOAD_NO_HINTING);
    // FreeType counts in 64ths of a pixel: 24.5 pixels become 1568. The size is set on each call
    // because one face serves all sizes.
    if (FT_Set_Char_Size(face, 0, std::lround(pixelsPerEm * FreeTypeUnitsPerPixel), 0, 0) != 0) return {};
    if (FT_Load_Glyph(face, glyph, flags) != 0 || face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) return {};
    // The shift has to fall between loading and rendering, while the glyph is still an outline. A
    // shift of 0.25 moves it by 16 units.
    FT_Outline_Translate(&face->glyph->outline, std::lround(shift * FreeTypeUnitsPerPixel), 0);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return {};

    const FT_Bitmap& source = face->glyph->bitmap;
    GlyphBitmap bitmap;
    bitmap.Size = glm::ivec2(source.width, source.rows);
    bitmap.Bearing = {face->glyph->bitmap_left, face->glyph->bitmap_top};
    for (int y = 0; y < bitmap.Size.y; ++y) {
        // Rows lie `pitch` bytes apart, which may be more than the width. Copying only the width
        // leaves Coverage packed, and the copy is needed because the next glyph loaded reuses this
        // bitmap.
        const std::uint8_t* row = source.buffer + y * source.pitch;
        bitmap.Coverage.insert(bitmap.Coverage.end(), row, row + source.width);
    }
    return bitmap;
}

}  // namespace Velkor
