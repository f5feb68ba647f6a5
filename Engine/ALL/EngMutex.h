// A non-recursive mutex whose lock gives up after its lock time instead of blocking for long.
#ifndef ENG_MUTEX_H
#define ENG_MUTEX_H

#include <pthread.h>

class EngMutex
{
public:
	explicit EngMutex(double lock_time_s = 0.0);
	~EngMutex();

	char Setup(double lock_time_s);
	char SetupIfNeeded();
	char SetupIfNeeded(double lock_time_s);
	void SetLockTime(double lock_time_s);
	char IsSetup() const { return m_is_setup; }
	int GetLockTimeMs() const { return m_lock_time_ms; }

	char Lock();
	char Lock(double lock_time_s);
	char LockWaitForever();
	char Unlock();
	char LockDebug(const char *owner, const char *function);
	char UnlockDebug(const char *owner, const char *function);

private:
	EngMutex(const EngMutex &) = delete;
	EngMutex &operator=(const EngMutex &) = delete;

	pthread_mutex_t m_mutex;
	char m_is_setup;
	int m_lock_time_ms;
};

#endif
