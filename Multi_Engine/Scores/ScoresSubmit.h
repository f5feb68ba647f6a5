// Sending one score to the world-times server: the record is written as JSON, packed with the
// submission key, posted, and the server's short reply becomes a result code and, when a
// toolkit is given, a popup for the player. The call blocks for the request (15 s at most).
#ifndef SCORES_SUBMIT_H
#define SCORES_SUBMIT_H

#include "Multi_Engine/Scores/ScoresTypes.h"

class MWin;

enum _ScoresSubmitResult : EngInt32
{
	SCORES_SUBMIT_COMMUNICATION_PROBLEM = -3,
	SCORES_SUBMIT_NO_INTERNET = -2,
	SCORES_SUBMIT_ERROR = -1,
	SCORES_SUBMIT_TOO_LOW = 3,
	SCORES_SUBMIT_SUBMITTED = 4,
	SCORES_SUBMIT_BETTER_EXISTS = 6,
	SCORES_SUBMIT_OUT_OF_DATE = 7,
};

#define SCORES_SUBMIT_PATH "/cgi-bin/common/scores/Scores.fcgi"
#define SCORES_SUBMIT_TIMEOUT_S 15
#define SCORES_SUBMIT_REPLY_SIZE 16
#define SCORES_SUBMIT_TEXT_SIZE 512

// The packing key shared with the server: a setting, by default the game's own key.
#define SCORES_SUBMIT_KEY_SIZE 11
#define SCORES_SUBMIT_DEFAULT_KEY "TARVO_KEY1"
void ScoresSubmitSetKey(const char *key);
const char *ScoresSubmitGetKey();

// Run-time settings from the environment: TARVO_SCORES_SERVER (the scores server's address) and
// TARVO_SCORES_KEY (the submission key); unset variables leave the settings as they are.
void ScoresSubmitApplyEnvironmentSettings();

// The record's date as the server counts it: year x 750 + month x 50 + day.
EngInt32 ScoresSubmitGetDateNumber(const _EngMiscDate *date);
// The JSON text of a submission (a new block, EngFree), or NULL.
char *ScoresSubmitWriteRecord(_ScoresProgram program, EngUInt16 game_version, EngUInt32 set,
                              const _ScoresScore *score);

// mwin may be null (no popups); minimum, when given, gets the list's minimum on a "too low" reply.
_ScoresSubmitResult ScoresSubmitScore(_ScoresProgram program, EngUInt16 game_version, EngUInt32 set,
                                      const _ScoresScore *score, MWin *mwin, int *minimum);
char ScoresSubmitIsSubmitResultCodeAnError(EngInt32 result);
char ScoresSubmitIsSubmitResultCodeASubmission(EngInt32 result);
// Submits the test score; on failure copies a reason into text (size bytes) when given.
char ScoresSubmitDoInternetTest(char *text, int size);

#endif
