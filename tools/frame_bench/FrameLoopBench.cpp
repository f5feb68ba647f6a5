// Measures how evenly the constant-frame-rate loop paces itself: opens the game window, runs the
// loop for a few seconds with a clearing render and prints the spread of the measured time steps.
// Usage: frame_loop_bench [seconds] [frame rate]
#include <math.h>
#include <stdio.h>
#include <stdlib.h>

#include <algorithm>
#include <vector>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngMainHooks.h"
#include "Engine/ALL/EngProgram.h"
#include "Engine/ALL/EngWindow.h"
#include "Engine/LNX/EngWindow_LNX.h"

namespace
{
double bench_seconds = 5.0;

class BenchProgram : public EngProgram
{
public:
  std::vector<float> steps;
  double start = -1.0;
  char TickCB() override
  {
    if (start < 0.0)
      start = eng_main_current_time;
    else
      steps.push_back(eng_main_frames_per_second);
    if (eng_main_current_time - start >= bench_seconds)
      SetExitingFlag();
    return 1;
  }
};

BenchProgram* bench_program = nullptr;
_EngCreateWindowParms bench_parms;
}  // namespace

char MainCreateAndInitMainProgram(void* platform, int argc, char** argv, int*)
{
  bench_program = new BenchProgram();
  return bench_program->Init(platform, argc, argv) > 0 ? 1 : 0;
}

void MainExitAndDeleteMainProgram(char)
{
  if (bench_program)
    bench_program->Exit(1);
}

char const* MainGetGameName()
{
  return "Tarvo Tarvo !!! frame bench";
}

_EngCreateWindowParms* MainGetCreateWindowParms()
{
  EngWindowSetDefaultCreateWindowParms(&bench_parms);
  bench_parms.width = 640;
  bench_parms.height = 480;
  return &bench_parms;
}

int main(int argc, char** argv)
{
  if (argc > 1)
    bench_seconds = atof(argv[1]);
  float rate = argc > 2 ? (float)atof(argv[2]) : 60.0f;
  DebugAddTimeToLogs(0);
  if (!EngMain_LaunchApp_LNX() || EngMainCreateMainProgram(nullptr, 0, nullptr) < 1)
    return 1;
  bench_program->ConstantFrameRateLoopSetConstantFrameRate(rate);
  if (EngMain_CreateMainWindowAndDevice_LNX() < 1)
    return 1;
  bench_program->RunMainLoop();
  std::vector<float> steps = bench_program->steps;
  EngMainExit(1);
  if (steps.empty())
    return 1;
  double sum = 0.0, sq = 0.0;
  for (float s : steps)
  {
    sum += s;
    sq += (double)s * s;
  }
  double mean = sum / steps.size();
  double spread = sqrt(std::max(0.0, sq / steps.size() - mean * mean));
  std::sort(steps.begin(), steps.end());
  printf("passes             %zu in %.2f s (target %.1f per second)\n", steps.size() + 1, sum, rate);
  printf("time step mean     %.3f ms (target %.3f ms)\n", mean * 1000.0, 1000.0 / rate);
  printf("time step spread   %.3f ms\n", spread * 1000.0);
  printf("time step min/max  %.3f / %.3f ms\n", steps.front() * 1000.0, steps.back() * 1000.0);
  printf("time step p50/p99  %.3f / %.3f ms\n", steps[steps.size() / 2] * 1000.0, steps[steps.size() * 99 / 100] * 1000.0);
  delete bench_program;
  return 0;
}

// A sanitised build reports caches that system libraries keep until exit (the same list as
// tests/lsan.supp): the measurement is what this program is for.
extern "C" const char* __lsan_default_suppressions()
{
  return "leak:libGLX_mesa.so\nleak:libGL.so\nleak:libGLX.so\nleak:swrast_dri.so\nleak:libLLVM\n"
         "leak:libfontconfig.so\nleak:libX11.so\nleak:libdbus-1.so\nleak:libSDL2\nleak:libgtk-3.so\n"
         "leak:libgdk-3.so\nleak:libglib-2.0.so\nleak:libgobject-2.0.so\nleak:libgio-2.0.so\nleak:libopenal.so\n";
}
