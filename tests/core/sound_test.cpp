/*
 * Exercises the static Sound interface: the contest of 3D sounds for four voices, and the single
 * music source with its fades. Requests are queued by a call and settled in Sound::ManualUpdate,
 * so the tests alternate calls with updates. An update of zero seconds settles requests without
 * moving a fade, and a longer one moves fades by an exact amount.
 */
#include "core/sound/sound.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "support/game_harness.h"

namespace ks {
namespace {

using engine::AudioSource;

class SoundTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the harness is already up when Init creates
    // its objects.
    SoundTest() { Sound::Init(); }

    // Gives each request a source of its own, so a test can watch it win, lose or fade. Nothing is
    // heard before the next Update.
    AudioSource& Call(int priority) {
        auto& source = engine::GameObject::Create("zombie").AddComponent<AudioSource>();
        Sound::PlayGame3DSoundClip(&source, &m_first, false, priority);
        return source;
    }

    static void Update(float seconds = 0) { Sound::ManualUpdate(seconds, seconds); }

    static AudioSource& music() {
        // Relies on the sound object being the first root of the scene, which holds because Init
        // runs before a test creates any sources.
        return *engine::Scene::roots().front()->transform().Find("@music")->GetComponent<AudioSource>();
    }

    test::GameHarness m_game;
    engine::AudioClip m_first{"first", 5};
    engine::AudioClip m_second{"second", 5};
};

// Five requests for four voices leave out priority 1. A newcomer that equals the weakest voice,
// priority 2, is refused; one of priority 9 displaces it and starts at the full sound volume. The
// loser fades over 0.8 s, so 0.4 s takes it from 0.5 to 0.25, and 0.81 s in all silences it
// despite the later request for a 10 s fade.
TEST_F(SoundTest, TheMostImportantFourWinAndTheDisplacedFadesOut) {
    Sound::setSoundVolume(0.5f);
    AudioSource* voices[] = {&Call(1), &Call(2), &Call(3), &Call(4), &Call(5)};
    Update();
    for (AudioSource* voice : voices) EXPECT_EQ(voice->isPlaying(), voice != voices[0]);

    AudioSource& equal = Call(2);
    Update();
    EXPECT_FALSE(equal.isPlaying());

    AudioSource& urgent = Call(9);
    Update();
    EXPECT_EQ(urgent.volume(), 0.5f);
    Update(0.4f);
    EXPECT_FLOAT_EQ(voices[1]->volume(), 0.25f);
    Sound::RemoveGame3DSound(voices[1], 10);  // slower than the fade under way
    Update(0.41f);
    EXPECT_FALSE(voices[1]->isPlaying());
    EXPECT_FALSE(voices[0]->isPlaying());
}

TEST_F(SoundTest, SourcesMayBeDestroyedWhileWaitingPlayingOrFading) {
    AudioSource* voices[] = {&Call(4), &Call(3), &Call(2), &Call(1)};
    Update();
    Sound::RemoveGame3DSound(voices[1], 1);
    // The list is complete before the loop starts, so the request of priority 7 is still waiting
    // when its source is destroyed. The other two are playing and fading.
    for (AudioSource* doomed : {voices[0], voices[1], &Call(7)}) engine::DestroyNow(&doomed->gameObject());
    m_game.Step();

    AudioSource* newcomers[] = {&Call(5), &Call(5), &Call(5)};
    Update();
    // Two newcomers fill the voices of the destroyed sources and the third displaces priority 1.
    // One second outlasts that 0.8 s fade, leaving priority 2 as the one old survivor.
    Update(1);
    for (AudioSource* voice : newcomers) EXPECT_TRUE(voice->isPlaying());
    EXPECT_TRUE(voices[2]->isPlaying());
    EXPECT_FALSE(voices[3]->isPlaying());
}

// A request made during a pause is kept and plays after it, but one made while sound is off is
// dropped. Pausing and resuming with sound off must not revive it, nor unmute a voice that is
// fading out.
TEST_F(SoundTest, RequestsWaitWhilePausedAndAreRefusedWhileSoundIsOff) {
    AudioSource& early = Call(1);
    Update();
    Sound::PauseAllGame3DSounds();
    AudioSource& late = Call(1);
    Update();
    EXPECT_FALSE(early.isPlaying() || late.isPlaying());
    Sound::UnpauseAllGame3DSounds();
    Update();
    EXPECT_TRUE(early.isPlaying() && late.isPlaying());

    Sound::RemoveGame3DSound(&early, 5);
    Sound::setSoundEnabled(false);
    AudioSource& refused = Call(9);
    Sound::Pause(true);
    Sound::Pause(false);
    Update();
    EXPECT_FALSE(refused.isPlaying());
    EXPECT_TRUE(early.mute());
}

TEST_F(SoundTest, APauseSilencesFadingVoicesTooAndAResumeLetsTheirFadesFinish) {
    AudioSource* voices[] = {&Call(1), &Call(2), &Call(3), &Call(4)};
    Update();
    Call(9);
    Update();  // displaces the first, which fades out over 0.8 s
    Sound::RemoveGame3DSound(voices[1], 2);
    Update(0.4f);
    // Both fades started at volume 1: after 0.4 s the one of 0.8 s is at 1 - 0.4/0.8 = 0.5, and
    // the one of 2 s at 1 - 0.4/2 = 0.8.
    const float levels[] = {voices[0]->volume(), voices[1]->volume()};
    EXPECT_FLOAT_EQ(levels[0], 0.5f);
    EXPECT_FLOAT_EQ(levels[1], 0.8f);

    Sound::PauseAllGame3DSounds();
    // Five seconds would finish both fades if they ran on during the pause.
    Update(5);
    for (AudioSource* voice : voices) EXPECT_FALSE(voice->isPlaying());
    Sound::UnpauseAllGame3DSounds();
    EXPECT_TRUE(voices[0]->isPlaying() && voices[1]->isPlaying());
    EXPECT_EQ(voices[0]->volume(), levels[0]);
    EXPECT_EQ(voices[1]->volume(), levels[1]);

    // The fades are now 0.9 s old. The first is past its 0.8 s and has stopped, the second stands
    // at 1 - 0.9/2 = 0.55.
    Update(0.5f);
    EXPECT_FALSE(voices[0]->isPlaying());
    EXPECT_TRUE(voices[1]->isPlaying());
    EXPECT_FLOAT_EQ(voices[1]->volume(), 0.55f);
}

// The first track starts at once, having nothing to replace. The second waits for a 1 s fade: at
// 0.75 s a quarter is left of 0.8 * 0.5, which is 0.1. Switching music off freezes that fade, so
// nine seconds change nothing and the last 0.25 s, after switching on, brings in the second track
// at 0.4.
TEST_F(SoundTest, ATrackFadesOutBeforeTheNextStartsAtFullVolume) {
    Sound::setMusicVolume(0.8f);
    Sound::PlayMusic(&m_first, true, 1);
    EXPECT_TRUE(music().isPlaying());
    Sound::SetMusicVolumeMultiplier(0.5f);
    Sound::PlayMusic(&m_second, false, 1);
    Update(0.75f);
    EXPECT_FLOAT_EQ(music().volume(), 0.1f);

    Sound::setMusicEnabled(false);
    Update(9);
    EXPECT_FALSE(music().isPlaying());
    EXPECT_EQ(music().clip(), &m_first);
    Sound::setMusicEnabled(true);
    Update(0.25f);
    EXPECT_EQ(music().clip(), &m_second);
    EXPECT_FLOAT_EQ(music().volume(), 0.4f);

    m_game.Wait(6);
    EXPECT_FALSE(music().isPlaying());
    EXPECT_TRUE(Sound::isMusicPlaying()) << "a track that ends by itself still counts";
    // Even a fade of no length takes effect in the next update. Until then the volume still
    // answers to the multiplier and the music still counts as playing.
    Sound::FadeMusic(0);
    Sound::SetMusicVolumeMultiplier(1);
    EXPECT_FLOAT_EQ(music().volume(), 0.8f);
    Update();
    EXPECT_FALSE(Sound::isMusicPlaying());
}

}  // namespace
}  // namespace ks
