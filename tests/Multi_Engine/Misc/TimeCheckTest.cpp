// The clock-drift check driven by a test engine clock and a test system clock.
#include <gtest/gtest.h>

#include "Engine/ALL/EngMain.h"
#include "Multi_Engine/Misc/TimeCheck.h"
#include "tests/Engine/ALL/LogCheck.h"

namespace
{
double test_system_time = 0;
double TestEngineNow() { return eng_main_current_time; }
double TestSystemNow() { return test_system_time; }

class TimeCheck : public ::testing::Test
{
protected:
	void SetUp() override
	{
		TimeCheckSetClocks(TestEngineNow, TestSystemNow);
		eng_main_current_time = 100.0;
		test_system_time = 5000.0;
		LogCheckClear();
	}
	void TearDown() override
	{
		TimeCheckSetup2(0, 0);
		TimeCheckSetClocks(nullptr, nullptr);
	}
	// Advances both clocks by their own amounts and ticks.
	void Step(double engine, double system)
	{
		eng_main_current_time += engine;
		test_system_time += system;
		TimeCheckTick();
	}
	// A 10 s span starting at once, measured with the system clock advancing `system` seconds.
	void Measure(double system)
	{
		TimeCheckSetup2(10.0, 0.0);
		TimeCheckTick(); // starts measuring
		Step(5.0, system / 2);
		Step(5.0, system / 2);
		EXPECT_EQ(TimeCheckIsSystemOk(), 1) << "not past the span yet";
		Step(0.0001, 0);
	}
};
} // namespace

TEST_F(TimeCheck, DeviationsAroundTheLimit)
{
	struct Case
	{
		double system;
		char ok;
	} cases[] = {{10.0, 1}, {8.6, 1}, {8.5, 0}, {11.4, 1}, {11.6, 0}, {0.0, 0}};
	for (const Case &c : cases)
	{
		LogCheckClear();
		Measure(c.system);
		EXPECT_EQ(TimeCheckIsSystemOk(), c.ok) << c.system;
		EXPECT_EQ(TimeCheckIsActive(), 1) << "a finished check stays active";
		EXPECT_EQ(LogCheckHas("TIMECHECK>> SYSTEM:"), c.ok == 0) << c.system;
	}
}

TEST_F(TimeCheck, OkWhileWaitingAndMeasuringWhateverTheClocks)
{
	TimeCheckSetup2(10.0, 3.0);
	EXPECT_EQ(TimeCheckIsActive(), 1);
	Step(1.0, 500.0);
	EXPECT_EQ(TimeCheckIsSystemOk(), 1);
	Step(2.5, 0);   // reaches the start
	Step(9.0, 0.0); // measuring, system clock stopped
	EXPECT_EQ(TimeCheckIsSystemOk(), 1);
	Step(1.1, 0.0); // past the span
	EXPECT_EQ(TimeCheckIsSystemOk(), 0);
}

TEST_F(TimeCheck, WaitsForTheDelayBeforeTakingTheSystemStart)
{
	TimeCheckSetup2(2.0, 5.0);
	Step(4.0, 4.0);
	Step(1.0, 100.0); // a system jump before the start does not count
	Step(1.0, 1.0);
	Step(1.5, 1.5);
	EXPECT_EQ(TimeCheckIsSystemOk(), 1);
	EXPECT_EQ(TimeCheckIsActive(), 1);
}

TEST_F(TimeCheck, EngineClockNotAdvancingCountsAsMismatch)
{
	// A negative span finishes on the first measuring tick with nothing elapsed.
	TimeCheckSetup2(-1.0, 0.0);
	TimeCheckTick();
	TimeCheckTick();
	EXPECT_EQ(TimeCheckIsSystemOk(), 0);
	EXPECT_TRUE(LogCheckHas("PERC: 100"));
}

TEST_F(TimeCheck, CancelAndOff)
{
	TimeCheckSetup2(10.0, 2.0);
	TimeCheckCancel();
	EXPECT_EQ(TimeCheckIsActive(), 0);
	EXPECT_EQ(TimeCheckIsSystemOk(), 1);

	TimeCheckSetup2(10.0, 0.0);
	TimeCheckTick();
	TimeCheckCancel();
	EXPECT_EQ(TimeCheckIsActive(), 0);

	// A finished check is not cancelled.
	Measure(5.0);
	TimeCheckCancel();
	EXPECT_EQ(TimeCheckIsActive(), 1);
	EXPECT_EQ(TimeCheckIsSystemOk(), 0);

	// A span of 0 turns it off.
	TimeCheckSetup2(0, 0);
	EXPECT_EQ(TimeCheckIsActive(), 0);
	EXPECT_EQ(TimeCheckIsSystemOk(), 1);
}
