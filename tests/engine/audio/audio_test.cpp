/*
 * Tests AudioSource and AudioOutput by what ends up in the mix as well as by their state. The
 * clips are WAV files written on the spot, flat or rising evenly, so a sample's level tells how
 * loud a clip is or how far it has played. A loopback output is read with ReadMix in step with the
 * harness's time; one test goes without an output, and one records a real device through OpenAL
 * Soft in a child process.
 */
#include "engine/audio/audio.h"

#include <gtest/gtest.h>

#include <cstring>
#include <thread>

#include "engine/assets/resources.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/base/files.h"
#include "engine/host/frame_loop.h"
#include "engine/host/time.h"
#include "support/game_harness.h"

namespace engine {
namespace {

// The files use the loopback's own rate, so the ramps are not resampled on the way to the mix.
constexpr int RATE = AudioOutput::LOOPBACK_RATE;

/// A mono file whose level runs evenly from one value to another, so that the mix shows how far it has played.
std::string Wav(float seconds, float from, float to) {
    std::string bytes;
    const auto put = [&](int value, int size) {
        // WAV numbers are stored with the lowest byte first, and shifting does this whatever the
        // byte order of the machine.
        for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
    };
    const int count = RoundToInt(seconds * RATE);
    bytes += "RIFF";
    // The size counts what follows it: 36 bytes of headers and two bytes a sample.
    put(36 + 2 * count, 4);
    bytes += "WAVEfmt ";
    // In order: the length of the format block, plain PCM, one channel, samples a second, bytes a
    // second, bytes a sample and bits a sample. The second number of each pair is the field's
    // width in bytes.
    for (const auto& [value, size] : {std::pair(16, 4), {1, 2}, {1, 2}, {RATE, 4}, {2 * RATE, 4}, {2, 2}, {16, 2}})
        put(value, size);
    bytes += "data";
    put(2 * count, 4);
    // Dividing by the count means the ramp stops one step short of its final value.
    for (int i = 0; i < count; ++i) put(RoundToInt(Lerp(from, to, static_cast<float>(i) / count) * 32767), 2);
    return bytes;
}

class AudioTest : public testing::Test {
protected:
    AudioTest() { Resources::AddRoot(files.path()); }

    AudioClip* Clip(float seconds, float from, float to) {
        // The count is static and gives every clip a new name, so a load cannot answer with a clip
        // made earlier under the same one.
        static int count = 0;
        const std::string name = "clip" + std::to_string(++count);
        files.Write(name + ".wav", Wav(seconds, from, to));
        return Resources::Load<AudioClip>(name);
    }

    /// Lets the time pass and answers the last left and right samples.
    Vec2 Listen(AudioOutput& output, float seconds) {
        // The game's time has to pass first and the same length of mix is read after it, which
        // keeps sources and samples in step. The mix alternates left and right, so its last two
        // values are the latest pair.
        game.Wait(seconds);
        const std::vector<float> mix = output.ReadMix(seconds);
        return {mix[mix.size() - 2], mix.back()};
    }

    /// What a flat source at full volume puts into each side for a level of 1.
    float Unit(AudioOutput& output) {
        // Panning takes an unknown share of a mono source, so tests divide what they hear by this
        // measured factor. The source is stopped afterwards to leave nothing in the next mix, and
        // the lower limit keeps the division meaningful.
        source.PlayOneShot(Clip(1, 0.5F, 0.5F));
        const float unit = Listen(output, 0.1F).x / 0.5F;
        source.Stop();
        EXPECT_GT(unit, 0.4F);
        return unit;
    }

    test::TempFolder files;
    test::GameHarness game;
    AudioSource& source = GameObject::Create("source").AddComponent<AudioSource>();
};

// Play time follows real time: a time scale of 0 does not hold it back, but a minute away does not
// count.
TEST_F(AudioTest, WithoutADeviceItPlaysByRealTimeAndNotWhileAway) {
    source.setClip(Clip(2, 0, 1));
    EXPECT_FLOAT_EQ(source.clip()->length(), 2);
    source.Play();
    Time::setTimeScale(0);
    game.Wait(1);
    Time::setTimeScale(1);
    game.LeaveFor(60);
    EXPECT_NEAR(source.time(), 1, 0.05F);

    source.Pause();
    game.Wait(5);
    EXPECT_FALSE(source.isPlaying());
    // Playing resumes at 1 s of 2, so after 0.9 s it still sounds and after 1.1 s it has ended.
    // Resume must not revive a source that ended before the pause.
    source.Play();
    game.Wait(0.9);
    EXPECT_TRUE(source.isPlaying());
    game.Wait(0.2);
    source.Pause();
    source.Resume();
    EXPECT_FALSE(source.isPlaying());

    source.setLoop(true);
    source.Play();
    // Nine seconds are four rounds of 2 s and one second more.
    game.Wait(9);
    EXPECT_NEAR(source.time(), 1, 0.05F);
    source.gameObject().SetActive(false);
    source.Play();
    EXPECT_FALSE(source.isPlaying());
}

// Both shots sound together: 0.4 * 1 + 0.4 * 0.5 = 0.6. Unloading the clip must not cut them off.
// Mute silences them without stopping their time, so the 1 s clip is over 1.1 s after the start.
TEST_F(AudioTest, OneShotsOverlapAtTheirOwnVolumesAndObeyMute) {
    AudioOutput output(AudioOutput::Kind::Loopback);
    const float unit = Unit(output);
    AudioClip* clip = Clip(1, 0.4F, 0.4F);
    source.PlayOneShot(clip, 1);
    source.PlayOneShot(clip, 0.5F);
    clip->Unload();
    EXPECT_NEAR(Listen(output, 0.2F).x / unit, 0.6F, 0.01F);
    source.setMute(true);
    EXPECT_NEAR(Listen(output, 0.2F).x, 0, 1e-3F);
    source.setMute(false);
    EXPECT_NEAR(Listen(output, 0.2F).y / unit, 0.6F, 0.01F);
    EXPECT_NEAR(Listen(output, 0.5F).x, 0, 1e-3F);
}

TEST_F(AudioTest, ShortAndStreamedClipsGoOnWhereTheyWereAndLoop) {
    AudioOutput output(AudioOutput::Kind::Loopback);
    const float unit = Unit(output);
    // Short clips and streamed ones take different paths but must behave alike, so the same steps
    // run for both lengths.
    for (const float length : {2.0F, 10.0F}) {
        SCOPED_TRACE(length);
        // The ramp goes from 0 to 1, so the level heard equals the share of the clip played so
        // far.
        const auto levelAfter = [&](float share) { return Listen(output, length * share).x / unit; };
        source.setClip(Clip(length, 0, 1));
        source.setLoop(true);
        source.Play();
        EXPECT_NEAR(levelAfter(0.2F), 0.2F, 0.02F);
        // Playing a source that already plays must not rewind it: the level goes on to 0.4.
        source.Play();
        EXPECT_NEAR(levelAfter(0.2F), 0.4F, 0.02F);
        source.Pause();
        EXPECT_NEAR(levelAfter(0.2F), 0, 1e-3F);
        source.Play();
        FrameLoop::SetPaused(true);
        // The mix is read directly, without running frames, while the loop is paused. It has to be
        // silent and must not use up any of the clip, as the 0.6 that follows shows.
        EXPECT_NEAR(output.ReadMix(1).back(), 0, 1e-3F);
        FrameLoop::SetPaused(false);
        EXPECT_NEAR(levelAfter(0.2F), 0.6F, 0.02F);
        // The position passes the end and wraps: 0.6 + 0.7 = 1.3 gives 0.3. With looping off,
        // another 0.8 runs past the end for good.
        EXPECT_NEAR(levelAfter(0.7F), 0.3F, 0.02F);
        source.setLoop(false);
        EXPECT_NEAR(levelAfter(0.8F), 0, 1e-3F);
        EXPECT_FALSE(source.isPlaying());
    }
}

TEST_F(AudioTest, ASpatialSourceIsHeardFromItsSideAndNotBeyondItsReach) {
    AudioOutput output(AudioOutput::Kind::Loopback);
    Transform& ears = GameObject::Create("ears").AddComponent<AudioListener>().transform();
    source._Spatial = true;
    source._MaxDistance = 20;
    source.transform().setPosition({5, 0, 0});
    source.PlayOneShot(Clip(4, 0.5F, 0.5F));
    const Vec2 onTheRight = Listen(output, 0.2F);
    EXPECT_GT(onTheRight.y, 2 * onTheRight.x + 0.1F);
    // From here the source is again 5 units away, but on the left of a listener turned by 90
    // degrees. The left side must now match what the right side heard.
    ears.SetPose({5, 0, -5}, Euler(0, 90, 0));
    const Vec2 onTheLeft = Listen(output, 0.2F);
    EXPECT_NEAR(onTheLeft.x, onTheRight.y, 0.01F);
    // The distance is now 25, beyond the reach of 20, and the 4 s clip is still playing.
    ears.setPosition({30, 0, 0});
    EXPECT_NEAR(Length(Listen(output, 0.2F)), 0, 1e-3F);
}

TEST_F(AudioTest, AMalformedFileIsNamed) {
    files.Write("broken.ogg", "OggS and then nothing of the kind");
    EXPECT_EQ(Resources::Load<AudioClip>("broken"), nullptr);
    EXPECT_TRUE(game.log().TakeError("broken.ogg"));
}

TEST_F(AudioTest, OnADeviceMusicStreamsWithNoFramesRunning) {
    const std::string recording = files.path() + "/device.raw";
    const std::string settings =
        "[general]\ndrivers=wave\nchannels=mono\nsample-type=float32\n[wave]\nfile=" + recording + "\n";
    // The child process keeps the changed environment and the device out of the other tests. The
    // variable is set before the output is created, so that OpenAL Soft finds the settings.
    test::RunInChildProcess([&] {
        setenv("ALSOFT_CONF", files.Write("alsoft.conf", settings).c_str(), 1);
        const AudioOutput output(AudioOutput::Kind::Device);
        // The level climbs by 0.15 a second, which ties a loudness to a moment in the clip.
        source.setClip(Clip(6, 0, 0.9F));
        source.Play();
        // Sleeping runs no frames, so refilling the stream has to come from elsewhere than the
        // frame loop.
        std::this_thread::sleep_for(std::chrono::seconds(2));
    });
    // A missing recording becomes an empty string and fails the size check below, before anything
    // is copied.
    const std::string bytes = ReadFile(recording).value_or("");
    ASSERT_GT(bytes.size(), sizeof(float));
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    EXPECT_GT(std::ranges::max(samples), 0.16F);  // past the first second, which is all that is queued at the start
}

}  // namespace
}  // namespace engine
