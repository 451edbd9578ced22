/*
 * Runs particle systems and trails through game time and checks how many particles live, where
 * they are and what is drawn. The particle tests compare counts at moments chosen between births
 * and deaths; the trail test moves an object while drawing and looks at the pixels and triangles.
 */
#include "engine/render/particle_system.h"
#include "engine/render/stage_test.h"
#include "engine/render/trail_renderer.h"

namespace engine {
namespace {

class Effects : public test::StageTest {
protected:
    ParticleSystem& AddParticles(const std::string& fields) {
        return *Spawn(R"({"components": {"ParticleSystem": )" + fields + "}}").GetComponent<ParticleSystem>();
    }
};

TEST_F(Effects, BurstsPlayOutWithinTheDurationAndCanBePlayedAgain) {
    ParticleSystem& sparks = AddParticles(R"({"_Bursts": [5, {"_Time": 0.5, "_Count": 3}], "_Life": [0.2, 0.3]})");
    // The last burst comes at 0.5 and its particles live at most 0.3, so the effect lasts 0.8.
    EXPECT_FLOAT_EQ(sparks.duration(), 0.8F);
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(sparks.isPlaying());
        // The checks fall at 0.1, 0.4, 0.6 and 0.85: the first burst is alive, it has died while
        // the second is still due, the second is alive, and the effect is over.
        game.Wait(0.1);
        EXPECT_EQ(sparks.particleCount(), 5);
        game.Wait(0.3);
        EXPECT_EQ(sparks.particleCount(), 0);
        EXPECT_TRUE(sparks.isPlaying());
        game.Wait(0.2);
        EXPECT_EQ(sparks.particleCount(), 3);
        game.Wait(0.25);
        EXPECT_FALSE(sparks.isPlaying());
        sparks.Play();
    }
}

TEST_F(Effects, APrewarmedLoopIsFullAtOnceAndDiesOutWhenStopped) {
    ParticleSystem& fire =
        AddParticles(R"({"_Loop": true, "_Prewarm": true, "_Duration": 0.7, "_Rate": 20, "_Life": 2})");
    game.Step();
    // At 20 births a second and a life of 2, 40 particles are alive at a time. Prewarming must
    // therefore reach back over several loops of 0.7.
    EXPECT_NEAR(fire.particleCount(), 40, 2);
    game.Wait(5);
    EXPECT_NEAR(fire.particleCount(), 40, 2);
    fire.Stop();
    game.Wait(1);
    // After a second without births the older half has died.
    EXPECT_NEAR(fire.particleCount(), 20, 2);
    fire.gameObject().SetActive(false);
    EXPECT_FALSE(fire.isPlaying());
}

TEST_F(Effects, ParticlesStayInTheWorldOrFollowTheirObject) {
    for (const bool world : {true, false}) {
        ParticleSystem& puff = AddParticles(R"({"_Bursts": [1], "_Life": 9, "_Direction": [0, 0, 1], "_Spread": 0})");
        puff._WorldSpace = world;
        puff.transform().SetPose({0, 5, 0}, Euler(0, 90, 0));
        game.Wait(1);
        puff.transform().setPosition({0, 50, 0});
        // The yaw turns the forward direction to +x, so the particle has gone 1 unit that way. In
        // world space it stays at height 5 when the object jumps to 50; otherwise it goes along.
        EXPECT_LT(Distance(puff.bounds().center(), {1, world ? 5 : 50, 0}), 0.05);
    }
}

TEST_F(Effects, ATrailShowsWhereItsObjectLatelyWas) {
    Spawn(R"({"position": [0, 0, -10], "components": {"Camera": {}}})");
    GameObject& stake = Spawn(R"({"components": {"TrailRenderer": {"_Materials": "Materials/Additive", "_Time": 0.5,
                                                                   "_Width": 1, "_Color": "#ff0000"}}})");
    for (float x = -2; x < 2; x += 0.25F) {
        stake.transform().setPosition({x, 0, 0});
        Draw();
    }
    EXPECT_THAT(PixelAt(160, 120), test::IsColor(255, 0, 0));
    // Longer than the trail's 0.5 seconds, so no part of it is left to draw.
    game.Wait(0.6);
    Draw();
    EXPECT_EQ(Graphics::stats().triangles, 0);
}

}  // namespace
}  // namespace engine
