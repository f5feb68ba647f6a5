// Worker threads: the subclass's InitCB, TickCB and ExitCB run on the worker under a small state
// protocol that lets the owner ask it to stop and wait for it.
#include "Engine/ALL/EngThread.h"

#include <errno.h>
#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include <mutex>
#include <vector>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngMiscSystem.h"
#include "Engine/LNX/EngClock_LNX.h"

// The name is cut to ENG_THREAD_NAME_SIZE - 1 characters, and a null name becomes empty. Defaults
// are a 1 ms tick sleep and 30 s for both mutex waits. No thread exists until Create runs.
EngThread::EngThread(const char *name, char verbosity, char flag)
	: m_verbosity(verbosity), m_flag(flag), m_tick_sleep_us(1000), m_tick_cb(nullptr), m_tick_cb_data(nullptr),
	  m_exit_cb(nullptr), m_exit_cb_data(nullptr), m_wait_for_mutex_free_max_time(30.0),
	  m_wait_for_mutex_max_time(30.0), m_next_loop_trace_time(0.0), m_init_state(0), m_has_mutex(0),
	  m_init_pending(0), m_exit_requested(0), m_finished(0), m_destroying(0), m_thread_created(0), m_thread(),
	  m_has_thread_handle(0), m_state_mutex(), m_state_mutex_created(0)
{
	snprintf(m_name, sizeof(m_name), "%s", name ? name : "");
	Trace(2, "Thread %s> Constructed.%s", m_name, "");
	ResetVars();
}

EngThread::~EngThread()
{
	Trace(2, "Thread %s> Destructed.%s", m_name, "");
	Destroy(1);
}

void EngThread::Trace(int level, const char *format, ...)
{
	// A message is printed only when the verbosity reaches level, and text past 511 characters is
	// cut.
	if (m_verbosity < level)
		return;
	char text[512];
	va_list args;
	va_start(args, format);
	vsnprintf(text, sizeof(text), format, args);
	va_end(args);
	DebugInfoQuick(nullptr, "%s", text);
}

// Clears every flag, m_init_state included, so Create can run again. The callbacks and timing
// settings are kept.
void EngThread::ResetVars()
{
	m_next_loop_trace_time = 0.0;
	m_init_state = 0;
	m_has_mutex = 0;
	m_init_pending = 0;
	m_exit_requested = 0;
	m_finished = 0;
	m_destroying = 0;
	m_thread_created = 0;
	m_has_thread_handle = 0;
	Trace(2, "Thread %s> Vars reset.%s", m_name, "");
}

void EngThread::LockState()
{
	pthread_mutex_lock(&m_state_mutex);
}

void EngThread::UnlockState()
{
	pthread_mutex_unlock(&m_state_mutex);
}

// The base versions: init always succeeds, tick keeps the thread going when no tick callback is
// set, and exit calls the exit callback only if one is set.
char EngThread::InitCB()
{
	return 1;
}

char EngThread::TickCB()
{
	return m_tick_cb ? m_tick_cb(m_tick_cb_data) : 1;
}

void EngThread::ExitCB(char)
{
	if (m_exit_cb)
		m_exit_cb(m_exit_cb_data);
}

void EngThread::SetThreadTickCallback(ENG_THREAD_TICK_CB callback, void *data)
{
	m_tick_cb = callback;
	m_tick_cb_data = data;
}

void EngThread::SetThreadExitCallback(ENG_THREAD_EXIT_CB callback, void *data)
{
	m_exit_cb = callback;
	m_exit_cb_data = data;
}

// Seconds become whole milliseconds before microseconds: 0.0025 s gives 2000 us. Anything under 1
// ms, or negative, gives 0, which turns off the sleep between ticks.
void EngThread::SetThreadTickSleepTime(double seconds)
{
	int milliseconds = seconds < 0.0 ? 0 : (int)(seconds * 1000.0);
	m_tick_sleep_us = milliseconds * 1000;
}

void EngThread::SetWaitForMutexFreeMaxTime(double seconds)
{
	m_wait_for_mutex_free_max_time = seconds < 0.0 ? 0.0 : seconds;
}

void EngThread::SetWaitForMutexMaxTime(double seconds)
{
	m_wait_for_mutex_max_time = seconds < 0.0 ? 0.0 : seconds;
}

// Builds the state mutex and starts the worker, returning 0 if either step fails. A thread that is
// already set up is destroyed first, so calling Create again restarts it.
char EngThread::Create(const char *name)
{
	if (name)
		snprintf(m_name, sizeof(m_name), "%s", name);
	Trace(2, "Thread %s> Created.%s", m_name, "");
	Trace(1, "Thread %s> Create thread: Starting...%s", m_name, "");
	if (m_init_state != 0)
	{
		DebugErrorAlt(ENG_FUNC, "Already Initialsed [%d]", (int)m_init_state);
		Destroy(1);
	}
	if (m_has_mutex)
		DebugErrorAlt(ENG_FUNC, "Already have mutex");
	if (m_has_thread_handle)
	{
		DebugErrorAlt(ENG_FUNC, "Warning: Not exited correctly");
		if (m_state_mutex_created)
			pthread_mutex_destroy(&m_state_mutex);
		m_state_mutex_created = 0;
		m_has_thread_handle = 0;
	}
	Trace(2, "Thread %s> Part 1%s", m_name, "");
	if (pthread_mutex_init(&m_state_mutex, nullptr) != 0)
	{
		DebugErrorAlt(ENG_FUNC, "pthread_mutex_init() failed");
		return 0;
	}
	m_state_mutex_created = 1;
	Trace(2, "Thread %s> Part 2%s", m_name, "");
	// State 1 is set before pthread_create because ThreadEntry refuses to run in any state but 1
	// or 2.
	m_init_state = 1;
	if (pthread_create(&m_thread, nullptr, ThreadEntry, this) != 0)
	{
		DebugErrorAlt(ENG_FUNC, "pthread_create() failed");
		pthread_mutex_destroy(&m_state_mutex);
		m_state_mutex_created = 0;
		m_init_state = 0;
		return 0;
	}
	m_has_thread_handle = 1;
	m_thread_created = 1;
	Trace(2, "Thread %s> Part 3%s", m_name, "");
	LockState();
	m_finished = 0;
	// InitCB runs only once this flag is set, and ticks start only once the state reaches 2, so
	// the worker idles until Create has finished.
	m_init_pending = 1;
	UnlockState();
	m_init_state = 2;
	Trace(1, "Thread %s> Create thread: Done.%s", m_name, "");
	return 1;
}

// Static entry point for pthread_create. It checks that the object is in state 1 or 2, then runs
// the loop on the new thread.
void *EngThread::ThreadEntry(void *object)
{
	EngThread *thread = (EngThread *)object;
	if (!thread || (thread->m_init_state != 1 && thread->m_init_state != 2))
	{
		DebugErrorQuickAlt(ENG_FUNC, "Invalid pointer");
		return nullptr;
	}
	thread->DoThreadMain();
	return nullptr;
}

void EngThread::DoThreadMain()
{
	// Each pass waits out an owner that holds the mutex, runs any pending init or exit, then ticks
	// and sleeps. The loop returns only after ExitCB, or when the state is found reset.
	for (;;)
	{
		if (m_verbosity >= 3)
		{
			double now = EngMainGetCurrentTimeWithoutUpdatingGlobalCurrentTime();
			if (now >= m_next_loop_trace_time)
			{
				Trace(3, "Thread %s> Loop [ it: %d  hm: %d  imw: %d emw: %d", m_name, (int)m_init_state,
				      (int)m_has_mutex, (int)m_init_pending, (int)m_exit_requested);
				m_next_loop_trace_time = now + 2.0;
			}
		}
		if (m_init_state != 1 && m_init_state != 2)
		{
			DebugErrorQuickAlt(ENG_FUNC, "Thread not initialised (A) (%d)", (int)m_init_state);
			return;
		}

		// The owner holds the state mutex: wait for it, but not for ever.
		if (m_has_mutex)
		{
			Trace(2, "THREAD: Waiting for mutex to be free...");
			double waited = 0.0;
			int tenths = 0;
			// Polls every 10 ms and traces each further tenth of a second waited.
			while (m_has_mutex && waited < m_wait_for_mutex_free_max_time)
			{
				EngMiscCallPlatformSleepFunc(0.01);
				waited += 0.01;
				if ((int)(waited * 10.0) > tenths)
				{
					tenths = (int)(waited * 10.0);
					Trace(2, "THREAD: Waiting for mutex to be free [%.1f]%s", waited, "");
				}
			}
			if (m_has_mutex)
			{
				printf("Error:  EngThread::DoThreadMain:Mutex - mutex locked for longer than max time allowed\n");
				printf("Error:  EngThread::DoThreadMain:Mutex - forcing free\n");
				fflush(stdout);
				m_has_mutex = 0;
			}
		}
		if (m_init_state != 1 && m_init_state != 2)
		{
			DebugErrorQuickAlt(ENG_FUNC, "Thread not initialised (B) (%d)", (int)m_init_state);
			return;
		}

		if (m_init_pending || m_exit_requested)
		{
			// The flags are read and cleared under the lock, but the lock is dropped while InitCB
			// and ExitCB run, so the owner can still lock state meanwhile.
			LockState();
			if (m_init_pending)
			{
				m_init_pending = 0;
				UnlockState();
				Trace(1, "Thread %s> Init: Starting...%s", m_name, "");
				if (!InitCB())
				{
					LockState();
					// A failed init becomes an exit request, which the check just below handles in
					// the same pass, so TickCB never runs.
					m_exit_requested = 1;
					UnlockState();
					Trace(1, "Thread %s> InitCB() returned 0 => Exiting.%s", m_name, "");
				}
				Trace(1, "Thread %s> Init: Done.%s", m_name, "");
				LockState();
			}
			if (m_exit_requested)
			{
				m_exit_requested = 0;
				UnlockState();
				Trace(1, "Thread %s> Exit: Starting...%s", m_name, "");
				// Gets 1 when the exit came from Destroy, and 0 when InitCB or TickCB returned 0.
				ExitCB(m_destroying);
				Trace(1, "Thread %s> Exit: Done.%s", m_name, "");
				LockState();
				// Destroy and IsRunning watch this flag, which is set only after ExitCB has
				// returned.
				m_finished = 1;
				UnlockState();
				return;
			}
			UnlockState();
		}
		if (m_init_state != 1 && m_init_state != 2)
		{
			DebugErrorQuickAlt(ENG_FUNC, "Thread not initialised (C) (%d)", (int)m_init_state);
			return;
		}

		if (m_init_state == 2 && !m_init_pending && !m_exit_requested)
		{
			if (!TickCB())
			{
				// Only this thread reads the flag from here on; the next pass ends it.
				m_exit_requested = 1;
				Trace(1, "Thread %s> TickCB(MWin *mwinp) returned 0 => Exiting.%s", m_name, "");
				// Skips the sleep so the exit branch runs at once.
				continue;
			}
		}
		if (m_tick_sleep_us > 0)
			EngMiscCallPlatformSleepFunc((double)m_tick_sleep_us / 1000000.0);
	}
}

// The argument is unused. This acts only on a started thread that is not already being destroyed:
// it asks the thread to exit, waits with no limit for ExitCB, joins it and removes the mutex.
// ResetVars at the end makes a second call do nothing.
void EngThread::Destroy(char argument)
{
	Trace(1, "Thread %s> Destroy [ w:%d, i:%d, e:%d ] : Starting...%s", m_name, (int)argument, (int)m_init_state,
	      (int)m_destroying, "");
	if (m_init_state != 0 && !m_destroying && m_has_thread_handle)
	{
		// The owner must give back its own hold first, or the LockState just below would wait on
		// the same thread's lock.
		if (m_has_mutex)
			DoneWithMutex();
		LockState();
		m_exit_requested = 1;
		m_destroying = 1;
		UnlockState();
		if (m_init_state < 1)
			DebugErrorQuickAlt(ENG_FUNC, "Not waiting as thread is not initialised [%d]", (int)m_init_state);
		else
		{
			Trace(1, "Thread %s> Destroy: Waiting for thread to end...%s", m_name, "");
			int loops = 0;
			char done = 0;
			for (;;)
			{
				LockState();
				done = m_finished;
				UnlockState();
				if (done)
					break;
				EngMiscCallPlatformSleepFunc(0.01);
				loops++;
				if (loops % 100 == 0)
					Trace(1, "Thread %s> Destroy: Waiting... [%d]%s", m_name, loops / 100, "");
			}
			Trace(1, "Thread %s> Destroy: Done waiting [done: %d, loops: %d].%s", m_name, (int)done, loops, "");
		}
		// The worker has returned from ExitCB; wait for it to leave so its mutex can go.
		pthread_join(m_thread, nullptr);
		m_thread_created = 0;
		if (m_state_mutex_created)
			pthread_mutex_destroy(&m_state_mutex);
		m_state_mutex_created = 0;
	}
	ResetVars();
	Trace(1, "Thread %s> Destroy: Done.%s", m_name, "");
}

char EngThread::IsInitialised()
{
	return m_init_state == 2 ? 1 : 0;
}

// A finished worker makes this call Destroy it, which joins it and resets the state, so later
// calls return 0 at once.
char EngThread::IsRunning()
{
	if (!m_thread_created)
		return 0;
	LockState();
	char finished = m_finished;
	UnlockState();
	if (!finished)
		return 1;
	Destroy(1);
	return 0;
}

char EngThread::IsExiting()
{
	return m_thread_created ? m_destroying.load() : 0;
}

char EngThread::HasMutex()
{
	return m_thread_created ? m_has_mutex.load() : 0;
}

// Holding the state mutex blocks the worker whenever it locks state, and its loop also pauses
// while m_has_mutex is set. Tries every 0.1 s until m_wait_for_mutex_max_time passes (about 300
// tries at the 30 s default). An invalid mutex or any other error fails at once. Release it with
// DoneWithMutex.
char EngThread::WaitForMutex()
{
	if (!m_thread_created)
	{
		printf("Error: EngThread::WaitForMutex - Thread not setup\n");
		return 0;
	}
	if (m_has_mutex)
	{
		printf("Error: EngThread::WaitForMutex - Already have mutex\n");
		return 0;
	}
	Trace(4, "Thread %s> Waiting for mutex...", m_name);
	double waited = 0.0;
	for (;;)
	{
		int result = pthread_mutex_trylock(&m_state_mutex);
		if (result == 0)
		{
			m_has_mutex = 1;
			Trace(4, "Thread %s> Got mutex.", m_name);
			return 1;
		}
		if (result == EINVAL)
		{
			printf("Error: EngThread::WaitForMutex - Mutex is invalid\n");
			return 0;
		}
		if (result != EBUSY)
		{
			printf("Error: EngThread::WaitForMutex - Unexpected result from wait: %d\n", result);
			return 0;
		}
		if (waited >= m_wait_for_mutex_max_time)
			break;
		EngMiscCallPlatformSleepFunc(0.1);
		waited += 0.1;
	}
	printf("Error: EngThread::WaitForMutex - Wait timed-out\n");
	return 0;
}

void EngThread::DoneWithMutex()
{
	if (!m_thread_created)
	{
		DebugErrorQuickAlt(ENG_FUNC, "Thread not setup");
		return;
	}
	if (!m_has_mutex)
	{
		DebugErrorQuickAlt(ENG_FUNC, "Don't have mutex");
		return;
	}
	m_has_mutex = 0;
	pthread_mutex_unlock(&m_state_mutex);
	Trace(4, "Thread %s> Released mutex.", m_name);
}

// ---- The call with time-out ----

EngWaitThread::EngWaitThread(const char *name, char verbosity, ENG_WAIT_THREAD_FUNC_TO_CALL function,
                             void *argument)
	: EngThread(name, verbosity, 0), m_function(function), m_argument(argument), m_status(0),
	  m_wait_verbosity(verbosity)
{
	// The base class keeps its name private, so this class holds its own copy for its messages.
	snprintf(m_wait_name, sizeof(m_wait_name), "%s", name ? name : "");
}

char EngWaitThread::InitCB()
{
	if (m_wait_verbosity)
		DebugInfoQuick(nullptr, "EWT %s> InitCB().", m_wait_name);
	return 1;
}

// Calls the function once, then returns 0 so the worker exits after a single tick. m_status goes
// to 1, then 2, and ExitCB sets 3.
char EngWaitThread::TickCB()
{
	m_status = 1;
	if (m_function)
	{
		if (m_wait_verbosity)
			DebugInfoQuick(nullptr, "EWT %s> Calling function...", m_wait_name);
		m_function(m_argument);
		if (m_wait_verbosity)
			DebugInfoQuick(nullptr, "EWT %s> Done calling function.", m_wait_name);
	}
	else if (m_wait_verbosity)
		DebugInfoQuick(nullptr, "EWT %s> No function to call.", m_wait_name);
	m_status = 2;
	return 0;
}

void EngWaitThread::ExitCB(char destroying)
{
	m_status = 3;
	if (m_wait_verbosity)
		DebugInfoQuick(nullptr, "EWT %s> ExitCB(%d).", m_wait_name, (int)destroying);
}

namespace
{
// Wait threads that a time-out left running; deleted once they have finished.
std::mutex abandoned_mutex;
// Shared by every timed call, and touched only under abandoned_mutex.
std::vector<EngWaitThread *> *abandoned_threads = new std::vector<EngWaitThread *>();
}

// A thread is deleted only when its ExitCB has run (status 3) and IsRunning, which joins a
// finished worker, reports it stopped. Others wait for a later call. After an erase i stays put,
// because the next entry moves into slot i.
void EngThreadReapAbandonedWaitThreads()
{
	std::lock_guard<std::mutex> guard(abandoned_mutex);
	std::vector<EngWaitThread *> &threads = *abandoned_threads;
	for (size_t i = 0; i < threads.size();)
	{
		if (threads[i]->GetStatus() == 3 && !threads[i]->IsRunning())
		{
			delete threads[i];
			threads.erase(threads.begin() + (long)i);
		}
		else
			i++;
	}
}

// Starts a wait thread, then polls every 25 ms until the thread stops or timeout_s has passed. If
// the thread cannot be created, m_thread stays null and WasStarted gives 0.
EngThreadFunctionWithTimeoutClass::EngThreadFunctionWithTimeoutClass(ENG_WAIT_THREAD_FUNC_TO_CALL function,
                                                                     void *argument, double timeout_s,
                                                                     const char *name, char verbose)
	: m_verbosity(verbose), m_thread(nullptr), m_finished(0)
{
	snprintf(m_name, sizeof(m_name), "%s", name ? name : "");
	if (m_verbosity)
		DebugInfoQuick(nullptr, "ETCFWT %s> Starting WaitThread...", m_name);
	// The worker's verbosity is one below this object's, so verbose 1 leaves its callbacks quiet.
	m_thread = new EngWaitThread(m_name, m_verbosity > 0 ? (char)(m_verbosity - 1) : 0, function, argument);
	if (!m_thread->Create(nullptr))
	{
		DebugErrorAlt(ENG_FUNC, "Could not create thread");
		delete m_thread;
		m_thread = nullptr;
		return;
	}
	if (m_verbosity)
		DebugInfoQuick(nullptr, "ETCFWT %s> Waiting for thread to finish...", m_name);
	double end = EngMainGetCurrentTimeWithoutUpdatingGlobalCurrentTime() + timeout_s;
	// When IsRunning returns 0 it has already destroyed the finished worker, so the Destroy below
	// has nothing left to do.
	while (m_thread->IsRunning() && EngMainGetCurrentTimeWithoutUpdatingGlobalCurrentTime() < end)
		EngMiscCallPlatformSleepFunc(0.025);
	if (!m_thread->IsRunning())
	{
		if (m_verbosity)
			DebugInfoQuick(nullptr, "ETCFWT %s> Thread finished ok.", m_name);
		m_thread->Destroy(1);
		m_finished = 1;
		return;
	}
	// On a time-out the worker keeps running and m_finished stays 0, so the destructor hands it to
	// the abandoned list.
	if (m_verbosity)
		DebugInfoQuick(nullptr, "ETCFWT %s> Timeout => Leaving thread running and returning.", m_name);
}

// A finished thread is deleted here. One still running goes on the abandoned list, and a later
// reap deletes it once it has exited.
EngThreadFunctionWithTimeoutClass::~EngThreadFunctionWithTimeoutClass()
{
	if (!m_thread)
		return;
	if (m_finished)
	{
		delete m_thread;
		return;
	}
	// Still running: kept until it ends, then reaped.
	std::lock_guard<std::mutex> guard(abandoned_mutex);
	abandoned_threads->push_back(m_thread);
}

// Reaps earlier abandoned threads first. The result says whether the worker started, not whether
// the function returned in time, so a time-out still gives 1.
char EngThreadCallFunctionWithTimeout(ENG_WAIT_THREAD_FUNC_TO_CALL function, void *argument, double timeout_s,
                                      const char *name, char verbose)
{
	EngThreadReapAbandonedWaitThreads();
	EngThreadFunctionWithTimeoutClass call(function, argument, timeout_s, name, verbose);
	return call.WasStarted();
}
