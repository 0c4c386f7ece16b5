/*
 * Lays out short paragraphs with the Pango typesetter and checks where lines break in Japanese,
 * Chinese, Korean, English and Thai. Two helpers build a paragraph from a single run: one gives
 * back the measured width, the other the text of the lines. The tests take their wrap widths from
 * a measurement or sweep a range of them, so they pin down where breaks fall and not exact sizes.
 */
#include <gmock/gmock.h>

#include "platform/desktop/PangoTypesetter.h"

namespace {

// With wrapWidth left at 0 the text is measured unwrapped, which gives the natural width that the
// first test starts from.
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
        // Ten units less than the natural width forces a break. Filling the first line as far as
        // it goes would leave it nearly that wide, so only an evened-out break gives the expected
        // width: six times "one" has to split three and three, not five and one.
        const float slightlyTooNarrow = widthOf(text, language) - 10;
        EXPECT_NEAR(widthOf(text, language, slightlyTooNarrow), widthOf(longestLine, language), 6)
            << text;
    }
}

std::vector<std::string> linesOf(const std::string& text, const std::string& language,
                                 const std::string& font, float wrapWidth) {
    platform::Paragraph paragraph;
    paragraph.runs = {{text, 26}};
    paragraph.font = font;
    paragraph.language = language;
    paragraph.wrapWidth = wrapWidth;
    return platform::desktop::PangoTypesetter().lines(paragraph);
}

TEST(Typesetter, KeepsLinksAndHashtagsWhole) {
    const std::string shared =
        "4コマ「きょうのリボン」\n『ぽよりんの庭』のダウンロードはこちら "
        "https://example.com/poyorin "
        "#ぽよりんの庭 #ぽよりん #4コマ";
    for (float width = 240; width <= 440; width += 40) {
        const auto lines = linesOf(shared, "ja", "M PLUS 2 Bold", width);
        for (const char* whole : {"https://example.com/poyorin", "#ぽよりんの庭", "#ぽよりん"}) {
            // A link or tag split over two lines is whole in neither, so no line would contain it.
            EXPECT_THAT(lines, testing::Contains(testing::HasSubstr(whole))) << width;
        }
    }
}

TEST(Typesetter, EndsAParagraphOnMoreThanTwoLettersWhereAnEarlierBreakFits) {
    struct Case {
        std::string language, font, text;
    };
    for (const auto& [language, font, text] :
         {Case{"zh-CN", "Noto Sans CJK SC Bold", "什么都会盖，最喜欢的却是哗啦倒下的那一刻。"},
          Case{"zh-TW", "Noto Sans CJK TC Bold", "什麼都會蓋，最喜歡的卻是嘩啦倒下的那一刻。"}}) {
        // The widths at which the last clause does not fit on one line after the first.
        for (float width = 300; width <= 380; width += 20) {
            const auto lines = linesOf(text, language, font, width);
            // Two wildcards and one matcher also fix the number of lines at three.
            EXPECT_THAT(lines,
                        testing::ElementsAre(testing::_, testing::_, testing::EndsWith("那一刻。")))
                << width;
        }
    }
}

TEST(Typesetter, MovesAThaiClauseThatDoesNotFitToTheNextLineWhole) {
    const std::string text = "ตื่นแต่เช้าทุกวัน จะได้มีเวลางีบเยอะขึ้น ทุกดอกบานพร้อมกัน";
    // Byte offsets in ascending order, as upper_bound below needs: 0, then the byte after each
    // space.
    std::vector<std::size_t> clauseStarts{0};
    for (std::size_t at = text.find(' '); at != std::string::npos; at = text.find(' ', at + 1)) {
        clauseStarts.push_back(at + 1);
    }
    // The clause that a line is in, by the line's first byte.
    const auto clauseAt = [&](std::size_t offset) {
        return std::ranges::upper_bound(clauseStarts, offset) - clauseStarts.begin() - 1;
    };
    for (float width = 200; width <= 520; width += 40) {
        std::size_t from = 0;
        std::size_t lineBefore = 0;
        for (std::string line : linesOf(text, "th", "Noto Sans Thai, Quicksand Bold", width)) {
            while (line.ends_with(' ') || line.ends_with('\n')) line.pop_back();
            // Searching on from the end of the line before keeps repeated text from matching too
            // early.
            from = text.find(line, from);
            // A line starts a clause, unless the clause is too long for a line of its own.
            const bool startsClause = std::ranges::count(clauseStarts, from) == 1;
            // The line before must itself have started the clause, so a clause may run on to a
            // second line but not to a third.
            const bool goesOnAClauseTooLong = clauseAt(from) == clauseAt(lineBefore) &&
                                              std::ranges::count(clauseStarts, lineBefore) == 1;
            EXPECT_TRUE(startsClause || goesOnAClauseTooLong) << width << ": " << line;
            lineBefore = from;
            from += line.size();
        }
    }
}

}  // namespace
