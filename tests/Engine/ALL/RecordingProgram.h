// A program that writes down every callback the frame makes, for the frame's tests.
#ifndef RECORDING_PROGRAM_H
#define RECORDING_PROGRAM_H

#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Engine/ALL/EngProgram.h"
#include "Engine/ALL/EngWindow.h"

struct RecordedInput
{
  _EngDesktopInputType type;
  EngInputParm1 parm1;
  EngInputParm2 parm2;
  std::array<EngUInt8, 256> keys;  // eng_key_down as the event arrived
};

class RecordingProgram : public EngProgram
{
public:
  // Every callback's name, in order; a shared log, since the program may be deleted by the frame.
  static std::vector<std::string>& Log()
  {
    static std::vector<std::string> log;
    return log;
  }

  std::vector<RecordedInput> inputs;
  std::vector<float> time_steps;
  std::vector<double> clock;
  int ticks = 0;
  int renders = 0;
  int exit_after_ticks = -1;   // sets the exiting flag from inside the tick
  char tick_result = 1;
  char input_result = 0;
  std::function<void()> on_tick;
  std::function<void()> on_render;  // after the base render (the clear)
  std::map<std::string, char> results;  // callback name -> result to give instead of 1

  char InitCB(int, char**) override { return Note("InitCB", 1); }
  char PreCreateWindowCB(_EngCreateWindowParms*) override { return Note("PreCreateWindowCB", 1); }
  char PreDeviceInitCB() override { return Note("PreDeviceInitCB", 1); }
  char PostDeviceInitCB() override { return Note("PostDeviceInitCB", 1); }
  char PreCreateGraphicsObjectsCB() override { return Note("PreCreateGraphicsObjectsCB", 1); }
  char CreateGraphicsObjectsCB() override { return Note("CreateGraphicsObjectsCB", 1); }
  char PostCreateGraphicsObjectsCB() override { return Note("PostCreateGraphicsObjectsCB", 1); }
  void PreDestroyGraphicsDeviceCB() override { Note("PreDestroyGraphicsDeviceCB", 0); }
  void DestroyGraphicsObjectsCB() override { Note("DestroyGraphicsObjectsCB", 0); }
  void PostDestroyGraphicsObjectsCB() override { Note("PostDestroyGraphicsObjectsCB", 0); }
  char WindowResizedCB() override { return Note("WindowResizedCB", 1); }
  void PreDeviceExitCB() override { Note("PreDeviceExitCB", 0); }
  void PostDeviceExitCB() override { Note("PostDeviceExitCB", 0); }
  void ExitCB() override { Note("ExitCB", 0); }
  void OrientationChangedCB(_EngOrientation) override { Note("OrientationChangedCB", 0); }
  void ComputerSleepingCB(char sleeping) override { Note(sleeping ? "ComputerSleepingCB(1)" : "ComputerSleepingCB(0)", 0); }
  void WindowActivatedCB(char) override {}

  char TickCB() override
  {
    ticks++;
    time_steps.push_back(eng_main_frames_per_second);
    clock.push_back(eng_main_current_time);
    if (on_tick)
      on_tick();
    if (exit_after_ticks >= 0 && ticks >= exit_after_ticks)
      SetExitingFlag();
    return tick_result;
  }

  void RenderCB() override
  {
    renders++;
    EngProgram::RenderCB();
    if (on_render)
      on_render();
  }

  char InputCB(_EngDesktopInputType type, EngInputParm1 p1, EngInputParm2 p2) override
  {
    RecordedInput in{type, p1, p2, {}};
    std::memcpy(in.keys.data(), eng_key_down, sizeof(eng_key_down));
    inputs.push_back(in);
    return input_result;
  }

  // Whether input would end the frame wait now (constant-frame-rate loop) or make the next pass
  // act (event-driven loop); both cleared.
  char TakeInputArrived()
  {
    char arrived = m_cfr_input_arrived;
    m_cfr_input_arrived = 0;
    return arrived;
  }
  char TakeTimerAction()
  {
    char pending = m_ed_pending_timer_actions > 0;
    m_ed_pending_timer_actions = 0;
    return pending;
  }

  // Only the device and teardown callbacks, in order (ticks and renders left out).
  static std::vector<std::string> Sequence() { return Log(); }

private:
  char Note(const char* name, char result)
  {
    Log().push_back(name);
    auto it = results.find(name);
    return it == results.end() ? result : it->second;
  }
};

#endif
