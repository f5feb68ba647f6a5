// The program frame under Xvfb: start-up and shut-down order, the constant-frame-rate loop, its
// time step and clock, device rebuilds on resize and full-screen switch, sleep and wake, the
// other loop types and the end on SIGTERM.
#include <GL/glew.h>
#include <gtest/gtest.h>
#include <SDL2/SDL.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <numeric>
#include <string>
#include <vector>

#include "Engine/ALL/EngDevice.h"
#include "Engine/ALL/EngMiscSystem.h"
#include "Engine/ALL/EngWindow.h"
#include "Engine/GL/EngDeviceGL.h"
#include "Engine/LNX/EngAlert_LNX.h"
#include "Engine/LNX/EngWindow_LNX.h"
#include "tests/Engine/ALL/RecordingProgram.h"
#include "tests/support/GLTestWindow.h"
#include "tests/support/TestMainHooks.h"

namespace
{
const std::vector<std::string> kCreateSequence = {
    "PreDeviceInitCB",     "PreCreateGraphicsObjectsCB", "CreateGraphicsObjectsCB", "PostCreateGraphicsObjectsCB",
    "WindowResizedCB",     "PostDeviceInitCB"};
const std::vector<std::string> kRebuildSequence = {
    "PreDestroyGraphicsDeviceCB", "DestroyGraphicsObjectsCB",    "PostDestroyGraphicsObjectsCB",
    "PreCreateGraphicsObjectsCB", "CreateGraphicsObjectsCB",     "PostCreateGraphicsObjectsCB",
    "WindowResizedCB"};
const std::vector<std::string> kExitSequence = {"PreDeviceExitCB", "PreDestroyGraphicsDeviceCB",
                                                "DestroyGraphicsObjectsCB", "PostDestroyGraphicsObjectsCB",
                                                "PostDeviceExitCB"};

std::vector<std::string> Concat(std::initializer_list<std::vector<std::string>> parts)
{
  std::vector<std::string> out;
  for (const auto& p : parts)
    out.insert(out.end(), p.begin(), p.end());
  return out;
}

// The full process start, as main() runs it, with a recording program.
int ticks_before_exit = 5;
unsigned char clear_pixel[4];
RecordingProgram* MakeProgram()
{
  RecordingProgram* program = new RecordingProgram();
  program->exit_after_ticks = ticks_before_exit;
  program->on_render = [] { GLTestWindow::ReadPixel(5, 5, clear_pixel); };
  return program;
}
EngProgram* MakeProgramForHooks()
{
  return MakeProgram();
}

class EngProgramWindowTest : public ::testing::Test
{
protected:
  RecordingProgram program;
  void SetUp() override
  {
    RecordingProgram::Log().clear();
    ASSERT_TRUE(GLTestWindow::Open(640, 480, &program));
    RecordingProgram::Log().clear();
  }
  void TearDown() override { GLTestWindow::Close(); }
};
}  // namespace

TEST(EngProgramMainTest, RunsStartUpLoopAndShutDownInOrderWithTheBaseClearColour)
{
  RecordingProgram::Log().clear();
  TestMainHooksSetProgramFactory(MakeProgramForHooks);
  char arg0[] = "tarvo";
  char* argv[] = {arg0, nullptr};
  EXPECT_EQ(EngMain_LNX(1, argv), 0);
  EXPECT_EQ(RecordingProgram::Log(),
            Concat({{"InitCB", "PreCreateWindowCB"}, kCreateSequence, kExitSequence, {"ExitCB"}}));
  EXPECT_EQ(eng_main_program, nullptr);
  EXPECT_EQ(eng_main_window, nullptr);
  EXPECT_EQ(eng_main_device, nullptr);
  // The base RenderCB clears to 0.2, 0.4, 0.3.
  EXPECT_NEAR(clear_pixel[0], 51, 1);
  EXPECT_NEAR(clear_pixel[1], 102, 1);
  EXPECT_NEAR(clear_pixel[2], 77, 1);
  TestMainHooksSetProgramFactory(nullptr);
}

namespace
{
std::vector<std::string> alerts;
char RecordAlert(_EngMiscPopupType, const char* title, const char* message, const char*, const char*)
{
  alerts.push_back(std::string(title ? title : "") + "/" + (message ? message : ""));
  return 0;
}
std::map<std::string, char> failing_results;
EngProgram* MakeFailingProgram()
{
  RecordingProgram* program = new RecordingProgram();
  program->exit_after_ticks = 1;
  program->results = failing_results;
  return program;
}
}  // namespace

TEST(EngProgramMainTest, StartUpFailuresEndQuietlyOrWithTheAlert)
{
  struct Case
  {
    const char* callback;
    char result;
    int status;
    bool alert;
  };
  const Case cases[] = {
      {"InitCB", -1, 0, false},
      {"InitCB", 0, -1, true},
      {"PreCreateWindowCB", -1, 1, false},
      {"PreCreateWindowCB", 0, -1, true},
      {"PreDeviceInitCB", 0, -1, true},
      {"PreDeviceInitCB", -1, -1, true},
      {"PreCreateGraphicsObjectsCB", -1, -1, true},
      {"CreateGraphicsObjectsCB", -1, 0, false},  // only zero fails
      {"PostCreateGraphicsObjectsCB", 0, -1, true},
      {"PostDeviceInitCB", 0, -1, true},
  };
  EngMisc_SetNativeAlertHandler_LNX(RecordAlert);
  TestMainHooksSetProgramFactory(MakeFailingProgram);
  char arg0[] = "tarvo";
  char* argv[] = {arg0, nullptr};
  for (const Case& c : cases)
  {
    failing_results = {{c.callback, c.result}};
    alerts.clear();
    EXPECT_EQ(EngMain_LNX(1, argv), c.status) << c.callback << " " << (int)c.result;
    if (c.alert)
      EXPECT_EQ(alerts, std::vector<std::string>({"Error Running Program/The program had to terminate prematurely."}))
          << c.callback << " " << (int)c.result;
    else
      EXPECT_TRUE(alerts.empty()) << c.callback << " " << (int)c.result;
    // The window and device never outlive a failed start.
    EXPECT_EQ(eng_main_window, nullptr);
    EXPECT_EQ(eng_main_device, nullptr);
    MainExitAndDeleteMainProgram(0);
  }
  TestMainHooksSetProgramFactory(nullptr);
  EngMisc_SetNativeAlertHandler_LNX(EngMisc_NativeAlertToStandardError_LNX);
}

TEST(EngProgramDeviceTest, ARefusedSampleCountFailsWithTheAntiAliasingAdvice)
{
  EngMisc_SetNativeAlertHandler_LNX(RecordAlert);
  alerts.clear();
  RecordingProgram program;
  EXPECT_FALSE(GLTestWindow::Open(640, 480, &program, 1, 32));
  EXPECT_EQ(alerts, std::vector<std::string>({"Error setting up display context/Try turning off anti-aliasing and restarting."}));
  EXPECT_EQ(eng_main_device, nullptr);
  GLTestWindow::Close();
  EngMisc_SetNativeAlertHandler_LNX(EngMisc_NativeAlertToStandardError_LNX);
}

TEST(EngProgramDeviceTest, TheDeviceDrawsOnlyOnceTheWindowIsSetUp)
{
  RecordingProgram program;
  _EngCreateWindowParms parms;
  EngWindowSetDefaultCreateWindowParms(&parms);
  ASSERT_EQ(program.Init(nullptr, 0, nullptr), 1);
  ASSERT_EQ(program.CreateMainWindow("Tarvo Tarvo !!!", nullptr, &parms), 1);
  ASSERT_EQ(program.CreateMainGraphicsDevice(), 1);
  ASSERT_NE(eng_main_device, nullptr);
  EXPECT_EQ(eng_main_device->IsReady(), 0);
  EXPECT_EQ(eng_gl_3d_setup, 0);
  eng_main_device->SetClearColour(0.0f, 0.0f, 1.0f);  // stored, applied once set up
  EXPECT_EQ(eng_main_device->BeginRendering(), 0);
  ASSERT_EQ(EngMain_SetupMainWindowIfNeeded_LNX(), 1);
  EXPECT_EQ(eng_main_device->IsReady(), 1);
  eng_main_device->ClearScreenBuffer();
  unsigned char rgba[4];
  GLTestWindow::ReadPixel(1, 1, rgba);
  EXPECT_EQ(rgba[2], 255);
  program.Exit(1);
}

TEST_F(EngProgramWindowTest, AResolutionChangeIsServedByTheNextPass)
{
  static int done_calls = 0;
  _EngWindowResChangeSettings change = {};
  eng_main_window->ChangeDeviceResolutionOnNextTick(&change, nullptr, nullptr);  // "Invalid parameter"
  change.in_use = 1;
  change.windowed = 1;
  change.width = 800;
  change.height = 600;
  change.x = 10;
  change.y = 10;
  eng_main_window->ChangeDeviceResolutionOnNextTick(&change, [](void* data) { (*(int*)data)++; }, &done_calls);
  EXPECT_EQ(eng_main_window_width, 640);
  RecordingProgram::Log().clear();
  eng_main_window->GetWindowEvents();
  EXPECT_EQ(eng_main_window_width, 800);
  EXPECT_EQ(eng_main_window_height, 600);
  EXPECT_EQ(done_calls, 1);
  EXPECT_EQ(RecordingProgram::Log(), kRebuildSequence);  // no device-level callbacks
  EXPECT_TRUE(eng_main_device->IsReady());
}

TEST_F(EngProgramWindowTest, TimeStepIsTheMeasuredPassAndTheClockAdvances)
{
  program.ConstantFrameRateLoopImmediateResponseToInput(0);
  program.exit_after_ticks = 30;
  EXPECT_EQ(program.RunMainLoop(), 0);
  ASSERT_EQ(program.ticks, 30);
  EXPECT_EQ(program.renders, 29);  // the tick that asks to exit ends its pass
  double sum = 0;
  for (size_t i = 1; i < program.time_steps.size(); i++)
  {
    EXPECT_GT(program.time_steps[i], 0.0f);
    EXPECT_LT(program.time_steps[i], 0.5f);
    EXPECT_GT(program.clock[i], program.clock[i - 1]);
    sum += program.time_steps[i];
  }
  double mean = sum / (program.time_steps.size() - 1);
  // 60 passes a second, generously.
  EXPECT_GT(mean, 1.0 / 60.0 - 0.002);
  EXPECT_LT(mean, 0.05);
  EXPECT_NEAR(eng_main_frame_rate, 1.0f / eng_main_frames_per_second, 0.01f);
}

TEST_F(EngProgramWindowTest, ALongPassGivesALongTimeStepAndInputEndsTheWait)
{
  // A long period, so that a pass cut short by input is told apart from a full one on a busy
  // machine too.
  program.ConstantFrameRateLoopSetConstantFrameRate(5.0f);
  program.exit_after_ticks = 8;
  program.on_tick = [this] {
    if (program.ticks == 3)
      EngMiscCallPlatformSleepFunc(0.3);
    if (program.ticks == 6)
      program.EventDrivenLoopDoTimerActionNow(0);  // as an input event does
  };
  program.RunMainLoop();
  ASSERT_EQ(program.time_steps.size(), 8u);
  EXPECT_GE(program.time_steps[3], 0.3f);  // the pass of tick 3, measured at tick 4
  EXPECT_LT(program.time_steps[3], 0.3f + 0.2f);  // late: no wait on top
  EXPECT_LT(program.time_steps[6], 0.1f);  // the wait ended at once
}

TEST_F(EngProgramWindowTest, APassLateByLessThanAPeriodIsMadeUpByTheNextOne)
{
  // Passes end on deadlines a period apart, so that 60 a second stay 60.0 a second on average;
  // a pass late by a whole period or more is not made up.
  program.ConstantFrameRateLoopImmediateResponseToInput(0);
  // Half a second a pass, so that a busy machine's delays do not blur the two cases.
  program.ConstantFrameRateLoopSetConstantFrameRate(2.0f);
  struct Case
  {
    double tick_length;
    float next_min, next_max;
  };
  const Case cases[] = {
      {0.6, 0.3f, 0.47f},   // 0.1 s late: the next pass is 0.1 s short
      {1.2, 0.47f, 0.9f},   // 0.7 s late: the next pass is a whole period
  };
  for (const Case& c : cases)
  {
    program.ticks = 0;
    program.time_steps.clear();
    program.m_exiting = 0;
    program.exit_after_ticks = 6;
    program.on_tick = [&] {
      if (program.ticks == 3)
        EngMiscSleepPrecisely(c.tick_length);
    };
    program.RunMainLoop();
    ASSERT_EQ(program.time_steps.size(), 6u);
    EXPECT_GE(program.time_steps[3], (float)c.tick_length) << c.tick_length;
    EXPECT_GE(program.time_steps[4], c.next_min) << c.tick_length;
    EXPECT_LT(program.time_steps[4], c.next_max) << c.tick_length;
  }
}

TEST_F(EngProgramWindowTest, MinimumSleepCountSleepsEvenWhenLate)
{
  // Pointer moves of other programs on the shared server must not end the wait early.
  program.ConstantFrameRateLoopImmediateResponseToInput(0);
  program.ConstantFrameRateLoopSetMinimumSleepAmount(3);
  program.exit_after_ticks = 4;
  program.on_tick = [this] {
    if (program.ticks == 2)
      EngMiscCallPlatformSleepFunc(0.04);
  };
  program.RunMainLoop();
  EXPECT_GE(program.time_steps[2], 0.043f);
}

TEST_F(EngProgramWindowTest, AdjustmentRaisesTheRateWhenPassesIdle)
{
  program.ConstantFrameRateLoopImmediateResponseToInput(0);
  program.ConstantFrameRateLoopSetMinimumSleepAmount(10);
  program.ConstantFrameRateLoopAdjustFrameRateForHighPerformanceWithoutHogging();
  program.exit_after_ticks = 40;
  program.RunMainLoop();
  EXPECT_GT(program.ConstantFrameRateLoopGetConstantFrameRate(), 60.0f);
  EXPECT_LE(program.ConstantFrameRateLoopGetConstantFrameRate(), 240.0f);
}

TEST_F(EngProgramWindowTest, ResizeRebuildsTheGraphicsObjectsInOrder)
{
  ASSERT_TRUE(eng_main_window->SetWindowClientSize(800, 600));
  double end = EngMainUpdateCurrentTime() + 5.0;
  while (eng_main_window_width != 800 && EngMainUpdateCurrentTime() < end)
    GLTestWindow::PumpEvents(0.05);
  EXPECT_EQ(eng_main_window_width, 800);
  EXPECT_EQ(eng_main_window_height, 600);
  EXPECT_FLOAT_EQ(eng_main_window_x_ratio, 1.25f);
  EXPECT_EQ(RecordingProgram::Log(), Concat({kRebuildSequence, {"WindowResizedCB"}}));
  ASSERT_TRUE(eng_main_device && eng_main_device->IsReady());
  EXPECT_EQ(eng_main_device->GetFullScreenViewport()->width, 800);
  GLint viewport[4];
  glGetIntegerv(GL_VIEWPORT, viewport);
  EXPECT_EQ(viewport[2], 800);
  EXPECT_EQ(viewport[3], 600);
}

TEST_F(EngProgramWindowTest, ATallerWindowTurnsThePortraitOrientationOn)
{
  ASSERT_TRUE(eng_main_window->SetWindowClientSize(400, 600));
  double end = EngMainUpdateCurrentTime() + 5.0;
  while (eng_main_window_width != 400 && EngMainUpdateCurrentTime() < end)
    GLTestWindow::PumpEvents(0.05);
  EXPECT_EQ(eng_main_orientation, ENG_ORIENTATION_PORTRAIT);
  EXPECT_EQ(RecordingProgram::Log(), Concat({kRebuildSequence, {"WindowResizedCB", "OrientationChangedCB"}}));
}

TEST_F(EngProgramWindowTest, ARecreationRequestIsServedByTheNextPass)
{
  eng_main_window->RecreateDeviceOnNextTick();
  EXPECT_TRUE(RecordingProgram::Log().empty());
  eng_main_window->GetWindowEvents();
  EXPECT_EQ(RecordingProgram::Log(), kRebuildSequence);
  EXPECT_TRUE(eng_main_device->IsReady());
  // Asking for the device type in use changes nothing.
  RecordingProgram::Log().clear();
  EXPECT_EQ(eng_main_window->ChangeDeviceType(ENG_DEVICE_TYPE_GL), 1);
  EXPECT_TRUE(RecordingProgram::Log().empty());
}

TEST_F(EngProgramWindowTest, FullScreenSwitchRebuildsAndSwitchesBack)
{
  ASSERT_TRUE(eng_main_window->ToggleFullscreenMode(0));
  EXPECT_EQ(eng_main_window_windowed, 0);
  EXPECT_EQ(RecordingProgram::Log(), Concat({kRebuildSequence, {"WindowResizedCB"}}));
  ASSERT_TRUE(eng_main_device && eng_main_device->IsReady());
  // The base clear reaches the full-screen buffer.
  program.RenderCB();
  unsigned char rgba[4];
  GLTestWindow::ReadPixel(3, 3, rgba);
  EXPECT_NEAR(rgba[1], 102, 1);
  eng_main_device->SwapBuffers();

  RecordingProgram::Log().clear();
  ASSERT_TRUE(eng_main_window->ToggleFullscreenMode(1));
  EXPECT_EQ(eng_main_window_windowed, 1);
  EXPECT_EQ(RecordingProgram::Log(), Concat({kRebuildSequence, {"WindowResizedCB"}}));
  EXPECT_TRUE(eng_main_device->IsReady());
}

TEST(EngProgramFullScreenTest, ChosenResolutionIsScaledToTheScreen)
{
  RecordingProgram program;
  ASSERT_TRUE(GLTestWindow::Open(640, 480, &program, 0));
  EXPECT_EQ(eng_main_window_windowed, 0);
  EXPECT_EQ(eng_main_window_width, 640);
  EXPECT_TRUE(eng_main_device_gl->HasOffscreenBuffer());
  GLint viewport[4];
  glGetIntegerv(GL_VIEWPORT, viewport);
  EXPECT_EQ(viewport[2], 640);
  EXPECT_EQ(viewport[3], 480);
  eng_main_device->SetClearColour(0.0f, 1.0f, 0.0f);
  eng_main_device->ClearScreenBuffer();
  unsigned char rgba[4];
  GLTestWindow::ReadPixel(639, 479, rgba);
  EXPECT_EQ(rgba[1], 255);
  eng_main_device->SwapBuffers();
  EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
  GLTestWindow::Close();
}

TEST_F(EngProgramWindowTest, SleepAndWakeRemakeTheGraphicsObjectsOnTheSameDevice)
{
  EngDevice* device = eng_main_device;
  program.ComputerSleeping(1);
  EXPECT_TRUE(program.IsComputerSleeping());
  program.exit_after_ticks = -1;
  program.DoConstantFrameRateTick();
  EXPECT_EQ(program.ticks, 0);  // no tick while asleep
  program.ComputerSleeping(0);
  EXPECT_EQ(eng_main_device, device);
  EXPECT_TRUE(device->IsReady());
  EXPECT_EQ(RecordingProgram::Log(),
            std::vector<std::string>({"PreDestroyGraphicsDeviceCB", "DestroyGraphicsObjectsCB",
                                      "PostDestroyGraphicsObjectsCB", "ComputerSleepingCB(1)",
                                      "PreCreateGraphicsObjectsCB", "CreateGraphicsObjectsCB",
                                      "PostCreateGraphicsObjectsCB", "WindowResizedCB", "ComputerSleepingCB(0)"}));
}

TEST_F(EngProgramWindowTest, ExitRunsOnceAndAgainDoesNothing)
{
  program.Exit(1);
  EXPECT_EQ(RecordingProgram::Log(), Concat({kExitSequence, {"ExitCB"}}));
  EXPECT_EQ(eng_main_program, nullptr);
  EXPECT_TRUE(program.IsExiting());
  program.Exit(1);
  EXPECT_EQ(RecordingProgram::Log().size(), kExitSequence.size() + 1);
}

TEST_F(EngProgramWindowTest, ForceExitTearsDownWithoutExitCB)
{
  program.ForceExitNow(nullptr, nullptr, 1);
  EXPECT_EQ(RecordingProgram::Log(), kExitSequence);
  EXPECT_EQ(eng_main_program, nullptr);
  EXPECT_EQ(eng_main_window, nullptr);
  program.Exit(1);  // nothing left to do
  EXPECT_EQ(RecordingProgram::Log(), kExitSequence);
}

TEST_F(EngProgramWindowTest, LoopTypeOutsideTheKnownOnesRunsNothing)
{
  program.SetMainLoopType((_EngProgramMainLoopType)5);
  EXPECT_EQ(program.RunMainLoop(), 0);
  EXPECT_EQ(program.ticks, 0);
}

TEST_F(EngProgramWindowTest, FullLoopRendersOnlyAfterATickThatReturnsNonZero)
{
  program.SetMainLoopType(ENG_PROGRAM_MAIN_LOOP_FULL);
  program.exit_after_ticks = 6;
  program.on_tick = [this] { program.tick_result = (program.ticks % 2) ? 1 : 0; };
  EXPECT_EQ(program.RunMainLoop(), 1);
  EXPECT_EQ(program.ticks, 6);
  EXPECT_EQ(program.renders, 3);
}

TEST_F(EngProgramWindowTest, RenderWhenNeededRendersOncePerRequest)
{
  program.SetMainLoopType(ENG_PROGRAM_MAIN_LOOP_RENDER_WHEN_NEEDED);
  program.RenderWhenNeededLoopSetTickSleepAmounts(0, 1);
  program.exit_after_ticks = 10;
  program.on_tick = [this] {
    if (program.ticks == 5)
      program.RenderNeeded();
  };
  EXPECT_EQ(program.RunMainLoop(), 1);
  EXPECT_EQ(program.ticks, 10);
  EXPECT_EQ(program.renders, 2);  // the first pass and the one after the request
}

namespace
{
RecordingProgram* idle_program = nullptr;
int idle_calls = 0;
int ticks_at_idle[3];
void IdleCallback()
{
  idle_calls++;
  if (idle_calls == 1)
    ticks_at_idle[0] = idle_program->ticks;
  if (idle_calls == 20)
    idle_program->EventDrivenLoopDoTimerActionNow(1);  // a mouse move: ignored here
  if (idle_calls == 39)
  {
    ticks_at_idle[1] = idle_program->ticks;
    idle_program->EventDrivenLoopDoTimerActionNow(0);  // a key: the next pass acts
  }
  if (idle_calls == 40)
  {
    ticks_at_idle[2] = idle_program->ticks;
    idle_program->SetExitingFlag();
  }
}
}  // namespace

TEST_F(EngProgramWindowTest, EventDrivenLoopIdlesUntilAnActionArrives)
{
  // Activation keeps this loop acting for 10 s: let the window's first focus pass before.
  GLTestWindow::PumpEvents(0.2);
  program.SetMainLoopType(ENG_PROGRAM_MAIN_LOOP_EVENT_DRIVEN);
  program.EventDrivenLoopSetTickSleepAmount(1);
  program.EventDrivenLoopSetupDoingActionsOnKeyAndMouseEvents(1, 1, 0);
  idle_program = &program;
  idle_calls = 0;
  program.EventDrivenLoopSetupCallbackToCallWhenSleeping(IdleCallback);
  EXPECT_EQ(program.RunMainLoop(), 1);
  EXPECT_GE(ticks_at_idle[0], 1);               // the first pending action acted
  EXPECT_EQ(ticks_at_idle[1], ticks_at_idle[0]);  // idle passes and the mouse move did not
  EXPECT_GT(ticks_at_idle[2], ticks_at_idle[1]);  // the key did, and kept acting a while
  EXPECT_EQ(program.renders, program.ticks);
}

TEST_F(EngProgramWindowTest, FixedTickLoopCatchesUpAfterALatePass)
{
  program.SetMainLoopType(ENG_PROGRAM_MAIN_LOOP_FULL_RENDER);
  program.FullLoopSetTickSleepAmount(2);
  program.exit_after_ticks = 40;
  std::vector<int> ticks_at_render;
  program.on_render = [&] {
    ticks_at_render.push_back(program.ticks);
    if (program.renders == 5)
      EngMiscCallPlatformSleepFunc(0.1);  // six ticks late
  };
  EXPECT_EQ(program.RunMainLoop(), 0);
  ASSERT_GT(ticks_at_render.size(), 6u);
  // The pass after the late one runs several catch-up ticks (at most 10) before it renders.
  int caught_up = ticks_at_render[5] - ticks_at_render[4];
  EXPECT_GE(caught_up, 4);
  EXPECT_LE(caught_up, 10);
  // The time step is the fixed 1/60 s.
  EXPECT_FLOAT_EQ(program.time_steps.back(), 1.0f / 60.0f);
}

TEST_F(EngProgramWindowTest, ClosingTheWindowDuringTheWaitEndsTheLoop)
{
  program.on_tick = [this] {
    if (program.ticks == 3)
    {
      // The close arrives while the pass waits: the pump runs Exit there.
      SDL_Event close;
      SDL_zero(close);
      close.type = SDL_WINDOWEVENT;
      close.window.event = SDL_WINDOWEVENT_CLOSE;
      close.window.windowID = SDL_GetWindowID(EngWindow_GetSdlWindow());
      SDL_PushEvent(&close);
    }
  };
  program.RunMainLoop();
  EXPECT_EQ(program.ticks, 3);
  EXPECT_EQ(eng_main_program, nullptr);
  EXPECT_EQ(eng_main_window, nullptr);
  EXPECT_EQ(RecordingProgram::Log(), Concat({kExitSequence, {"ExitCB"}}));
}

TEST_F(EngProgramWindowTest, AMinimisedWindowSleepsInsteadOfTicking)
{
  GLTestWindow::PumpEvents(0.1);  // the window's own "shown" news first
  eng_main_window->GotMinimizedMsg(1);
  EXPECT_EQ(eng_main_window->IsMinimized(), 1);
  program.DoConstantFrameRateTick();
  EXPECT_EQ(program.ticks, 0);
  EXPECT_EQ(program.renders, 0);
  EXPECT_GE(eng_main_frames_per_second, 0.05f);
  program.SleepWhenMinimized(0);
  program.DoConstantFrameRateTick();
  EXPECT_EQ(program.ticks, 1);
  eng_main_window->GotMinimizedMsg(0);
}

TEST_F(EngProgramWindowTest, SettingsThatMustComeBeforeTheWindow)
{
  EXPECT_EQ(program.SetMainDeviceType(ENG_DEVICE_TYPE_GL), 0);  // the window exists
  EXPECT_EQ(program.GetDevice(), eng_main_device);
  program.ConstantFrameRateLoopSetConstantFrameRate(30.0f);
  EXPECT_FLOAT_EQ(eng_main_frame_rate, 30.0f);
  program.ConstantFrameRateLoopSetConstantFrameRate(0.0f);  // keeps 30, resets the globals
  EXPECT_FLOAT_EQ(program.ConstantFrameRateLoopGetConstantFrameRate(), 30.0f);
  EXPECT_FLOAT_EQ(eng_main_frames_per_second, 1.0f / 30.0f);
  program.SetMainLoopType(ENG_PROGRAM_MAIN_LOOP_FULL);  // logged, applied all the same
  EXPECT_EQ(program.GetMainLoopType(), ENG_PROGRAM_MAIN_LOOP_FULL);
  program.ConstantFrameRateLoopSetConstantFrameRate(90.0f);  // "Constant frame rates not setup"
  EXPECT_FLOAT_EQ(program.ConstantFrameRateLoopGetConstantFrameRate(), 30.0f);
}

TEST(EngProgramSignalTest, TerminateTearsDownWithoutExitCBAndEndsWithStatusZero)
{
  // The child starts the program from scratch. A fork of a process whose display, GL and their
  // threads are already running can inherit a held lock and hang: then a fresh copy of this
  // program runs the test.
  if (SDL_WasInit(SDL_INIT_VIDEO))
  {
    char self[4096];
    ssize_t len = readlink("/proc/self/exe", self, sizeof(self) - 1);
    ASSERT_GT(len, 0);
    self[len] = 0;
    std::string command = std::string("'") + self + "' --gtest_filter=EngProgramSignalTest.* >/dev/null 2>&1";
    EXPECT_EQ(system(command.c_str()), 0);
    return;
  }
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0)
  {
    close(fds[0]);
    static int out;
    out = fds[1];
    RecordingProgram::Log().clear();
    TestMainHooksSetProgramFactory([]() -> EngProgram* {
      RecordingProgram* p = new RecordingProgram();
      p->on_tick = [] {
        if (write(out, "T", 1) < 0)
          _exit(3);
      };
      return p;
    });
    // The callbacks so far go to the parent when the process ends.
    char arg0[] = "tarvo";
    char* argv[] = {arg0, nullptr};
    atexit([] {
      for (const std::string& s : RecordingProgram::Log())
      {
        std::string line = s + "\n";
        if (write(out, line.c_str(), line.size()) < 0)
          break;
      }
    });
    _exit(EngMain_LNX(1, argv) == 0 ? 7 : 8);  // the signal must end the process first
  }
  close(fds[1]);
  char c = 0;
  ASSERT_EQ(read(fds[0], &c, 1), 1);  // running: the first tick arrived
  kill(child, SIGTERM);
  std::string rest;
  char buf[256];
  ssize_t n;
  while ((n = read(fds[0], buf, sizeof(buf))) > 0)
    rest.append(buf, (size_t)n);
  close(fds[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  rest.erase(0, rest.find_first_not_of('T'));
  std::string expected;
  for (const std::string& s : Concat({{"InitCB", "PreCreateWindowCB"}, kCreateSequence, kExitSequence}))
    expected += s + "\n";
  EXPECT_EQ(rest, expected);
}
