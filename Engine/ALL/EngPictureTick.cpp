// EngPicture: the run-time values of stages and the per-frame tick of every set.
#include <math.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngMain.h"
#include "Engine/ALL/EngMath.h"
#include "Engine/ALL/EngMiscValues.h"
#include "Engine/ALL/EngPicture.h"

// Long alpha times shrink while a set skips them: up to 5 s stay, up to 10 s become 5 s,
// longer ones half a second.
static float ShortTime(float t)
{
  if (t <= 5)
    return t;
  if (t <= 10)
    return 5;
  return 0.5f;
}

void EngPicture::ResetStageTimeVars(EngPictureStageAlpha* alpha, EngPictureStageAlphaVars* vars)
{
  if (!alpha || !vars)
  {
    DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
    return;
  }
  // Both totals are rebuilt from zero, so a second call does not add up. Example: times 2,8,3,12
  // give a total of 25 and a short total of 2+5+3+0.5 = 10.5.
  vars->total_time = 0;
  vars->short_total_time = 0;
  for (int i = 0; i < 4; i++)
  {
    vars->times[i][0] = alpha->times[i];
    vars->times[i][1] = ShortTime(alpha->times[i]);
    vars->total_time += vars->times[i][0];
    vars->short_total_time += vars->times[i][1];
  }
}

void EngPicture::ResetTextureCoordinates(EngPictureStage* stage)
{
  if (!stage)
  {
    DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
    return;
  }
  // The default coordinates span 0 to tile on each axis: a tile of (2,1) gives {0,0,2,1}.
  if (stage->tc.use_default)
    stage->vars.current_tcs = {0, 0, stage->tc.tile.x, stage->tc.tile.y};
  else
    stage->vars.current_tcs = stage->tc.coords;
}

void EngPicture::ResetTextureCoordinates(EngPictureSet* set, int stage)
{
  if (!set)
  {
    DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
    return;
  }
  if (stage < 0 || stage >= (int)set->stages.size())
  {
    DebugErrorAlt(ENG_FUNC, "Invalid stage num %d (%d)", stage, (int)set->stages.size());
    return;
  }
  ResetTextureCoordinates(&set->stages[stage]);
}

void EngPicture::MoveToNextRandomPosition(EngPictureStagePos* pos, EngPictureStagePosVars* vars)
{
  if (!pos || !vars)
  {
    DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
    return;
  }
  // Only transition type 4 uses a random position.
  if (pos->trans_type != 4)
    return;
  const _Dimension& r = pos->trans_random_area;
  // The range keeps the whole main area inside the random area. Example: r.x 0, r.w 1 and a main
  // width of 0.25 give an x between 0 and 0.75.
  vars->random_x = EngMiscRandRangeFloat(r.x, r.x + r.w - pos->main_area.w, 0);
  vars->random_y = EngMiscRandRangeFloat(r.y, r.y + r.h - pos->main_area.h, 0);
}

void EngPicture::ResetStageVars(EngPictureStage* stage)
{
  if (!stage)
  {
    DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
    return;
  }
  EngPictureStageVars& v = stage->vars;
  v.pos.trans_progress = 0;
  // A direction of 1 makes the back-and-forth transitions start forwards.
  v.pos.trans_direction = 1;
  v.pos.current_area = stage->pos.main_area;
  v.rot_angle = stage->rot_values[0];
  v.rot_direction = 1;
  // The throb starts at 0; TickSet sets it on its first pass.
  v.alpha.throb_alpha = 0;
  v.alpha.throb_phase = 0;
  ResetStageTimeVars(&stage->alpha, &v.alpha);
  ResetTextureCoordinates(stage);
  // This runs last and picks the first random spot for a type 4 stage.
  MoveToNextRandomPosition(&stage->pos, &v.pos);
}

void EngPicture::TickCalcStageTransArea(EngPictureStagePos* pos, EngPictureStagePosVars* vars,
                                        EngPictureStageAlphaVars* alpha)
{
  if (!pos || !vars || !alpha)
  {
    DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
    return;
  }
  switch (pos->trans_type)
  {
  case 4:
    // Type 4 takes its size from throb_alpha used as the blend factor, then overwrites the
    // position with the random spot.
    EngMathInterpolateTwoDimensions(&pos->main_area, &pos->trans_end_area, alpha->throb_alpha, &vars->current_area);
    vars->current_area.x = vars->random_x;
    vars->current_area.y = vars->random_y;
    break;
  case 3:
  {
    // Type 3 eases the progress with a sine: progress 0, 0.5 and 1 give 0, 0.5 and 1, moving
    // slowly near both ends.
    float eased = 0.5f + 0.5f * sinf(ENG_MATH_PI * vars->trans_progress - ENG_MATH_HALF_PI);
    EngMathInterpolateTwoDimensions(&pos->main_area, &pos->trans_end_area, eased, &vars->current_area);
    break;
  }
  default:
    // The other types blend linearly by trans_progress.
    EngMathInterpolateTwoDimensions(&pos->main_area, &pos->trans_end_area, vars->trans_progress,
                                    &vars->current_area);
    break;
  }
}

void EngPicture::ViewStage(EngPictureSet* set, int n, StageView* view)
{
  // Nothing is bounds-checked here; callers check n before calling.
  EngPictureStage* stage = &set->stages[n];
  EngPictureStage* first = &set->stages[0];
  // Stage 0 never borrows, and neither does a set with a single stage.
  bool can_lock = set->stages.size() >= 2 && n != 0;
  EngPictureStage* src[4];
  for (int i = 0; i < 4; i++)
    src[i] = can_lock && stage->locks[i] ? first : stage;
  view->stage = stage;
  view->pos = &src[0]->pos;
  view->pos_vars = &src[0]->vars.pos;
  view->rot_flags = stage->rot_flags;
  view->rot_values = src[1]->rot_values;
  view->rot_angle = &src[1]->vars.rot_angle;
  view->rot_phase = &src[1]->vars.rot_phase;
  view->rot_direction = &src[1]->vars.rot_direction;
  view->alpha = &src[2]->alpha;
  view->alpha_vars = &src[2]->vars.alpha;
  view->tc = &src[3]->tc;
  view->tcs = &src[3]->vars.current_tcs;
}

static void TickRotation(float* angle, float* phase, char* direction, int kind, const float* values, float dt)
{
  float start = values[0], end = values[1];
  // The step is speed times multiplier times dt, taken from values[2] and values[3].
  float step = values[2] * values[3] * dt;
  float lo = fminf(start, end), hi = fmaxf(start, end);
  // A kind of 0 or less holds the start angle.
  if (kind <= 0)
    *angle = start;
  else if (kind == 1)
  {
    *angle += step;
    // Example: start 0, end 90 and step 10 go 80, then 90, which resets to 0.
    if (*angle >= end)
      *angle = start;
  }
  else if (kind == 2)
  {
    *angle += step;
    // Kind 2 spins through full turns, wrapping at 360.
    if (*angle >= 360)
      *angle -= 360;
  }
  else if (kind == 3)
  {
    // Kind 3 bounces linearly between the two angles; when they are equal it spins without limit.
    if (start == end)
      *angle += step;
    else if (*direction > 0)
    {
      *angle += step;
      if (*angle >= hi)
      {
        *angle = hi;
        *direction = -1;
      }
    }
    else
    {
      *angle -= step;
      if (*angle <= lo)
      {
        *angle = lo;
        *direction = 1;
      }
    }
  }
  else if (start == end)
    *angle = start;
  else
  {
    *phase += step / fabsf(end - start) * (float)*direction;
    if (*phase >= 1)
      *direction = -1;
    else if (*phase <= 0)
      *direction = 1;
    *angle = lo + (hi - lo) * (0.5f + 0.5f * sinf(ENG_MATH_PI * *phase - ENG_MATH_HALF_PI));
  }
}

// Scrolls one axis of the texture coordinates.
static void ScrollAxis(float* low, float* high, float speed, float tile, char use_default, float own_low,
                       float own_high, float dt)
{
  // A zero speed leaves this axis untouched.
  if (speed == 0)
    return;
  *low += speed * dt * tile;
  // Default coordinates keep low within [0,1) and high one tile above it. Example: tile 2, low 0.9
  // and a move of 0.4 give 1.3, which wraps to 0.3, so high becomes 2.3.
  if (use_default)
  {
    if (*low >= 1)
      *low -= 1;
    else if (*low < 0)
      *low += 1;
    *high = *low + tile;
    return;
  }
  *high = *low + (own_high - own_low) * tile;
  if (*low > own_high)
  {
    *low = own_low;
    *high = own_high;
  }
}

void EngPicture::TickSet(EngPictureSet* set, float dt)
{
  int count = (int)set->stages.size();
  EngPictureSetVars& sv = set->vars;
  // This is the same guard as in DrawSet, because ViewStage indexes without checking.
  if (sv.current_stage < 0 || sv.current_stage >= count)
    return;

  // A single stage never advances, and its times are ignored.
  if (count >= 2)
  {
    StageView timing;
    ViewStage(set, sv.current_stage, &timing);
    const EngPictureStageAlphaVars& av = *timing.alpha_vars;
    double time = sv.skip_long_times ? av.short_total_time : av.total_time;
    // At most one stage advances per call. The new start is the current time rather than the
    // previous end, so any overshoot is dropped. After the last stage it wraps to 0.
    if (eng_main_current_time >= sv.stage_start_time + time)
    {
      sv.stage_start_time = eng_main_current_time;
      sv.current_stage = (sv.current_stage + 1) % count;
    }
  }

  StageView v;
  // The stage is viewed again because current_stage may have changed above.
  ViewStage(set, sv.current_stage, &v);

  if (v.pos->trans_type > 0)
  {
    EngPictureStagePosVars& pv = *v.pos_vars;
    float step = v.pos->trans_speeds[0] * v.pos->trans_speeds[1] * dt;
    // Type 1 loops from 0 up to 1 and wraps, types 2 and 3 go back and forth, and type 4 has no
    // progress because its area follows the throb.
    if (v.pos->trans_type == 1)
    {
      pv.trans_progress += step;
      if (pv.trans_progress >= 1)
        pv.trans_progress -= 1;
    }
    else if (v.pos->trans_type != 4)
    {
      pv.trans_progress += step * (float)pv.trans_direction;
      if (pv.trans_direction > 0 && pv.trans_progress >= 1)
      {
        pv.trans_progress = 1;
        pv.trans_direction = -1;
      }
      else if (pv.trans_direction < 0 && pv.trans_progress <= 0)
      {
        pv.trans_progress = 0;
        pv.trans_direction = 1;
      }
    }
    // Only stages with a transition update current_area; a type 0 stage is drawn from main_area.
    TickCalcStageTransArea(v.pos, v.pos_vars, v.alpha_vars);
  }

  if (v.rot_flags[0])
    TickRotation(v.rot_angle, v.rot_phase, v.rot_direction, v.rot_flags[1], v.rot_values, dt);

  if (v.alpha->throb_on)
  {
    char cycled = 0;
    float value = EngMiscThrobEffect(&v.alpha_vars->throb_phase, v.alpha->throb_speed * dt * v.alpha->throb_mult,
                                     &cycled);
    // Example: min level 0.2, level 1 and a throb value of 0.5 give 0.6.
    v.alpha_vars->throb_alpha = v.alpha->throb_min_level + (v.alpha->level - v.alpha->throb_min_level) * value;
    // Each finished throb cycle moves a type 4 stage to a new random spot.
    if (cycled)
      MoveToNextRandomPosition(v.pos, v.pos_vars);
  }

  if (v.tc->move)
  {
    ScrollAxis(&v.tcs->left, &v.tcs->right, v.tc->move_speed.x, v.tc->tile.x, v.tc->use_default, v.tc->coords.left,
               v.tc->coords.right, dt);
    ScrollAxis(&v.tcs->top, &v.tcs->bottom, v.tc->move_speed.y, v.tc->tile.y, v.tc->use_default, v.tc->coords.top,
               v.tc->coords.bottom, dt);
  }
}

void EngPicture::Tick(float frame_multiplier)
{
  // Every speed in TickSet is multiplied by this dt.
  float dt = frame_multiplier * eng_main_frames_per_second;
  for (EngPictureSet& set : m_sets)
    TickSet(&set, dt);
}
