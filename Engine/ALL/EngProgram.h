// The program base class: the game derives from it, overrides its callbacks, and the frame
// decides when each runs (start-up, the main loop, device rebuilds, shut-down).
#ifndef ENG_PROGRAM_H
#define ENG_PROGRAM_H

#include "Engine/ALL/EngMain.h"
#include "Engine/ALL/EngWindowParms.h"

class EngWindow;
class EngDevice;

typedef enum
{
  ENG_DESKTOP_INPUT_NONE = 0,
  ENG_DESKTOP_INPUT_MOUSE_MOVE = 1,
  ENG_DESKTOP_INPUT_MOUSE_BUTTON = 2,
  ENG_DESKTOP_INPUT_MOUSE_DOUBLE_CLICK = 3,
  ENG_DESKTOP_INPUT_MOUSE_WHEEL = 4,
  ENG_DESKTOP_INPUT_KEY_DOWN = 5,
  ENG_DESKTOP_INPUT_KEY_UP = 6,
  ENG_DESKTOP_INPUT_KEY_CHAR = 7
} _EngDesktopInputType;

// Four bytes holding an integer or a float, as the input type says.
typedef union
{
  EngInt32 i;
  float f;
} EngInputParm;
typedef EngInputParm EngInputParm1;
typedef EngInputParm EngInputParm2;

inline EngInputParm EngInputParmInt(EngInt32 v)
{
  EngInputParm p;
  p.i = v;
  return p;
}
inline EngInputParm EngInputParmFloat(float v)
{
  EngInputParm p;
  p.f = v;
  return p;
}

typedef enum
{
  ENG_PROGRAM_MAIN_LOOP_CONSTANT_FRAME_RATE = 0,
  ENG_PROGRAM_MAIN_LOOP_FULL_RENDER = 1,
  ENG_PROGRAM_MAIN_LOOP_EVENT_DRIVEN = 2,
  ENG_PROGRAM_MAIN_LOOP_FULL = 3,
  ENG_PROGRAM_MAIN_LOOP_RENDER_WHEN_NEEDED = 4
} _EngProgramMainLoopType;

class EngProgram
{
public:
  EngProgram();
  // Virtual: the game deletes its program through whatever pointer it holds.
  virtual ~EngProgram();

  // Callbacks, in slot order.
  virtual char InitCB(int argc, char** argv);
  virtual char PreCreateWindowCB(_EngCreateWindowParms* parms);
  virtual char PostCreateWindowCB();
  virtual char PreDeviceInitCB();
  virtual char PostDeviceInitCB();
  virtual char PreCreateGraphicsObjectsCB();
  virtual char CreateGraphicsObjectsCB();
  virtual char PostCreateGraphicsObjectsCB();
  virtual void PreDestroyGraphicsDeviceCB();
  virtual void DestroyGraphicsObjectsCB();
  virtual void PostDestroyGraphicsObjectsCB();
  virtual char TickCB();
  virtual void RenderCB();
  virtual char InputCB(_EngDesktopInputType type, EngInputParm1 parm1, EngInputParm2 parm2);
  virtual void OrientationChangedCB(_EngOrientation orientation);
  virtual void ComputerSleepingCB(char sleeping);
  virtual void WindowActivatedCB(char active);
  virtual void WindowWasMinimized(char minimized);
  virtual char WindowResizedCB();
  virtual void PreDeviceExitCB();
  virtual void PostDeviceExitCB();
  virtual void ExitCB();

  // Life of the program object.
  char Init(void* platform, int argc, char** argv);
  char CreateMainWindow(char const* title, char const* unused, _EngCreateWindowParms* parms);
  EngWindow* DoCreateMainWindow(char const* title, _EngCreateWindowParms* parms, char* result);
  char CreateMainGraphicsDevice();
  void DestroyMainWindowAndDevice();
  EngDevice* GetDevice();
  EngWindow* GetWindow() { return m_window; }
  char SetMainDeviceType(_EngDeviceType type);
  char RunMainLoop();
  void Exit(char unused = 1);
  void ForceExitNow(char const* title, char const* message, char quiet);
  void SetExitingFlag() { m_exiting = 1; }
  char IsExiting() const { return m_exiting; }
  void QuitMainLoop();
  void CloseAppNow() {}
  void SetAfterExitCB(void (*cb)()) { m_after_exit_cb = cb; }
  void ShowPopupAfterExiting();
  char GetResourcesPath_LNX();
  char const* GetResourcesPath() const { return m_resources_path; }
  void DeviceJustBeenCreated() {}
  void DeviceAboutToBeDestroyed() {}

  // Reactions to the platform.
  void WindowActivated(char active);
  void WindowResized();
  void ComputerSleeping(char sleeping);
  void ClearInput();
  char IsComputerSleeping() const { return m_computer_sleeping; }

  // Main-loop settings.
  void SetMainLoopType(_EngProgramMainLoopType type);
  _EngProgramMainLoopType GetMainLoopType() const { return m_main_loop_type; }
  void ConstantFrameRateLoopSetConstantFrameRate(float rate);
  float ConstantFrameRateLoopGetConstantFrameRate() const { return m_cfr_frame_rate; }
  void ConstantFrameRateLoopSetMinimumSleepAmount(int steps) { m_cfr_min_sleep_count = steps; }
  void ConstantFrameRateLoopSleepLonger(char on) { m_cfr_sleep_longer = on; }
  void ConstantFrameRateLoopImmediateResponseToInput(char on) { m_cfr_immediate_response = on; }
  void ConstantFrameRateLoopAdjustFrameRateForHighPerformanceWithoutHogging() { m_cfr_adjust_frame_rate = 1; }
  void SleepWhenMinimized(char on) { m_sleep_when_minimized = on; }

  // Settings and requests of the other loop types.
  void FullLoopSetTickSleepAmount(int ms);
  void EventDrivenLoopSetTickSleepAmount(int ms);
  void EventDrivenLoopSetFullFrameRate(float rate);
  void EventDrivenLoopSetupDoingActionsOnKeyAndMouseEvents(char do_tick, char do_render, char act_on_mouse_moves);
  void EventDrivenLoopSetupCallbackToCallWhenSleeping(void (*cb)()) { m_ed_idle_cb = cb; }
  void RenderWhenNeededLoopSetTickSleepAmounts(int ms_after_render, int ms_not_rendering);
  void RenderWhenNeededLoopCallTickCBWhenNotRendering(char on) { m_rwn_tick_when_not_rendering = on; }
  void RenderWhenNeededLoopSetupCallbackToCallWhenNotRendering(void (*cb)()) { m_rwn_not_rendering_cb = cb; }
  void EventDrivenLoopDoTimerActionNow(char mouse_move);
  // A held key's repeat: the event-driven loop acts on it as on any key, but it does not end the
  // constant-frame-rate loop's wait, since it brings no new key state.
  void EventDrivenLoopDoTimerActionOnKeyRepeat();
  void EventDrivenLoopDoTimerActionOnNextTick();
  void EventDrivenLoopDoTimerActionsForAWhile();
  void RenderNeeded();
  void EventDrivenLoopDoSleep();
  void FullLoopDoSleep();
  void RenderWhenNeededLoopDoSleep(char after_render);
  void DoTickAndRender();
  void DoTickNoRender();
  void FullLoopCalcFrameRate();

  // One pass of each loop type; public so that the benchmark and tests can step them.
  char DoConstantFrameRateTick();
  char GetEvents();
  void DoTick();
  void DoRender();
  void DoRender2();
  char DoMinimizedSleep(char tick, char render);

  // Read by the log's popups and the toolkit's screen registry.
  char m_exiting;

protected:
  char m_computer_sleeping;
  char m_popup_after_exit;
  EngWindow* m_window;
  char m_sleep_when_minimized;
  void (*m_after_exit_cb)();

  // Constant-frame-rate loop.
  float m_cfr_frame_rate;
  int m_cfr_min_sleep_count;
  char m_cfr_sleep_longer;
  char m_cfr_immediate_response;
  char m_cfr_adjust_frame_rate;
  char m_cfr_input_arrived;

  // Full loop (and the fixed-tick loop).
  int m_full_tick_sleep_us;

  // Event-driven loop.
  int m_ed_tick_sleep_us;
  EngInt8 m_ed_pending_timer_actions;
  double m_ed_timer_actions_until;
  char m_ed_tick_on_action;
  char m_ed_render_on_action;
  char m_ed_act_on_mouse_moves;
  float m_ed_frame_rate;
  float m_ed_keep_acting_interval;
  void (*m_ed_idle_cb)();

  // Render-when-needed loop.
  float m_rwn_frame_rate;
  int m_rwn_sleep_after_render_us;
  int m_rwn_sleep_not_rendering_us;
  char m_rwn_tick_when_not_rendering;
  char m_rwn_render_needed;
  void (*m_rwn_not_rendering_cb)();

  char m_resources_path[512];
  _EngProgramMainLoopType m_main_loop_type;

private:
  void SetupSignalsHandler();
  char RunFullRenderLoop();
  char RunEventDrivenLoop();
  char RunFullLoop();
  char RunRenderWhenNeededLoop();
  char CheckProgramStillThere(char const* label);

  // Frame-rate adjustment history of the constant-frame-rate loop.
  double m_cfr_next_change_time;
  double m_cfr_deadline;  // engine time the current pass of the loop ends at
  int m_cfr_history[3];
  double m_full_last_time;
  char m_full_have_last_time;
};

extern EngProgram* eng_main_program;

// Signals only raise a flag; the main thread acts on it at the next pass.
char EngProgramSignalPending();
void EngProgramServePendingSignal();

#endif
