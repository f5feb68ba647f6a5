// Heading arithmetic along the shorter arc.
#include <gtest/gtest.h>

#include <math.h>

#include "ALL/Source/Traverse/Calcs.h"

namespace {

TEST(Calcs, CentreOfLineDividesTowardsZero)
{
	_IVector2d a = {1, 10}, b = {4, 5}, c;
	CalcsGetCenterOfLine(a, b, &c);
	EXPECT_EQ(2, c.x);   // 1 + 3 / 2
	// C integer division truncates -5 / 2 to -2, giving 8 rather than the 7 that flooring would
	// give.
	EXPECT_EQ(8, c.y);   // 10 + (-5) / 2
}

TEST(Calcs, PercentageMixesAcrossZero)
{
	// The shorter arc from 6.2 to 0.1 crosses zero and is 0.1832 long; halfway along it lands at
	// 6.2916, which wraps to 0.0084.
	EXPECT_NEAR(0.0084f, CalcsGetPercOfTwoAngs(0.1f, 6.2f, 0.5f), 1e-3);
	EXPECT_NEAR(1.5f, CalcsGetPercOfTwoAngs(2.0f, 1.0f, 0.5f), 1e-6);
	// A fraction of 1 returns the first heading unchanged.
	EXPECT_NEAR(2.0f, CalcsGetPercOfTwoAngs(2.0f, 1.0f, 1.0f), 1e-6);
	// Past the first heading the result wraps into [0, 2 pi).
	float v = CalcsGetPercOfTwoAngs(0.05f, 6.2f, 1.04f);
	EXPECT_GE(v, 0.0f);
	EXPECT_LT(v, 6.2831855f);
}

// Values far outside one turn come back into [0, 2 pi) at once; non-numbers pass through.
TEST(Calcs, FarOutAndNonFiniteHeadingsDoNotHang)
{
	const float far_out[] = {1e30f, -1e30f, 1e7f, -123456.7f};
	for (float a : far_out)
	{
		float v = CalcsGetPercOfTwoAngs(a, 0.0f, 1.0f);
		EXPECT_GE(v, 0.0f) << a;
		EXPECT_LT(v, 6.2831855f) << a;
	}
	EXPECT_TRUE(isnan(CalcsAverage2Angs(NAN, 1.0f)));
	EXPECT_TRUE(isinf(CalcsGetPercOfTwoAngs(INFINITY, 1.0f, 0.5f)));
}

TEST(Calcs, AverageOfTwoAndAbsoluteDifference)
{
	EXPECT_NEAR(6.2831855f - 0.05f, CalcsAverage2Angs(0.1f, 6.0831855f), 1e-4);   // 0.1 and -0.2
	EXPECT_NEAR(1.5f, CalcsAverage2Angs(1.0f, 2.0f), 1e-6);
	// Measured across zero the gap is 0.3, not the 5.98 of the longer arc.
	EXPECT_NEAR(0.3f, CalcsGetAbsDifferenceOfTwoAngs(0.1f, 6.0831855f), 1e-4);
	EXPECT_NEAR(3.0f, CalcsGetAbsDifferenceOfTwoAngs(0.5f, 3.5f), 1e-5);
}

TEST(Calcs, AverageOfManyPairsUpAndUsesOnlySix)
{
	float one[1] = {2.0f};
	EXPECT_FLOAT_EQ(2.0f, CalcsAverageAngs(1, one));
	float three[3] = {1.0f, 1.0f, 2.0f};
	// Three values give 1.5 rather than their plain mean of 1.33, so they are not averaged evenly.
	EXPECT_NEAR(1.5f, CalcsAverageAngs(3, three), 1e-6);
	float five[5] = {1.0f, 1.0f, 1.0f, 1.0f, 2.0f};
	EXPECT_NEAR(1.5f, CalcsAverageAngs(5, five), 1e-6);
	float eight[8] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 3.0f, 3.0f};
	// The two 3.0 values lie past the sixth entry and are ignored, leaving 1.0.
	EXPECT_NEAR(1.0f, CalcsAverageAngs(8, eight), 1e-6);
	float six[6] = {1.0f, 1.0f, 1.0f, 1.0f, 2.0f, 2.0f};
	EXPECT_NEAR(1.5f, CalcsAverageAngs(6, six), 1e-6);
}

} // namespace
