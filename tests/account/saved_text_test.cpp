/*
 * Passes preference text in both directions between SavedText and a shell pipeline of openssl,
 * gzip and iconv, then checks the limits of Money arithmetic. Pack builds a well-formed text
 * outside the game and Decode feeds it to SavedText, while Shell also unpacks what Encode has
 * written. Both sides must use the same phrase, salt and vector, which stand once in the script
 * and once as constants. From the inside out the layers are JSON, UTF-16LE, gzip, AES-128-CBC and
 * base64, behind an eight-character tag.
 */
#include "account/preferences/saved_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

#include "account/money.h"
#include "core/data/zip.h"
#include "engine/base/files.h"
#include "support/log_watch.h"
#include "support/temp_folder.h"

namespace ks {
namespace {

constexpr int INT_LIMIT = std::numeric_limits<int>::max();
// Must equal the phrase inside the Shell script, which cannot see this constant.
constexpr auto PASSWORD = "a pass phrase";

/// Checks the format against the stock command-line tools, which share no code path with the game's glue.
class SavedTextTest : public testing::Test {
protected:
    // Input and result travel through the files in and out, and the closing redirection catches
    // the output of the last command. tr strips the colons that openssl kdf prints between bytes,
    // because -K takes plain hex. Arguments after aes are passed on, so "aes -d" decrypts.
    std::string Shell(const std::string& input, const std::string& pipeline) const {
        const std::string script = "set -e; cd '" + folder.path() + R"('
            key=$(openssl kdf -keylen 16 -kdfopt digest:SHA1 -kdfopt 'pass:a pass phrase' -kdfopt salt:saltsalt \
                  -kdfopt iter:1000 PBKDF2 | tr -d :)
            aes() { openssl enc -aes-128-cbc -a -A -K $key -iv 30313233343536373839616263646566 "$@"; }
            cat in | )" + pipeline +
                                   " > out";
        folder.Write("in", input);
        EXPECT_EQ(std::system(script.c_str()), 0);
        return engine::ReadFile(folder.path() + "/out").value_or("");
    }

    std::string Pack(const std::string& json) const {
        return "[fmt=02]" + Shell(json, "iconv -f UTF-8 -t UTF-16LE | gzip | aes");
    }
    std::optional<PreferenceMap> Decode(const std::string& text) const {
        return SavedText::Decode(text, cipher, PASSWORD);
    }

    test::LogWatch log;
    test::TempFolder folder;
    // The second argument is the text whose bytes Shell gives to -iv in hex, so a change to it or
    // to the salt has to be made in both places.
    Rijndael cipher{"saltsalt", "0123456789abcdef"};
};

TEST_F(SavedTextTest, OutsideToolsReadWhatIsWritten) {
    PreferenceMap map;
    map.Set("z.first", 0);
    map.Set("flag", true);
    map.Set("long", std::int64_t{5250000000000000001});
    map.Set("whole", 1.0f);
    map.Set("tenth", 0.1f);
    map.Set("tiny", 1e-5);
    map.Set("nan", std::nanf(""));
    map.Set("text", std::string("\"Zoë\"\n🧟\xff"));
    map.Set("none", {});
    // Setting a key again replaces its value but keeps its place, so z.first still leads the list
    // below.
    map.Set("z.first", -7);

    const std::string text = SavedText::Encode(map, cipher, PASSWORD);
    ASSERT_TRUE(text.starts_with("[fmt=02]"));
    // The float 0.1 must come out with its own short digits, not those it has as a double. NaN
    // turns into 0.0, and the stray byte 0xff into the replacement character.
    EXPECT_EQ(Shell(text.substr(8), "aes -d | gzip -d | iconv -f UTF-16LE -t UTF-8"),
              R"([{"k":"z.first","v":-7},{"k":"flag","v":true},{"k":"long","v":5250000000000000001},)"
              R"({"k":"whole","v":1.0},{"k":"tenth","v":0.1},{"k":"tiny","v":1E-05},{"k":"nan","v":0.0},)"
              R"({"k":"text","v":"\"Zoë\"\n🧟�"},{"k":"none","v":null}])");
}

TEST_F(SavedTextTest, ReadsWhatOutsideToolsWriteAndConvertsKinds) {
    const auto map =
        Decode(Pack(R"([{"k":"int","v":1},{"k":"tiny","v":1E-05},{"k":"real","v":-2.9},{"k":"text","v":"🧟"},
        {"k":"wide","v":4294967301},{"k":"huge","v":1e300},{"k":"flag","v":true},{"k":"int","v":12},
        {"k":"time","v":5250000000000000001},{"k":"neverTime","v":9223372036854775807},{"k":"count","v":2147483647}])"));
    ASSERT_TRUE(map);
    // Of two entries with one key the later wins, 12 over 1.
    EXPECT_EQ(map->GetInt("int"), 12);
    EXPECT_EQ(map->GetFloat("int"), 12.0f);
    EXPECT_EQ(map->GetFloat("tiny"), 1e-5f);
    EXPECT_EQ(map->GetInt("real"), -2);
    EXPECT_EQ(map->GetString("text"), "🧟");
    // 4294967301 is 2^32 + 5, and the low 32 bits give 5.
    EXPECT_EQ(map->GetInt("wide"), 5);
    EXPECT_EQ(map->GetInt("flag"), 0);
    EXPECT_FALSE(map->GetBool("int"));
    EXPECT_EQ(map->GetTime("time").ToBinary(), 5250000000000000001);

    // Numbers beyond the target type read as 0, not as a limit or an infinity.
    EXPECT_EQ(map->GetInt64("huge"), 0);
    EXPECT_EQ(map->GetFloat("huge"), 0.0f);
    EXPECT_EQ(map->GetTime("neverTime"), DateTime());
    EXPECT_EQ(map->GetCount("count"), 10);
}

TEST_F(SavedTextTest, RefusesEverythingElse) {
    log.AllowError("PlayerPrefferences: ");
    log.AllowError("Zip: ");
    const std::string good = Pack(R"([{"k":"a","v":1}])");
    const std::string payload = good.substr(8);
    // Proves the base text good, so that each refusal below comes from the change made to it.
    ASSERT_TRUE(Decode(good));

    // Cutting eight base64 characters leaves ciphertext that is not whole 16-byte blocks, and the
    // three bytes of "odd" are not whole UTF-16 units. The long row of brackets asks for 100000
    // nested arrays.
    for (const std::string& text :
         {std::string(), payload, "[fmt=01]" + payload, "[fmt=03]" + payload, "[fmt=xx]" + payload,
          std::string("[fmt=02]"), std::string("[fmt=02]!!!!"), good.substr(0, good.size() - 8),
          "[fmt=02]" + Shell("odd", "gzip | aes"), "[fmt=02]" + Shell("not zipped", "aes"), Pack(R"({"k":"a"})"),
          Pack("7"), Pack("[7]"), Pack(R"([{"v":1}])"), Pack(R"([{"k":"a","v":1})"), Pack(std::string(100000, '['))}) {
        EXPECT_FALSE(Decode(text)) << text;
    }
    EXPECT_FALSE(SavedText::Decode(good, cipher, "another phrase"));

    // Each space takes two bytes in UTF-16, so the spaces fill the limit and the brackets exceed
    // it. The JSON is valid and compresses to little, which leaves the unzipped size as the
    // reason.
    EXPECT_FALSE(Decode(Pack("[" + std::string(Zip::MAX_UNZIPPED_SIZE / 2, ' ') + "]")));
    EXPECT_TRUE(log.Saw("too large"));
}

TEST_F(SavedTextTest, AnUnfitCipherWritesNothing) {
    // One argument at a time is a character short, so each message can be tied to its cause.
    EXPECT_EQ(SavedText::Encode({}, Rijndael("1234567", "0123456789abcdef"), PASSWORD), "");
    EXPECT_TRUE(log.TakeError("invalid stl"));
    EXPECT_EQ(SavedText::Encode({}, Rijndael("12345678", "0123456789abcde"), PASSWORD), "");
    EXPECT_TRUE(log.TakeError("invalid vct"));
}

TEST(Money, NeverGoesNegativeOrWraps) {
    // The two currencies are held at zero separately: 10 - 15 gives 0 while 2 - 1 still gives 1.
    EXPECT_TRUE(Money(10, 2) - Money(15, 1) == Money(0, 1));
    EXPECT_TRUE(Money(10, 2) * -1 == Money::ZERO);
    EXPECT_TRUE(Money(INT_LIMIT, 1) + Money(5, 1) == Money(INT_LIMIT, 2));
    EXPECT_TRUE(Money(INT_LIMIT, 1) * 2 == Money(INT_LIMIT, 2));
    // One currency falling short is enough, even with the other to spare.
    EXPECT_TRUE(Money(10, 2).Insufficient({11, 0}));
}

}  // namespace
}  // namespace ks
