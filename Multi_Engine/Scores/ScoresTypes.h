// The records of the online score lists: a score (the record of the lists, the cache files and a
// submission), the date ranges and the program numbers.
#ifndef SCORES_TYPES_H
#define SCORES_TYPES_H

#include <stddef.h>

#include "Engine/ALL/EngTypes.h"

enum _ScoresRange : EngInt32
{
	SCORES_RANGE_ALL_TIME = 0,
	SCORES_RANGE_YEAR = 1,
	SCORES_RANGE_MONTH = 2,
	SCORES_RANGE_WEEK = 3,
};
#define SCORES_NUM_RANGES 4

// The range letters, indexed by range.
extern const char scores_ranges_chars[SCORES_NUM_RANGES + 1];

enum _ScoresProgram : EngInt32
{
	SCORES_PROGRAM_TARVO = 40,
	SCORES_PROGRAM_TEST = 99,
};

#define SCORES_NAME_SIZE 32
#define SCORES_CC_SIZE 3
#define SCORES_FB_SIZE 20

// 88 bytes, little-endian, written whole to cache files.
struct _ScoresScore
{
	EngInt32 v1; // the score; above 0
	EngInt32 v2;
	EngUInt32 v3;
	EngUInt32 v4;
	_EngMiscDate date;
	EngUInt16 uid; // the driver id; above 0
	char name[SCORES_NAME_SIZE];
	char cc[SCORES_CC_SIZE];
	char fb[SCORES_FB_SIZE];
	char plat;
	EngUInt8 f1, f2, f3, f4; // each 0 to 9
	EngUInt8 pad[2];
};

static_assert(sizeof(_ScoresScore) == 88, "the score record is a file and protocol format");
static_assert(offsetof(_ScoresScore, date) == 16, "score layout");
static_assert(offsetof(_ScoresScore, uid) == 24, "score layout");
static_assert(offsetof(_ScoresScore, name) == 26, "score layout");
static_assert(offsetof(_ScoresScore, cc) == 58, "score layout");
static_assert(offsetof(_ScoresScore, fb) == 61, "score layout");
static_assert(offsetof(_ScoresScore, plat) == 81, "score layout");
static_assert(offsetof(_ScoresScore, f1) == 82, "score layout");

typedef char (*SCORES_FILTER_CB)(_ScoresScore *score);

#endif
