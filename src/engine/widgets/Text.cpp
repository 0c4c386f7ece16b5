/*
 * Turns a string into a texture in stages. `describe` builds a paragraph from the fields,
 * `typeset` measures it and shrinks or cuts it until it fits, and `paint` renders the result and
 * draws it. `typeset` works only when the paragraph or the room has changed, so measuring and
 * painting can both call it freely. `isStale_` tells `paint` that the texture is behind the fitted
 * paragraph.
 */
#include "engine/widgets/Text.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/Application.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/Residency.h"

namespace engine {
namespace {

using platform::LineAlign;

// Tags do not nest: a closing tag returns to the base size. With size 24 and scale 1,
// "a<size=40>b</size>c" gives "a" at 24, "b" at 40 and "c" at 24.
std::vector<platform::TextRun> splitAtSizeTags(std::string_view text, float size, float tagScale) {
    constexpr std::string_view opening = "<size=";
    constexpr std::string_view closing = "</size>";
    constexpr int largest = 200;
    std::vector<platform::TextRun> runs{{"", size}};
    while (!text.empty()) {
        if (text.starts_with(closing)) {
            runs.push_back({"", size});
            text.remove_prefix(closing.size());
            continue;
        }
        if (text.starts_with(opening)) {
            int tagged = 0;
            const char* last = text.data() + text.size();
            const char* end = std::from_chars(text.data() + opening.size(), last, tagged).ptr;
            // A size of 0, one above 200 or a tag without its ">" fails here and is shown as plain
            // characters.
            if (tagged > 0 && tagged <= largest && end != last && *end == '>') {
                runs.push_back({"", float(tagged) * tagScale});
                text = {end + 1, last};
                continue;
            }
        }
        runs.back().text += text.front();
        text.remove_prefix(1);
    }
    return runs;
}

/// The first `length` bytes of the paragraph's text, without the white space they end in, and "…".
platform::Paragraph cutAfter(platform::Paragraph paragraph, std::size_t length) {
    auto& runs = paragraph.runs;
    std::size_t run = 0;
    // A cut on the border of two runs stays in the earlier one, so the "…" takes its size. For
    // runs "ab" and "cd", length 2 gives "ab…" and length 3 gives "abc…".
    for (; run + 1 < runs.size() && length > runs[run].text.size(); ++run) {
        length -= runs[run].text.size();
    }
    runs.resize(run + 1);
    std::string& last = runs.back().text;
    last.resize(std::min(length, last.size()));
    while (!last.empty() && std::isspace(static_cast<unsigned char>(last.back()))) last.pop_back();
    last += "\u2026";
    return paragraph;
}

LineAlign lineAlign(float x) {
    if (x == 0) return LineAlign::left;
    return x == 1 ? LineAlign::right : LineAlign::center;
}

}  // namespace

TextLocale& textLocale() {
    return app().state<TextLocale>();
}

Vec2 Text::preferredSize() {
    typeset();
    return metrics_.size;
}

bool Text::isLegible() {
    typeset();
    return fitsRoom() && metrics_.missingGlyphs == 0;
}

// The colour goes in opaque and `paint` applies the alpha, so fading a text does not make it be
// set again.
platform::Paragraph Text::describe(Vec2 room) const {
    return {readsSizeTags ? splitAtSizeTags(text, float(fontSize), sizeTagScale)
                          : std::vector<platform::TextRun>{{text, float(fontSize)}},
            font.empty() ? textLocale().font : font,
            textLocale().language,
            wraps ? room.x : 0,
            lineAlign(alignment.x),
            color.withAlpha(1),
            outlineColor,
            outlineWidth};
}

void Text::typeset() {
    const Vec2 room = object().rect().size();
    auto paragraph = describe(room);
    // The room is compared as well, because the paragraph holds at most its width.
    if (paragraph == asked_ && room == room_) return;
    // `asked_` keeps the paragraph as described, to compare with next time, while `fitted_` may
    // shrink or be cut.
    asked_ = fitted_ = std::move(paragraph);
    room_ = room;
    isStale_ = true;

    auto& typesetter = app().service<platform::Typesetter>();
    metrics_ = typesetter.measure(fitted_);
    // Goes down in steps of 2 and ends exactly on the minimum: 23 with a minimum of 18 tries 21,
    // 19 and 18. The check on `fontSize` also keeps the division below from dividing by zero.
    for (int size = fontSize; !fitsRoom() && size > minFontSize && fontSize > 0;) {
        size = std::max(minFontSize, size - 2);
        for (std::size_t i = 0; i < fitted_.runs.size(); ++i) {
            // Scaling from the asked size keeps tagged runs in proportion: at 18 of 24, a run of
            // 40 becomes 30.
            fitted_.runs[i].size = asked_.runs[i].size * float(size) / float(fontSize);
        }
        metrics_ = typesetter.measure(fitted_);
    }
    if (cutsToFit && !fitsRoom()) cutToFit();
}

// Searches for the longest cut that fits, in bytes but only at the starts of characters. `fits` is
// the longest length known to fit, or 0, and `tooLong` is one that does not.
void Text::cutToFit() {
    auto& typesetter = app().service<platform::Typesetter>();
    const platform::Paragraph whole = fitted_;
    std::string characters;
    for (const platform::TextRun& run : whole.runs) characters += run.text;
    // A character has at most three bytes after its first.
    const auto startOfCharacter = [&characters](std::size_t at) {
        for (int back = 0; back < 3 && at > 0 && at < characters.size(); ++back) {
            // In UTF-8 the bytes after a character's first have 10 as their top bits.
            if ((static_cast<unsigned char>(characters[at]) & 0xc0) != 0x80) break;
            --at;
        }
        return at;
    };
    const auto fitsWhenCut = [&](std::size_t length) {
        fitted_ = cutAfter(whole, length);
        metrics_ = typesetter.measure(fitted_);
        return fitsRoom();
    };
    // Growing from a short start costs what the room holds, however long the text is.
    std::size_t fits = 0;
    std::size_t tooLong = characters.size();
    // If 300 of 1000 bytes fit, this tries 64, 128 and 256, fails at 512, and leaves 256 to 512
    // for the halving below.
    for (std::size_t tried = startOfCharacter(64); tried < tooLong;
         tried = startOfCharacter(2 * tried)) {
        if (!fitsWhenCut(tried)) {
            tooLong = tried;
            break;
        }
        fits = tried;
    }
    // Ends when no character starts between the two bounds, as the middle then falls back to
    // `fits`.
    for (std::size_t middle; (middle = startOfCharacter((fits + tooLong) / 2)) > fits;) {
        (fitsWhenCut(middle) ? fits : tooLong) = middle;
    }
    // The last try may have been too long, so the best cut is set and measured again. If nothing
    // fitted, "…" alone remains.
    fitsWhenCut(fits);
}

bool Text::fitsRoom() const {
    // One unit of excess is tolerated on each axis.
    return !staysInside || text.empty() ||
           (metrics_.size.x <= room_.x + 1 && metrics_.size.y <= room_.y + 1);
}

void Text::paint(Painter& painter, const Rect& rect) {
    const float scale = painter.display().pixelScale();
    // A window with no pixels to draw in has nothing to set a text for.
    if (text.empty() || !(scale > 0 && std::isfinite(scale))) return;
    if (staysInside && !painter.isVisible(rect)) return;
    // Setting a text takes up to a few milliseconds. Once the frame's time is up, a text comes a
    // frame later, as a late picture does, and one shown before keeps its last look until then.
    if (residency().hasTimeLeft()) {
        typeset();
        // A new pixel scale needs a new bitmap, though the setting of the text still holds.
        if (isStale_ || scale != textureScale_) {
            const auto bitmap = app().service<platform::Typesetter>().render(fitted_, scale);
            texture_ = painter.display().createTexture(bitmap);
            textureSize_ = Vec2{float(bitmap.width), float(bitmap.height)} / scale;
            textureScale_ = scale;
            isStale_ = false;
        }
    } else if (!texture_) {
        return;
    }

    // With `alignment.x` at 0, a text 80 wide has its centre 40 to the right of the rectangle's
    // left edge.
    const Vec2 center = rect.at(alignment) + metrics_.size * (anchor::center - alignment);
    Vec2 corner = center - textureSize_ / 2;
    // Glyphs are sharp only on whole pixels.
    const Transform& toScreen = painter.state.transform;
    // Rounding is done only where the transform neither turns nor scales. At scale 2, pixel (10.3,
    // 4.6) goes to (10, 5), which moves the corner by (-0.15, 0.2).
    if (toScreen.xAxis == Vec2{1, 0} && toScreen.yAxis == Vec2{0, 1}) {
        const Vec2 pixel = toScreen(corner) * scale;
        corner += (Vec2{std::round(pixel.x), std::round(pixel.y)} - pixel) / scale;
    }
    // The text's colours are already in the texture, so only the alpha is taken from `color`.
    painter.draw(texture_.get(), {corner, corner + textureSize_}, Color().withAlpha(color.a));
}

}  // namespace engine
