// Timed locks and worker threads: lock times, the thread's callback order, ending by itself or
// on request, and the call with time-out.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <string>
#include <vector>

#include "Engine/ALL/EngMiscSystem.h"
#include "Engine/ALL/EngMutex.h"
#include "Engine/ALL/EngThread.h"
#include "Engine/LNX/EngClock_LNX.h"

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

namespace
{
// Elapsed-time checks below subtract two Now() readings, measured in seconds.
double Now()
{
	return EngMainGetCurrentTimeWithoutUpdatingGlobalCurrentTime();
}

TEST(EngMutexTest, SetupAndLockTimes)
{
	// A lock time of 0 leaves the mutex not set up. Lock and Unlock then both return 0, and Lock
	// reports on stderr.
	EngMutex mutex(0.0);
	EXPECT_EQ(mutex.IsSetup(), 0);
	CaptureStderr();
	EXPECT_EQ(mutex.Lock(), 0);
	EXPECT_EQ(GetCapturedStderr(), "( EngMutex::Lock )    Mutex not setup.\n");
	EXPECT_EQ(mutex.Unlock(), 0);

	// Locking with an explicit time sets the mutex up with that time, 5 s here, so a later Setup
	// is refused. SetupIfNeeded still returns 1.
	EXPECT_EQ(mutex.Lock(5.0), 1);
	EXPECT_EQ(mutex.GetLockTimeMs(), 5000);
	EXPECT_EQ(mutex.Unlock(), 1);
	CaptureStderr();
	EXPECT_EQ(mutex.Setup(1.0), 0);
	EXPECT_EQ(GetCapturedStderr(), "( EngMutex::Setup )    Already setup.\n");
	EXPECT_EQ(mutex.SetupIfNeeded(), 1);
}

TEST(EngMutexTest, SecondLockFromTheHolderTimesOut)
{
	EngMutex mutex(0.05);
	ASSERT_EQ(mutex.Lock(), 1);
	double start = Now();
	CaptureStderr();
	// The holder's second Lock is not treated as recursive. It waits out the 0.05 s lock time,
	// with 5 ms of slack in the check, and fails.
	EXPECT_EQ(mutex.Lock(), 0);
	EXPECT_EQ(GetCapturedStderr(), "( EngMutex::Lock )    Could not lock mutex.\n");
	EXPECT_GE(Now() - start, 0.045);
	EXPECT_EQ(mutex.Unlock(), 1);

	// A lock time under a millisecond makes no try at all, even on a free mutex.
	mutex.SetLockTime(0.0005);
	// 0.0005 s truncates to 0 ms, so Lock gives up without waiting.
	EXPECT_EQ(mutex.GetLockTimeMs(), 0);
	CaptureStderr();
	EXPECT_EQ(mutex.Lock(), 0);
	GetCapturedStderr();
	mutex.SetLockTime(0.0);
	// A lock time of 0 resets the time to 1000 ms.
	EXPECT_EQ(mutex.GetLockTimeMs(), 1000);
	EXPECT_EQ(mutex.LockWaitForever(), 1);
	EXPECT_EQ(mutex.Unlock(), 1);
}

TEST(EngMutexTest, ExcludesOtherThreads)
{
	// Four threads each add 200 under the lock. Any lost update would leave the counter below 4 x
	// 200 = 800.
	EngMutex mutex(5.0);
	int counter = 0;
	std::vector<std::thread> threads;
	for (int t = 0; t < 4; t++)
		threads.emplace_back([&]() {
			for (int i = 0; i < 200; i++)
			{
				ASSERT_EQ(mutex.Lock(), 1);
				counter++;
				mutex.Unlock();
			}
		});
	for (std::thread &thread : threads)
		thread.join();
	EXPECT_EQ(counter, 800);
}

// Records the callbacks in order; TickCB ends the thread on a chosen call.
class RecordingThread : public EngThread
{
public:
	// The destructor calls Destroy(1) so the worker stops before this class's members are
	// destroyed. The derived members (events, lock) are torn down before the base destructor runs,
	// so a worker still calling Add would touch freed members.
	RecordingThread(int end_on_tick, bool init_result) : EngThread("Recorder", 0, 0), end_on_tick(end_on_tick), init_result(init_result) {}
	~RecordingThread() override { Destroy(1); }

	char InitCB() override
	{
		Add("init");
		return init_result ? 1 : 0;
	}
	char TickCB() override
	{
		// Ticks are counted atomically. Only the first three are recorded, so the event list stays
		// the same however long the thread runs.
		int tick = ++ticks;
		if (tick <= 3)
			Add("tick");
		// An end_on_tick of 0 never ends the thread. With 3, ticks 1 and 2 return 1 and tick 3
		// returns 0, giving init, tick, tick, tick, exit0.
		return (end_on_tick && tick >= end_on_tick) ? 0 : 1;
	}
	// exit1 marks an exit through Destroy and exit0 an exit the thread chose itself.
	void ExitCB(char destroying) override { Add(destroying ? "exit1" : "exit0"); }

	std::vector<std::string> Events()
	{
		// Returns a copy taken under the lock, because the worker appends concurrently.
		std::lock_guard<std::mutex> guard(lock);
		return events;
	}

	std::atomic<int> ticks{0};

private:
	void Add(const char *event)
	{
		std::lock_guard<std::mutex> guard(lock);
		events.push_back(event);
	}
	int end_on_tick;
	bool init_result;
	std::mutex lock;
	std::vector<std::string> events;
};

// Polls every 2 ms. Returns false once the given seconds pass with done still false.
bool WaitUntil(const std::function<bool()> &done, double seconds)
{
	double end = Now() + seconds;
	while (!done())
	{
		if (Now() > end)
			return false;
		EngMiscCallPlatformSleepFunc(0.002);
	}
	return true;
}

TEST(EngThreadTest, EndsItselfWhenTickReturnsZero)
{
	RecordingThread thread(3, true);
	ASSERT_EQ(thread.Create(nullptr), 1);
	EXPECT_EQ(thread.IsInitialised(), 1);
	ASSERT_TRUE(WaitUntil([&]() { return thread.Events().size() == 5; }, 10.0));
	EXPECT_EQ(thread.Events(), (std::vector<std::string>{"init", "tick", "tick", "tick", "exit0"}));
	ASSERT_TRUE(WaitUntil([&]() { return !thread.IsRunning(); }, 10.0));
	// IsRunning cleared the object; it can be made again.
	EXPECT_EQ(thread.IsInitialised(), 0);
	EXPECT_EQ(thread.IsRunning(), 0);
}

TEST(EngThreadTest, InitFailureSkipsTheTicks)
{
	RecordingThread thread(0, false);
	ASSERT_EQ(thread.Create(nullptr), 1);
	// When init returns 0, the thread goes straight to the exit callback and makes no tick calls.
	ASSERT_TRUE(WaitUntil([&]() { return !thread.IsRunning(); }, 10.0));
	EXPECT_EQ(thread.Events(), (std::vector<std::string>{"init", "exit0"}));
	EXPECT_EQ(thread.ticks.load(), 0);
}

TEST(EngThreadTest, DestroyWaitsForExit)
{
	RecordingThread thread(0, true);
	thread.SetThreadTickSleepTime(0.0025);
	// 0.0025 s is kept as 2000 µs, rounded down to whole milliseconds.
	EXPECT_EQ(thread.GetTickSleepUs(), 2000);
	ASSERT_EQ(thread.Create("Renamed"), 1);
	// The name passed to Create replaces the one given to the constructor.
	EXPECT_STREQ(thread.GetName(), "Renamed");
	ASSERT_TRUE(WaitUntil([&]() { return thread.ticks.load() >= 2; }, 10.0));
	EXPECT_EQ(thread.IsRunning(), 1);
	// Destroy(1) returns only after the exit callback has run, so exit1 is already the last event.
	thread.Destroy(1);
	std::vector<std::string> events = thread.Events();
	ASSERT_FALSE(events.empty());
	EXPECT_EQ(events.back(), "exit1");
	EXPECT_EQ(thread.IsRunning(), 0);
	EXPECT_EQ(thread.IsExiting(), 0);
}

TEST(EngThreadTest, StateMutexHoldsTheWorkerBack)
{
	RecordingThread thread(0, true);
	ASSERT_EQ(thread.Create(nullptr), 1);
	ASSERT_TRUE(WaitUntil([&]() { return thread.ticks.load() >= 1; }, 10.0));
	// The thread's state mutex can be taken from outside. A second WaitForMutex before
	// DoneWithMutex is refused on stdout, and a second DoneWithMutex is reported on stderr.
	ASSERT_EQ(thread.WaitForMutex(), 1);
	EXPECT_EQ(thread.HasMutex(), 1);
	testing::internal::CaptureStdout();
	EXPECT_EQ(thread.WaitForMutex(), 0);
	EXPECT_EQ(testing::internal::GetCapturedStdout(), "Error: EngThread::WaitForMutex - Already have mutex\n");
	thread.DoneWithMutex();
	EXPECT_EQ(thread.HasMutex(), 0);
	CaptureStderr();
	thread.DoneWithMutex();
	EXPECT_EQ(GetCapturedStderr(), "( EngThread::DoneWithMutex )    Don't have mutex\n");
}

TEST(EngThreadTest, TickCallbackOfTheBaseClass)
{
	// The callbacks are captureless lambdas passed as plain function pointers, so they reach these
	// counters as statics. The counters are reset in case the test runs more than once.
	static std::atomic<int> calls{0};
	static std::atomic<int> exits{0};
	calls = 0;
	exits = 0;
	EngThread thread("Base", 0, 0);
	// Calls 1 to 3 return 1 and the fourth returns 0, so the thread ends after exactly four ticks
	// and one exit call.
	thread.SetThreadTickCallback([](void *) -> char { return ++calls < 4 ? 1 : 0; }, nullptr);
	thread.SetThreadExitCallback([](void *) { exits++; }, nullptr);
	ASSERT_EQ(thread.Create(nullptr), 1);
	ASSERT_TRUE(WaitUntil([&]() { return !thread.IsRunning(); }, 10.0));
	EXPECT_EQ(calls.load(), 4);
	EXPECT_EQ(exits.load(), 1);
}

TEST(EngThreadTest, CallWithTimeout)
{
	static std::atomic<int> done{0};
	done = 0;
	double start = Now();
	// The quick function has finished before the call returns, and the call returns 1.
	EXPECT_EQ(EngThreadCallFunctionWithTimeout([](void *) { done++; }, nullptr, 5.0, "Quick", 0), 1);
	EXPECT_EQ(done.load(), 1);
	EXPECT_LT(Now() - start, 4.0);

	// A function that outlasts the time-out is left running.
	static std::atomic<bool> release{false};
	release = false;
	start = Now();
	// The function blocks until release is set. The call still returns 1 after about 0.1 s, and
	// done stays at 1 because the function has not finished.
	EXPECT_EQ(EngThreadCallFunctionWithTimeout(
				  [](void *) {
					  while (!release.load())
						  EngMiscCallPlatformSleepFunc(0.005);
					  done++;
				  },
				  nullptr, 0.1, "Slow", 0),
	          1);
	EXPECT_GE(Now() - start, 0.09);
	EXPECT_EQ(done.load(), 1);
	// Releasing the abandoned worker lets it finish. The test waits for done to reach 2 so it is
	// over before the reap, while the statics it uses are still alive.
	release = true;
	ASSERT_TRUE(WaitUntil([]() { return done.load() == 2; }, 10.0));
	// The abandoned worker is reclaimed once it has finished.
	EngMiscCallPlatformSleepFunc(0.05);
	EngThreadReapAbandonedWaitThreads();
}

TEST(EngSleepTest, PlatformSleepRoundsDownToMilliseconds)
{
	double start = Now();
	// Sleeps round down to whole milliseconds, so 0.5 ms and a negative time return at once. The
	// 0.5 s bound is only slack.
	EngMiscCallPlatformSleepFunc(0.0005);
	EngMiscCallPlatformSleepFunc(-1.0);
	double quick = Now() - start;
	EXPECT_LT(quick, 0.5);
	start = Now();
	EngMiscCallPlatformSleepFunc(0.0015);
	EXPECT_GE(Now() - start, 0.0009);
	start = Now();
	EXPECT_EQ(EngMiscSleep(0.03), 1);
	EngMiscSleepWithHang(0.02);
	// 0.03 + 0.02 = 0.05 s, with 1 ms of slack.
	EXPECT_GE(Now() - start, 0.049);
}
}
