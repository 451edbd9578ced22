// The baked sound files as the game decodes them, measured for what no one can hear in a test run: clipping, offset,
// how loud each family is against the others, the menu theme's seam, how the run tracks end and how the shots differ.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "engine/assets/resources.h"
#include "engine/audio/sound_file.h"
#include "support/game_harness.h"

namespace {

using engine::Resources;

/// A decoded file: the left and right channels (the same for a mono file) and their mean.
struct Decoded {
    int rate = 0;
    std::vector<float> left, right, mono;

    float seconds() const { return static_cast<float>(mono.size()) / static_cast<float>(rate); }
    std::size_t at(float seconds) const {
        return std::min(mono.size(), static_cast<std::size_t>(std::max(0.0F, seconds) * static_cast<float>(rate)));
    }
};

Decoded Decode(const std::string& path) {
    const std::optional<std::string> file = Resources::Locate(path, {".wav", ".ogg"});
    std::optional<engine::SoundFile> sound = file ? engine::SoundFile::Open(*file) : std::nullopt;
    if (!sound) return {};
    Decoded decoded{.rate = sound->sampleRate()};
    const std::size_t channels = sound->isStereo() ? 2 : 1;
    for (std::vector<std::int16_t> block; !(block = sound->Read(10)).empty();) {
        for (std::size_t i = 0; i + channels <= block.size(); i += channels) {
            const float left = static_cast<float>(block[i]) / INT16_MAX;
            const float right = static_cast<float>(block[i + channels - 1]) / INT16_MAX;
            decoded.left.push_back(left);
            decoded.right.push_back(right);
            decoded.mono.push_back((left + right) / 2);
        }
    }
    return decoded;
}

float Decibels(double level) { return level > 0 ? static_cast<float>(20 * std::log10(level)) : -200.0F; }

/// The level of a stretch of samples.
float Level(const std::vector<float>& samples, std::size_t from, std::size_t to) {
    double energy = 0;
    for (std::size_t i = from; i < to; ++i) energy += samples[i] * samples[i];
    return to > from ? Decibels(std::sqrt(energy / static_cast<double>(to - from))) : -200.0F;
}

/// The level of its loudest `window` seconds.
float Loudness(const Decoded& sound, float window) {
    const std::size_t length = std::min(sound.mono.size(), sound.at(window));
    double energy = 0, most = 0;
    for (std::size_t i = 0; i < sound.mono.size(); ++i) {
        energy += sound.mono[i] * sound.mono[i];
        if (i >= length) energy -= sound.mono[i - length] * sound.mono[i - length];
        most = std::max(most, energy);
    }
    return length > 0 ? Decibels(std::sqrt(most / static_cast<double>(length))) : -200.0F;
}

/// How often it crosses zero, in hertz: a rough measure of how bright a stretch is.
float Brightness(const std::vector<float>& samples, std::size_t from, std::size_t to, int rate) {
    int crossings = 0;
    for (std::size_t i = from + 1; i < to; ++i) crossings += (samples[i - 1] < 0) != (samples[i] < 0);
    return to > from ? static_cast<float>(crossings) * static_cast<float>(rate) / 2 / static_cast<float>(to - from)
                     : 0.0F;
}

float Peak(const Decoded& sound) {
    float peak = 0;
    for (std::size_t i = 0; i < sound.mono.size(); ++i)
        peak = std::max({peak, std::abs(sound.left[i]), std::abs(sound.right[i])});
    return peak;
}

/// The loudness of a family's loudest stretch (a fifth of a second for effects, three seconds for music), in decibels
/// below full scale. The game plays all effects at one volume and the music at another, so these bands are the mix.
struct Family {
    const char* folder;
    const char* extension;
    float window;
    float quietest;
    float loudest;
};

constexpr Family FAMILIES[] = {
    {"sounds/weapons", ".wav", 0.2F, -36, -9},  // from the falling shell to the explosion
    {"sounds/zombies", ".wav", 0.2F, -22, -11},
    {"sounds/player", ".wav", 0.2F, -27, -10},
    {"sounds/world", ".wav", 0.2F, -25, -10},
    {"sounds/ui", ".wav", 0.2F, -37, -18},  // under everything that happens in a run
    {"music", ".ogg", 3.0F, -27, -22},
};

class BakedSound : public testing::Test {
protected:
    test::GameHarness game;
};

TEST_F(BakedSound, EveryFileIsUnclippedCentredAndAsLoudAsItsFamily) {
    for (const Family& family : FAMILIES) {
        const std::vector<std::string> paths = Resources::List(family.folder, family.extension);
        EXPECT_FALSE(paths.empty()) << family.folder;
        for (const std::string& path : paths) {
            const Decoded sound = Decode(path);
            ASSERT_FALSE(sound.mono.empty()) << path;
            EXPECT_LT(Peak(sound), 0.9F) << path;
            double sum = 0;
            for (const float sample : sound.mono) sum += sample;
            EXPECT_NEAR(sum / static_cast<double>(sound.mono.size()), 0, 5e-4) << path;
            const float loudness = Loudness(sound, family.window);
            EXPECT_GE(loudness, family.quietest) << path;
            EXPECT_LE(loudness, family.loudest) << path;
        }
    }
}

TEST_F(BakedSound, InterfaceSoundsAreShortAndMusicLiesWellUnderTheShots) {
    for (const std::string& path : Resources::List("sounds/ui", ".wav"))
        EXPECT_LE(Decode(path).seconds(), 2.5F) << path;

    float quietestShot = 0;
    for (const std::string& path : Resources::List("sounds/weapons", ".wav")) {
        if (path.ends_with("_shot")) quietestShot = std::min(quietestShot, Loudness(Decode(path), 0.2F));
    }
    for (const std::string& path : Resources::List("music", ".ogg"))
        EXPECT_LE(Loudness(Decode(path), 3), quietestShot - 6) << path;
}

TEST_F(BakedSound, TheMenuThemeRunsOnAcrossItsSeam) {
    const Decoded theme = Decode("music/menu");
    ASSERT_GT(theme.seconds(), 30);
    // The jump from the last sample to the first, against the ordinary step between neighbours.
    for (const std::vector<float>* channel : {&theme.left, &theme.right}) {
        float step = 0;
        for (std::size_t i = 1; i < channel->size(); ++i) step += std::abs((*channel)[i] - (*channel)[i - 1]);
        step /= static_cast<float>(channel->size());
        EXPECT_LT(std::abs(channel->back() - channel->front()), std::max(0.01F, 4 * step));
    }
    EXPECT_GT(Level(theme.mono, theme.mono.size() - theme.at(0.2F), theme.mono.size()), -40);
    EXPECT_GT(Level(theme.mono, 0, theme.at(0.2F)), -40);
}

TEST_F(BakedSound, RunTracksLastFourMinutesAndEndRatherThanStop) {
    for (const char* path : {"music/run1", "music/run2"}) {
        const Decoded track = Decode(path);
        const std::size_t end = track.mono.size();
        EXPECT_GE(track.seconds(), 240) << path;
        // Silent at the very end, audible a few seconds before: it dies away or rings out from a last hit.
        EXPECT_LT(Level(track.mono, end - track.at(0.1F), end), -60) << path;
        EXPECT_GT(Level(track.mono, end - track.at(8), end - track.at(4)), -45) << path;
        // And the last of it dies away over more than an instant: a fifth of a second after the music was last
        // plainly audible, something still rings.
        const std::size_t window = track.at(0.05F);
        std::size_t lastHeard = end - window;
        while (lastHeard > window && Level(track.mono, lastHeard, lastHeard + window) < -40) lastHeard -= window;
        const std::size_t later = std::min(end - window, lastHeard + track.at(0.2F));
        EXPECT_GT(Level(track.mono, later, later + window), -70) << path;
    }
}

/// What tells two sounds of a set apart to a rough ear: how bright their first hundredth of a second is, how bright
/// the rest, and how long they last.
struct Signature {
    std::string path;
    float onset, body, seconds;
};

Signature SignatureOf(const std::string& path, const Decoded& sound) {
    return {path, Brightness(sound.mono, 0, sound.at(0.01F), sound.rate),
            Brightness(sound.mono, sound.at(0.02F), sound.mono.size(), sound.rate), sound.seconds()};
}

TEST_F(BakedSound, EachShotHasAClickABodyAndATail) {
    for (const std::string& path : Resources::List("sounds/weapons", ".wav")) {
        if (!path.ends_with("_shot")) continue;
        const Decoded shot = Decode(path);
        const float click = Level(shot.mono, 0, shot.at(0.01F));
        const float body = Level(shot.mono, shot.at(0.02F), shot.at(0.12F));
        const float tail = Level(shot.mono, shot.at(0.2F), shot.at(0.5F));
        EXPECT_GT(click, -20) << path << ": it starts at once";
        EXPECT_GT(body, click - 15) << path << ": it has a body";
        EXPECT_LT(tail, body - 10) << path << ": it dies away";
        EXPECT_GT(tail, -65) << path << ": the street gives something back";
    }
}

TEST_F(BakedSound, NoTwoShotKindsOrZombieVoicesSoundAlike) {
    const struct {
        const char* folder;
        const char* part;  // of the file names in the set
        std::size_t fewest;
    } sets[] = {
        {"sounds/weapons", "_shot", 8}, {"sounds/zombies", "idle", 4}, {"sounds/zombies", "attack", 3},
        {"sounds/zombies", "death", 3}, {"sounds/zombies", "hurt", 2},
    };
    const auto apart = [](float a, float b) { return std::abs(a - b) > 0.1F * std::max(a, b); };
    for (const auto& set : sets) {
        std::vector<Signature> members;
        for (const std::string& path : Resources::List(set.folder, ".wav")) {
            if (path.find(set.part) != std::string::npos) members.push_back(SignatureOf(path, Decode(path)));
        }
        EXPECT_GE(members.size(), set.fewest) << set.part;
        for (std::size_t i = 0; i < members.size(); ++i) {
            for (std::size_t j = i + 1; j < members.size(); ++j) {
                const Signature& a = members[i];
                const Signature& b = members[j];
                EXPECT_GE(apart(a.onset, b.onset) + apart(a.body, b.body) + apart(a.seconds, b.seconds), 2)
                    << a.path << " and " << b.path;
            }
        }
    }
}

TEST_F(BakedSound, EverySoundThatTheContentNamesIsBaked) {
    const std::regex named(R"re("((sounds|music)/[A-Za-z0-9_/]+)")re");
    const std::regex empty(R"re("_\w*(Sound|Music)\w*"\s*:\s*(""|null|\[\]))re");
    int names = 0;
    for (const std::string& path : Resources::List("", ".json")) {
        std::ifstream in(*Resources::Locate(path, {".json"}));
        std::stringstream text;
        text << in.rdbuf();
        const std::string content = text.str();
        EXPECT_FALSE(std::regex_search(content, empty)) << path << " leaves a sound slot empty";
        for (auto match = std::sregex_iterator(content.begin(), content.end(), named); match != std::sregex_iterator();
             ++match, ++names) {
            EXPECT_TRUE(Resources::Locate((*match)[1], {".wav", ".ogg"})) << path << " names " << (*match)[1];
        }
    }
    EXPECT_GT(names, 50);
}

}  // namespace
