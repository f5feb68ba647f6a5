// The foundation's link to the real program frame: with a window and device up, the popup,
// sleep, render and exit services reach the program, its window and its device.
#include <gtest/gtest.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngDevice.h"
#include "Engine/ALL/EngFrameLink.h"
#include "Engine/ALL/EngMiscSystem.h"
#include "Engine/ALL/EngProgram.h"
#include "Engine/ALL/EngWindow.h"
#include "tests/Engine/ALL/FoundationTestSupport.h"
#include "tests/support/GLTestWindow.h"

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

namespace
{
TEST(EngFrameLinkTest, ServicesReachTheProgramWindowAndDevice)
{
	ASSERT_TRUE(GLTestWindow::Open(320, 240));
	EngFrameLinkInstall();
	EXPECT_EQ(EngFrameProgramExists(), 1);
	EXPECT_EQ(EngFrameProgramIsRunning(), 1);
	EXPECT_EQ(EngFrameWindowExists(), 1);
	EXPECT_EQ(EngFrameDeviceExists(), 1);

	EngMiscRenderAndSwapBuffers(1, 1);
	EXPECT_EQ(EngMiscSleep(0.03), 1);

	// Once the program is exiting, popups are not shown any more.
	EngMiscCloseProgram();
	EXPECT_EQ(eng_main_program->IsExiting(), 1);
	EXPECT_EQ(EngFrameProgramIsRunning(), 0);
	DebugClearLog(0);
	CaptureStderr();
	DebugPopup(nullptr, "not while exiting");
	EXPECT_EQ(DebugGetNumMessages(), 0);

	// Leaving the program tears the window and device down; windowed, the caller may go on.
	EXPECT_EQ(EngMiscExitProgramNow(1), 1);
	GetCapturedStderr();
	EXPECT_TRUE(LogContains("Exiting main program."));
	EXPECT_EQ(EngFrameWindowExists(), 0);
	GLTestWindow::Close();
	EXPECT_EQ(EngFrameProgramExists(), 0);
	EngFrameLinkSet(nullptr);
}
}
