// The base class of the engine's worker threads, and a call that runs one function on a worker
// and waits for it with a time-out.
#ifndef ENG_THREAD_H
#define ENG_THREAD_H

#include <pthread.h>

#include <atomic>

#define ENG_THREAD_NAME_SIZE 16

typedef char (*ENG_THREAD_TICK_CB)(void *data);
typedef void (*ENG_THREAD_EXIT_CB)(void *data);
typedef void (*ENG_WAIT_THREAD_FUNC_TO_CALL)(void *data);

// A subclass that overrides the callbacks calls Destroy in its own destructor, so that the worker
// has ended before the subclass part of the object goes.
class EngThread
{
public:
	EngThread(const char *name, char verbosity, char flag);
	virtual ~EngThread();

	// Run on the worker thread. InitCB or TickCB returning 0 ends the thread.
	virtual char InitCB();
	virtual char TickCB();
	virtual void ExitCB(char destroying);

	void SetThreadTickCallback(ENG_THREAD_TICK_CB callback, void *data);
	void SetThreadExitCallback(ENG_THREAD_EXIT_CB callback, void *data);
	void SetThreadTickSleepTime(double seconds);
	void SetWaitForMutexFreeMaxTime(double seconds);
	void SetWaitForMutexMaxTime(double seconds);

	char Create(const char *name);
	void Destroy(char unused);
	char IsInitialised();
	char IsRunning();
	char IsExiting();
	char HasMutex();
	char WaitForMutex();
	void DoneWithMutex();

	const char *GetName() const { return m_name; }
	int GetTickSleepUs() const { return m_tick_sleep_us; }

private:
	EngThread(const EngThread &) = delete;
	EngThread &operator=(const EngThread &) = delete;

	static void *ThreadEntry(void *object);
	void DoThreadMain();
	void ResetVars();
	void LockState();
	void UnlockState();
	void Trace(int level, const char *format, ...) __attribute__((format(printf, 3, 4)));

protected:
	char m_verbosity;
	char m_name[ENG_THREAD_NAME_SIZE];
	char m_flag;

private:
	int m_tick_sleep_us;
	ENG_THREAD_TICK_CB m_tick_cb;
	void *m_tick_cb_data;
	ENG_THREAD_EXIT_CB m_exit_cb;
	void *m_exit_cb_data;
	double m_wait_for_mutex_free_max_time;
	double m_wait_for_mutex_max_time;
	double m_next_loop_trace_time;
	std::atomic<char> m_init_state;
	std::atomic<char> m_has_mutex;
	std::atomic<char> m_init_pending;
	std::atomic<char> m_exit_requested;
	std::atomic<char> m_finished;
	std::atomic<char> m_destroying;
	std::atomic<char> m_thread_created;
	pthread_t m_thread;
	char m_has_thread_handle;
	pthread_mutex_t m_state_mutex;
	char m_state_mutex_created;
};

// Runs one function on its own worker thread (used by the call with time-out).
class EngWaitThread : public EngThread
{
public:
	EngWaitThread(const char *name, char verbosity, ENG_WAIT_THREAD_FUNC_TO_CALL function, void *argument);
	// Ends the worker while this object's callbacks are still whole.
	~EngWaitThread() override { Destroy(1); }

	char InitCB() override;
	char TickCB() override;
	void ExitCB(char destroying) override;

	char GetStatus() const { return m_status.load(); }

private:
	ENG_WAIT_THREAD_FUNC_TO_CALL m_function;
	void *m_argument;
	std::atomic<char> m_status; // 0 not started, 1 calling, 2 returned, 3 exited
	char m_wait_name[ENG_THREAD_NAME_SIZE];
	char m_wait_verbosity;
};

class EngThreadFunctionWithTimeoutClass
{
public:
	EngThreadFunctionWithTimeoutClass(ENG_WAIT_THREAD_FUNC_TO_CALL function, void *argument, double timeout_s,
	                                  const char *name, char verbose);
	~EngThreadFunctionWithTimeoutClass();

	// 1 when the function returned within the time-out.
	char Finished() const { return m_finished; }
	// 0 when the worker could not be started.
	char WasStarted() const { return m_thread != nullptr; }

private:
	char m_verbosity;
	char m_name[ENG_THREAD_NAME_SIZE];
	EngWaitThread *m_thread;
	char m_finished;
};

// Deletes the wait threads that a time-out left running once they have finished.
void EngThreadReapAbandonedWaitThreads();

char EngThreadCallFunctionWithTimeout(ENG_WAIT_THREAD_FUNC_TO_CALL function, void *argument, double timeout_s,
                                      const char *name, char verbose);

#endif
