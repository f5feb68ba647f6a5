// Posting a score and judging the server's short reply, with the player's popups.
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "Engine/ALL/Compression/EngZlibPack.h"
#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngInternet.h"
#include "Engine/ALL/EngLanguages.h"
#include "Engine/ALL/EngMemory.h"
#include "Engine/MWin/MWin.h"
#include "Multi_Engine/Misc/CurlInterface.h"
#include "Multi_Engine/Scores/ScoresMain.h"
#include "Multi_Engine/Scores/ScoresSubmit.h"

namespace
{
#define SCORES_SUBMIT_MIN_REPLY 3
#define SCORES_SUBMIT_MAX_REPLY 19

// A language text by token, or the default when there is none.
const char *Text(const char *token, const char *fallback)
{
	if (EngLanguagesIsSetup() && EngLangTokenExists(token))
		return EngLanguagesGetString(token);
	return fallback;
}

// Shows popups only when a toolkit is on and nothing else is showing at the call.
struct Popups
{
	// A null toolkit makes every method do nothing, so callers need no checks of their own.
	MWin *mwin;
	void Message(const char *title, const char *text) const
	{
		// A null title uses the toolkit's one-argument popup.
		if (mwin)
			title ? mwin->PopupMessage(title, text) : mwin->PopupMessage(text);
	}
	void MessageClosedAfter(const char *title, const char *text, double seconds) const
	{
		if (!mwin)
			return;
		Message(title, text);
		// The removal timer applies to the message just shown, so the success and better-score
		// notices close themselves.
		mwin->PopupRemoveMessageAfterTime(seconds);
	}
	void Error(const char *text) const { Message(Text("Common_Error", "Error"), text); }
	void Sorry(const char *text) const { Message(Text("Common_Sorry", "Sorry"), text); }
};
} // namespace

// Functions that log stay outside the unnamed namespace: a log line names its function from the
// signature, and one that begins inside the namespace's braces gives no name.

static _ScoresSubmitResult ReadMinimumReply(const char *reply, const Popups &popups, int *minimum)
{
	// A number beyond an int is held at the nearest end rather than wrapped.
	long long read = reply[2] ? strtoll(reply + 3, NULL, 10) : 0;
	// For " B 1500", reply[2] is a space and strtoll reads 1500 from the fourth byte on. A reply
	// with nothing after the letter gives 0.
	int value = read > INT_MAX ? INT_MAX : read < INT_MIN ? INT_MIN : (int)read;
	if (popups.mwin)
	{
		// If the allocation fails, the call returns an error before *minimum is written, even
		// though the server answered too low.
		char *text = (char *)EngMalloc(SCORES_SUBMIT_TEXT_SIZE, "ScoresSubmitText", 0);
		if (!text)
			return SCORES_SUBMIT_ERROR;
		snprintf(text, SCORES_SUBMIT_TEXT_SIZE, "%s %d",
		         Text("Score_InternetScoreTooLowMinIs", "Your score is too low for the internet high scores list.\n\n"
		                                                "The current minimum score needed is:"),
		         value);
		popups.Sorry(text);
		EngFree(text, 1, NULL);
	}
	// The minimum is handed back whether or not a popup was shown.
	if (minimum)
		*minimum = value;
	return SCORES_SUBMIT_TOO_LOW;
}

static _ScoresSubmitResult ReadVersionReply(const char *reply, EngUInt16 game_version, const Popups &popups)
{
	unsigned a = 0, b = 0;
	// Two numbers follow the letter. For " V 100 101" with game_version 100, a = 100 and b = 101,
	// so the result is out of date. With b at 99 or 100 the player gets an error popup instead.
	if (sscanf(reply + 2, " %u %u", &a, &b) != 2)
	{
		DebugErrorAlt(ENG_FUNC, "CE: Unknown [%s].", DebugEscaped(reply).Get());
		popups.Sorry("Unknown problem while submitting.");
		return SCORES_SUBMIT_ERROR;
	}
	char *text = (char *)EngMalloc(SCORES_SUBMIT_TEXT_SIZE, "ScoresSubmitText", 0);
	if (!text)
		return SCORES_SUBMIT_ERROR;
	_ScoresSubmitResult result = SCORES_SUBMIT_ERROR;
	// Only a matching game version with a below b counts as out of date; every other case keeps
	// the generic error and shows its own text.
	if (a != game_version)
		snprintf(text, SCORES_SUBMIT_TEXT_SIZE, "Problem reading high scores list  [GV%d > CGV%d]", (int)game_version,
		         (int)a);
	else if (a == b)
		snprintf(text, SCORES_SUBMIT_TEXT_SIZE, "Problem reading high scores list  [V SAME %d]", (int)a);
	else if (a > b)
		snprintf(text, SCORES_SUBMIT_TEXT_SIZE, "Problem reading high scores list  [V%d > V%d]", (int)a, (int)b);
	else
		result = SCORES_SUBMIT_OUT_OF_DATE;
	if (result == SCORES_SUBMIT_OUT_OF_DATE)
		popups.Message(NULL, Text("Scores_OldVersionNormal",
		                          "This game is out of date - you need to download the latest version."));
	else
		popups.Error(text);
	EngFree(text, 1, NULL);
	return result;
}

static _ScoresSubmitResult ReadReply(const char *reply, EngUInt16 game_version, const Popups &popups, int *minimum)
{
	// A reply must start with a space and then a letter; without the leading space it falls to the
	// unknown case.
	char answer = reply[0] == ' ' ? reply[1] : 0;
	switch (answer)
	{
	case 'A':
		popups.MessageClosedAfter(Text("Scores_Congratulations", "Congratulations!"),
		                          Text("Score_SubmittedScore", "Your score was submitted successfully!"), 3.0);
		return SCORES_SUBMIT_SUBMITTED;
	case 'B':
		return ReadMinimumReply(reply, popups, minimum);
	case 'D':
		popups.MessageClosedAfter(NULL,
		                          Text("Score_BetterScoreExists", "You have already submitted as good a score or better."),
		                          3.0);
		return SCORES_SUBMIT_BETTER_EXISTS;
	case 'V':
		return ReadVersionReply(reply, game_version, popups);
	case 'X':
		// The server's text after the letter and space goes only to the log; the player sees a
		// fixed message.
		DebugErrorAlt(ENG_FUNC, "CE: %s", DebugEscaped(reply[2] ? reply + 3 : "").Get());
		popups.Sorry("There was a problem submitting your score.");
		return SCORES_SUBMIT_ERROR;
	default:
		DebugErrorAlt(ENG_FUNC, "CE: Unknown [%s].", DebugEscaped(reply).Get());
		popups.Sorry("Unknown problem while submitting.");
		return SCORES_SUBMIT_ERROR;
	}
}

// Posts the packed body; the reply (terminated) goes into reply. -3 on a failed post or a reply
// of the wrong length, else 0.
static int Post(const char *packed, char *reply, size_t reply_size, const Popups &popups)
{
	char url[SCORES_URL_SIZE];
	// A URL too long for the buffer returns the generic error (-1) with no popup, not the
	// communication code.
	int written = snprintf(url, sizeof(url), "%s%s", ScoresMainGetServerAddress(), SCORES_SUBMIT_PATH);
	if (written < 0 || written >= (int)sizeof(url))
	{
		DebugErrorAlt(ENG_FUNC, "Request too long");
		return SCORES_SUBMIT_ERROR;
	}
	CurlInterface curl("ScoresSub", 0);
	char aborted = 0;
	// The body length counts the terminating zero, so it is posted along with the packed text.
	EngUInt32 body_length = (EngUInt32)strlen(packed) + 1;
	char ok = curl.DownloadFromUrlUsingPost(url, NULL, SCORES_SUBMIT_REPLY_SIZE, packed, body_length, 0,
	                                        SCORES_SUBMIT_TIMEOUT_S, &aborted);
	// An empty download counts as no data at all.
	const char *data = curl.GetDownloadedDataSize() ? curl.GetDownloadedData() : NULL;
	size_t length = data ? curl.GetDownloadedDataSize() : 0;
	// The reply is the server's text: copied with the buffer's bound and terminated.
	size_t kept = length < reply_size - 1 ? length : reply_size - 1;
	// With reply_size 20, at most 19 bytes are kept, which is the longest reply accepted below, so
	// an accepted reply is never cut.
	if (data)
		memcpy(reply, data, kept);
	reply[kept] = 0;
	if (!ok || !data)
	{
		DebugErrorAlt(ENG_FUNC, "Problem submitting [%s].", data ? DebugEscaped(reply).Get() : "(no data)");
	}
	// A reply of 2 bytes, or of 20 or more, is a communication problem even when the post
	// succeeded. Only a failed post or missing data is logged.
	if (!ok || !data || length < SCORES_SUBMIT_MIN_REPLY || length > SCORES_SUBMIT_MAX_REPLY)
	{
		popups.Error(Text("Score_InternetProblemCommunicating", "Problem encountered communicating with Brindlecot"));
		return SCORES_SUBMIT_COMMUNICATION_PROBLEM;
	}
	return 0;
}

_ScoresSubmitResult ScoresSubmitScore(_ScoresProgram program, EngUInt16 game_version, EngUInt32 set,
                                      const _ScoresScore *score, MWin *mwin, int *minimum)
{
	// Whether popups are allowed is decided once here and kept for every popup of this call.
	Popups popups = {(mwin && mwin->IsOn() && !mwin->PopupIsOn()) ? mwin : NULL};
	if (!score)
	{
		DebugErrorAlt(ENG_FUNC, "Parameters error");
		popups.Error(Text("Common_InternalError", "Internal Error"));
		return SCORES_SUBMIT_ERROR;
	}
	// The numbered internal errors tell the failure points apart: 1 is an invalid score, 3 is no
	// record and 4 is no packed body.
	if (!ScoresMainIsScoreValid(score, 0))
	{
		popups.Message("Error", "Internal Error 1");
		return SCORES_SUBMIT_ERROR;
	}
	// Connectivity is checked before any record is written, so an offline call allocates nothing.
	if (!EngInternetIsConnected())
	{
		popups.Error(Text("Misc_NoInternetConnection", "No connection to internet found"));
		return SCORES_SUBMIT_NO_INTERNET;
	}
	char *record = ScoresSubmitWriteRecord(program, game_version, set, score);
	if (!record)
	{
		popups.Message("Error", "Internal Error 3");
		return SCORES_SUBMIT_ERROR;
	}
	if (popups.mwin)
		popups.mwin->PopupNoticeShowItAndRemoveIt(NULL, Text("Score_SubmittingScore", "Submitting your score..."));
	// The record's terminating zero byte is packed with it, as the server expects.
	char *packed = EngZlibEncryptCompressAndEncodeToBase64Data(ScoresSubmitGetKey(), record,
	                                                          (EngUInt32)strlen(record) + 1, 0, 0, NULL);
	// The record is freed right after packing, whether or not packing worked.
	EngFree(record, 1, NULL);
	if (!packed)
	{
		popups.Message("Error", "Internal Error 4");
		return SCORES_SUBMIT_ERROR;
	}
	// One byte more than the longest accepted reply, for the terminator Post always writes.
	char reply[SCORES_SUBMIT_MAX_REPLY + 1];
	int posted = Post(packed, reply, sizeof(reply), popups);
	EngFree(packed, 1, NULL);
	// A non-zero Post result is already a result code (-1 or -3), and its popup, if any, has been
	// shown.
	if (posted != 0)
		return (_ScoresSubmitResult)posted;
	return ReadReply(reply, game_version, popups, minimum);
}
