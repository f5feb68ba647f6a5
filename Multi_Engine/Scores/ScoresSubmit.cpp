// The submission's settings, its record and request, and the result classifiers.
#include "Multi_Engine/Scores/ScoresSubmit.h"

#include <stdlib.h>
#include <string.h>

#include <exception>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngString.h"
#include "Engine/ALL/Json/EngJson.h"
#include "Multi_Engine/Platform/Platform.h"
#include "Multi_Engine/Scores/ScoresMain.h"

namespace
{
// The key that packs each submission; ScoresSubmitSetKey may replace it at run time.
char scores_submit_key[SCORES_SUBMIT_KEY_SIZE] = SCORES_SUBMIT_DEFAULT_KEY;
} // namespace

void ScoresSubmitSetKey(const char *key)
{
	// A null key stores an empty key rather than keeping the previous one.
	EngSafeStrcpy(scores_submit_key, key ? key : "", sizeof(scores_submit_key));
}

const char *ScoresSubmitGetKey() { return scores_submit_key; }

void ScoresSubmitApplyEnvironmentSettings()
{
	const char *server = getenv("TARVO_SCORES_SERVER");
	if (server)
		ScoresMainSetServerAddress(server);
	const char *key = getenv("TARVO_SCORES_KEY");
	if (key)
		ScoresSubmitSetKey(key);
}

EngInt32 ScoresSubmitGetDateNumber(const _EngMiscDate *date)
{
	// For 1 January 2011: 2011 x 750 + 1 x 50 + 1 = 1508301. While month stays below 15 and day
	// below 50, a later date always gives a larger number.
	return (EngInt32)date->year * 750 + (EngInt32)date->month * 50 + (EngInt32)date->day;
}

char *ScoresSubmitWriteRecord(_ScoresProgram program, EngUInt16 game_version, EngUInt32 set,
                              const _ScoresScore *score)
{
	// The record's texts may fill their fields without a terminator.
	char name[SCORES_NAME_SIZE + 1], cc[SCORES_CC_SIZE + 1], fb[SCORES_FB_SIZE + 1];
	memcpy(name, score->name, SCORES_NAME_SIZE);
	name[SCORES_NAME_SIZE] = 0;
	memcpy(cc, score->cc, SCORES_CC_SIZE);
	cc[SCORES_CC_SIZE] = 0;
	memcpy(fb, score->fb, SCORES_FB_SIZE);
	fb[SCORES_FB_SIZE] = 0;
	// The platform letter becomes a one-character string for the record's plat field; the score's
	// own plat field is not read here.
	const char plat[2] = {PlatformGetCurrentPlatform(0), 0};
	try
	{
		// Any exception from building or writing the JSON is caught below, so callers get NULL
		// instead.
		json::Object record = json::Object::object();
		record["ac"] = json::String("Sub");
		record["ver"] = json::Number(1.0);
		record["prog"] = json::Number((double)program);
		record["gver"] = json::Number((double)game_version);
		record["set"] = json::Number((double)set);
		record["uid"] = json::Number((double)score->uid);
		record["name"] = json::String(name);
		record["cc"] = json::String(cc);
		record["fb"] = json::String(fb);
		record["v1"] = json::Number((double)score->v1);
		record["v2"] = json::Number((double)score->v2);
		record["v3"] = json::Number((double)score->v3);
		record["v4"] = json::Number((double)score->v4);
		record["f1"] = json::Number((double)score->f1);
		record["f2"] = json::Number((double)score->f2);
		record["f3"] = json::Number((double)score->f3);
		record["f4"] = json::Number((double)score->f4);
		record["date"] = json::Number((double)ScoresSubmitGetDateNumber(&score->date));
		record["plat"] = json::String(plat);
		return EngJsonWriteObjectToString(record);
	}
	catch (const std::exception &e)
	{
		DebugErrorAlt(ENG_FUNC, "json::Exception <%s>", e.what());
		return NULL;
	}
}

char ScoresSubmitIsSubmitResultCodeAnError(EngInt32 result)
{
	// Too low (3) and better exists (6) are not errors, but out of date (7) is. The codes 0, 1, 2
	// and 5 have no enum name but are still classed, and any other code is logged and counted as
	// an error.
	switch (result)
	{
	case -3: case -2: case -1: case 0: case 2: case 7:
		return 1;
	case 1: case 3: case 4: case 5: case 6:
		return 0;
	default:
		DebugErrorAlt(ENG_FUNC, "Unexpected result %d", (int)result);
		return 1;
	}
}

char ScoresSubmitIsSubmitResultCodeASubmission(EngInt32 result)
{
	// Only 1, 4 and 5 count as a submission. Too low, better exists and out of date are answers
	// that did not store the score, and unknown codes are logged and counted as not submitted.
	switch (result)
	{
	case 1: case 4: case 5:
		return 1;
	case -3: case -2: case -1: case 0: case 2: case 3: case 6: case 7:
		return 0;
	default:
		DebugErrorAlt(ENG_FUNC, "Unexpected result %d", (int)result);
		return 0;
	}
}

char ScoresSubmitDoInternetTest(char *text, int size)
{
	_ScoresScore score;
	// Zeroing first means the fields left unset (v2 to v4, f1 to f4, fb) are sent as zero or
	// empty.
	memset(&score, 0, sizeof(score));
	score.v1 = 99;
	score.date.year = 2011;
	score.date.month = 1;
	score.date.day = 1;
	score.uid = 1234;
	EngSafeStrcpy(score.name, "Test", sizeof(score.name));
	EngSafeStrcpy(score.cc, "IE", sizeof(score.cc));
	score.plat = PlatformGetCurrentPlatform(0);
	_ScoresSubmitResult result = ScoresSubmitScore(SCORES_PROGRAM_TEST, 100, 1, &score, NULL, NULL);
	// Any positive code, even too low, better exists or out of date, means the server was reached
	// and answered, and that is all the test checks.
	if (result > 0)
		return 1;
	DebugErrorAlt(ENG_FUNC, "Return: %d", (int)result);
	if (text && size > 0)
		EngSafeStrcpy(text, "Could not submit test score.", (size_t)size);
	return 0;
}
