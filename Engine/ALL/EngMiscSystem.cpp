// Sleeping, the process's memory use, the calls-per-second line and the user's folders, which
// forward to the Linux back end.
#include "Engine/ALL/EngMiscSystem.h"

#include <errno.h>
#include <malloc.h>
#include <pthread.h>
#include <stdio.h>
#include <string.h>
#include <sys/time.h>
#include <time.h>
#include <unistd.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngFile.h"
#include "Engine/LNX/EngClock_LNX.h"
#include "Engine/LNX/EngFolders_LNX.h"

namespace
{
// Used only to sleep: nothing ever signals the condition.
pthread_mutex_t sleep_mutex = PTHREAD_MUTEX_INITIALIZER;
// By default pthread_cond_timedwait measures its absolute deadline against CLOCK_REALTIME, which
// is why the deadline below is built from gettimeofday.
pthread_cond_t sleep_condition = PTHREAD_COND_INITIALIZER;

// 0 means the counter has not started; the first call only arms it.
double frame_rate_next_report = 0.0;
unsigned int frame_rate_calls = 0;
}

void EngMiscCallPlatformSleepFunc(double seconds)
{
	if (seconds <= 0.0)
		return;
	// Truncates to whole milliseconds: 0.0005 s returns at once, and 0.0109 s sleeps 10 ms.
	long milliseconds = (long)(seconds * 1000.0);
	if (milliseconds <= 0)
		return;
	struct timeval now;
	gettimeofday(&now, nullptr);
	struct timespec deadline;
	deadline.tv_sec = now.tv_sec + milliseconds / 1000;
	// tv_usec * 1000 stays below 1e9 and the milliseconds add less than 1e9 more, so at most one
	// carry is needed; the block below moves it into tv_sec.
	deadline.tv_nsec = now.tv_usec * 1000L + (milliseconds % 1000) * 1000000L;
	if (deadline.tv_nsec >= 1000000000L)
	{
		deadline.tv_sec += deadline.tv_nsec / 1000000000L;
		deadline.tv_nsec %= 1000000000L;
	}
	pthread_mutex_lock(&sleep_mutex);
	// Spurious wake-ups wait again until the deadline has passed.
	while (pthread_cond_timedwait(&sleep_condition, &sleep_mutex, &deadline) != ETIMEDOUT)
	{
	}
	pthread_mutex_unlock(&sleep_mutex);
}

void EngMiscSleepPrecisely(double seconds)
{
	if (seconds <= 0.0)
		return;
	struct timespec wait;
	// Splits into whole seconds and nanoseconds: 1.25 gives 1 s and 250000000 ns.
	wait.tv_sec = (time_t)seconds;
	wait.tv_nsec = (long)((seconds - (double)wait.tv_sec) * 1e9);
	// A signal cuts the sleep short; the caller reads the clock and decides.
	nanosleep(&wait, nullptr);
}

void EngMiscSleepWithHang(double seconds)
{
	if (seconds <= 0.0)
		return;
	// Unlike EngMiscSleep, it processes no window messages while waiting.
	double end = EngMainUpdateCurrentTime() + seconds;
	while (EngMainUpdateCurrentTime() < end)
		EngMiscCallPlatformSleepFunc(0.01);
}

void EngMiscOutputFrameRatePeriodically()
{
	// Uses the cached eng_main_current_time without refreshing it.
	double now = eng_main_current_time;
	if (frame_rate_next_report == 0.0)
	{
		frame_rate_next_report = now + 1.0;
		frame_rate_calls = 0;
		return;
	}
	// Counts calls since the last report; with 60 calls in that second, the line reads "Calls per
	// second: 60".
	frame_rate_calls++;
	if (now >= frame_rate_next_report)
	{
		DebugInfo("Calls per second: %u", frame_rate_calls);
		frame_rate_next_report = now + 1.0;
		frame_rate_calls = 0;
	}
}

char EngMiscGetProgramsMemoryUsageMB(float *megabytes)
{
	// The first two statm fields are the total program size and the resident set, both in pages;
	// only the resident set is returned.
	FILE *statm = fopen("/proc/self/statm", "r");
	if (!statm)
		return 0;
	unsigned long size_pages = 0, resident_pages = 0;
	int fields = fscanf(statm, "%lu %lu", &size_pages, &resident_pages);
	fclose(statm);
	if (fields != 2)
		return 0;
	long page_size = sysconf(_SC_PAGESIZE);
	if (page_size <= 0)
		return 0;
	// megabytes may be NULL; the return value then only says whether the reading worked.
	if (megabytes)
		*megabytes = (float)((double)resident_pages * (double)page_size / 1048576.0);
	return 1;
}

void EngMiscGiveBackFreedMemory()
{
#ifdef __GLIBC__
	// malloc_trim exists only in glibc; with another C library the call does nothing.
	malloc_trim(0);
#endif
}

// ---- Folders ----

char EngMiscGetDesktopDirectory(char *buffer, int size)
{
	// Each folder call passes buffer and size unchanged to its Linux back-end counterpart.
	return EngMiscGetDesktopDirectory_LNX(buffer, size);
}

char EngMiscGetDocumentsDirectory(char *buffer, int size)
{
	return EngMiscGetDocumentsDirectory_LNX(buffer, size);
}

char EngMiscGetDownloadsDirectory(char *buffer, int size)
{
	return EngMiscGetDownloadsDirectory_LNX(buffer, size);
}

char EngMiscGetApplicationsDirectory(char *buffer, int size)
{
	return EngMiscGetApplicationsDirectory_LNX(buffer, size);
}

char EngMiscGetTrashDirectory(char *buffer, int size)
{
	return EngMiscGetTrashDirectory_LNX(buffer, size);
}

char EngMiscGetUserPhotosFolder(char *buffer, int size)
{
	return EngMiscGetUserPhotosFolder_LNX(buffer, size);
}

char EngMiscGetCurrentDirectory(char *buffer, int size)
{
	return EngMiscGetCurrentDirectory_LNX(buffer, size);
}

char EngMiscGetUserApplicationDataDirectory(char *buffer, int size)
{
	return EngMiscGetUserApplicationDataDirectory_LNX(buffer, size);
}

void EngMiscUseApplicationsSupportDirectoryForApplicationDataDirectory(char use)
{
	EngMiscUseApplicationsSupportDirectoryForApplicationDataDirectory_LNX(use);
}

char EngMiscIsApplicationsSupportDirectoryBeingUsed()
{
	return EngMiscIsApplicationsSupportDirectoryBeingUsed_LNX();
}

void EngMiscOutputCurrentDirectory()
{
	char directory[1024];
	// Starts empty, so a lookup that writes nothing logs "<>".
	directory[0] = 0;
	EngMiscGetCurrentDirectory(directory, sizeof(directory));
	DebugInfo("CWD: <%s>", directory);
}

// ---- Sub-folders of the per-user data folder ----

char EngMiscGetUserApplicationDataSubDirectory(const char *name, char *buffer, int size)
{
	if (!name || !name[0] || size < 1 || !buffer)
		return 0;
	// Reserves strlen(name) + 1 characters for the slash and the name. With size 64 and name
	// "saves", the base path gets a room of 58 including its terminator, and appending "/saves"
	// ends at 63 characters plus the terminator.
	int room = size - 1 - (int)strlen(name);
	if (room < 1)
		return 0;
	if (!EngMiscGetUserApplicationDataDirectory(buffer, room))
		return 0;
	strcat(buffer, "/");
	strcat(buffer, name);
	return 1;
}

char EngMiscCreateUserApplicationDataSubDirectoryIfNeeded(const char *name, char *buffer, int size)
{
	if (!EngMiscGetUserApplicationDataSubDirectory(name, buffer, size))
		return 0;
	// Creates the folder only when it is missing; a folder that already exists counts as success.
	if (!EngFileDirectoryExists(buffer) && !EngFileCreateDirectory(buffer, 1))
	{
		DebugErrorAlt(ENG_FUNC, "Could not create dir <%s>", buffer);
		return 0;
	}
	return 1;
}

char EngMiscGetUserApplicationDataSubSubDirectory(const char *name, const char *inner_name, char *buffer, int size)
{
	if (!inner_name || !inner_name[0] || !name || !name[0] || size < 1 || !buffer)
		return 0;
	// Same reservation as above, this time for the slash and the inner name, made before the outer
	// path is built.
	int room = size - 1 - (int)strlen(inner_name);
	if (room < 1 || !EngMiscGetUserApplicationDataSubDirectory(name, buffer, room))
		return 0;
	strcat(buffer, "/");
	strcat(buffer, inner_name);
	return 1;
}

char EngMiscCreateUserApplicationDataSubSubDirectoryIfNeeded(const char *name, const char *inner_name, char *buffer,
                                                              int size)
{
	if (!name || !name[0] || !inner_name || !inner_name[0] || !buffer || size < 1)
		return 0;
	// The outer folder is made first. buffer is then rebuilt as the full inner path, overwriting
	// the outer one, before the inner folder is made.
	if (!EngMiscCreateUserApplicationDataSubDirectoryIfNeeded(name, buffer, size))
		return 0;
	if (!EngMiscGetUserApplicationDataSubSubDirectory(name, inner_name, buffer, size))
		return 0;
	if (!EngFileDirectoryExists(buffer) && !EngFileCreateDirectory(buffer, 1))
	{
		DebugErrorAlt(ENG_FUNC, "Could not create dir <%s>", buffer);
		return 0;
	}
	return 1;
}
