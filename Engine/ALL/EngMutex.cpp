// A timed try-lock: one try per millisecond up to the lock time. Failures go to standard error
// only, so the debug log can use these locks itself.
#include "Engine/ALL/EngMutex.h"

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngMiscSystem.h"

// The lock time defaults to 1000 ms. A positive lock_time_s sets the mutex up now; otherwise Setup
// or SetupIfNeeded must run before Lock.
EngMutex::EngMutex(double lock_time_s) : m_is_setup(0), m_lock_time_ms(1000)
{
	if (lock_time_s > 0.0)
		Setup(lock_time_s);
}

EngMutex::~EngMutex()
{
	if (m_is_setup)
		pthread_mutex_destroy(&m_mutex);
	m_is_setup = 0;
}

// A second Setup is refused so a live pthread mutex is never initialised again. A lock time of
// 0.25 s becomes 250 ms, and a non-positive one keeps the current lock time.
char EngMutex::Setup(double lock_time_s)
{
	if (m_is_setup)
	{
		DebugErrorQuickAlt(ENG_FUNC, "Already setup.");
		return 0;
	}
	if (lock_time_s > 0.0)
		m_lock_time_ms = (int)(lock_time_s * 1000.0);
	if (pthread_mutex_init(&m_mutex, nullptr) != 0)
	{
		DebugErrorQuickAlt(ENG_FUNC, "pthread_mutex_init() failed");
		m_is_setup = 0;
		return 0;
	}
	m_is_setup = 1;
	return 1;
}

char EngMutex::SetupIfNeeded()
{
	return m_is_setup ? 1 : Setup(0.0);
}

char EngMutex::SetupIfNeeded(double lock_time_s)
{
	return m_is_setup ? 1 : Setup(lock_time_s);
}

// A non-positive time restores the 1000 ms default. The setting works before or after Setup.
void EngMutex::SetLockTime(double lock_time_s)
{
	m_lock_time_ms = lock_time_s <= 0.0 ? 1000 : (int)(lock_time_s * 1000.0);
}

char EngMutex::Lock()
{
	if (!m_is_setup)
	{
		DebugErrorQuickAlt(ENG_FUNC, "Mutex not setup.");
		return 0;
	}
	// Makes one try per millisecond of sleep, so the wait is at least the lock time. A lock time
	// under 1 ms gives zero tries, and Lock fails at once. The mutex is not recursive, so a thread
	// that locks it again waits out the full time and fails.
	for (int tries = 0; tries < m_lock_time_ms; tries++)
	{
		if (pthread_mutex_trylock(&m_mutex) == 0)
			return 1;
		EngMiscCallPlatformSleepFunc(0.001);
	}
	DebugErrorQuickAlt(ENG_FUNC, "Could not lock mutex.");
	return 0;
}

char EngMutex::Lock(double lock_time_s)
{
	// lock_time_s is used only when this call does the setup; an already set-up mutex keeps its
	// own lock time.
	if (!m_is_setup && !Setup(lock_time_s))
	{
		DebugErrorQuickAlt(ENG_FUNC, "Mutex not setup.");
		return 0;
	}
	return Lock();
}

char EngMutex::LockWaitForever()
{
	if (!m_is_setup)
	{
		DebugErrorQuickAlt(ENG_FUNC, "Mutex not setup (forever).");
		return 0;
	}
	// Polls with no limit until the lock is taken.
	while (pthread_mutex_trylock(&m_mutex) != 0)
		EngMiscCallPlatformSleepFunc(0.001);
	return 1;
}

char EngMutex::Unlock()
{
	// Unlocking a mutex that was never set up returns 0.
	if (!m_is_setup)
		return 0;
	return pthread_mutex_unlock(&m_mutex) == 0 ? 1 : 0;
}

char EngMutex::LockDebug(const char *owner, const char *function)
{
	// Logs only when a function name is given, then locks exactly as Lock() does.
	if (function)
	{
		if (owner)
			DebugInfo("%s: %s(): Locking mutex.", owner, function);
		else
			DebugInfo("%s(): Locking mutex.", function);
	}
	return Lock();
}

char EngMutex::UnlockDebug(const char *owner, const char *function)
{
	if (function)
	{
		if (owner)
			DebugInfo("%s: %s(): Unlocking mutex.", owner, function);
		else
			DebugInfo("%s(): Unlocking mutex.", function);
	}
	return Unlock();
}
