/*
 * Plays clips through a loopback output and measures the samples that come out. Record sets the
 * clip, plays it and reads the mix; Loudness boils a mix down to one figure that the tests compare
 * with limits or with other clips.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "engine/assets/resources.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "support/game_harness.h"

namespace {

using namespace engine;

// The mix interleaves two channels, so a second holds twice the rate in samples.
constexpr std::size_t SAMPLES_PER_SECOND = std::size_t{2} * AudioOutput::LOOPBACK_RATE;

/// The level of the loudest tenth of a second.
float Loudness(const std::vector<float>& mix) {
    constexpr std::size_t WINDOW = SAMPLES_PER_SECOND / 10;
    float most = 0;
    // Windows start a quarter of their length apart, so a short burst cut by one border lies whole
    // in another window. A mix shorter than one window measures 0.
    for (std::size_t start = 0; start + WINDOW <= mix.size(); start += WINDOW / 4) {
        const float* first = &mix[start];
        // The product of a window with itself is its sum of squares; the root of the mean follows
        // below. A steady 0.5 gives 0.5.
        most = std::max(most, std::inner_product(first, first + WINDOW, first, 0.0F));
    }
    return std::sqrt(most / WINDOW);
}

class SoundContent : public testing::Test {
protected:
    /// What comes out of the speakers when the clip is played, and `extra` seconds more.
    std::vector<float> Record(const std::string& path, float extra = 0.1F) {
        source.setClip(Resources::Load<AudioClip>(path));
        source.Play();
        return output.ReadMix(source._Clip->length() + extra);
    }

    test::GameHarness game;
    AudioOutput output{AudioOutput::Kind::Loopback};
    AudioSource& source = GameObject::Create("source").AddComponent<AudioSource>();
};

TEST_F(SoundContent, EveryEffectIsAudibleAndClean) {
    const std::vector<std::string> paths = Resources::List("sounds", ".wav");
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        const std::vector<float> mix = Record(path);
        const auto [lowest, highest] = std::ranges::minmax(mix);
        EXPECT_LT(std::max(-lowest, highest), 0.9F) << path;
        EXPECT_GT(Loudness(mix), 0.01F) << path;
        // The mean must lie near zero, or the wave sits off centre.
        EXPECT_NEAR(std::accumulate(mix.begin(), mix.end(), 0.0) / mix.size(), 0, 1e-3) << path;
    }
}

TEST_F(SoundContent, RunTracksAreLongEndInSilenceAndLieUnderTheAction) {
    // The quieter of the two effects sets the limit.
    const float action =
        std::min(Loudness(Record("sounds/weapons/pistol_shot")), Loudness(Record("sounds/player/hurt1")));
    for (const char* path : {"music/run1", "music/run2"}) {
        // With no extra time the mix stops with the clip, so its last half second is the track's
        // own ending.
        const std::vector<float> mix = Record(path, 0);
        EXPECT_GE(mix.size(), 240 * SAMPLES_PER_SECOND) << path;
        EXPECT_LT(Loudness(mix), action) << path;
        EXPECT_LT(Loudness({mix.end() - SAMPLES_PER_SECOND / 2, mix.end()}), 1e-3F) << path;
    }
}

TEST_F(SoundContent, TheMenuThemeLoopsWithoutAClickOrAGap) {
    source.setLoop(true);
    const std::vector<float> mix = Record("music/menu", 1);
    // The extra second is the start of the second round, so the loop's seam lies one second before
    // the end.
    const std::size_t seam = mix.size() - SAMPLES_PER_SECOND;
    // Two samples back is the same channel's previous value; a click would show as a jump between
    // them.
    for (std::size_t i = seam - 16; i < seam + 8; ++i) EXPECT_NEAR(mix[i], mix[i - 2], 0.008F);
    EXPECT_GT(Loudness({mix.begin() + seam, mix.begin() + seam + SAMPLES_PER_SECOND / 10}), 0.01F);
}

}  // namespace
