#pragma once

#include "engine/widgets/Widget.h"
#include "platform/Typesetter.h"

namespace engine {

/// What texts are set in unless they name a font of their own.
struct TextLocale {
    std::string font = "Quicksand Bold";
    /// A language tag such as "zh-TW".
    std::string language = "en";
};

TextLocale& textLocale();

/// Shows a text, in which `<size=N>` and `</size>` set a stretch in another size.
/// A text that is too large for its rectangle shrinks, but not below `minFontSize`.
class Text : public Graphic {
public:
    explicit Text(std::string shown = "", int size = 24) : text(std::move(shown)), fontSize(size) {}

    std::string text;
    std::string font;
    int fontSize;
    int minFontSize = 18;
    /// Screen units for each unit of a size tag.
    float sizeTagScale = 1;
    /// False shows size tags as the characters they are, for a text that comes from elsewhere.
    bool readsSizeTags = true;
    /// A text still too large at `minFontSize` ends with "…" where it would leave its rectangle.
    bool cutsToFit = false;
    /// Where the text sits in its rectangle: one of `anchor`.
    Vec2 alignment = anchor::center;
    bool wraps = true;
    /// False lets the text run out of its rectangle, for one that is measured instead.
    bool staysInside = true;
    Color outlineColor = Color::hex(0);
    float outlineWidth = 0;

    /// The size of the text as it is shown.
    Vec2 preferredSize();
    /// It stays inside its rectangle, if it has to, and every glyph is in some font.
    bool isLegible();

    void paint(Painter& painter, const Rect& rect) override;

private:
    platform::Paragraph describe(Vec2 room) const;
    /// Brings `fitted_` and `metrics_` up to date.
    void typeset();
    void cutToFit();
    bool fitsRoom() const;

    platform::Paragraph asked_;
    Vec2 room_;
    platform::Paragraph fitted_;
    platform::ParagraphMetrics metrics_;
    std::unique_ptr<platform::Texture> texture_;
    /// The texture shows an earlier text, or none.
    bool isStale_ = true;
    Vec2 textureSize_;
    float textureScale_ = 0;
};

}  // namespace engine
