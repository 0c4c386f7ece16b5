#pragma once

#include <string>
#include <vector>

#include "platform/Display.h"

namespace platform {

enum class LineAlign { left, center, right };

struct TextRun {
    std::string text;
    float size = 0;

    bool operator==(const TextRun&) const = default;
};

/// A text with all that decides its look. Lengths are screen units.
struct Paragraph {
    std::vector<TextRun> runs;
    /// A family with its weight, such as "Quicksand Bold".
    std::string font;
    /// A language tag such as "zh-TW"; it picks glyph forms and the rules for breaking lines.
    std::string language;
    /// Lines wrap at this width; 0 for no wrapping.
    float wrapWidth = 0;
    LineAlign align = LineAlign::left;
    Color color;
    Color outlineColor;
    float outlineWidth = 0;

    bool operator==(const Paragraph&) const = default;
};

struct ParagraphMetrics {
    Vec2 size;
    /// Characters that no installed font can draw.
    int missingGlyphs = 0;
};

class Typesetter : public Service {
public:
    virtual ParagraphMetrics measure(const Paragraph& paragraph) = 0;
    /// The paragraph in the middle of a bitmap that leaves room for outline and accents.
    virtual Bitmap render(const Paragraph& paragraph, float pixelScale) = 0;
};

}  // namespace platform
