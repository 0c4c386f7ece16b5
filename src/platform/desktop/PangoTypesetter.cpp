#include "platform/desktop/PangoTypesetter.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <string_view>

#include "platform/desktop/Owned.h"

namespace platform::desktop {
namespace {

using Layout = Owned<PangoLayout, g_object_unref>;

constexpr std::string_view builtInFont = "Arial.ttf";
/// Of a surface, in pixels; no text that a screen shows needs more.
constexpr float longestSide = 8192;
/// Wider than anything a screen shows is as good as no wrapping.
constexpr float widestWrap = 1e5F;

/// A length as it can be set: one that is no number, or not above nothing, is nothing, and one
/// longer than any surface is the longest, which keeps Pango's units within an int.
float settable(float length) {
    return length > 0 && std::isfinite(length) ? std::min(length, longestSide) : 0;
}

int pangoUnits(float length) {
    return int(settable(length) * PANGO_SCALE);
}

bool wraps(const Paragraph& paragraph) {
    return paragraph.wrapWidth > 0 && paragraph.wrapWidth < widestWrap;
}

constexpr std::string_view wordJoiner = "\u2060";
constexpr std::string_view noBreakSpace = "\u00a0";
/// A stretch of text, in bytes, that is kept on one line; it may start a line.
struct Held {
    std::ptrdiff_t from = PTRDIFF_MAX;
    std::ptrdiff_t to = PTRDIFF_MAX;

    Held movedBack(std::ptrdiff_t offset) const {
        return from == PTRDIFF_MAX ? *this : Held{from - offset, to - offset};
    }
};

bool isHangul(gunichar c) {
    return c >= 0xac00 && c <= 0xd7a3;
}

bool isKanaOrHan(gunichar c) {
    return (c >= 0x3041 && c <= 0x30ff) || (c >= 0x4e00 && c <= 0x9fff);
}

/// Where a clause ends and the next may start on a new line.
bool endsClause(gunichar c) {
    constexpr std::u32string_view marks =
        U",.;:!?\u3001\u3002\uff0c\uff0e\uff1b\uff1a\uff01\uff1f\u2026";
    return g_unichar_isspace(c) || marks.find(char32_t(c)) != std::u32string_view::npos;
}

/// The byte ranges of the links and hashtags in a text. A link is a run of visible ASCII that
/// holds "://"; a hashtag runs from its "#" to the next space.
std::vector<std::pair<std::size_t, std::size_t>> linksIn(std::string_view text) {
    const auto isLinkCharacter = [](char c) { return c > ' ' && c < 0x7f; };
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n'; };
    std::vector<std::pair<std::size_t, std::size_t>> links;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = at;
        if (text[at] == '#') {
            while (end < text.size() && !isSpace(text[end])) ++end;
        } else {
            while (end < text.size() && isLinkCharacter(text[end])) ++end;
            if (text.substr(at, end - at).find("://") == std::string_view::npos) end = at;
        }
        if (end > at + 1) links.emplace_back(at, end);
        at = std::max(end, at + 1);
    }
    return links;
}

/// Pango would break between any two letters. Korean words read better whole, and so do the short
/// clauses of Chinese and the phrases of Japanese that is spaced as in a picture book. Links and
/// hashtags are never broken, and nor is the `held` stretch.
std::string keepWordsWhole(std::string_view text, std::string_view language, Held held) {
    constexpr int longestPhrase = 12;
    const bool hasPhrases = language.starts_with("zh") ||
                            (language.starts_with("ja") && text.find(' ') != std::string::npos);
    const auto links = linksIn(text);
    std::string joined;
    gunichar previous = ' ';
    int phraseLength = 0;
    for (const char* at = text.data(); at < text.data() + text.size(); at = g_utf8_next_char(at)) {
        const auto offset = std::ptrdiff_t(at - text.data());
        const gunichar current = g_utf8_get_char(at);
        phraseLength = g_unichar_isalnum(current) ? phraseLength + 1 : 0;
        const bool continuesPhrase = hasPhrases && phraseLength > 1 &&
                                     phraseLength <= longestPhrase &&
                                     (isKanaOrHan(current) || isKanaOrHan(previous));
        const bool continuesWord = isHangul(current) && !g_unichar_isspace(previous);
        const bool continuesLink = std::ranges::any_of(links, [offset](const auto& link) {
            return std::ptrdiff_t(link.first) < offset && offset < std::ptrdiff_t(link.second);
        });
        const bool isHeld = held.from < offset && offset < held.to;
        // A joiner before a mark, or before a sara am that the shaper takes apart into a mark and
        // a vowel, would part it from its letter; no line starts with one anyway.
        const bool mayJoin = offset != held.from && !g_unichar_ismark(current) && current != 0x0e33;
        if (mayJoin && (continuesPhrase || continuesWord || continuesLink || isHeld)) {
            joined += wordJoiner;
        }
        if (isHeld && current == ' ') {
            joined += noBreakSpace;
        } else {
            joined.append(at, std::size_t(g_utf8_next_char(at) - at));
        }
        previous = current;
    }
    return joined;
}

/// Pango breaks a word that is too long for a line anywhere, joiners or not.
bool breaksAJoin(PangoLayout* layout) {
    const std::string_view shown = pango_layout_get_text(layout);
    for (GSList* item = pango_layout_get_lines_readonly(layout); item; item = item->next) {
        const auto* line = static_cast<const PangoLayoutLine*>(item->data);
        const auto start = std::size_t(line->start_index);
        if (line->is_paragraph_start) continue;
        if (shown.substr(0, start).ends_with(wordJoiner) ||
            shown.substr(start).starts_with(wordJoiner)) {
            return true;
        }
    }
    return false;
}

/// Narrows a wrapped layout while it keeps its number of lines, so that no word is left alone on
/// the last one.
void balanceLines(PangoLayout* layout) {
    constexpr int halvings = 4;
    if (!pango_layout_is_wrapped(layout)) return;
    const int lines = pango_layout_get_line_count(layout);
    int wideEnough = pango_layout_get_width(layout);
    int tooNarrow = wideEnough / 2;
    for (int i = 0; i < halvings; ++i) {
        const int width = (wideEnough + tooNarrow) / 2;
        pango_layout_set_width(layout, width);
        (pango_layout_get_line_count(layout) == lines ? wideEnough : tooNarrow) = width;
    }
    pango_layout_set_width(layout, wideEnough);
}

int lettersIn(std::string_view text) {
    int letters = 0;
    for (const char* at = text.data(); at < text.data() + text.size(); at = g_utf8_next_char(at)) {
        if (g_unichar_isalnum(g_utf8_get_char(at))) ++letters;
    }
    return letters;
}

/// The offset in `source` of the character that `shown`, the same text with joiners put in,
/// has at `shownOffset`.
std::size_t sourceOffset(std::string_view source, std::string_view shown, std::size_t shownOffset) {
    std::size_t from = 0;
    for (std::size_t at = 0; at < shownOffset && at < shown.size();) {
        const std::size_t length =
            std::size_t(g_utf8_next_char(shown.data() + at) - shown.data()) - at;
        if (source.substr(from, length) == shown.substr(at, length)) from += length;
        at += length;
    }
    return from;
}

/// The first line that is too short to stand at the end of its paragraph, as the offsets in
/// `source` of its start and of the start of the line before it.
std::optional<std::pair<std::size_t, std::size_t>> shortLastLine(PangoLayout* layout,
                                                                 std::string_view source) {
    constexpr int fewestLetters = 3;
    const std::string_view shown = pango_layout_get_text(layout);
    const PangoLayoutLine* before = nullptr;
    for (GSList* item = pango_layout_get_lines_readonly(layout); item; item = item->next) {
        const auto* line = static_cast<const PangoLayoutLine*>(item->data);
        const auto* next =
            item->next ? static_cast<const PangoLayoutLine*>(item->next->data) : nullptr;
        const bool endsParagraph = !next || next->is_paragraph_start;
        const auto text = shown.substr(std::size_t(line->start_index), std::size_t(line->length));
        const int letters = lettersIn(text);
        if (before && endsParagraph && !line->is_paragraph_start && letters > 0 &&
            letters < fewestLetters) {
            return std::pair{sourceOffset(source, shown, std::size_t(line->start_index)),
                             sourceOffset(source, shown, std::size_t(before->start_index))};
        }
        before = line;
    }
    return std::nullopt;
}

/// Where a short last line could start instead, nearest first: after the end of a clause, and
/// then between two letters of a script that has no spaces.
std::vector<std::size_t> earlierStarts(std::string_view source, std::size_t lineStart,
                                       std::size_t lineBefore) {
    constexpr int fewestLetters = 3;
    std::vector<std::size_t> clauses;
    std::vector<std::size_t> letters;
    for (const char* at = source.data() + lineStart; at > source.data() + lineBefore;) {
        const char* previous = g_utf8_prev_char(at);
        const gunichar before = g_utf8_get_char(previous);
        const gunichar after = g_utf8_get_char(at);
        if (lettersIn(source.substr(std::size_t(at - source.data()))) >= fewestLetters) {
            if (endsClause(before) && !g_unichar_isspace(after)) {
                clauses.push_back(std::size_t(at - source.data()));
            } else if (isKanaOrHan(before) && isKanaOrHan(after)) {
                letters.push_back(std::size_t(at - source.data()));
            }
        }
        at = previous;
    }
    clauses.insert(clauses.end(), letters.begin(), letters.end());
    return clauses;
}

/// Thai puts a space between clauses and none between words, and Pango breaks between any two
/// words. A clause that does not fit at the end of a line goes to the next one whole, unless it
/// is too long for a line of its own. The space it leaves becomes the line break, which keeps the
/// text's byte offsets, and so its attributes, as they were.
void keepClausesWhole(PangoLayout* layout) {
    constexpr int mostRounds = 16;
    std::string text = pango_layout_get_text(layout);
    for (int round = 0; round < mostRounds; ++round) {
        std::optional<std::size_t> space;
        const PangoLayoutLine* before = nullptr;
        for (GSList* item = pango_layout_get_lines_readonly(layout); item && !space;
             item = item->next) {
            const auto* line = static_cast<const PangoLayoutLine*>(item->data);
            const auto start = std::size_t(line->start_index);
            if (before && !line->is_paragraph_start && start > 0 && text[start - 1] != ' ') {
                const std::size_t found = text.rfind(' ', start - 1);
                if (found != std::string::npos && found > std::size_t(before->start_index)) {
                    space = found;
                }
            }
            before = line;
        }
        if (!space) return;
        text[*space] = '\n';
        pango_layout_set_text(layout, text.c_str(), int(text.size()));
    }
}

Vec2 sizeOf(const PangoRectangle& rectangle) {
    return Vec2{float(rectangle.width), float(rectangle.height)} / PANGO_SCALE;
}

void setColor(cairo_t* cairo, Color color) {
    cairo_set_source_rgba(cairo, color.r, color.g, color.b, color.a);
}

/// Cairo's pixels are premultiplied. Clear ones take the colour of the glyphs' edge, so that
/// filtering adds no fringe.
Bitmap toStraightAlpha(cairo_surface_t* surface, Color edge) {
    cairo_surface_flush(surface);
    Bitmap bitmap(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const std::uint8_t clear[] = {std::uint8_t(edge.r * 255), std::uint8_t(edge.g * 255),
                                  std::uint8_t(edge.b * 255), 0};
    for (std::size_t at = 0; at < bitmap.pixels.size(); at += 4) {
        std::uint32_t argb = 0;
        std::memcpy(&argb, data + at, 4);
        const std::uint32_t alpha = argb >> 24;
        std::uint8_t* pixel = &bitmap.pixels[at];
        std::memcpy(pixel, clear, 4);
        if (alpha == 0) continue;
        for (int c = 0; c < 3; ++c) {
            pixel[c] = std::uint8_t(((argb >> (16 - 8 * c)) & 0xff) * 255 / alpha);
        }
        pixel[3] = std::uint8_t(alpha);
    }
    return bitmap;
}

}  // namespace

struct PangoTypesetter::Context {
    Owned<PangoContext, g_object_unref> pango{
        pango_font_map_create_context(pango_cairo_font_map_get_default())};

    // Without hinting a text measures the same at every size of the window.
    Context() {
        const Owned<cairo_font_options_t, cairo_font_options_destroy> options(
            cairo_font_options_create());
        cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(pango.get(), options.get());
        pango_context_set_round_glyph_positions(pango.get(), FALSE);
    }

    Layout layOut(const Paragraph& paragraph) const {
        Layout layout = layOutEvenly(paragraph);
        // Thai lines end where clauses do, which evens them out enough, and a narrower width
        // would only part the clauses again.
        if (wraps(paragraph) && paragraph.language.starts_with("th")) {
            pango_layout_set_width(layout.get(), pangoUnits(paragraph.wrapWidth));
            keepClausesWhole(layout.get());
        }
        return layout;
    }

    /// Mends a short last line of a paragraph where an earlier break keeps the lines within
    /// the width and no more of them.
    Layout layOutEvenly(const Paragraph& paragraph) const {
        constexpr std::size_t mostTries = 6;
        Layout layout = layOut(paragraph, {});
        if (!wraps(paragraph)) return layout;
        std::string source;
        for (const TextRun& run : paragraph.runs) {
            const Owned<gchar, g_free> valid(g_utf8_make_valid(run.text.c_str(), -1));
            source += valid.get();
        }
        const auto shortLine = shortLastLine(layout.get(), source);
        if (!shortLine) return layout;
        const int lines = pango_layout_get_line_count(layout.get());
        const auto paragraphEnd = std::min(source.find('\n', shortLine->first), source.size());
        auto starts = earlierStarts(source, shortLine->first, shortLine->second);
        starts.resize(std::min(starts.size(), mostTries));
        for (const std::size_t start : starts) {
            Layout tried = layOut(paragraph, {std::ptrdiff_t(start), std::ptrdiff_t(paragraphEnd)});
            PangoRectangle box;
            pango_layout_get_extents(tried.get(), nullptr, &box);
            if (pango_layout_get_line_count(tried.get()) <= lines &&
                box.width <= pangoUnits(paragraph.wrapWidth) && !breaksAJoin(tried.get())) {
                return tried;
            }
        }
        return layout;
    }

    Layout layOut(const Paragraph& paragraph, Held held) const {
        constexpr double lineHeight = 1.3;
        constexpr PangoAlignment alignments[] = {PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER,
                                                 PANGO_ALIGN_RIGHT};
        pango_context_set_language(pango.get(),
                                   pango_language_from_string(paragraph.language.c_str()));
        Layout layout(pango_layout_new(pango.get()));
        const Owned<PangoFontDescription, pango_font_description_free> font(
            pango_font_description_from_string(
                paragraph.font == builtInFont ? "Sans" : paragraph.font.c_str()));
        pango_font_description_set_absolute_size(font.get(), pangoUnits(paragraph.runs[0].size));
        pango_layout_set_font_description(layout.get(), font.get());

        // Sizes go in as attributes, so no text is ever read as markup. Every language gets the
        // same line height, whatever its font claims.
        std::string text;
        std::ptrdiff_t sourceLength = 0;
        const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
        pango_attr_list_insert(attributes.get(), pango_attr_insert_hyphens_new(FALSE));
        for (const TextRun& run : paragraph.runs) {
            const Owned<gchar, g_free> valid(g_utf8_make_valid(run.text.c_str(), -1));
            const auto start = guint(text.size());
            text += keepWordsWhole(valid.get(), paragraph.language, held.movedBack(sourceLength));
            sourceLength += std::ptrdiff_t(std::strlen(valid.get()));
            const int size = pangoUnits(run.size);
            for (PangoAttribute* attribute :
                 {pango_attr_size_new_absolute(size),
                  pango_attr_line_height_new_absolute(int(size * lineHeight))}) {
                attribute->start_index = start;
                attribute->end_index = guint(text.size());
                pango_attr_list_insert(attributes.get(), attribute);
            }
        }
        pango_layout_set_text(layout.get(), text.c_str(), -1);
        pango_layout_set_attributes(layout.get(), attributes.get());
        pango_layout_set_alignment(layout.get(), alignments[int(paragraph.align)]);
        pango_layout_set_auto_dir(layout.get(), FALSE);
        if (wraps(paragraph)) {
            pango_layout_set_width(layout.get(), pangoUnits(paragraph.wrapWidth));
            balanceLines(layout.get());
        }
        return layout;
    }

    /// The text of each line, as laid out.
    std::vector<std::string> lines(const Paragraph& paragraph) const {
        const Layout layout = layOut(paragraph);
        const std::string_view shown = pango_layout_get_text(layout.get());
        std::vector<std::string> texts;
        for (GSList* item = pango_layout_get_lines_readonly(layout.get()); item;
             item = item->next) {
            const auto* line = static_cast<const PangoLayoutLine*>(item->data);
            std::string text(
                shown.substr(std::size_t(line->start_index), std::size_t(line->length)));
            for (std::size_t at; (at = text.find(wordJoiner)) != std::string::npos;) {
                text.erase(at, wordJoiner.size());
            }
            texts.push_back(std::move(text));
        }
        return texts;
    }
};

PangoTypesetter::PangoTypesetter() = default;
PangoTypesetter::~PangoTypesetter() = default;

PangoTypesetter::Context& PangoTypesetter::context() {
    if (!context_) context_ = std::make_unique<Context>();
    return *context_;
}

std::vector<std::string> PangoTypesetter::lines(const Paragraph& paragraph) {
    return context().lines(paragraph);
}

ParagraphMetrics PangoTypesetter::measure(const Paragraph& paragraph) {
    const Layout layout = context().layOut(paragraph);
    PangoRectangle box;
    pango_layout_get_extents(layout.get(), nullptr, &box);
    return {sizeOf(box), pango_layout_get_unknown_glyphs_count(layout.get())};
}

Bitmap PangoTypesetter::render(const Paragraph& paragraph, float pixelScale) {
    const Layout layout = context().layOut(paragraph);
    PangoRectangle box;
    pango_layout_get_extents(layout.get(), nullptr, &box);
    const float margin = settable(paragraph.outlineWidth) + settable(paragraph.runs[0].size) / 4;
    const Vec2 wanted = (sizeOf(box) + Vec2{margin, margin} * 2) * pixelScale;
    const auto side = [](float wantedSide) {
        return std::isfinite(wantedSide) ? std::clamp(std::ceil(wantedSide), 1.0F, longestSide)
                                         : 1.0F;
    };
    const Vec2 pixels{side(wanted.x), side(wanted.y)};

    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(pixels.x), int(pixels.y)));
    const Owned<cairo_t, cairo_destroy> owner(cairo_create(surface.get()));
    cairo_t* cairo = owner.get();
    cairo_scale(cairo, pixelScale, pixelScale);
    const Vec2 corner =
        (pixels / pixelScale - sizeOf(box)) / 2 - Vec2{float(box.x), float(box.y)} / PANGO_SCALE;
    cairo_translate(cairo, corner.x, corner.y);

    const bool hasOutline = paragraph.outlineWidth > 0;
    if (hasOutline) {
        pango_cairo_layout_path(cairo, layout.get());
        setColor(cairo, paragraph.outlineColor);
        cairo_set_line_width(cairo, 2 * paragraph.outlineWidth);
        cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
        cairo_set_tolerance(cairo, 0.3);
        cairo_stroke(cairo);
    }
    setColor(cairo, paragraph.color);
    pango_cairo_show_layout(cairo, layout.get());
    return toStraightAlpha(surface.get(), hasOutline ? paragraph.outlineColor : paragraph.color);
}

}  // namespace platform::desktop
