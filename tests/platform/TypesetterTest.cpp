#include <gtest/gtest.h>

#include "platform/desktop/PangoTypesetter.h"

namespace {

float widthOf(const std::string& text, const std::string& language, float wrapWidth = 0) {
    platform::Paragraph paragraph;
    paragraph.runs = {{text, 20}};
    paragraph.font = "Noto Sans CJK JP";
    paragraph.language = language;
    paragraph.wrapWidth = wrapWidth;
    return platform::desktop::PangoTypesetter().measure(paragraph).size.x;
}

TEST(Typesetter, BreaksBetweenPhrasesAndEvensOutItsLines) {
    struct Case {
        std::string language, text, longestLine;
    };
    for (const auto& [language, text, longestLine] :
         {Case{"ja", "まるくて はらぺこのおきゃくさん", "はらぺこのおきゃくさん"},
          Case{"zh-CN", "咚咚！说不定会引来小家伙", "说不定会引来小家伙"},
          Case{"ko", "새 무너뜨리고요", "무너뜨리고요"},
          Case{"en", "one one one one one one", "one one one"}}) {
        const float slightlyTooNarrow = widthOf(text, language) - 10;
        EXPECT_NEAR(widthOf(text, language, slightlyTooNarrow), widthOf(longestLine, language), 6)
            << text;
    }
}

}  // namespace
