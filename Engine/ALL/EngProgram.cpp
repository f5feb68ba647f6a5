// The program frame: construction, start-up steps, the constant-frame-rate loop the game runs
// in, shut-down, signals and the reactions to sleep, activation and resizing.
#include "Engine/ALL/EngProgram.h"

#include <limits.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngDevice.h"
#include "Engine/ALL/EngFrameLink.h"
#include "Engine/ALL/EngMiscSystem.h"
#include "Engine/ALL/EngString.h"
#include "Engine/ALL/EngWindow.h"
#include "Engine/LNX/EngFolders_LNX.h"
#include "Engine/LNX/EngWindow_LNX.h"

#include "Engine/LNX/EngPowerEvents_LNX.h"

EngProgram* eng_main_program = nullptr;

// Set by the signal handler; served on the main thread at the next pass.
static volatile sig_atomic_t eng_program_signal_pending = 0;

EngProgram::EngProgram()
{
  // The foundation's popups, exit and sleeps reach this program, its window and device through it.
  EngFrameLinkInstall();
  m_exiting = 0;
  m_computer_sleeping = 0;
  m_popup_after_exit = 0;
  m_window = nullptr;
  m_sleep_when_minimized = 1;
  m_after_exit_cb = nullptr;

  m_cfr_frame_rate = 60.0f;
  m_cfr_min_sleep_count = 0;
  m_cfr_sleep_longer = 0;
  m_cfr_immediate_response = 1;
  m_cfr_adjust_frame_rate = 0;
  m_cfr_input_arrived = 0;

  m_full_tick_sleep_us = 0;

  m_ed_tick_sleep_us = 3000;
  m_ed_pending_timer_actions = 1;
  m_ed_timer_actions_until = 0.0;
  m_ed_tick_on_action = 1;
  m_ed_render_on_action = 1;
  m_ed_act_on_mouse_moves = 1;
  m_ed_frame_rate = 60.0f;
  m_ed_keep_acting_interval = 0.5f;
  m_ed_idle_cb = nullptr;

  m_rwn_frame_rate = 60.0f;
  m_rwn_sleep_after_render_us = 0;
  m_rwn_sleep_not_rendering_us = 3000;
  m_rwn_tick_when_not_rendering = 1;
  m_rwn_render_needed = 1;
  m_rwn_not_rendering_cb = nullptr;

  m_resources_path[0] = 0;
  m_main_loop_type = ENG_PROGRAM_MAIN_LOOP_CONSTANT_FRAME_RATE;

  m_cfr_next_change_time = 0.0;
  m_cfr_deadline = 0.0;
  m_cfr_history[0] = m_cfr_history[1] = m_cfr_history[2] = 0;
  m_full_last_time = 0.0;
  m_full_have_last_time = 0;

  eng_main_device_type = ENG_DEVICE_TYPE_GL;
  eng_main_frame_rate = 60.0f;
  eng_main_frames_per_second = 1.0f / 60.0f;
  eng_main_current_time = 0.0;

  struct timeval now;
  gettimeofday(&now, nullptr);
  srand((unsigned int)now.tv_usec);

  if (!GetResourcesPath_LNX())
  {
    DebugErrorAlt(ENG_FUNC, "Could not get resources path - trying default ...");
    EngSafeStrcpy(m_resources_path, "./Resources", sizeof(m_resources_path));
  }
  if (chdir(m_resources_path) != 0)
  {
    DebugErrorAlt(ENG_FUNC, "chdir to <%s> failed", m_resources_path);
    ForceExitNow("Error", "Fatal Internal Error 0x01 [chdir] - LNX", 0);
    exit(-1);
  }
  eng_main_program = this;
}

EngProgram::~EngProgram()
{
  Exit(1);
  if (eng_main_program == this)
    eng_main_program = nullptr;
}

// "Resources" beside the executable (the build tree), else the installed data folder.
char EngProgram::GetResourcesPath_LNX()
{
  return EngMiscGetResourcesDirectory_LNX(m_resources_path, sizeof(m_resources_path));
}

// Base callbacks.

char EngProgram::InitCB(int, char**)
{
  return 1;
}
char EngProgram::PreCreateWindowCB(_EngCreateWindowParms*)
{
  return 1;
}
char EngProgram::PostCreateWindowCB()
{
  return 1;
}
char EngProgram::PreDeviceInitCB()
{
  return 1;
}
char EngProgram::PostDeviceInitCB()
{
  return 1;
}
char EngProgram::PreCreateGraphicsObjectsCB()
{
  return 1;
}
char EngProgram::CreateGraphicsObjectsCB()
{
  return 1;
}
char EngProgram::PostCreateGraphicsObjectsCB()
{
  return 1;
}
void EngProgram::PreDestroyGraphicsDeviceCB() {}
void EngProgram::DestroyGraphicsObjectsCB() {}
void EngProgram::PostDestroyGraphicsObjectsCB() {}
char EngProgram::TickCB()
{
  return 1;
}
void EngProgram::RenderCB()
{
  if (eng_main_device)
  {
    eng_main_device->SetClearColour(0.2f, 0.4f, 0.3f);
    eng_main_device->ClearScreenAndDepthBuffers();
  }
}
char EngProgram::InputCB(_EngDesktopInputType, EngInputParm1, EngInputParm2)
{
  return 0;
}
void EngProgram::OrientationChangedCB(_EngOrientation) {}
void EngProgram::ComputerSleepingCB(char) {}
void EngProgram::WindowActivatedCB(char) {}
void EngProgram::WindowWasMinimized(char) {}
char EngProgram::WindowResizedCB()
{
  return 1;
}
void EngProgram::PreDeviceExitCB() {}
void EngProgram::PostDeviceExitCB() {}
void EngProgram::ExitCB() {}

// Life of the program object.

char EngProgram::Init(void*, int argc, char** argv)
{
  EngMainCheckInternals();
  m_window = nullptr;
  char result = InitCB(argc, argv);
  if (result < 1)
    return result;
  SetupSignalsHandler();
  return 1;
}

char EngProgram::CreateMainWindow(char const* title, char const*, _EngCreateWindowParms* parms)
{
  if (!parms)
  {
    DebugErrorAlt(ENG_FUNC, "No window parms");
    return 0;
  }
  if (m_window)
  {
    DebugErrorAlt(ENG_FUNC, "Window already created.");
    return 0;
  }
  EngPowerEventsRegisterForNotifications_LNX();
  char result = 0;
  if (DoCreateMainWindow(title, parms, &result))
    return 1;
  if (result < 0)
    return result;
  DebugErrorAlt(ENG_FUNC, "Could not create main window.");
  return 0;
}

EngWindow* EngProgram::DoCreateMainWindow(char const* title, _EngCreateWindowParms* parms, char* result)
{
  if (m_window)
  {
    DebugErrorAlt(ENG_FUNC, "Can only have one window at a time");
    return nullptr;
  }
  m_window = new EngWindow(this, title);
  char created = m_window->Create(parms);
  if (created < 1)
  {
    delete m_window;
    m_window = nullptr;
    if (result)
      *result = created;
    return nullptr;
  }
  if (result)
    *result = 1;
  return m_window;
}

char EngProgram::CreateMainGraphicsDevice()
{
  if (!m_window)
  {
    DebugErrorAlt(ENG_FUNC, "No window.");
    return 0;
  }
  if (!m_window->CreateGraphicsDevice())
  {
    DebugErrorAlt(ENG_FUNC, "Could not create graphics device.");
    return 0;
  }
  return 1;
}

void EngProgram::DestroyMainWindowAndDevice()
{
  if (!m_window)
  {
    DebugErrorAlt(ENG_FUNC, "No window");
    return;
  }
  EngPowerEventsDeregisterNotifications_LNX();
  m_window->Destroy();
  delete m_window;
  m_window = nullptr;
}

EngDevice* EngProgram::GetDevice()
{
  DebugAssertAlt(m_window != nullptr, ENG_FUNC, "No window.");
  return m_window ? m_window->GetDevice() : nullptr;
}

char EngProgram::SetMainDeviceType(_EngDeviceType type)
{
  if (eng_main_window || eng_main_device)
  {
    DebugErrorAlt(ENG_FUNC, "Call this before creating a window or device.");
    return 0;
  }
  eng_main_device_type = type;
  return 1;
}

void EngProgram::QuitMainLoop()
{
  DebugInfo("Exiting.");
  m_exiting = 1;
}

void EngProgram::ShowPopupAfterExiting()
{
  if (!EngMiscArePopupMessageTextsSet())
    DebugErrorAlt(ENG_FUNC, "Popup texts are not set.");
  m_popup_after_exit = 1;
}

// Shut-down.

void EngProgram::Exit(char)
{
  if (!eng_main_program)
    return;
  m_exiting = 1;
  if (m_window)
  {
    // The program is going: its sleep notifications stop with it.
    EngPowerEventsDeregisterNotifications_LNX();
    m_window->Destroy();
    delete m_window;
    m_window = nullptr;
  }
  ExitCB();
  eng_main_program = nullptr;
  if (m_after_exit_cb)
  {
    void (*cb)() = m_after_exit_cb;
    m_after_exit_cb = nullptr;
    cb();
    return;
  }
  if (m_popup_after_exit)
  {
    m_popup_after_exit = 0;
    EngMiscShowPopupMessage(ENG_MISC_POPUP_NONE, nullptr, nullptr);
  }
}

void EngProgram::ForceExitNow(char const* title, char const* message, char quiet)
{
  char have_texts = (title || message);
  if (have_texts)
    EngMiscSetPopupMessageTexts(ENG_MISC_POPUP_ERROR, title, message);
  if (!EngMainIsThisTheMainThread())
  {
    DebugErrorAlt(ENG_FUNC, "Not closing down as not the main thread");
    m_exiting = 1;
    ShowPopupAfterExiting();
    return;
  }
  m_exiting = 1;
  if (m_window)
  {
    m_window->DestroyGraphicsDevice();
    delete m_window;
    m_window = nullptr;
  }
  if (have_texts)
    EngMiscShowPopupMessage(ENG_MISC_POPUP_NONE, nullptr, nullptr);
  else if (!quiet)
    EngMainShowErrorAndLogFilePopupOnExit();
  if (eng_main_program == this)
    eng_main_program = nullptr;
}

// Signals: the handler only raises a flag, so no teardown runs on a signal's stack.

static void EngProgramSignalHandler(int signal_number)
{
  if (signal_number == SIGINT || signal_number == SIGTERM)
    eng_program_signal_pending = signal_number;
}

void EngProgram::SetupSignalsHandler()
{
  struct sigaction action;
  memset(&action, 0, sizeof(action));
  action.sa_handler = EngProgramSignalHandler;
  sigemptyset(&action.sa_mask);
  const int signals[] = {SIGABRT, SIGINT, SIGTERM, SIGKILL};
  for (int s : signals)
  {
    if (s == SIGABRT)
      continue;  // a handler that returns would change nothing for an abort
    sigaction(s, &action, nullptr);  // SIGKILL cannot be caught; its failure is expected
  }
}

char EngProgramSignalPending()
{
  return eng_program_signal_pending != 0;
}

// An interrupt or terminate signal: device and window torn down, no ExitCB, no alert, status 0.
void EngProgramServePendingSignal()
{
  if (!eng_program_signal_pending)
    return;
  if (eng_main_program)
    eng_main_program->ForceExitNow(nullptr, nullptr, 1);
  exit(0);
}

// Reactions to the platform.

void EngProgram::WindowActivated(char active)
{
  WindowActivatedCB(active);
  if (m_main_loop_type == ENG_PROGRAM_MAIN_LOOP_EVENT_DRIVEN)
    m_ed_timer_actions_until = eng_main_current_time + 10.0;
}

void EngProgram::WindowResized()
{
  WindowResizedCB();
  if (m_main_loop_type == ENG_PROGRAM_MAIN_LOOP_EVENT_DRIVEN)
    m_ed_timer_actions_until = eng_main_current_time + 10.0;
}

void EngProgram::ComputerSleeping(char sleeping)
{
  if (sleeping)
  {
    if (m_window)
      m_window->DoDestroyGraphicsDevice(0);
    ComputerSleepingCB(1);
    EngMiscCallPlatformSleepFunc(3.0);
    m_computer_sleeping = 1;
  }
  else
  {
    m_computer_sleeping = 0;
    if (m_window)
      m_window->DoCreateGraphicsDevice(0);
    ComputerSleepingCB(0);
  }
}

void EngProgram::ClearInput()
{
  if (m_window)
    m_window->EventsClearInput_LNX();
}

// Main-loop settings.

void EngProgram::SetMainLoopType(_EngProgramMainLoopType type)
{
  if (eng_main_window || eng_main_device)
    DebugErrorAlt(ENG_FUNC, "Call this before creating a window or device");
  m_main_loop_type = type;
  if (type == ENG_PROGRAM_MAIN_LOOP_CONSTANT_FRAME_RATE || type == ENG_PROGRAM_MAIN_LOOP_FULL_RENDER)
  {
    eng_main_frame_rate = m_cfr_frame_rate;
    eng_main_frames_per_second = 1.0f / m_cfr_frame_rate;
  }
}

void EngProgram::ConstantFrameRateLoopSetConstantFrameRate(float rate)
{
  if (m_main_loop_type != ENG_PROGRAM_MAIN_LOOP_CONSTANT_FRAME_RATE &&
      m_main_loop_type != ENG_PROGRAM_MAIN_LOOP_FULL_RENDER)
  {
    DebugErrorAlt(ENG_FUNC, "Constant frame rates not setup");
    return;
  }
  if (rate > 0.0f)
    m_cfr_frame_rate = rate;
  eng_main_frame_rate = m_cfr_frame_rate;
  eng_main_frames_per_second = 1.0f / m_cfr_frame_rate;
}

void EngProgram::EventDrivenLoopDoTimerActionNow(char mouse_move)
{
  if (m_main_loop_type == ENG_PROGRAM_MAIN_LOOP_EVENT_DRIVEN)
  {
    if (!mouse_move || m_ed_act_on_mouse_moves)
      m_ed_pending_timer_actions = 1;
  }
  else if (m_main_loop_type == ENG_PROGRAM_MAIN_LOOP_CONSTANT_FRAME_RATE)
  {
    if (m_cfr_immediate_response)
      m_cfr_input_arrived = 1;
  }
}

void EngProgram::EventDrivenLoopDoTimerActionOnKeyRepeat()
{
  // The repeat still reaches InputCB (the menus' text fields type and delete with it) while the
  // wait pumps events; only the early end of the wait is left out, which would otherwise run the
  // loop at 60 plus the repeat rate while a key is held.
  if (m_main_loop_type == ENG_PROGRAM_MAIN_LOOP_EVENT_DRIVEN)
    m_ed_pending_timer_actions = 1;
}

// The main loop.

char EngProgram::RunMainLoop()
{
  switch (m_main_loop_type)
  {
  case ENG_PROGRAM_MAIN_LOOP_CONSTANT_FRAME_RATE:
    while (!m_exiting)
      DoConstantFrameRateTick();
    return 0;
  case ENG_PROGRAM_MAIN_LOOP_FULL_RENDER:
    RunFullRenderLoop();
    return 0;
  case ENG_PROGRAM_MAIN_LOOP_EVENT_DRIVEN:
    return RunEventDrivenLoop();
  case ENG_PROGRAM_MAIN_LOOP_FULL:
    return RunFullLoop();
  case ENG_PROGRAM_MAIN_LOOP_RENDER_WHEN_NEEDED:
    return RunRenderWhenNeededLoop();
  default:
    return 0;
  }
}

// Logs and ends the loop when the program object went away during the pass.
char EngProgram::CheckProgramStillThere(char const* label)
{
  if (eng_main_program)
    return 1;
  if (label)
    DebugInfo("Exiting as no eng_main_program. %s", label);
  else
    DebugInfo("Exiting as no eng_main_program.");
  m_exiting = 1;
  return 0;
}

char EngProgram::DoConstantFrameRateTick()
{
  double t0 = EngMainUpdateCurrentTime();
  double period = 1.0 / (double)m_cfr_frame_rate;
  // Each pass ends on a deadline counted from the one before, so that oversleeping does not add
  // up from pass to pass; a pass a whole period late, or a clock set back, starts the count anew.
  if (m_cfr_deadline <= 0.0 || t0 - m_cfr_deadline >= period || m_cfr_deadline - t0 > period)
    m_cfr_deadline = t0;
  double target = m_cfr_deadline + period;

  GetEvents();

  if (!m_exiting && eng_main_program)
  {
    DoTick();
    if (!CheckProgramStillThere(nullptr))
      return 0;
    DoRender2();
    if (!CheckProgramStillThere(nullptr))
      return 0;
  }

  double now = EngMainUpdateCurrentTime();
  int steps = 0;
  char cut_short = 0;
  for (;;)
  {
    if (m_cfr_immediate_response && m_cfr_input_arrived)
    {
      cut_short = 1;
      break;
    }
    char must_sleep = m_cfr_min_sleep_count > 0 && steps < m_cfr_min_sleep_count;
    if (now >= target && !must_sleep)
      break;
    if (m_exiting || EngProgramSignalPending())
      break;
    // Whole steps while input may end the wait; the last one only up to the deadline.
    double step = m_cfr_sleep_longer ? 0.010 : 0.001;
    if (!must_sleep && target - now < step)
      EngMiscSleepPrecisely(target - now);
    else
      EngMiscCallPlatformSleepFunc(step);
    if (m_cfr_immediate_response)
      GetEvents();
    now = EngMainUpdateCurrentTime();
    steps++;
  }
  // Input starts the next period now; otherwise the next pass ends a period after this deadline,
  // so that a pass a little late is made up by the next one.
  m_cfr_deadline = cut_short ? now : target;
  m_cfr_input_arrived = 0;

  if (m_cfr_adjust_frame_rate && now >= m_cfr_next_change_time)
  {
    int sum = steps + m_cfr_history[0] + m_cfr_history[1] + m_cfr_history[2];
    m_cfr_history[0] = m_cfr_history[1];
    m_cfr_history[1] = m_cfr_history[2];
    m_cfr_history[2] = steps;
    if (sum >= 20)
    {
      float cap = sum >= 36 ? 240.0f : 120.0f;
      if (m_cfr_frame_rate < cap)
        m_cfr_frame_rate += 3.0f;
    }
    else if (sum <= 3)
    {
      if (m_cfr_frame_rate > 60.0f)
        m_cfr_frame_rate -= 3.0f;
    }
    m_cfr_next_change_time = now + 0.1;
  }

  eng_main_frames_per_second = (float)(now - t0);
  if (eng_main_frames_per_second > 0.0f)
    eng_main_frame_rate = 1.0f / eng_main_frames_per_second;
  return 1;
}

char EngProgram::GetEvents()
{
  EngProgramServePendingSignal();
  if (m_exiting)
    return 0;
  // The pump may end the program (window closed): nothing of the window is touched after it.
  if (m_window)
    m_window->GetWindowEvents();
  else
    EngWindow_EventsProcessAnyExisting_LNX(0.0);
  return 1;
}

void EngProgram::DoTick()
{
  if (m_exiting || m_computer_sleeping)
    return;
  if (DoMinimizedSleep(1, 0))
    return;
  if (!eng_main_device || !eng_main_device->IsReady())
    return;
  TickCB();
}

void EngProgram::DoRender()
{
  DoRender2();
}

void EngProgram::DoRender2()
{
  if (!eng_main_device || !eng_main_device->IsReady() || m_computer_sleeping || m_exiting)
    return;
  if (DoMinimizedSleep(0, 1))
    return;
  RenderCB();
  if (eng_main_device)
    eng_main_device->SwapBuffers();
  FullLoopCalcFrameRate();
}

char EngProgram::DoMinimizedSleep(char, char)
{
  if (m_sleep_when_minimized && m_window && m_window->IsMinimized())
  {
    EngMiscCallPlatformSleepFunc(0.05);
    return 1;
  }
  return 0;
}
