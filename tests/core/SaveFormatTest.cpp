/*
 * Pins the byte layout of the save files at three levels: the MessagePack records, the encrypted
 * envelope around them and the text form of time stamps. Expected bytes are written out as hex and
 * compared with what the formatters produce, or fed to them to check what they accept. The fresh
 * record serves both the record and the envelope tests, so a change to its fields or defaults
 * shows up in both.
 */
#include <gmock/gmock.h>

#include <climits>
#include <sstream>

#include "SaveKey.h"
#include "core/save/Envelope.h"
#include "core/save/RecordFormatter.h"
#include "core/save/TimeStamp.h"

namespace poyorin {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;
using ::testing::Pair;

// Reads hex pairs until the text ends. The result may contain zero bytes, which is why
// expectations are built as std::string and not as C strings.
std::string bytes(const std::string& hex) {
    std::istringstream digits(hex);
    std::string result;
    for (int byte = 0; digits >> std::hex >> byte;) result += char(byte);
    return result;
}

// The header dc 00 2c announces 44 elements, and each takes one byte here, so the record is 47
// bytes long. The envelope tests depend on that length.
const std::string freshSave = bytes(
    "dc 00 2c 80 80 90 80 90 00 80 80 80 80 80 80 80 80 80 00 80 80 ff 00 00 00 c0 00 00 00 90 01 "
    "c2 00 c3 c2 c2 c2 c2 c2 c2 c2 c2 c2 c2 00 00 00");

TEST(SaveFormat, FreshRecordsHaveTheShippedBytes) {
    EXPECT_EQ(saveDataFormatter::encode(saveData{}), freshSave);
    EXPECT_EQ(systemDataFormatter::encode(systemData{}), bytes("95 a0 00 00 00 c3"));
    // A missing record is a single nil byte, and it comes back as nullopt rather than as a fresh
    // record.
    EXPECT_EQ(saveDataFormatter::encode(std::nullopt), bytes("c0"));
    EXPECT_EQ(saveDataFormatter::decode(bytes("c0")), std::nullopt);
}

TEST(SaveFormat, NumbersAreWrittenShortAndReadInAnyWidth) {
    const std::pair<int, const char*> shortest[] = {
        {200, "cc c8"}, {-1, "ff"}, {-33, "d0 df"}, {300, "cd 01 2c"}, {70000, "ce 00 01 11 70"}};
    for (const auto& [money, hex] : shortest) {
        // The neighbouring fields anchor the match, so the bytes can only be found where money is
        // stored. For 300 the middle part is cd 01 2c, as 300 is 0x012c.
        EXPECT_THAT(saveDataFormatter::encode(saveData{.money = money}),
                    HasSubstr(bytes("80") + bytes(hex) + bytes("80 80 ff")));
    }
    // Writers may choose a wider form than needed, signed or unsigned, so every integer width has
    // to give the same 5.
    for (const char* five : {"05", "cc 05", "d0 05", "d1 00 05", "ce 00 00 00 05",
                             "cf 00 00 00 00 00 00 00 05", "d3 00 00 00 00 00 00 00 05"}) {
        EXPECT_EQ(systemDataFormatter::decode(bytes("92 a0") + bytes(five))->freeFlayerTime, 5);
    }
}

TEST(SaveFormat, TextsAndCollectionsHaveTheirShortestHeaders) {
    const auto encoded = [](const saveData& save) { return saveDataFormatter::encode(save); };
    // Lengths sit on both sides of each header limit: 31 still fits into the single byte bf, while
    // 32 needs d9 and a length byte.
    const std::pair<std::size_t, const char*> texts[] = {
        {31, "bf"}, {32, "d9 20"}, {255, "d9 ff"}, {256, "da 01 00"}, {65536, "db 00 01 00 00"}};
    for (const auto& [length, header] : texts) {
        const std::string wallpaper(length, 'w');
        EXPECT_THAT(encoded({.roomSpriteName = wallpaper}), HasSubstr(bytes(header) + wallpaper))
            << length;
    }
    const std::pair<int, const char*> sizes[] = {
        {15, "9f"}, {16, "dc 00 10"}, {65535, "dc ff ff"}, {65536, "dd 00 01 00 00"}};
    for (const auto& [count, header] : sizes) {
        saveData save;
        // One loop covers lists and maps, because both change their header at the same counts.
        save.tsd.assign(std::size_t(count), "");
        for (int id = 0; id < count; ++id) save.hasItemPos[id] = 0;
        const std::string listed = encoded(save);
        EXPECT_THAT(listed, HasSubstr(bytes("00") + bytes(header) + bytes("a0 a0"))) << count;
        std::string mapHeader = bytes(header);
        // Derives the map header from the list header: 9f becomes 8f, while dc and dd become de
        // and df by adding 2.
        mapHeader[0] = char(mapHeader[0] == '\x9f' ? '\x8f' : mapHeader[0] + 2);
        EXPECT_THAT(listed, HasSubstr(bytes("80") + mapHeader + bytes("00 00 01 00"))) << count;
        EXPECT_EQ(saveDataFormatter::decode(listed), save) << count;
    }
}

TEST(SaveFormat, BothFormsKeepEveryKindOfFieldAndTheOrderOfMaps) {
    saveData save{
        .mangaIndex = {3, 1}, .money = INT_MAX, .roomSpriteName = "部屋", .tsd = {"", "a"}};
    // Twenty entries in falling order need more than the one-byte map header, and -70000 below
    // needs a 32-bit signed number.
    for (int id = 20; id > 0; --id) save.hasChara[id] = id % 3 == 0;
    save.itemSituation = {{9, itemSituation::SET}, {2, itemSituation::DISABLE}};
    save.levelGoalCount = {{levelDataGoal::flyer, -70000}};

    const auto decoded = saveDataFormatter::decode(saveDataFormatter::encode(save));
    EXPECT_EQ(decoded, save);
    // Key 9 stays ahead of 2; a map sorted by key would turn them round.
    EXPECT_THAT(decoded->itemSituation,
                ElementsAre(Pair(9, itemSituation::SET), Pair(2, itemSituation::DISABLE)));
    EXPECT_EQ(Packer<saveData>::decode(Packer<saveData>::encode(save)), save);
    // Packer writes fields under their names: a5 opens a text of five bytes, and INT_MAX follows
    // as a 32-bit number.
    EXPECT_THAT(Packer<saveData>::encode(save), HasSubstr("\xa5money\xce\x7f\xff\xff\xff"));
}

TEST(SaveFormat, RecordsOfOtherReleasesAreRead) {
    // The header announces three elements, so the last two bytes lie outside the record. Missing
    // fields become zero or false, not their defaults: the flag is true in a fresh record but
    // false here.
    EXPECT_EQ(systemDataFormatter::decode(bytes("93 c0 07 08 00 00")),
              (systemData{"", 7, 8, 0, false}));

    // Nil reads as an empty map. The three fields spelled out are those whose defaults are not
    // zero.
    const saveData shorter = *saveDataFormatter::decode(bytes("92 81 00 c3 c0"));
    EXPECT_EQ(shorter, (saveData{.hasChara = {{0, true}},
                                 .showLevelUpStory = 0,
                                 .openCloseApp = 0,
                                 .hasTutorial = false}));

    // Raises the count from 44 to 46 and appends two unknown elements, a map and an empty binary.
    // Both are skipped, as is the text after the record.
    const std::string longer = bytes("dc 00 2e") + freshSave.substr(3) + bytes("81 a1 78 90 c4 00");
    EXPECT_EQ(saveDataFormatter::decode(longer + "and more"), saveData{});
}

TEST(SaveFormat, BadPayloadsAreRefused) {
    // Each must end in SaveError, whether the type is wrong, the value does not fit or the
    // announced size exceeds the bytes present. For example, ce 80 00 00 00 is one more than
    // INT_MAX.
    const char* payloads[] = {
        "",
        "05",                    // no array
        "95 a0 00 00",           // cut off
        "95 a0 00 00 00 01",     // a number for a flag
        "92 a0 ce 80 00 00 00",  // too large for an int
        "92 a0 ca 00 00 00 00",  // a float
        "91 c4 00",              // binary for a text
        "91 a0 00 00 00 c3",     // the header of a shorter record
        "dd ff ff ff ff",        // four billion elements
        "91 df 7f ff ff ff",     // two billion entries
        "91 db ff ff ff ff",     // four gigabytes of text
    };
    for (const char* hex : payloads) {
        EXPECT_THROW(systemDataFormatter::decode(bytes(hex)), SaveError) << hex;
    }
    // One-element arrays nested a hundred thousand deep have to be refused as well, not followed
    // down until the stack runs out.
    EXPECT_THROW(systemDataFormatter::decode(std::string(100'000, '\x91')), SaveError);
}

TEST(Envelope, EverySealHasItsOwnVector) {
    const std::string first = envelope::seal(freshSave);
    const std::string second = envelope::seal(freshSave);
    // Both lengths are little-endian: 16 for the vector, then 0x30 for the 48 bytes that the 47 of
    // the record fill once padded. With two length fields of 4 bytes the file has 24 + 48 bytes.
    EXPECT_EQ(first.substr(0, 4), bytes("10 00 00 00"));
    EXPECT_THAT(first.substr(4, 16), MatchesRegex("[0-9a-zA-Z]{16}"));
    EXPECT_EQ(first.substr(20, 4), bytes("30 00 00 00"));
    EXPECT_EQ(first.size(), 24 + 48);
    EXPECT_NE(first.substr(4, 16), second.substr(4, 16));
    EXPECT_NE(first.substr(24), second.substr(24));
    EXPECT_EQ(envelope::open(second), freshSave);
}

TEST(Envelope, ReadsAFileSealedElsewhereUnderTheDevelopmentKey) {
    // The sealed bytes below fit one key only, so a build with another key has nothing to compare.
    if (saveKey != "wunp57tzhxo41gbmqvl6acry0kif2jse") GTEST_SKIP() << "built with another key";
    // The fresh record under the vector "Poyorin2026Saves", as `openssl enc -aes-256-cbc` seals it.
    const std::string sealed =
        bytes("10 00 00 00") + "Poyorin2026Saves" + bytes("30 00 00 00") +
        bytes(
            "c8 54 04 68 14 dd a9 9b 5a 4a 40 e3 a0 ef 8b b7 57 6f d7 c9 08 06 ac 3d 79 30 a3 2a "
            "fc ff ca 89 ac ad 9b be f7 8e 3b ab 8d 96 a7 ba 44 11 2f 21");
    EXPECT_EQ(envelope::open(sealed), freshSave);
    EXPECT_EQ(saveDataFormatter::decode(envelope::open(sealed)), saveData{});
    // The vector is only the first block's: the padding still holds, but the record does not.
    EXPECT_NE(envelope::open(std::string(sealed).replace(4, 1, "p")), freshSave);
}

TEST(Envelope, LengthsAreCheckedAgainstTheFile) {
    const std::string file = envelope::seal(freshSave);
    // Cuts the file at every length short of the full one, inside the length fields as well as
    // inside the data.
    for (std::size_t size = 0; size < file.size(); ++size) {
        EXPECT_THROW(envelope::open(file.substr(0, size)), SaveError) << size;
    }
    // Tries -1 or the largest unsigned value, the largest int, zero, and 15, which is neither a
    // vector's length nor whole blocks. Offset 0 holds the vector's length and offset 20 that of
    // the data.
    for (const char* length : {"ff ff ff ff", "ff ff ff 7f", "00 00 00 00", "0f 00 00 00"}) {
        EXPECT_THROW(envelope::open(std::string(file).replace(0, 4, bytes(length))), SaveError);
        EXPECT_THROW(envelope::open(std::string(file).replace(20, 4, bytes(length))), SaveError);
    }
}

TEST(TimeStamp, CountsWholeSecondsAndRefusesWhatIsNoMoment) {
    const std::string epoch = "-8602016068854775808";
    EXPECT_EQ(toTimeStamp(0), epoch);
    EXPECT_EQ(secondsSince(epoch, 59'999), 59);
    // Rounds down, not towards zero: one millisecond before the stamp is already -1.
    EXPECT_EQ(secondsSince(epoch, -1), -1);
    // A hundred years are 3,153,600,000 seconds, more than an int holds, so the result is capped.
    EXPECT_EQ(secondsSince(epoch, 100LL * 365 * 86'400'000), INT_MAX);
    // The whole text has to be a number in range, so a trailing space and an overlong number are
    // refused; -1 parses but is no moment.
    for (const char* text : {"", "soon", "12 ", "-1", "99999999999999999999"}) {
        EXPECT_EQ(secondsSince(text, 0), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace poyorin
