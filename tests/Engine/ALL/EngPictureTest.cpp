// Animated pictures without a render device: content, stage timelines, transitions, rotation,
// throb and scrolling over fixed frame steps.
#include <gtest/gtest.h>

#include <math.h>
#include <string.h>

#include <string>

#include "Engine/ALL/EngMain.h"
#include "Engine/ALL/EngMath.h"
#include "Engine/ALL/EngPicture.h"
#include "tests/Engine/ALL/RenderTestSupport.h"

namespace {

class EngPictureTest : public ::testing::Test
{
protected:
  // Clock at 100 and a frame step of 0.25, so four Frame calls make one second.
  void SetUp() override
  {
    render_test::ClearLog();
    eng_main_current_time = 100;
    eng_main_frames_per_second = 0.25f;
  }

  // Advances the engine clock by one frame and ticks the picture.
  static void Frame(EngPicture* picture)
  {
    // The clock moves before Tick, so after n frames it reads 100 + 0.25 n.
    eng_main_current_time += eng_main_frames_per_second;
    picture->Tick(1);
  }

  static void Frames(EngPicture* picture, int n)
  {
    for (int i = 0; i < n; i++)
      Frame(picture);
  }

  // Goes through GetSet, which returns null for a set with no stages.
  static EngPictureStage* Stage(EngPicture* picture, int set, int stage)
  {
    return picture->GetStage(picture->GetSet(set), stage);
  }
};

}  // namespace

TEST_F(EngPictureTest, ANewSetHasOneStageWithTheDefaults)
{
  EngPicture p;
  // A null name becomes "Set" plus the set's index.
  ASSERT_EQ(p.AddSet(nullptr), 1);
  ASSERT_EQ(p.AddSet("Sky"), 1);
  EXPECT_EQ(p.GetNumSets(), 2);
  EXPECT_STREQ(p.GetSet(0)->name, "Set 0");
  EXPECT_STREQ(p.GetSet(1)->name, "Sky");
  // The single stage holds defaults: no texture (-1), full main area, shown, times[2] of 1, throb
  // speed 0.5, tile 1; its run-time values are filled at once, giving total_time 1.
  EngPictureStage* s = Stage(&p, 0, 0);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->check, ENG_PICTURE_STAGE_CHECK);
  EXPECT_EQ(s->tex_num, -1);
  EXPECT_FLOAT_EQ(s->pos.main_area.w, 1);
  EXPECT_EQ(s->alpha.show, 1);
  EXPECT_FLOAT_EQ(s->alpha.times[2], 1);
  EXPECT_FLOAT_EQ(s->alpha.throb_speed, 0.5f);
  EXPECT_FLOAT_EQ(s->rot_values[3], 1);
  EXPECT_EQ(s->tc.use_default, 1);
  EXPECT_FLOAT_EQ(s->tc.tile.x, 1);
  EXPECT_FLOAT_EQ(s->vars.current_tcs.right, 1);
  EXPECT_FLOAT_EQ(s->vars.alpha.total_time, 1);
  // The set's stage timer starts at the clock time of the AddSet call, 100.
  EXPECT_DOUBLE_EQ(p.GetSetVars(0)->stage_start_time, 100);

  // A set whose check field is not the expected marker is refused as an internal error, and so is
  // null.
  EngPictureSet bad;
  bad.check = 7;
  EXPECT_EQ(p.AddStage(&bad), 0);
  EXPECT_TRUE(render_test::LogContains("Internal error."));
  EXPECT_EQ(p.AddStage(nullptr), 0);
}

TEST_F(EngPictureTest, TexturesMustExistAndFitTheirFields)
{
  std::string dir = render_test::TempDir();
  render_test::WriteFileBytes(dir + "/a.png", "x", 1);
  EngPicture p;
  // Filenames of 70 and even 64 characters are refused, so a name must be shorter than 64; paths
  // of 600 and 512 characters are refused the same way.
  EXPECT_EQ(p.AddTexture(nullptr, nullptr), 0);
  EXPECT_TRUE(render_test::LogContains("No filename"));
  EXPECT_EQ(p.AddTexture(nullptr, std::string(70, 'n').c_str()), 0);
  EXPECT_TRUE(render_test::LogContains("Filename too long"));
  EXPECT_EQ(p.AddTexture(std::string(600, 'p').c_str(), "a.png"), 0);
  EXPECT_TRUE(render_test::LogContains("Path too long"));
  // Names that the record could only keep cut short are refused too.
  render_test::ClearLog();
  EXPECT_EQ(p.AddTexture(nullptr, std::string(64, 'n').c_str()), 0);
  EXPECT_TRUE(render_test::LogContains("Filename too long"));
  EXPECT_EQ(p.AddTexture(std::string(512, 'p').c_str(), "a.png"), 0);
  EXPECT_TRUE(render_test::LogContains("Path too long"));

  // A missing file is logged by where it was looked for: A with an explicit directory, C with
  // neither that nor a picture path, B with the path from SetPath.
  EXPECT_EQ(p.AddTexture(dir.c_str(), "b.png"), 0);
  EXPECT_TRUE(render_test::LogContains(("File not found (A): <" + dir + "> / <b.png>").c_str()));
  EXPECT_EQ(p.AddTexture(nullptr, "nowhere-b.png"), 0);
  EXPECT_TRUE(render_test::LogContains("File not found (C):"));
  ASSERT_EQ(p.SetPath(dir.c_str()), 1);
  EXPECT_EQ(p.AddTexture(nullptr, "b.png"), 0);
  EXPECT_TRUE(render_test::LogContains(("File not found (B): <" + dir + "> / <b.png>").c_str()));

  // Found through the picture path yet stored with an empty path; the explicit directory is stored
  // as given.
  EXPECT_EQ(p.AddTexture(nullptr, "a.png"), 1);
  EXPECT_EQ(p.AddTexture(dir.c_str(), "a.png"), 1);
  ASSERT_EQ(p.GetNumTextures(), 2);
  EXPECT_STREQ(p.GetTexture(0)->path, "");
  EXPECT_STREQ(p.GetTexture(1)->path, dir.c_str());
  EXPECT_STREQ(p.GetTexture(1)->filename, "a.png");
  // Index 2 with two textures is logged with both numbers.
  EXPECT_EQ(p.GetTexture(2), nullptr);
  EXPECT_TRUE(render_test::LogContains("Invalid tex num 2 (2)"));
  // An over-long path is refused and the old path kept.
  EXPECT_EQ(p.SetPath(std::string(513, 'p').c_str()), 0);
  EXPECT_STREQ(p.GetPath(), dir.c_str());
}

TEST_F(EngPictureTest, RemovingATextureRenumbersTheStages)
{
  std::string dir = render_test::TempDir();
  render_test::WriteFileBytes(dir + "/t.png", "x", 1);
  EngPicture p;
  p.SetPath(dir.c_str());
  for (int i = 0; i < 3; i++)
  {
    ASSERT_EQ(p.AddTexture(nullptr, "t.png"), 1);
    ASSERT_EQ(p.AddSet(nullptr), 1);
    Stage(&p, i, 0)->tex_num = i;
  }
  // Index 5 with three textures is refused.
  EXPECT_EQ(p.RemoveTexture(5), 0);
  EXPECT_TRUE(render_test::LogContains("Invalid tex num 5 (3)"));
  // Removing texture 1 sets stages that used it to -1 and moves higher numbers down by one: 2
  // becomes 1 and 0 stays.
  ASSERT_EQ(p.RemoveTexture(1), 1);
  EXPECT_EQ(p.GetNumTextures(), 2);
  EXPECT_EQ(Stage(&p, 0, 0)->tex_num, 0);
  EXPECT_EQ(Stage(&p, 1, 0)->tex_num, -1);
  EXPECT_EQ(Stage(&p, 2, 0)->tex_num, 1);
  ASSERT_EQ(p.RemoveTexture(0), 1);
  ASSERT_EQ(p.RemoveTexture(0), 1);
  EXPECT_EQ(p.GetNumTextures(), 0);
  // Removing from an empty list is refused with its own message.
  EXPECT_EQ(p.RemoveTexture(0), 0);
  EXPECT_TRUE(render_test::LogContains("No textures"));
}

TEST_F(EngPictureTest, OnlyTheOnlyOrLastSetCanBeRemoved)
{
  EngPicture p;
  for (int i = 0; i < 3; i++)
    p.AddSet(nullptr);
  // A middle set is not removed: the call returns 1 but only logs, and the count stays 3; the last
  // set is removed, and an index past the end is refused.
  EXPECT_EQ(p.RemoveSet(1), 1);
  EXPECT_TRUE(render_test::LogContains("Needs updating."));
  EXPECT_EQ(p.GetNumSets(), 3);
  EXPECT_EQ(p.RemoveSet(2), 1);
  EXPECT_EQ(p.GetNumSets(), 2);
  EXPECT_EQ(p.RemoveSet(7), 0);
  EXPECT_TRUE(render_test::LogContains("Invalid set num 7 (2)"));

  EngPictureSet* set = p.GetSet(0);
  p.AddStage(set);
  Stage(&p, 0, 1)->tex_num = 4;
  // Removing stage 0 moves stage 1, with texture 4, into its place.
  EXPECT_EQ(p.RemoveStage(set, 0), 1);
  EXPECT_EQ(p.GetNumStages(set), 1);
  EXPECT_EQ(Stage(&p, 0, 0)->tex_num, 4);
  EXPECT_EQ(p.RemoveStage(set, 3), 0);
  EXPECT_TRUE(render_test::LogContains("Invalid stage num 3 (1)"));
  // Removing the last stage leaves the set with none, so GetSet returns null and logs.
  EXPECT_EQ(p.RemoveStage(set, 0), 1);
  EXPECT_EQ(p.GetSet(0), nullptr);
  EXPECT_TRUE(render_test::LogContains("Set num 0 has no stages [0]"));
}

TEST_F(EngPictureTest, StagesFollowTheirTimeline)
{
  EngPicture p;
  p.AddSet(nullptr);
  EngPictureSet* set = p.GetSet(0);
  p.AddStage(set);
  for (int i = 0; i < 2; i++)
  {
    EngPictureStage* s = Stage(&p, 0, i);
    // Times 0.5, 0.5, 1 and 1 give each stage 3 s; ResetStageVars rebuilds the run-time copy from
    // them.
    const float times[4] = {0.5f, 0.5f, 1, 1};
    memcpy(s->alpha.times, times, sizeof(times));
    p.ResetStageVars(s);
    EXPECT_FLOAT_EQ(s->vars.alpha.total_time, 3);
  }
  // 11 frames reach 102.75, still within stage 0's 3 s; the twelfth reaches 103, switches to stage
  // 1 and restarts the timer there, and 12 more frames finish its 3 s and wrap back to stage 0.
  Frames(&p, 11);  // 2.75 s
  EXPECT_EQ(set->vars.current_stage, 0);
  Frame(&p);  // 3 s
  EXPECT_EQ(set->vars.current_stage, 1);
  EXPECT_DOUBLE_EQ(set->vars.stage_start_time, 103);
  Frames(&p, 12);
  EXPECT_EQ(set->vars.current_stage, 0);

  // A single stage never switches.
  p.AddSet(nullptr);
  // A set with one stage keeps stage 0 through 10 s.
  Frames(&p, 40);
  EXPECT_EQ(p.GetSet(1)->vars.current_stage, 0);
}

TEST_F(EngPictureTest, SkippingLongTimesShortensTheTimeline)
{
  EngPicture p;
  p.AddSet(nullptr);
  EngPictureSet* set = p.GetSet(0);
  p.AddStage(set);
  EngPictureStage* s = Stage(&p, 0, 0);
  const float times[4] = {20, 8, 0, 0};
  memcpy(s->alpha.times, times, sizeof(times));
  // Skipping long times for set 0 shortens 20 to 0.5 and 8 to 5, 5.5 s in all: 21 frames (5.25 s)
  // stay on stage 0 and the 22nd (5.5 s) moves to stage 1.
  p.DebugSetSkipLongTimes(0, 1);
  EXPECT_FLOAT_EQ(s->vars.alpha.times[0][1], 0.5f);
  EXPECT_FLOAT_EQ(s->vars.alpha.times[1][1], 5);
  EXPECT_FLOAT_EQ(s->vars.alpha.short_total_time, 5.5f);
  Frames(&p, 21);
  EXPECT_EQ(set->vars.current_stage, 0);
  Frame(&p);
  EXPECT_EQ(set->vars.current_stage, 1);
  // Set 5 does not exist.
  p.DebugSetSkipLongTimes(5, 1);
  EXPECT_TRUE(render_test::LogContains("Bad parameters"));
}

TEST_F(EngPictureTest, TransitionsMoveBetweenTheMainAndEndAreas)
{
  // With trans_speeds 0.5 and 1, kinds 1 to 3 are half way after 1 s and at the end after 2 s;
  // kind 1 then starts over, while 2 and 3 turn back and return to the start after 2 s more.
  for (char kind : {1, 2, 3})
  {
    EngPicture p;
    p.AddSet(nullptr);
    EngPictureStage* s = Stage(&p, 0, 0);
    s->pos.trans_type = kind;
    s->pos.trans_speeds[0] = 0.5f;
    s->pos.trans_speeds[1] = 1;
    // The end area {1, 0.5, 2, 3} against the default main area {0, 0, 1, 1}, so x runs from 0 to
    // 1.
    s->pos.trans_end_area = {1, 0.5f, 2, 3};
    Frames(&p, 4);  // 1 s
    const _Dimension& a = s->vars.pos.current_area;
    EXPECT_FLOAT_EQ(a.x, 0.5f) << (int)kind;  // half way, eased or not
    Frames(&p, 4);  // 2 s
    if (kind == 1)
      EXPECT_FLOAT_EQ(a.x, 0) << "the sweep starts again";
    else
    {
      EXPECT_FLOAT_EQ(a.x, 1);
      EXPECT_FLOAT_EQ(a.h, 3);
      EXPECT_EQ(s->vars.pos.trans_direction, -1);
      Frames(&p, 8);
      EXPECT_FLOAT_EQ(a.x, 0);
      EXPECT_EQ(s->vars.pos.trans_direction, 1);
    }
  }
}

TEST_F(EngPictureTest, EasedTransitionIsSlowAtItsEnds)
{
  EngPicture p;
  p.AddSet(nullptr);
  EngPictureStage* s = Stage(&p, 0, 0);
  s->pos.trans_type = 3;
  s->pos.trans_speeds[0] = 0.25f;
  s->pos.trans_speeds[1] = 1;
  s->pos.trans_end_area = {1, 0, 1, 1};
  Frame(&p);  // progress 1/16
  // The eased kind follows 0.5 - 0.5 cos(pi × progress), so at 1/16 it has covered only about
  // 0.0096 of the way.
  EXPECT_NEAR(s->vars.pos.current_area.x, 0.5f - 0.5f * cosf(ENG_MATH_PI / 16), 1e-5);
}

TEST_F(EngPictureTest, RandomPlacesStayInTheRandomArea)
{
  EngPicture p;
  p.AddSet(nullptr);
  EngPictureStage* s = Stage(&p, 0, 0);
  // Kind 4 places the area at random; with a random area from 0.5 to 1.0 and a size of 0.25, x and
  // y stay between 0.5 and 0.75 while the size is kept.
  s->pos.trans_type = 4;
  s->pos.main_area = {0, 0, 0.25f, 0.25f};
  s->pos.trans_end_area = {0, 0, 0.25f, 0.25f};
  s->pos.trans_random_area = {0.5f, 0.5f, 0.5f, 0.5f};
  s->alpha.throb_on = 1;
  s->alpha.throb_speed = 2;
  p.ResetStageVars(s);
  for (int i = 0; i < 40; i++)
  {
    Frame(&p);
    const _Dimension& a = s->vars.pos.current_area;
    EXPECT_GE(a.x, 0.5f);
    EXPECT_LE(a.x, 0.75f);
    EXPECT_GE(a.y, 0.5f);
    EXPECT_LE(a.y, 0.75f);
    EXPECT_FLOAT_EQ(a.w, 0.25f);
  }
}

TEST_F(EngPictureTest, RotationKinds)
{
  struct Case
  {
    char kind;
    float start, end;
    int frames;
    float angle;
  } cases[] = {
      {0, 30, 60, 10, 30},    // held at the start
      {1, 0, 90, 3, 67.5f},   // grows ...
      {1, 0, 90, 4, 0},       // ... and starts again at the end angle
      {2, 0, 360, 15, 337.5f},
      {2, 0, 360, 16, 0},     // wraps every 4 s
      {3, 90, 0, 3, 45},      // swings: turns at 90 at once, down ...
      {3, 90, 0, 6, 22.5f},   // ... to 0 and up again
      {3, 10, 10, 4, 100},    // no bounds: keeps growing
      {4, 0, 90, 2, 45},      // eased half way
      {4, 20, 20, 3, 20},
  };
  for (const Case& c : cases)
  {
    EngPicture p;
    p.AddSet(nullptr);
    EngPictureStage* s = Stage(&p, 0, 0);
    // rot_flags[0] is 1 in every case, rot_flags[1] holds the kind and rot_values[2] is 90; kind 1
    // after 3 frames (0.75 s) reads 0 + 0.75 × 90 = 67.5.
    s->rot_flags[0] = 1;
    s->rot_flags[1] = c.kind;
    s->rot_values[0] = c.start;
    s->rot_values[1] = c.end;
    s->rot_values[2] = 90;
    s->rot_values[3] = 1;
    p.ResetStageVars(s);
    Frames(&p, c.frames);
    EXPECT_NEAR(s->vars.rot_angle, c.angle, 1e-3) << "kind " << (int)c.kind << " frames " << c.frames;
  }
}

TEST_F(EngPictureTest, ThrobMovesTheAlphaBetweenItsLevels)
{
  EngPicture p;
  p.AddSet(nullptr);
  EngPictureStage* s = Stage(&p, 0, 0);
  s->alpha.throb_on = 1;
  s->alpha.throb_min_level = 0.2f;
  s->alpha.level = 0.8f;
  s->alpha.throb_speed = 1;
  // 60 frames cover 15 s; the throb stays within 0.2 and 0.8 and comes within 0.1 of each.
  float low = 1, high = 0;
  for (int i = 0; i < 60; i++)
  {
    Frame(&p);
    low = fminf(low, s->vars.alpha.throb_alpha);
    high = fmaxf(high, s->vars.alpha.throb_alpha);
  }
  EXPECT_GE(low, 0.2f - 1e-5f);
  EXPECT_LT(low, 0.3f);
  EXPECT_LE(high, 0.8f + 1e-5f);
  EXPECT_GT(high, 0.7f);
}

TEST_F(EngPictureTest, TextureCoordinatesScroll)
{
  EngPicture p;
  p.AddSet(nullptr);
  p.AddSet(nullptr);
  EngPictureStage* s = Stage(&p, 0, 0);
  s->tc.move = 1;
  // Default coordinates tiled twice across: after two frames left is 0.25 and right 2 more; top
  // has moved past 0 and wrapped to 0.75, and bottom lies one tile below it at 1.75.
  s->tc.move_speed = {0.25f, -0.5f};
  s->tc.tile = {2, 1};
  p.ResetStageVars(s);
  Frames(&p, 2);  // x += 0.25, y -= 0.25
  const _TexCoords& t = s->vars.current_tcs;
  EXPECT_FLOAT_EQ(t.left, 0.25f);
  EXPECT_FLOAT_EQ(t.right, 2.25f);
  EXPECT_FLOAT_EQ(t.top, 0.75f);
  EXPECT_FLOAT_EQ(t.bottom, 1.75f);
  // After eight frames in all, left is back at 0.
  Frames(&p, 6);
  EXPECT_FLOAT_EQ(t.left, 0);

  // Own coordinates return to their start once the left edge passes their right.
  EngPictureStage* o = Stage(&p, 1, 0);
  o->tc.use_default = 0;
  // Own coordinates from 0.25 to 0.5 move 0.125 over four frames; five frames later the left edge
  // has passed 0.5, so both edges return to 0.25 and 0.5.
  o->tc.coords = {0.25f, 0, 0.5f, 1};
  o->tc.move = 1;
  o->tc.move_speed = {0.125f, 0};
  p.ResetStageVars(o);
  Frames(&p, 4);
  EXPECT_FLOAT_EQ(o->vars.current_tcs.left, 0.375f);
  EXPECT_FLOAT_EQ(o->vars.current_tcs.right, 0.625f);
  Frames(&p, 5);
  EXPECT_FLOAT_EQ(o->vars.current_tcs.left, 0.25f);
  EXPECT_FLOAT_EQ(o->vars.current_tcs.right, 0.5f);
}

TEST_F(EngPictureTest, LockedStagesRunOnTheFirstStagesValues)
{
  EngPicture p;
  p.AddSet(nullptr);
  EngPictureSet* set = p.GetSet(0);
  p.AddStage(set);
  EngPictureStage* first = Stage(&p, 0, 0);
  EngPictureStage* second = Stage(&p, 0, 1);
  first->pos.trans_type = 2;
  first->pos.trans_speeds[0] = 1;
  first->pos.trans_speeds[1] = 1;
  first->pos.trans_end_area = {1, 1, 1, 1};
  // With lock 0 set, the second stage runs on the first stage's position values: after 0.5 s only
  // the first stage's progress has moved, to 0.5.
  second->locks[0] = 1;
  p.SetCurrentStageInSet(0, 1);
  Frames(&p, 2);
  EXPECT_FLOAT_EQ(first->vars.pos.trans_progress, 0.5f);
  EXPECT_FLOAT_EQ(second->vars.pos.trans_progress, 0);
  // Set 9 does not exist when the picture has one set.
  p.SetCurrentStageInSet(9, 0);
  EXPECT_TRUE(render_test::LogContains("Bad set num 9 (1)."));
}
