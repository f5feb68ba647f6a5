// Particle systems without a render device: creation, emission over fixed time steps, and the
// motion, colour and alpha of particles.
#include <gtest/gtest.h>

#include <math.h>
#include <stdlib.h>
#include <string.h>

#include "Engine/ALL/Particles/EngParticles.h"
#include "tests/Engine/ALL/RenderTestSupport.h"

namespace {

// A system that launches along +x at the given speed with no spread, living long.
_EngParticleSystemParms StraightParms()
{
  // Begins from = {} so every field not set below, such as start_count, rate, count_per_emission,
  // acceleration and the waves, starts at zero, and each test turns on only what it checks.
  _EngParticleSystemParms p = {};
  // Mode 2 both moves particles and keeps emitting on later ticks; the mode tests below show mode
  // 1 adding nothing after the first tick and mode 0 emitting without moving anything.
  p.emission_mode = 2;
  p.blend_type = 4;
  p.colours_on = 1;
  // A 100 s life outlasts every clock used here, so particles die only in tests that shorten it.
  p.life_min = p.life_max = 100;
  p.speed = 2;
  p.start_colour = {1, 0.5f, 0.25f};
  p.end_colour = {1, 0.5f, 0.25f};
  p.start_alpha = p.end_alpha = 1;
  p.start_size = p.end_size = 1;
  // A spread factor of 0 makes each creation fail with a logged message, so 1 is the neutral
  // value.
  p.spread_factor = 1;
  // All-ones ranges give a launch velocity of exactly speed on x and 0 on y, (2, 0); tests that
  // zero this leave new particles at rest.
  p.velocity_scale = {1, 1, 1, 1, 1, 1};
  return p;
}

// A slot counts as live when its age is above -1, so an age of -1 or below marks a free slot; the
// whole pool is scanned because live particles need not sit at the front.
int LiveCount(const EngParticles& s)
{
  int n = 0;
  for (int i = 0; i < s.m_max_particles; i++)
    n += s.m_particles[i].age > -1;
  return n;
}

class EngParticlesTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // A fixed seed keeps any rand()-drawn values the same on each run; ClearLog lets LogContains
    // see only this test's messages.
    srand(7);
    render_test::ClearLog();
  }
};

}  // namespace

TEST_F(EngParticlesTest, CreateRefusesBadArgumentsAndASecondCreate)
{
  EngParticles s;
  _EngParticleSystemParms p = StraightParms();
  // A null parms pointer and a pool of 0 are both refused with a logged reason, and m_created
  // stays 0.
  EXPECT_EQ(s.Create(4, nullptr, 0), 0);
  EXPECT_TRUE(render_test::LogContains("No parms"));
  EXPECT_EQ(s.Create(0, &p, 0), 0);
  EXPECT_TRUE(render_test::LogContains("Bad num max particles [0]"));
  EXPECT_EQ(s.m_created, 0);

  ASSERT_EQ(s.Create(4, &p, 0), 1);
  // A second Create with 0 as the third argument is refused and keeps the pool of 4; with 1 it
  // rebuilds the system with 8 slots, all free.
  EXPECT_EQ(s.Create(8, &p, 0), 0);
  EXPECT_TRUE(render_test::LogContains("System already created"));
  EXPECT_EQ(s.m_max_particles, 4);
  ASSERT_EQ(s.Create(8, &p, 1), 1);
  EXPECT_EQ(s.m_max_particles, 8);
  EXPECT_EQ(LiveCount(s), 0);
  // The active flags come from the ranges, not from the caller.
  EXPECT_EQ(s.m_parms.velocity_scale_active, 1);
  // 0 because StraightParms leaves every acceleration range at zero, while its all-ones
  // velocity_scale turns velocity_scale_active on.
  EXPECT_EQ(s.m_parms.acceleration_active, 0);
}

TEST_F(EngParticlesTest, NothingRunsBeforeCreate)
{
  EngParticles s;
  // Before Create, TickUpdate answers -1 while Render and InitAllParticles answer 0, and the
  // refusal is logged.
  EXPECT_EQ(s.TickUpdate(1, 1), -1);
  EXPECT_EQ(s.Render(), 0);
  EXPECT_EQ(s.InitAllParticles(), 0);
  EXPECT_TRUE(render_test::LogContains("Not setup."));
}

TEST_F(EngParticlesTest, ParticlesMoveInAStraightLineOverFixedSteps)
{
  EngParticles s;
  _EngParticleSystemParms p = StraightParms();
  p.start_count = 1;
  p.emitter_pos = {5, 6, 7};
  ASSERT_EQ(s.Create(4, &p, 0), 1);
  // The first tick, with 1 as its second argument, emits start_count particles at the emitter
  // without moving them, so x is still 5.
  ASSERT_EQ(s.TickUpdate(0.25f, 1), 1);
  ASSERT_EQ(LiveCount(s), 1);
  _EngParticle& pt = s.m_particles[0];
  EXPECT_FLOAT_EQ(pt.pos.x, 5);
  EXPECT_FLOAT_EQ(pt.velocity.x, 2);
  EXPECT_FLOAT_EQ(pt.velocity.y, 0);
  // The first tick did not advance the clock: the next step covers 0.5 s.
  ASSERT_EQ(s.TickUpdate(0.5f, 0), 1);
  // 5 + speed 2 * 0.5 s = 6, and prev_pos keeps the position from before the step.
  EXPECT_FLOAT_EQ(pt.pos.x, 6);
  EXPECT_FLOAT_EQ(pt.prev_pos.x, 5);
  // Four steps of 0.25 s, at ticks 0.75 to 1.5: x gains 4 * 0.25 * 2 = 2 to reach 8, y and z stay
  // at 6 and 7, and age sums 0.5 + 4 * 0.25 = 1.5.
  for (int i = 1; i <= 4; i++)
    s.TickUpdate(0.5f + 0.25f * (float)i, 0);
  EXPECT_FLOAT_EQ(pt.pos.x, 8);
  EXPECT_FLOAT_EQ(pt.pos.y, 6);
  EXPECT_FLOAT_EQ(pt.pos.z, 7);
  EXPECT_FLOAT_EQ(pt.age, 1.5f);
}

TEST_F(EngParticlesTest, WithoutAVelocityScaleOnlyAccelerationMoves)
{
  EngParticles s;
  _EngParticleSystemParms p = StraightParms();
  p.start_count = 1;
  p.velocity_scale = {};
  // Entries three and four set y, as pt.acceleration.y below shows; with both at 4, y gets exactly
  // 4.
  p.acceleration = {0, 0, 4, 4, 0, 0};
  ASSERT_EQ(s.Create(1, &p, 0), 1);
  s.TickUpdate(0.5f, 1);
  _EngParticle& pt = s.m_particles[0];
  EXPECT_FLOAT_EQ(pt.velocity.x, 0);
  EXPECT_FLOAT_EQ(pt.velocity.y, 0);
  EXPECT_FLOAT_EQ(pt.acceleration.y, 4);
  s.TickUpdate(1.0f, 0);  // position uses the velocity before the step
  EXPECT_FLOAT_EQ(pt.pos.y, 0);
  // The tick at 1.0 covers 1 s from creation, so the y velocity goes 0 + 4 * 1 = 4, while the
  // position used the old velocity of 0.
  EXPECT_FLOAT_EQ(pt.velocity.y, 4);
  s.TickUpdate(1.5f, 0);
  // The 0.5 s step moves y by the velocity from before the step, 4 * 0.5 = 2.
  EXPECT_FLOAT_EQ(pt.pos.y, 2);
  EXPECT_FLOAT_EQ(pt.pos.x, 0);
}

TEST_F(EngParticlesTest, AttractionPullsTowardsTheEmitterOnChosenAxes)
{
  EngParticles s;
  _EngParticleSystemParms p = StraightParms();
  p.start_count = 1;
  p.velocity_scale = {};
  p.attraction_on = 1;
  p.attraction_x = 1;
  p.attraction_strength_min = p.attraction_strength_max = 3;
  ASSERT_EQ(s.Create(1, &p, 0), 1);
  s.TickUpdate(0.5f, 1);
  _EngParticle& pt = s.m_particles[0];
  // Placed 2 off the emitter on x and 5 off on y; only attraction_x is set, so only x is pulled.
  pt.pos = {2, 5, 0};
  s.TickUpdate(1.0f, 0);
  // The 1 s step at strength 3 gives an x velocity of -3, towards the emitter at 0, while y stays
  // 0 despite the offset of 5.
  EXPECT_FLOAT_EQ(pt.velocity.x, -3.0f);
  EXPECT_FLOAT_EQ(pt.velocity.y, 0);
}

TEST_F(EngParticlesTest, HalfParticlesAreCarriedToTheNextTick)
{
  EngParticles s;
  _EngParticleSystemParms p = StraightParms();
  // 32 a second in steps of 1/64 s: half a particle a tick, exact in floats.
  p.rate = 32;
  p.start_count = 1;
  ASSERT_EQ(s.Create(100, &p, 0), 1);
  const float step = 1.0f / 64.0f;
  // The first tick emits start_count; the second covers two steps, 32 * 2/64 = 1 particle, so the
  // loop starts with no fraction carried.
  s.TickUpdate(step, 1);
  s.TickUpdate(2 * step, 0);
  int before = LiveCount(s);
  std::vector<int> made;
  for (int i = 3; i < 13; i++)
  {
    int n = LiveCount(s);
    ASSERT_EQ(s.TickUpdate((float)i * step, 0), 1);
    made.push_back(LiveCount(s) - n);
  }
  // Ten ticks of half a particle each make 5, and the counts per tick must alternate between 0 and
  // 1.
  EXPECT_EQ(LiveCount(s) - before, 5);
  for (size_t i = 1; i < made.size(); i++)
    EXPECT_NE(made[i], made[i - 1]) << "one particle every second tick";
}

TEST_F(EngParticlesTest, EmissionNeverExceedsThePool)
{
  EngParticles s;
  _EngParticleSystemParms p = StraightParms();
  p.start_count = 50;
  p.count_per_emission = 10;
  ASSERT_EQ(s.Create(4, &p, 0), 1);
  s.TickUpdate(0.5f, 1);
  // start_count 50 is cut to the 4 slots, and the carry kept for later ticks is no larger than the
  // pool.
  EXPECT_EQ(LiveCount(s), 4);
  EXPECT_LE(s.m_emission_carry, 4.0f);
  EXPECT_EQ(s.TickUpdate(1.0f, 0), 1);
  EXPECT_EQ(LiveCount(s), 4);
}

TEST_F(EngParticlesTest, HeldEmissionMakesNothingAndKeepsTheCarry)
{
  EngParticles s;
  _EngParticleSystemParms p = StraightParms();
  p.start_count = 1;
  p.count_per_emission = 1;
  ASSERT_EQ(s.Create(10, &p, 0), 1);
  s.TickUpdate(0.5f, 1);
  // Holding emission from outside: the next two ticks create nothing, yet each adds its
  // count_per_emission of 1 to the carry, giving 2.
  s.m_emission_held = 1;
  s.TickUpdate(1.0f, 0);
  s.TickUpdate(1.5f, 0);
  EXPECT_EQ(LiveCount(s), 1);
  EXPECT_FLOAT_EQ(s.m_emission_carry, 2.0f);
}

TEST_F(EngParticlesTest, AfterEveryParticleDiedATickReturnsZeroWithoutEmitting)
{
  for (char mode : {1, 2})
  {
    EngParticles s;
    _EngParticleSystemParms p = StraightParms();
    p.emission_mode = mode;
    p.start_count = 2;
    p.count_per_emission = 3;
    // With a 1 s life, the tick at 0.5 keeps both; mode 2 adds count_per_emission 3 to make 5, and
    // mode 1 adds none.
    p.life_min = p.life_max = 1;
    ASSERT_EQ(s.Create(8, &p, 0), 1);
    s.TickUpdate(0.25f, 1);
    ASSERT_EQ(LiveCount(s), 2);
    EXPECT_EQ(s.TickUpdate(0.5f, 0), 1);
    EXPECT_EQ(LiveCount(s), mode == 2 ? 5 : 2);
    // The 4.5 s step passes every life, so the tick returns 0 and, even in mode 2, emits nothing
    // once the last particle has died.
    EXPECT_EQ(s.TickUpdate(5.0f, 0), 0) << "mode " << (int)mode;
    EXPECT_EQ(LiveCount(s), 0);
  }
}

TEST_F(EngParticlesTest, ASlotFreedOnATickIsReusedByThatTicksEmission)
{
  EngParticles s;
  _EngParticleSystemParms p = StraightParms();
  p.start_count = 2;
  p.count_per_emission = 1;
  ASSERT_EQ(s.Create(2, &p, 0), 1);
  s.TickUpdate(0.5f, 1);
  ASSERT_EQ(LiveCount(s), 2);
  // Slot 0 gets a 0.75 s life and a marked x; the tick at 1.0 covers 1 s from creation, so it dies
  // on that tick.
  s.m_particles[0].life = 0.75f;
  s.m_particles[0].pos.x = 99;
  s.TickUpdate(1.0f, 0);
  EXPECT_EQ(LiveCount(s), 2);
  // That tick's single emission takes the freed slot 0, which restarts at age 0 at the emitter's x
  // of 0, so the two-slot pool still holds 2.
  EXPECT_FLOAT_EQ(s.m_particles[0].age, 0);
  EXPECT_FLOAT_EQ(s.m_particles[0].pos.x, 0);
}

TEST_F(EngParticlesTest, RefusedCreationsStillCountAgainstTheEmission)
{
  EngParticles s;
  _EngParticleSystemParms p = StraightParms();
  p.start_count = 2;
  // A spread factor of 0 makes both creations fail and log, leaving none live.
  p.spread_factor = 0;
  ASSERT_EQ(s.Create(4, &p, 0), 1);
  s.TickUpdate(0.5f, 1);
  EXPECT_EQ(LiveCount(s), 0);
  EXPECT_TRUE(render_test::LogContains("Parent spread factor <= 0"));

  render_test::ClearLog();
  EngParticles t;
  p.spread_factor = 1;
  ASSERT_EQ(t.Create(4, &p, 0), 1);
  t.TickUpdate(0.0f, 1);  // no time step since creation
  // With no time passed since creation, each new particle is refused and a time counter at or
  // below 0 is logged.
  EXPECT_EQ(LiveCount(t), 0);
  EXPECT_TRUE(render_test::LogContains("time counter<= 0"));
  // CreateParticle with no particle to fill returns 0 and logs the reason.
  EXPECT_EQ(s.CreateParticle(1, nullptr), 0);
  EXPECT_TRUE(render_test::LogContains("No EngParticle"));
}

TEST_F(EngParticlesTest, ModeZeroOnlyEmitsAndNeverMovesParticles)
{
  EngParticles s;
  _EngParticleSystemParms p = StraightParms();
  p.emission_mode = 0;
  p.start_count = 1;
  p.count_per_emission = 1;
  ASSERT_EQ(s.Create(4, &p, 0), 1);
  // Mode 0 creates start_count on the first tick and count_per_emission on the second, 2 in all,
  // but slot 0 neither moves nor ages, and m_last_tick_time stays 0.
  s.TickUpdate(0.5f, 1);
  s.TickUpdate(1.0f, 0);
  EXPECT_EQ(LiveCount(s), 2);
  EXPECT_FLOAT_EQ(s.m_particles[0].pos.x, 0);
  EXPECT_FLOAT_EQ(s.m_particles[0].age, 0);
  EXPECT_FLOAT_EQ(s.m_last_tick_time, 0);
}

TEST_F(EngParticlesTest, EmissionIntervalSpacesEmissions)
{
  EngParticles s;
  _EngParticleSystemParms p = StraightParms();
  p.start_count = 1;
  p.count_per_emission = 1;
  // With a 1 s interval, the emission after the first tick at 0.5 waits until 1.5, so the ticks at
  // 1.0 and 1.25 add nothing.
  p.emission_interval = 1;
  ASSERT_EQ(s.Create(10, &p, 0), 1);
  s.TickUpdate(0.5f, 1);
  s.TickUpdate(1.0f, 0);
  s.TickUpdate(1.25f, 0);
  EXPECT_EQ(LiveCount(s), 1);
  s.TickUpdate(1.5f, 0);
  EXPECT_EQ(LiveCount(s), 2);
}

TEST_F(EngParticlesTest, FadeInRisesToTheStartAlphaThenMovesToTheEndAlpha)
{
  EngParticles s;
  _EngParticleSystemParms p = StraightParms();
  p.fade_in = 1;
  p.start_alpha = 0.5f;
  p.end_alpha = 0;
  p.life_min = p.life_max = 2.5f;
  p.start_count = 1;
  ASSERT_EQ(s.Create(1, &p, 0), 1);
  s.TickUpdate(0.25f, 1);
  _EngParticle& pt = s.m_particles[0];
  // fade_in starts each particle at fade level 0 with fading_in set.
  EXPECT_EQ(pt.fading_in, 1);
  EXPECT_FLOAT_EQ(pt.fade_level, 0);
  const float dt = 0.125f;
  // The second update of s covers the 0.25 s since creation.
  s.TickUpdate(0.25f, 0);
  // 0.25 s into the fade, alpha is 0.25, half the start_alpha of 0.5, and fading goes on.
  EXPECT_NEAR(pt.colour.a, 0.25f, 1e-6);
  EXPECT_EQ(pt.fading_in, 1);
  s.TickUpdate(0.375f, 0);
  s.TickUpdate(0.5f, 0);
  // By 0.5 s the fade is done: fading_in clears, and colour.a and white.a both reach start_alpha
  // 0.5.
  EXPECT_EQ(pt.fading_in, 0);
  EXPECT_NEAR(pt.colour.a, 0.5f, 1e-6);
  EXPECT_NEAR(pt.white.a, 0.5f, 1e-6);
  // Then linearly to 0 over the remaining 2 s.
  float now = 0.5f;
  for (int i = 0; i < 8; i++)
    s.TickUpdate(now += dt, 0);
  // A 2.5 s life leaves 2 s to fall from 0.5 to 0, 0.25 a second; eight steps of 0.125 s make 1 s,
  // giving 0.25.
  EXPECT_NEAR(pt.alpha, 0.25f, 1e-5);
  for (int i = 0; i < 7; i++)
    s.TickUpdate(now += dt, 0);
  // Seven more steps make 0.875 s: 0.25 - 0.875 * 0.25 = 0.03125.
  EXPECT_NEAR(pt.alpha, 0.03125f, 1e-5);
}

TEST_F(EngParticlesTest, ColoursAreNotClampedAboveOneButStopAtZero)
{
  EngParticles s;
  _EngParticleSystemParms p = StraightParms();
  p.start_colour = {0.5f, 0.5f, 0.5f};
  p.end_colour = {2.5f, -1.5f, 0.5f};
  p.life_min = p.life_max = 1;
  p.start_count = 1;
  ASSERT_EQ(s.Create(1, &p, 0), 1);
  s.TickUpdate(0.25f, 1);
  _EngParticle& pt = s.m_particles[0];
  // colour_change is the rate per second: (2.5 - 0.5) / life 1 = 2 on red.
  EXPECT_FLOAT_EQ(pt.colour_change.r, 2);
  s.TickUpdate(0.5f, 0);
  s.TickUpdate(0.75f, 0);
  EXPECT_FLOAT_EQ(pt.age, 0.75f);
  // At age 0.75, red is 0.5 + 2 * 0.75 = 2.0, left above 1; green is 0.5 - 2 * 0.75 = -1, stopped
  // at 0; blue has no change.
  EXPECT_FLOAT_EQ(pt.colour.r, 2.0f);
  EXPECT_FLOAT_EQ(pt.colour.g, 0.0f);
  EXPECT_FLOAT_EQ(pt.colour.b, 0.5f);
}

TEST_F(EngParticlesTest, SpreadShapesStayInsideTheirBounds)
{
  // Each spread type with the largest offset it may give on each axis, a 0 bound meaning no offset
  // on that axis; the bound of 2 matches spread_max 4 over spread_factor 2.
  struct Case
  {
    char type;
    float max_x, max_y, max_z;
  } cases[] = {{0, 2, 2, 2}, {1, 2, 2, 0}, {3, 2, 2, 0}, {4, 2, 0, 0}, {5, 0, 2, 0}, {6, 2, 0, 2}, {7, 0, 2, 2}};
  for (const Case& c : cases)
  {
    EngParticles s;
    _EngParticleSystemParms p = StraightParms();
    // With zero velocity particles stay where creation put them, so pos is the spread offset from
    // the emitter at 0.
    p.velocity_scale = {};
    p.spread_type = c.type;
    p.spread_min = 0;
    p.spread_max = 4;
    p.spread_factor = 2;
    p.start_count = 50;
    ASSERT_EQ(s.Create(50, &p, 0), 1);
    s.TickUpdate(0.5f, 1);
    ASSERT_EQ(LiveCount(s), 50);
    for (int i = 0; i < 50; i++)
    {
      const _Vector3d& pos = s.m_particles[i].pos;
      EXPECT_LE(fabsf(pos.x), c.max_x + 1e-5f) << "type " << (int)c.type;
      EXPECT_LE(fabsf(pos.y), c.max_y + 1e-5f) << "type " << (int)c.type;
      EXPECT_LE(fabsf(pos.z), c.max_z + 1e-5f) << "type " << (int)c.type;
    }
  }
}

TEST_F(EngParticlesTest, CircleSpreadPutsEveryParticleOnTheCircle)
{
  EngParticles s;
  _EngParticleSystemParms p = StraightParms();
  p.velocity_scale = {};
  p.spread_type = 2;
  p.spread_min = 1;
  // The radius of 3 checked below agrees with (spread_max - spread_min) / spread_factor = 6 / 2.
  p.spread_max = 7;
  p.spread_factor = 2;
  p.start_count = 20;
  ASSERT_EQ(s.Create(20, &p, 0), 1);
  s.TickUpdate(0.5f, 1);
  for (int i = 0; i < 20; i++)
    EXPECT_NEAR(hypotf(s.m_particles[i].pos.x, s.m_particles[i].pos.y), 3.0f, 1e-4);
}

TEST_F(EngParticlesTest, SpreadEntriesPlaceParticlesOnTheEntriesAndWarnOnlyThreeTimes)
{
  _IVector2d entries[3] = {{10, 20}, {30, 20}, {20, 60}};
  _IVector2d* ptr = entries;
  _EngParticleSystemParms p = StraightParms();
  p.velocity_scale = {};
  // Stores the three entries and their bounding box: x from 10 over an extent of 20, and y from 20
  // over 40.
  EngParticles_SetParmsSpreadEntries(&p, 3, &ptr);
  EXPECT_EQ(p.spread_entry_count, 3u);
  EXPECT_EQ(p.spread_entries_min_x, 10);
  EXPECT_EQ(p.spread_entries_x_extent, 20);
  EXPECT_EQ(p.spread_entries_min_y, 20);
  EXPECT_EQ(p.spread_entries_y_extent, 40);
  p.spread_type = 8;
  p.spread_min = 0;
  p.spread_max = 2;
  p.start_count = 30;
  {
    EngParticles s;
    ASSERT_EQ(s.Create(30, &p, 0), 1);
    s.TickUpdate(0.5f, 1);
    for (int i = 0; i < 30; i++)
    {
      const _Vector3d& pos = s.m_particles[i].pos;
      // Each entry is placed by its offset from the box minimum, scaled so the extent spans
      // spread_max 2: (10, 20) to (0, 0), (30, 20) to (2, 0) and (20, 60) to (1, 2).
      bool on_entry = (pos.x == 0 && pos.y == 0) || (pos.x == 2 && pos.y == 0) || (pos.x == 1 && pos.y == 2);
      EXPECT_TRUE(on_entry) << pos.x << ", " << pos.y;
    }
  }

  // One entry is not enough: no offset, and only three warnings in the run.
  EngParticles_SetParmsSpreadEntries(&p, 1, &ptr);
  EngParticles s;
  ASSERT_EQ(s.Create(10, &p, 0), 1);
  s.TickUpdate(0.5f, 1);
  EXPECT_EQ(LiveCount(s), 10);
  // Ten particles with a single entry must log the warning only three times; the loop counts every
  // message holding its text.
  int warnings = 0;
  for (int i = 0; i < DebugGetNumMessages(); i++)
    warnings += strstr(DebugGetMessage(i)->text, "No spread entries") != nullptr;
  EXPECT_EQ(warnings, 3);
  for (int i = 0; i < 10; i++)
    EXPECT_FLOAT_EQ(s.m_particles[i].pos.x, 0);

  // A count of 0 clears the stored entries to null.
  EngParticles_SetParmsSpreadEntries(&p, 0, &ptr);
  EXPECT_EQ(p.spread_entries, nullptr);
  EXPECT_EQ(p.spread_entry_count, 0u);
}

TEST_F(EngParticlesTest, TheEmitterMovementSpreadsOneEmission)
{
  EngParticles s;
  _EngParticleSystemParms p = StraightParms();
  p.velocity_scale = {};
  p.start_count = 1;
  p.count_per_emission = 10;
  ASSERT_EQ(s.Create(20, &p, 0), 1);
  s.TickUpdate(0.5f, 1);
  // Moves the emitter 10 on x between ticks, so this tick's emission of 10 is spread along the
  // way.
  s.m_parms.emitter_pos = {10, 0, 0};
  s.TickUpdate(1.0f, 0);
  // The first new particle lands somewhere on the way, the later ones at the new position.
  EXPECT_GE(s.m_particles[1].pos.x, 0);
  EXPECT_LT(s.m_particles[1].pos.x, 10);
  // Slot 0 holds the start particle; slots 2 to 10 are the rest of the ten new ones.
  for (int i = 2; i < 11; i++)
    EXPECT_FLOAT_EQ(s.m_particles[i].pos.x, 10);
}

TEST_F(EngParticlesTest, WavesOffsetNewParticlesAndKeepTheirPhaseInRange)
{
  EngParticles s;
  _EngParticleSystemParms p = StraightParms();
  p.velocity_scale = {};
  p.wave_kind[1] = 2;  // cos on y
  p.wave_speed[1][0] = ENG_MATH_PI;
  p.wave_amplitude[1][0] = 3;
  p.start_count = 1;
  p.count_per_emission = 1;
  ASSERT_EQ(s.Create(10, &p, 0), 1);
  // Create turns waves_active on from the wave settings.
  EXPECT_EQ(s.m_parms.waves_active, 1);
  s.TickUpdate(1.0f, 1);  // phase pi
  // Phase pi after the first 1 s gives 3 * cos(pi) = -3 for the start particle.
  EXPECT_NEAR(s.m_particles[0].pos.y, -3, 1e-4);
  s.TickUpdate(2.5f, 0);  // 3.5 pi, wrapped once
  EXPECT_NEAR(s.m_parms.wave_angles.y, 1.5f * ENG_MATH_PI, 1e-4);
  // After 2.5 s more, the phase of 3.5 pi wraps to 1.5 pi, and the new particle gets 3 * cos(1.5
  // pi) = 0 on y.
  EXPECT_NEAR(s.m_particles[1].pos.y, 0, 1e-4);
}
