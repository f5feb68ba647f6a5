// Ending the process (or, off the main thread, the calling thread) for the log's exit paths.
#include <pthread.h>
#include <stdlib.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngFrameLink.h"

namespace
{
// Static initialisation runs on the process's main thread.
const pthread_t main_thread = pthread_self();
}

char EngMainIsThisTheMainThread()
{
	return pthread_equal(pthread_self(), main_thread) ? 1 : 0;
}

void EngMainCallExit(int status)
{
	DebugInfo("EngMainCallExit > Exiting.");
	if (EngMainIsThisTheMainThread())
		exit(status);
	DebugErrorSingle("( EngMainCallExit )    Exiting thread...");
	pthread_exit(nullptr);
}

void EngMainForceExitOfMainProgramNow(const char *title, const char *message)
{
	if (EngFrameProgramExists() && EngFrameLinkGet().program_force_exit_now)
		EngFrameLinkGet().program_force_exit_now(title, message);
}
