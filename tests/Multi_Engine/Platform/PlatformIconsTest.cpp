// The platform icons drawn from "Platform.png" in a real window.
#include <gtest/gtest.h>

#include "Engine/ALL/EngDevice.h"
#include "Multi_Engine/Platform/Platform.h"
#include "tests/Engine/ALL/LogCheck.h"
#include "tests/support/GLTestWindow.h"

namespace
{
// Counts the kept debug messages whose text contains the given words anywhere, so a longer message
// with more detail still counts once.
int CountLogged(const char *text)
{
	int count = 0;
	for (int i = 0; i < DebugGetNumMessages(); i++)
		if (strstr(DebugGetMessage(i)->text, text))
			count++;
	return count;
}
} // namespace

TEST(PlatformIcons, DrawsKnownCodesAndReportsUnknownOnesTwentyTimes)
{
	ASSERT_TRUE(GLTestWindow::Open(640, 480));
	ASSERT_EQ(PlatformCreateGraphics(), 1);
	EXPECT_EQ(PlatformCreateGraphics(), 1); // already loaded
	EXPECT_EQ(PlatformAreGraphicsCreated(), 1);

	eng_main_device->SetClearColour(0, 0, 0);
	eng_main_device->ClearScreenBuffer();
	eng_main_device->PrepareFor2D(1);
	_Dimension rect = {0, 0, 640, 480};
	PlatformDrawIcon('L', &rect, 1.0f);
	int drawn = 0;
	// Samples a grid every 40 pixels from 20, which is 16 columns by 12 rows, or 192 pixels. Any
	// pixel that is not black on the black clear shows that the icon was drawn.
	for (int y = 20; y < 480; y += 40)
		for (int x = 20; x < 640; x += 40)
		{
			unsigned char rgba[4];
			GLTestWindow::ReadPixel(x, y, rgba);
			if (rgba[0] || rgba[1] || rgba[2])
				drawn++;
		}
	EXPECT_GT(drawn, 0);

	LogCheckClear();
	// Twenty-five draws of an unknown code must log only twenty reports, so the test expects the
	// reporting to be capped.
	for (int i = 0; i < 25; i++)
		PlatformDrawIcon('?', &rect, 0.5f);
	EXPECT_EQ(CountLogged("Unknown platform: ?"), 20);

	PlatformDestroyGraphics();
	EXPECT_EQ(PlatformAreGraphicsCreated(), 0);
	GLTestWindow::Close();
}
