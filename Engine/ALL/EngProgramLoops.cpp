// The main-loop types besides the constant-frame-rate loop: fixed-tick with catch-up, event
// driven, full, and render-when-needed.
#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngDevice.h"
#include "Engine/ALL/EngMiscSystem.h"
#include "Engine/ALL/EngProgram.h"

// Settings.

void EngProgram::FullLoopSetTickSleepAmount(int ms)
{
  // Only a warning: the amount is stored for any loop type, and FullLoopDoSleep later sleeps it,
  // so 5 ms becomes 5000 us and a 0.005 s sleep after each pass of the fixed-tick and full loops.
  if (m_main_loop_type != ENG_PROGRAM_MAIN_LOOP_FULL_RENDER && m_main_loop_type != ENG_PROGRAM_MAIN_LOOP_FULL)
    DebugErrorAlt(ENG_FUNC, "Main loop type is %d.", (int)m_main_loop_type);
  m_full_tick_sleep_us = ms * 1000;
}

void EngProgram::EventDrivenLoopSetTickSleepAmount(int ms)
{
  // A negative amount becomes 0, which makes EventDrivenLoopDoSleep skip its sleep; 4 ms becomes
  // 4000 us, slept as 0.004 s on each idle pass.
  m_ed_tick_sleep_us = ms < 0 ? 0 : ms * 1000;
}

void EngProgram::EventDrivenLoopSetFullFrameRate(float rate)
{
  // A zero or negative rate falls back to 60. The event-driven loop copies this rate into
  // eng_main_frame_rate on each acting pass and waits out 1/rate, about 0.0167 s at 60.
  m_ed_frame_rate = rate <= 0.0f ? 60.0f : rate;
}

void EngProgram::EventDrivenLoopSetupDoingActionsOnKeyAndMouseEvents(char do_tick, char do_render,
                                                                     char act_on_mouse_moves)
{
  // A render without a tick is not accepted, so do_tick is forced on with an error rather than the
  // call being rejected.
  if (do_render && !do_tick)
  {
    DebugErrorAlt(ENG_FUNC, "do_tick must be specified also");
    do_tick = 1;
  }
  m_ed_tick_on_action = do_tick;
  m_ed_render_on_action = do_render;
  m_ed_act_on_mouse_moves = act_on_mouse_moves;
}

void EngProgram::RenderWhenNeededLoopSetTickSleepAmounts(int ms_after_render, int ms_not_rendering)
{
  // The same clamp as the event-driven amount applies: 0 makes RenderWhenNeededLoopDoSleep skip
  // that sleep.
  m_rwn_sleep_after_render_us = ms_after_render < 0 ? 0 : ms_after_render * 1000;
  m_rwn_sleep_not_rendering_us = ms_not_rendering < 0 ? 0 : ms_not_rendering * 1000;
}

// Requests answered only by their own loop type.

void EngProgram::EventDrivenLoopDoTimerActionOnNextTick()
{
  // The loop decrements this counter once per acting pass. A value of 2 keeps two passes acting,
  // this one and the next, where EventDrivenLoopDoTimerActionNow's 1 keeps only one.
  if (m_main_loop_type == ENG_PROGRAM_MAIN_LOOP_EVENT_DRIVEN)
    m_ed_pending_timer_actions = 2;
}

void EngProgram::EventDrivenLoopDoTimerActionsForAWhile()
{
  // This opens a 10 s window of engine time in which every pass acts and skips the frame-length
  // wait. The loop sets it back to 0 once time reaches it.
  if (m_main_loop_type == ENG_PROGRAM_MAIN_LOOP_EVENT_DRIVEN)
    m_ed_timer_actions_until = eng_main_current_time + 10.0;
}

void EngProgram::RenderNeeded()
{
  if (m_main_loop_type == ENG_PROGRAM_MAIN_LOOP_RENDER_WHEN_NEEDED)
    m_rwn_render_needed = 1;
}

void EngProgram::EventDrivenLoopDoSleep()
{
  if (m_ed_tick_sleep_us)
    EngMiscCallPlatformSleepFunc(m_ed_tick_sleep_us / 1000000.0);
}

void EngProgram::FullLoopDoSleep()
{
  if (m_full_tick_sleep_us)
    EngMiscCallPlatformSleepFunc(m_full_tick_sleep_us / 1000000.0);
}

void EngProgram::RenderWhenNeededLoopDoSleep(char after_render)
{
  int us = after_render ? m_rwn_sleep_after_render_us : m_rwn_sleep_not_rendering_us;
  if (us)
    EngMiscCallPlatformSleepFunc(us / 1000000.0);
}

// Tick and render helpers.

void EngProgram::DoTickAndRender()
{
  // When the window is minimized, DoMinimizedSleep sleeps 0.05 s and returns 1, so a minimized
  // pass neither ticks nor renders.
  if (m_exiting || m_computer_sleeping || DoMinimizedSleep(1, 1))
    return;
  // A render only follows a tick that returns nonzero, but the swap and the frame-rate update run
  // whenever a device exists.
  if (TickCB())
    RenderCB();
  if (eng_main_device)
  {
    eng_main_device->SwapBuffers();
    FullLoopCalcFrameRate();
  }
}

void EngProgram::DoTickNoRender()
{
  if (m_exiting || m_computer_sleeping || DoMinimizedSleep(1, 0))
    return;
  TickCB();
  FullLoopCalcFrameRate();
}

// The time step of the full loop: the measured time between two of its frames.
void EngProgram::FullLoopCalcFrameRate()
{
  // DoRender2 calls this in every loop type, so the guard keeps the other loops' rates, which they
  // set themselves, from being overwritten.
  if (m_main_loop_type != ENG_PROGRAM_MAIN_LOOP_FULL)
    return;
  double now = eng_main_current_time;
  // The first frame only records its time, because there is no earlier frame to measure from.
  if (!m_full_have_last_time)
  {
    m_full_have_last_time = 1;
    m_full_last_time = now;
    return;
  }
  float dt = (float)(now - m_full_last_time);
  // Two frames with the same clock reading are skipped, which avoids a division by zero.
  if (dt == 0.0f)
    return;
  eng_main_frames_per_second = dt;
  eng_main_frame_rate = 1.0f / dt;
  // A dt of 0.1 ms or less still sets the rate but keeps the old base. For example, with a base of
  // 1.0 and now at 1.00005, the rate becomes 20000 and the base stays 1.0, so the next dt is
  // measured from 1.0.
  if (dt > 0.0001f)
    m_full_last_time = now;
}

// Loop type 1: fixed ticks with up to 10 catch-up ticks, a render every pass.
char EngProgram::RunFullRenderLoop()
{
  if (m_exiting)
    return 0;
  // tick_time is when the next fixed tick is due. It advances by eng_main_frames_per_second per
  // tick, not by measured time.
  double tick_time = EngMainUpdateCurrentTime();
  while (!m_exiting)
  {
    double now = EngMainUpdateCurrentTime();
    if (now > tick_time && eng_main_program)
    {
      // For example, at 60 Hz and 0.05 s behind, about three ticks run before now <= tick_time.
      // The cap of 10 bounds one pass after a long stall, and tick_time stays behind so that later
      // passes keep catching up.
      for (int i = 0; i < 10; i++)
      {
        if (m_exiting)
          break;
        GetEvents();
        if (!m_exiting)
          DoTick();
        if (!CheckProgramStillThere("(FullRender)"))
          return 0;
        tick_time += eng_main_frames_per_second;
        now = EngMainUpdateCurrentTime();
        if (now <= tick_time)
          break;
      }
    }
    if (eng_main_program)
    {
      DoRender2();
      FullLoopDoSleep();
    }
    else
      CheckProgramStillThere("(FullRender)");
  }
  return 0;
}

// Loop type 2: ticks and renders only on input and timer actions.
char EngProgram::RunEventDrivenLoop()
{
  // Each pass that had a pending action extends this by m_ed_keep_acting_interval (0.5 s by
  // default), so input keeps the loop ticking and rendering briefly afterwards.
  double keep_acting_until = 0.0;
  while (!m_exiting)
  {
    double now = EngMainUpdateCurrentTime();
    GetEvents();
    char acting = m_ed_pending_timer_actions > 0 || keep_acting_until > now ||
                  (m_ed_timer_actions_until != 0.0 && m_ed_timer_actions_until > now);
    if (!acting)
    {
      if (!CheckProgramStillThere("(EventDriven B)"))
        return 1;
      // When idle, the pass sleeps, then runs the idle callback, then pumps events again.
      EventDrivenLoopDoSleep();
      if (m_ed_idle_cb)
        m_ed_idle_cb();
      continue;
    }
    eng_main_frame_rate = m_ed_frame_rate;
    if (eng_main_frame_rate != 0.0f)
      eng_main_frames_per_second = 1.0f / eng_main_frame_rate;
    double end = now + eng_main_frames_per_second;
    if (!m_exiting && eng_main_program)
    {
      if (m_ed_tick_on_action)
        DoTick();
      if (m_ed_render_on_action)
        DoRender2();
    }
    if (!CheckProgramStillThere("(EventDriven)"))
      return 1;
    // The frame-length wait runs only outside a timed window, so inside one the passes follow each
    // other without it.
    if (m_ed_timer_actions_until == 0.0)
    {
      while (EngMainUpdateCurrentTime() < end && !m_exiting)
        EngMiscCallPlatformSleepFunc(0.001);
    }
    now = EngMainUpdateCurrentTime();
    // This is tested before the decrement below, so the final pending pass still extends the
    // window.
    if (m_ed_pending_timer_actions > 0)
      keep_acting_until = now + m_ed_keep_acting_interval;
    if (m_ed_pending_timer_actions > 0)
      m_ed_pending_timer_actions--;
    // 0 is the "no window" marker that both the acting test and the wait test check.
    if (m_ed_timer_actions_until != 0.0 && now >= m_ed_timer_actions_until)
      m_ed_timer_actions_until = 0.0;
  }
  return 1;
}

// Loop type 3: tick and render every pass, no wait.
char EngProgram::RunFullLoop()
{
  for (;;)
  {
    EngMainUpdateCurrentTime();
    GetEvents();
    if (m_exiting)
      return 1;
    DoTickAndRender();
    if (!CheckProgramStillThere("(Full)"))
      return 1;
    FullLoopDoSleep();
  }
}

// Loop type 4: renders only after RenderNeeded, otherwise optional ticks.
char EngProgram::RunRenderWhenNeededLoop()
{
  while (!m_exiting)
  {
    EngMainUpdateCurrentTime();
    GetEvents();
    // The flag is cleared before the tick and render, so a RenderNeeded call made during them
    // schedules one more render pass.
    if (m_rwn_render_needed)
    {
      m_rwn_render_needed = 0;
      eng_main_frame_rate = m_rwn_frame_rate;
      if (eng_main_frame_rate != 0.0f)
        eng_main_frames_per_second = 1.0f / eng_main_frame_rate;
      if (!m_exiting && eng_main_program)
      {
        DoTick();
        DoRender2();
        RenderWhenNeededLoopDoSleep(1);
      }
      if (!CheckProgramStillThere("(RenderWhenNeeded)"))
        return 1;
    }
    else
    {
      if (!CheckProgramStillThere("(RenderWhenNeeded B)"))
        return 1;
      if (m_rwn_tick_when_not_rendering)
        DoTick();
      if (m_rwn_not_rendering_cb)
        m_rwn_not_rendering_cb();
      RenderWhenNeededLoopDoSleep(0);
    }
  }
  return 1;
}
