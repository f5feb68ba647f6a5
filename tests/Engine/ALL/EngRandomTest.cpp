// The MT19937 generator: its outputs against the reference generator, and the draws built on it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

#include "Engine/ALL/EngRandom.h"

namespace
{
rk_state Seeded(EngUInt32 seed)
{
	rk_state s;
	memset(&s, 0, sizeof(s));
	rk_seed(seed, &s);
	return s;
}

// Number of outputs drawn since seeding (the key is first generated on the first draw).
int Drawn(const rk_state &s, int generations_before = 0) { return generations_before * RK_STATE_LEN + s.pos; }
} // namespace

TEST(EngRandomKit, OutputsEqualTheReferenceGenerator)
{
	rk_state s = Seeded(5489);
	EXPECT_EQ(rk_random(&s), 3499211612u);

	// Several seeds, across several regenerations of the key.
	for (EngUInt32 seed : {0u, 1u, 5489u, 19650218u, 0xFFFFFFFFu, 123456789u})
	{
		rk_state mine = Seeded(seed);
		std::mt19937 reference(seed);
		for (int i = 0; i < 3 * RK_STATE_LEN + 17; i++)
			ASSERT_EQ(rk_random(&mine), (EngUInt32)reference()) << "seed " << seed << " output " << i;
	}

	// The 10000th output for the default seed is the one the C++ standard names.
	rk_state d = Seeded(5489);
	EngUInt32 last = 0;
	for (int i = 0; i < 10000; i++)
		last = rk_random(&d);
	EXPECT_EQ(last, 4123659995u);

	rk_state e = Seeded(42);
	std::mt19937 reference(42);
	EngUInt32 r = (EngUInt32)reference();
	EXPECT_EQ(rk_long(&e), r >> 1);
	EXPECT_EQ(rk_ulong(&e), (EngUInt32)reference());
}

TEST(EngRandomKit, SeedingRestartsTheSequence)
{
	EngRandom a(77), b(1);
	b.InitWithSeed(77);
	for (int i = 0; i < 50; i++)
		EXPECT_EQ(a.RandomUnsigned(), b.RandomUnsigned());

	// From the system: the entropy device is there on Linux.
	rk_state s;
	EXPECT_EQ(rk_randomseed(&s), 0);
	EXPECT_NE(s.key[0] & 0x80000000u, 0u);
	EXPECT_EQ(s.pos, RK_STATE_LEN);
	EXPECT_EQ(s.has_gauss, 0);
	EXPECT_EQ(a.Init(), 0);
	EXPECT_EQ(EngRandomInit(), 0);
}

TEST(EngRandomKit, Interval)
{
	rk_state s = Seeded(3);
	EXPECT_EQ(rk_interval(0, &s), 0u);
	EXPECT_EQ(s.pos, RK_STATE_LEN); // nothing drawn

	// Mask 7: outputs masked to 6 or 7 are drawn again.
	rk_state mine = Seeded(11);
	std::mt19937 reference(11);
	for (int i = 0; i < 200; i++)
	{
		EngUInt32 expected;
		do
			expected = (EngUInt32)reference() & 7u;
		while (expected > 5);
		ASSERT_EQ(rk_interval(5, &mine), expected);
	}
}

TEST(EngRandomKit, DoubleAndFill)
{
	rk_state s = Seeded(9);
	std::mt19937 reference(9);
	EngUInt32 a = (EngUInt32)reference() >> 5, b = (EngUInt32)reference() >> 6;
	double d = rk_double(&s);
	EXPECT_EQ(d, (a * 67108864.0 + b) / 9007199254740992.0);
	EXPECT_GE(d, 0.0);
	EXPECT_LT(d, 1.0);

	// Six bytes: the four of the first output, then the two low bytes of the second.
	rk_state f = Seeded(21);
	std::mt19937 ref_fill(21);
	EngUInt32 first = (EngUInt32)ref_fill(), second = (EngUInt32)ref_fill();
	unsigned char bytes[7] = {0, 0, 0, 0, 0, 0, 0xAB};
	rk_fill(bytes, 6, &f);
	const unsigned char expected[7] = {(unsigned char)first,        (unsigned char)(first >> 8),
	                                   (unsigned char)(first >> 16), (unsigned char)(first >> 24),
	                                   (unsigned char)second,       (unsigned char)(second >> 8),
	                                   0xAB};
	EXPECT_EQ(memcmp(bytes, expected, 7), 0);
	EXPECT_EQ(Drawn(f), 2);

	unsigned char dev[16];
	EXPECT_EQ(rk_devfill(dev, sizeof(dev), 0), 0);
	EXPECT_EQ(rk_altfill(dev, sizeof(dev), 0, &f), 0);
}

TEST(EngRandomKit, GaussDrawsInPairs)
{
	rk_state s = Seeded(5);
	double first = rk_gauss(&s);
	int after_first = Drawn(s);
	EXPECT_GE(after_first, 4);
	EXPECT_EQ(s.has_gauss, 1);
	double second = rk_gauss(&s);
	EXPECT_EQ(Drawn(s), after_first);
	EXPECT_EQ(s.has_gauss, 0);
	EXPECT_NE(first, second);

	// Mean near 0 and deviation near 1 over many values.
	double sum = 0, sum_sq = 0;
	const int count = 20000;
	for (int i = 0; i < count; i++)
	{
		double g = rk_gauss(&s);
		sum += g;
		sum_sq += g * g;
	}
	EXPECT_NEAR(sum / count, 0.0, 0.05);
	EXPECT_NEAR(sqrt(sum_sq / count), 1.0, 0.05);
}

TEST(EngRandom, FloatResolutionFollowsTheBound)
{
	EngRandom r(1234);
	for (int i = 0; i < 2000; i++)
	{
		float small = r.RandomFloat(0.005f, 0);
		ASSERT_GE(small, 0.0f);
		ASSERT_LT(small, 0.005f);
		double steps = small / 0.000001;
		ASSERT_NEAR(steps, std::round(steps), 1e-2);

		float big = r.RandomFloat(250, 0);
		ASSERT_EQ(big, std::floor(big));
		ASSERT_GE(big, 0);
		ASSERT_LE(big, 249);

		float negative_bound = r.RandomFloat(-3, 0);
		ASSERT_GE(negative_bound, 0);
		ASSERT_LT(negative_bound, 3);
	}

	// The value is the next output modulo n, times the step.
	EngRandom same(99);
	std::mt19937 reference(99);
	EXPECT_FLOAT_EQ(same.RandomFloat(5, 0), (float)((EngUInt32)reference() % 5000u) * 0.001f);

	// Too small a bound gives 0 without drawing.
	EngRandom tiny(7);
	EXPECT_EQ(tiny.RandomFloat(0.0000001f, 1), 0.0f);
	EXPECT_EQ(tiny.GetState()->pos, RK_STATE_LEN);
}

TEST(EngRandom, SignsChancesAndRanges)
{
	EngRandom r(31);
	std::mt19937 reference(31);
	for (int i = 0; i < 20; i++)
		EXPECT_EQ(r.RandomSign(), ((EngUInt32)reference() & 1) ? 1 : -1);
	for (int i = 0; i < 20; i++)
		EXPECT_EQ(r.RandomSigned(), (EngInt32)((EngUInt32)reference() % 2147483646u));

	int ones = 0;
	for (int i = 0; i < 4000; i++)
	{
		ones += r.RandomChance(1);
		ASSERT_EQ(r.RandomChance(0), 0);
	}
	EXPECT_GT(ones, 1700);
	EXPECT_LT(ones, 2300);

	EXPECT_EQ(r.RandomRangeFloat(5, 5, 0), 5);
	bool saw_negative = false, saw_positive = false;
	for (int i = 0; i < 500; i++)
	{
		float v = r.RandomRangeFloat(2, 3, 0);
		ASSERT_GE(v, 2);
		ASSERT_LT(v, 3);
		float s = r.RandomRangeFloat(2, 3, 1);
		ASSERT_GE(fabsf(s), 2);
		saw_negative |= s < 0;
		saw_positive |= s > 0;
	}
	EXPECT_TRUE(saw_negative && saw_positive);

	// With random_sign and min >= max, a low bit of 0 negates.
	EngRandom fixed(55);
	std::mt19937 ref_fixed(55);
	float expected = ((EngUInt32)ref_fixed() & 1) ? 4.0f : -4.0f;
	EXPECT_EQ(fixed.RandomRangeFloat(4, 4, 1), expected);
}

TEST(EngRandom, GlobalGeneratorFunctions)
{
	EngRandomInitWithSeed(5489);
	EXPECT_EQ(EngRandomUnsigned(), 3499211612u);
	EngRandom twin(5489);
	twin.RandomUnsigned();
	EXPECT_EQ(EngRandomSigned(), twin.RandomSigned());
	EXPECT_EQ(EngRandomFloat(50, 1), twin.RandomFloat(50, 1));
	EXPECT_EQ(EngRandomSign(), twin.RandomSign());
	EXPECT_EQ(EngRandomChance(3), twin.RandomChance(3));
	EXPECT_EQ(EngRandomRangeFloat(-1, 1, 1), twin.RandomRangeFloat(-1, 1, 1));
}
