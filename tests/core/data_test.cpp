/*
 * Checks the data types the rest of the game builds on: ids, JSON reading and writing, zipping,
 * text conversion, array comparison, an insertion-ordered map and file saving. Much of it is about
 * edges: texts exactly at a limit and one past it, repeated keys, malformed bytes and failed
 * writes. Readers answer bad input with an empty result, and several also log an error, which the
 * tests take from the log. The JSON limits are tested with generated texts, so their sizes follow
 * the constants of JsonData.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/data/array.h"
#include "core/data/file_utils.h"
#include "core/data/ordered_map.h"
#include "core/data/text.h"
#include "core/data/zip.h"
#include "core/json/json_data.h"
#include "core/json/json_writer.h"
#include "core/uid.h"
#include "engine/base/files.h"
#include "support/costly_json.h"
#include "support/log_watch.h"
#include "support/temp_folder.h"

namespace ks {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;
using utils::Array;

// The text form is four groups of eight hexadecimal digits, and the byte form is four
// little-endian 32-bit numbers: 255 becomes 255, 0, 0, 0.
TEST(UID, ReadsItsOwnTextAndBytes) {
    const UID uid(1, 255, -1, 0);
    EXPECT_EQ(uid.GetAsString(), "00000001.000000ff.ffffffff.00000000");
    EXPECT_EQ(UID(uid.GetAsString()), uid);
    // Each group may be padded with spaces on both sides as long as it stays eight characters
    // wide, and capitals are accepted.
    EXPECT_EQ(UID("      1 .000000FF.FFFFFFFF.00000000"), uid);
    EXPECT_EQ(UID(Bytes{1, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255, 0, 0, 0, 0}), uid);
    // The parts compare as signed numbers; as unsigned ones, -1 would be the largest.
    EXPECT_LT(UID(-1, 0, 0, 0), UID::EMPTY);
    // The hash wraps around, as a sum of the parts does: INT32_MAX and 1 give INT32_MIN.
    EXPECT_EQ(UID(INT32_MAX, 1, 0, 0).GetHashCode(), INT32_MIN);
}

// Besides a wrong number of groups, this covers what a lenient number parser would let through: a
// 0x prefix, a sign, a blank group. The third text has the right total length, but groups of seven
// and nine digits.
TEST(UID, MalformedTextIsEmpty) {
    for (const char* text : {"", "00000001.00000001.00000001", "00000001.00000001.00000001.00000001.00000001",
                             "0000001.000000001.00000001.00000001", "00000001.00000001.00000001.0000000g",
                             "00000001.0x000001.00000001.00000001", "00000001.-0000001.00000001.00000001",
                             "00000001.+0000001.00000001.00000001", "00000001.        .00000001.00000001",
                             "00000001-00000001-00000001-00000001"}) {
        EXPECT_FALSE(UID(text)) << text;
    }
}

// The kind follows from how a number is written: 5 is an integer, while 5.0 and 1e5 are doubles,
// and neither getter converts from the other.
TEST(Json, GettersAcceptOnlyTheExactKind) {
    const auto data = JsonData::ParseJson(R"({"a":5,"b":5.0,"c":"5","d":true,"e":null,"f":1e5,"g":4294967298,"h":[]})");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->GetInt("a"), 5);
    EXPECT_EQ(data->GetDouble("b"), 5.0);
    EXPECT_EQ(data->GetString("c"), "5");
    EXPECT_EQ(data->GetBool("d"), true);
    EXPECT_EQ(data->GetDouble("f"), 1e5);
    // 4294967298 is 2^32 + 2, and the getter keeps the low 32 bits.
    EXPECT_EQ(data->GetInt("g"), 2);
    EXPECT_TRUE(data->GetArray("h"));
    EXPECT_FALSE(data->GetInt("b") || data->GetDouble("a") || data->GetString("a") || data->GetData("e") ||
                 data->GetObject("h") || data->GetBool("absent") || data->GetArray("h")->GetInt("a"));
}

// Unlike the getters by key, the pair getters convert between kinds: the integer 7 reads as 7.0f,
// -5.9 is cut towards zero, and 1e30 stops at the largest int.
TEST(Json, MembersKeepTheirOrderAndConvert) {
    test::LogWatch log;
    const auto members = JsonData::ParseJson(R"({"z":1,"y":-5.9,"x":1e30,"z":7})")->GetObjectEmumerator();
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(members[0].GetPairKey(), "z");
    EXPECT_EQ(members[0].GetPairValue_Float(), 7.0f);
    EXPECT_EQ(members[1].GetPairValue_Int(), -5);
    EXPECT_EQ(members[2].GetPairValue_Int(), INT32_MAX);
    EXPECT_FALSE(members[0].GetValue_Float());

    const auto list = JsonData::ParseJson("[1,2]");
    EXPECT_EQ(list->GetArrayElement(1)->GetValue_Float(), 2.0f);
    EXPECT_FALSE(list->GetArrayElement(-1) || list->GetArrayElement(2));
    // An array asked for its members gives an empty list and logs the error taken below.
    EXPECT_TRUE(list->GetObjectEmumerator().empty());
    EXPECT_TRUE(log.TakeError("JsonData is not object"));
}

TEST(Json, RefusesBadAndHostileTexts) {
    std::string wide = "{";
    // With "last" added, the object has one member more than allowed.
    for (int i = 0; i < JsonData::MAX_MEMBERS; ++i) wide += '"' + std::to_string(i) + "\":0,";
    wide += "\"last\":0}";
    // At 200,000 bytes and 100,000 values this stays within the limits on length and values, so
    // the depth of nesting is what gets it refused.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string& text : std::vector<std::string>{"", "5", "\"x\"", "{", "[1]]", "[1e999]", deep, wide}) {
        EXPECT_FALSE(JsonData::ParseJson(text)) << text.substr(0, 20);
    }
    // An integer too large for 64 bits is still read, in contrast to 1e999 above, which no double
    // can hold.
    EXPECT_TRUE(JsonData::ParseJson("[123456789012345678901234567890]"));
}

/// An array of `values` values in all, zeros and a string that makes it `length` bytes long.
std::string ZerosAndPadding(int values, std::size_t length) {
    std::string text = "[";
    // Counting starts at 2 because the array itself and the closing string are values too: for 4
    // values the text is two zeros, the string and the array.
    for (int i = 2; i < values; ++i) text += "0,";
    // The 3 stands for the two quotes and the closing bracket added here.
    return text + '"' + std::string(length - text.size() - 3, 'x') + "\"]";
}

// However a text is shaped, reading it costs time in proportion to its length and its values, and a text past either
// limit is refused whole before it holds the game.
TEST(Json, AWholeTextPastItsLimitsIsRefused) {
    const int values = JsonData::MAX_VALUES;
    const std::size_t length = JsonData::MAX_LENGTH;
    // The first text breaks both limits and is reported for its length, so length is checked
    // before values. The last two are each a single value or byte too big, with the other measure
    // exactly at its limit.
    const std::pair<std::string, std::string> cases[] = {
        {test::WideObjects(8 << 20), "longer than 1048576 bytes"},
        {test::WideObjects(length), "holds more than 100000 values"},
        {ZerosAndPadding(values + 1, length), "holds more than 100000 values"},
        {ZerosAndPadding(values, length + 1), "longer than 1048576 bytes"},
    };
    for (const auto& [text, reason] : cases) {
        std::string failure;
        EXPECT_FALSE(JsonData::ParseJson(text, failure)) << text.substr(0, 20);
        EXPECT_EQ(failure, reason);
    }

    const auto full = JsonData::ParseJson(ZerosAndPadding(values, length));
    ASSERT_TRUE(full);
    // One less than the limit, since the enclosing array is itself counted.
    EXPECT_EQ(full->GetArrayEmumerator().size(), values - 1u);

    std::vector<std::string> keys;
    for (int i = 0; i < JsonData::MAX_MEMBERS; ++i) keys.push_back(std::to_string(i));
    const auto wide = JsonData::ParseJson(test::FilledToTheLimits(test::ObjectOf(keys), JsonData::MAX_MEMBERS + 1));
    ASSERT_TRUE(wide);
    const std::vector<JsonValue> objects = wide->GetArrayEmumerator();
    // Each object costs its members plus one for itself, and the list ends with one element more
    // than the objects that fit.
    ASSERT_EQ(objects.size(), values / (JsonData::MAX_MEMBERS + 1) + 1u);
    // The last element is that extra one, so the last whole object is the second from the end.
    const std::vector<JsonValue> members = objects[objects.size() - 2].GetData()->GetObjectEmumerator();
    ASSERT_EQ(members.size(), std::size_t(JsonData::MAX_MEMBERS));
    EXPECT_EQ(members.back().GetPairKey(), keys.back());
}

// What failed is quoted by its first letters and its length, however long it is, so that no message grows with the
// text.
TEST(Json, AFailureQuotesOnlyTheStartOfWhatFailed) {
    // Two bytes are left for the brackets, so the digits fill the text to exactly the allowed
    // length and fail as a number, not for being too long.
    const std::size_t length = JsonData::MAX_LENGTH - 2;
    const std::string digits(length, '7');
    const std::string letters = "\"" + std::string(length - 1, 'a');
    // The quote and 38 letters take 39 bytes and é takes the 40th and 41st, so the quotation stops
    // at 39 bytes. The whole token is 1 + 38 + 2 + 100 = 141 bytes.
    const std::string accented = "\"" + std::string(38, 'a') + "\xC3\xA9" + std::string(100, 'a');  // not cut within é
    const std::pair<std::string, std::string> cases[] = {
        {"[" + digits + "]", "number overflow parsing '" + digits.substr(0, 40) + "... (1048574 bytes)'"},
        {"[" + letters, "missing closing quote; last read: '" + letters.substr(0, 40) + "... (1048574 bytes)'"},
        {"[" + accented, "last read: '\"" + std::string(38, 'a') + "... (141 bytes)'"},
        {"[tru]", "last read: '[tru]'"},  // a short one whole
    };
    for (const auto& [text, quoted] : cases) {
        std::string failure;
        EXPECT_FALSE(JsonData::ParseJson(text, failure));
        EXPECT_THAT(failure, testing::EndsWith(quoted));
        EXPECT_LT(failure.size(), 250U) << failure.substr(0, 250);
    }
}

// A key given twice keeps its first place and takes its last value, in a small object, a wide one, and one whose keys
// all crowd into one place of a table.
TEST(Json, AKeyGivenTwiceKeepsItsPlaceAndTakesItsLastValue) {
    std::vector<std::string> many;
    for (int i = 0; i < 100; ++i) many.push_back("key" + std::to_string(i));
    for (const std::vector<std::string>& keys :
         {std::vector<std::string>{"b", "a", "c"}, many, test::KeysThatCrowd(40, 70)}) {
        // Each key once with its place, then every other key again with a container, then those again with a number.
        std::string text = "{";
        for (std::size_t i = 0; i < keys.size(); ++i) text += fmt::format("\"{}\":{},", keys[i], i);
        for (std::size_t i = 0; i < keys.size(); i += 2) text += fmt::format("\"{}\":{{\"{}\":[]}},", keys[i], keys[i]);
        for (std::size_t i = 0; i < keys.size(); i += 4) text += fmt::format("\"{}\":-{},", keys[i], i);
        // Turns the trailing comma into the closing brace.
        text.back() = '}';

        const auto object = JsonData::ParseJson(text);
        ASSERT_TRUE(object) << keys.size();
        const std::vector<JsonValue> members = object->GetObjectEmumerator();
        ASSERT_EQ(members.size(), keys.size());
        for (std::size_t i = 0; i < keys.size(); ++i) {
            EXPECT_EQ(members[i].GetPairKey(), keys[i]);
            // Keys at multiples of 4 were written three times and end as a number, the other even
            // ones twice and end as an object, and the odd ones once. Key 8, for example, goes
            // from 8 to an object to -8.
            if (i % 4 == 0) {
                EXPECT_EQ(members[i].GetPairValue_Int(), -static_cast<int>(i)) << keys[i];
            } else if (i % 2 == 0) {
                EXPECT_TRUE(object->GetObject(keys[i])->GetArray(keys[i])) << keys[i];
            } else {
                EXPECT_EQ(object->GetInt(keys[i]), static_cast<int>(i)) << keys[i];
            }
        }
    }
    const auto nested = JsonData::ParseJson(R"({"a":{"a":1,"b":2,"a":3},"b":0,"a":{"a":4,"a":{"a":5}}})");
    EXPECT_EQ(nested->GetObjectEmumerator().size(), 2u);
    // The later object replaces the earlier one whole: the "b" of the first is not merged in.
    EXPECT_EQ(nested->GetObject("a")->GetObjectEmumerator().size(), 1u);
    EXPECT_EQ(nested->GetObject("a")->GetObject("a")->GetInt("a"), 5);
}

// Calls that do not match the open container are dropped without disturbing it: a pair before the
// object begins or inside an array, an element inside an object, an EndArray while an object is
// open.
TEST(JsonWriter, IgnoresWritesThatDoNotFit) {
    JsonWriter writer;
    writer.WritePair_Int("early", 1);
    writer.BeginObject();
    writer.WriteElement_Int(1);
    writer.WritePair_Object("gameData");
    writer.WritePair_Long("version", -3);
    writer.EndArray();
    writer.EndObject();
    writer.WritePair_Array("items");
    writer.WritePair_Bool("stray", true);
    writer.WriteElement_String("U");
    writer.WriteElement_Object();
    writer.EndObject();
    writer.EndArray();
    // The given text goes in as it stands, as JSON and not as a string.
    writer.WritePair_Object("raw", "[null]");
    // Nothing is handed out until the outermost object is closed.
    EXPECT_EQ(writer.GetJSON(), "");
    writer.EndObject();
    EXPECT_EQ(writer.GetJSON(), R"({"gameData":{"version":-3},"items":["U",{}],"raw":[null]})");
}

TEST(JsonWriter, EscapesOnlyWhatWouldBreakTheDocument) {
    JsonWriter writer;
    writer.BeginObject();
    writer.WritePair_String("a\"", "\\\",\"x\":\n/+é");
    writer.EndObject();
    EXPECT_EQ(writer.GetJSON(), "{\"a\\\"\":\"\\\\\\\",\\\"x\\\":\\u000a/+é\"}");
    EXPECT_EQ(JsonData::ParseJson(writer.GetJSON())->GetString("a\""), "\\\",\"x\":\n/+é");
}

TEST(Zip, RoundTripsAtTheDefaultLevelAndRefusesDamagedOrBoundlessData) {
    test::LogWatch log;
    Bytes data(200'000);
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>(i * i >> 7);
    const Bytes zipped = Zip::Compress(data).value();
    // The two bytes that open a gzip stream.
    EXPECT_THAT(ByteView(zipped).first(2), ElementsAre(0x1F, 0x8B));
    EXPECT_EQ(zipped[8], 0) << "the header marks the fastest level with 4 and the best with 2";
    EXPECT_EQ(Zip::Decompress(zipped), data);
    EXPECT_FALSE(Zip::Compress({}) || Zip::Decompress({}));

    // Loses only the length field that ends a gzip stream, so the packed data itself is complete
    // and the trailer alone gives the damage away.
    const Bytes truncated(zipped.begin(), zipped.end() - 4);
    // Zeros that pack very small but unpack to one byte more than allowed.
    const Bytes bomb = Zip::Compress(Bytes(Zip::MAX_UNZIPPED_SIZE + 1)).value();
    for (const Bytes& bad : {data, truncated, bomb}) {
        EXPECT_FALSE(Zip::Decompress(bad));
        EXPECT_TRUE(log.TakeError("Zip: "));
    }
}

TEST(Zip, RoundTripsALargeTextMadeInPiecesAsOneStream) {
    // Lengths around the pieces' bounds, from two pieces to more than it makes, one not a whole number of pieces.
    for (const std::size_t size : {std::size_t{600'001}, std::size_t{1'400'000}, std::size_t{3'000'017}}) {
        Bytes data(size);
        // A letter from 'a' to 'w' and a zero byte in turn, like plain text in UTF-16. The pattern
        // repeats every 46 bytes, which lets it pack far below an eighth.
        for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>(i % 2 ? 0 : 'a' + i * i % 23);
        const Bytes zipped = Zip::Compress(data).value();
        EXPECT_THAT(ByteView(zipped).first(2), ElementsAre(0x1F, 0x8B));
        EXPECT_EQ(zipped[8], 4) << "the fastest level";
        EXPECT_LT(zipped.size(), size / 8) << "each piece goes on from the one before";
        EXPECT_EQ(Zip::Decompress(zipped), data) << size;
    }
}

TEST(Text, CountsInUtf16Units) {
    const std::string text = "aé€\U0001F9DF";
    const Bytes bytes = Array::StringToBytes(text);
    // The last character lies beyond 16 bits and takes the surrogate pair D83E DDDF, low byte
    // first, so four characters make five units and ten bytes.
    EXPECT_THAT(bytes, ElementsAre('a', 0, 0xE9, 0, 0xAC, 0x20, 0x3E, 0xD8, 0xDF, 0xDD));
    EXPECT_EQ(Array::BytesToString(bytes), text);
    // An odd number of bytes cannot be whole units.
    EXPECT_FALSE(Array::BytesToString(Bytes{'a'}));
    // One question mark a unit, hence two for the pair.
    EXPECT_THAT(Array::StringToAscii(text), ElementsAre('a', '?', '?', '?', '?'));

    // An overlong sequence and one cut off at the end each become a single replacement character.
    EXPECT_EQ(utils::ToUtf16("\xC0\x80x\xE2\x82"), u"\uFFFDx\uFFFD");
    EXPECT_EQ(utils::ToUtf8(std::u16string{0xD800, 'x'}), "\uFFFDx");
}

// Lengths must match and the values of the first must occur in the second, but repeats are not
// counted and the check runs one way: {1, 1} against {1, 2} passes, the reverse does not.
TEST(Array, ComparesRegardlessOfOrder) {
    EXPECT_TRUE(Array::Compare<int>({1, 2}, {2, 1}));
    EXPECT_TRUE(Array::Compare<int>({1, 1}, {1, 2}));
    EXPECT_FALSE(Array::Compare<int>({1, 2}, {1, 1}));
    EXPECT_FALSE(Array::Compare<int>({1}, {1, 1}));
}

// A repeated key keeps its place, while one erased and added again goes to the end, its count
// starting over at 1.
TEST(OrderedMap, KeepsTheOrderOfFirstInsertion) {
    OrderedMap<std::string, int> map;
    for (const char* key : {"c", "a", "b", "c"}) ++map[key];
    EXPECT_TRUE(map.erase("a"));
    ++map["b"];
    ++map["a"];
    EXPECT_THAT(std::vector(map.begin(), map.end()), ElementsAre(Pair("c", 2), Pair("b", 2), Pair("a", 1)));
}

/// Thousands of ids that differ only in their last digits, and pointers, whose hashes are themselves: each is found,
/// the order holds, and the table stays whole across erasing, reserving and copying.
TEST(OrderedMap, FindsEachOfThousandsOfKeysAcrossErasingReservingAndCopying) {
    constexpr int COUNT = 5'000;
    const auto id = [](int i) { return fmt::format("1000000000{:05}", i); };
    std::vector<int> cells(COUNT);
    OrderedMap<std::string, int> ids;
    OrderedMap<const int*, int> pointers;
    // Far too little on purpose of the loop below, which makes the table grow well past it.
    ids.reserve(10);
    for (int i = 0; i < COUNT; ++i) {
        ids[id(i)] = i;
        pointers[&cells[i]] = i;
    }
    // Removes 1,667 of the 5,000 keys, spread over the whole table, so that later searches must
    // get past the gaps.
    for (int i = 0; i < COUNT; i += 3) {
        ASSERT_TRUE(ids.erase(std::string_view(id(i))));
        ASSERT_TRUE(pointers.erase(&cells[i]));
    }
    EXPECT_FALSE(ids.erase("absent"));
    pointers.reserve(2 * COUNT);
    const OrderedMap<std::string, int> copy = ids;
    // The copy must own its entries: the checks below read it after the original is emptied.
    ids.clear();
    EXPECT_EQ(ids.Find(id(1)), nullptr);

    std::vector<int> kept;
    for (int i = 0; i < COUNT; ++i) {
        const int* byId = copy.Find(id(i));
        const int* byPointer = pointers.Find(&cells[i]);
        ASSERT_EQ(byId != nullptr, i % 3 != 0) << i;
        ASSERT_EQ(byPointer != nullptr, i % 3 != 0) << i;
        if (!byId) continue;
        EXPECT_EQ(*byId, i);
        EXPECT_EQ(*byPointer, i);
        kept.push_back(i);
    }
    std::vector<int> inOrder;
    for (const auto& [key, value] : copy) inOrder.push_back(value);
    EXPECT_EQ(inOrder, kept);
    EXPECT_EQ(copy.size(), kept.size());
}

TEST(FileUtils, ReportsEveryFailedWrite) {
    test::LogWatch log;
    const test::TempFolder folder;
    const Bytes bytes{'h', 'i'};
    const std::string file = folder.Write("picture", "a longer old content");
    EXPECT_TRUE(FileUtils::SaveFile(file, bytes));
    // The old content was longer, so a file that was not cut short would show its tail here.
    EXPECT_EQ(engine::ReadFile(file), "hi");
    EXPECT_FALSE(FileUtils::SaveFile("", bytes));

    // The first path cannot be opened. On Linux /dev/full opens but refuses the data, so that
    // failure appears only while writing or closing.
    for (const std::string& bad : {folder.path() + "/absent/picture", std::string("/dev/full")}) {
        EXPECT_FALSE(FileUtils::SaveFile(bad, bytes));
        EXPECT_TRUE(log.TakeError("unable to create file. error:"));
    }
}

}  // namespace
}  // namespace ks
