// The version check: the request to the maker's web server, the reply and its download link,
// the weekly schedule and the check's windows.
#include "Multi_Engine/Updater/UpdaterState.h"

#include <ctype.h>
#include <stdio.h>
#include <string.h>
#include <strings.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngInternet.h"
#include "Engine/ALL/EngLanguages.h"
#include "Engine/ALL/EngMain.h"
#include "Engine/ALL/EngMiscDate.h"
#include "Engine/ALL/EngMiscSystem.h"
#include "Engine/ALL/EngString.h"

// Seconds the version read may take before it fails.
#define UPDATER_READ_TIMEOUT_S 5
// Seconds a closing message stays on screen.
#define UPDATER_PAUSE_S 2.0
// The shortest text, from the tag to the reply's end, that is taken as carrying a link; anything
// shorter leaves the link empty.
#define UPDATER_LINK_MIN 11
// When the text from the tag on is this many bytes or more, no link is taken.
#define UPDATER_LINK_MAX 256
// The most message passes made in one UpdaterProcessWindowMessages call.
#define UPDATER_PUMP_PASSES 100

// The module's one dialog. updater_text_button is -1 whenever the dialog has no text button, and
// each text setter checks it, so text calls without a dialog only pump messages.
SWin updater_win;
int updater_text_button = -1;
char updater_reply[UPDATER_REPLY_SIZE];
char updater_url[UPDATER_URL_SIZE];
_UpdaterProgramName updater_program = 0;
_UpdaterProgramType updater_edition = 0;
char updater_link[UPDATER_LINK_SIZE];
// Points into updater_link just after its last '/', or is NULL.
char *updater_link_file_name = NULL;
// 1 when the player pressed Download, 2 after a completed transfer, and 0 otherwise.
char updater_download_requested = 0;
char updater_other_product = 0;
char updater_error_text[UPDATER_ERROR_TEXT_SIZE];

// UpdaterSetServerAddress keeps this https with no trailing '/', and UPDATER_CHECK_PATH is
// appended to it.
static char updater_server[UPDATER_SERVER_SIZE] = UPDATER_DEFAULT_SERVER;
static const char *const updater_platform_text = "Linux";

struct UpdaterProgramInfo
{
	const char *code;
	const char *name;
};

// Indexed by program code; code 15 is not used.
static const UpdaterProgramInfo updater_programs[UPDATER_PROGRAM_LAST + 1] = {
    {NULL, NULL},
    {"Rally", "Brindlecot Rally"},
    {"Karts", "Brindlecot Karts"},
    {"Pinball", "Brindlecot Pinball"},
    {"Golf", "Brindlecot Mini Golf"},
    {"Chess", "Brindlecot Chess"},
    {"Bowling", "Brindlecot Bowling"},
    {"Snooker", "Brindlecot Snooker"},
    {"Darts", "Brindlecot Darts"},
    {"Puzzle", "Brindlecot Puzzle"},
    {"Cards", "Brindlecot Cards"},
    {"Boats", "Brindlecot Boats"},
    {"Tanks", "Brindlecot Tanks"},
    {"Planes", "Brindlecot Planes"},
    {"Tarvo", "Tarvo Tarvo !!!"},
    {NULL, NULL},
    {"Trucks", "Brindlecot Trucks"},
};

// Returns NULL with an error for codes outside 1..16 and for the unused code 15.
static const UpdaterProgramInfo *UpdaterGetProgramInfo(_UpdaterProgramName program)
{
	if (program < UPDATER_PROGRAM_FIRST || program > UPDATER_PROGRAM_LAST || !updater_programs[program].code)
	{
		DebugErrorAlt(ENG_FUNC, "Unknown program name");
		return NULL;
	}
	return &updater_programs[program];
}

static const char *UpdaterGetEditionText(_UpdaterProgramType edition)
{
	return edition == UPDATER_PROGRAM_TYPE_FULL ? "Full" : "Demo";
}

char UpdaterSetServerAddress(const char *scheme_and_host)
{
	// Its replies name the program to install: only https keeps them from being changed on the way.
	if (!scheme_and_host || strncasecmp(scheme_and_host, "https://", 8) != 0 ||
	    strlen(scheme_and_host) >= sizeof(updater_server))
	{
		DebugErrorAlt(ENG_FUNC, "Not an https address.");
		return 0;
	}
	EngSafeStrcpy(updater_server, scheme_and_host, sizeof(updater_server));
	// The check's path starts with its own '/'.
	size_t length = strlen(updater_server);
	while (length > 0 && updater_server[length - 1] == '/')
		updater_server[--length] = 0;
	return 1;
}

const char *UpdaterGetServerAddress()
{
	return updater_server;
}

// A missing token or an empty translation falls back to default_text.
const char *UpdaterText(const char *token, const char *default_text)
{
	if (EngLangTokenExists(token))
	{
		const char *text = EngLanguagesGetString(token);
		if (text && text[0])
			return text;
	}
	return default_text;
}

// Only one dialog exists at a time, so an existing one is destroyed first and the text id reset,
// since ids from the old window no longer apply. Returns 0 when creation fails, and callers then
// go on without a dialog.
char UpdaterCreateDialog(int width, int height)
{
	if (updater_win.IsCreated())
		updater_win.DestroyMainWindow();
	updater_text_button = -1;
	SWinCreateInfo info;
	memset(&info, 0, sizeof(info));
	info.x = -1;
	info.y = -1;
	info.width = width;
	info.height = height;
	info.r = info.g = info.b = 0.94f;
	if (!updater_win.CreateMainWindow(&info))
		return 0;
	updater_win.SetContextsForAllCallbacks(NULL);
	return 1;
}

void UpdaterDestroyDialog()
{
	updater_text_button = -1;
	if (updater_win.IsCreated())
		updater_win.DestroyMainWindow();
}

// Pumps messages every 20 ms while waiting so the dialog keeps responding; 0 or a negative number
// of seconds returns at once.
void UpdaterPause(double seconds)
{
	double until = EngMainUpdateCurrentTime() + seconds;
	while (EngMainUpdateCurrentTime() < until)
	{
		UpdaterProcessWindowMessages();
		EngMiscCallPlatformSleepFunc(0.02);
	}
}

void UpdaterProcessWindowMessages()
{
	// Stops early once no window exists.
	for (int i = 0; i < UPDATER_PUMP_PASSES && updater_win.IsCreated(); i++)
	{
		updater_win.ProcessAnyWindowsMessages();
		EngMiscCallPlatformSleepFunc(0.0001);
	}
}

void UpdaterClearText()
{
	if (updater_text_button >= 0)
		updater_win.SetButtonText(updater_text_button, "");
	UpdaterProcessWindowMessages();
}

// Keeps at most UPDATER_APPEND_LIMIT characters of the current text and adds text after them, cut
// to fit the work buffer.
void UpdaterAppendText(const char *text)
{
	if (updater_text_button >= 0 && text)
	{
		static char work[UPDATER_WORK_TEXT_SIZE];
		work[0] = 0;
		updater_win.GetButtonText(updater_text_button, work, UPDATER_APPEND_LIMIT + 1);
		size_t used = strlen(work);
		EngSafeStrcpy(work + used, text, sizeof(work) - used);
		updater_win.SetButtonText(updater_text_button, work);
	}
	UpdaterProcessWindowMessages();
}

static void UpdaterSetText(const char *text)
{
	if (updater_text_button >= 0)
		updater_win.SetButtonText(updater_text_button, text);
	UpdaterProcessWindowMessages();
}

char UpdaterSetupUrl(_UpdaterProgramName program, float version, _UpdaterProgramType edition)
{
	const UpdaterProgramInfo *info = UpdaterGetProgramInfo(program);
	if (!info)
		return 0;
	updater_program = program;
	updater_edition = edition;
	// Three decimals with a decimal point whatever the locale (1.5 is sent as 1.500).
	long thousandths = (long)(version * 1000.0f + (version >= 0 ? 0.5f : -0.5f));
	// Rounding is half away from zero: -0.25 becomes -250. The sign is written on its own so that
	// -0.25 is sent as "-0.250" rather than losing its sign in the integer part 0.
	char version_text[32];
	snprintf(version_text, sizeof(version_text), "%s%ld.%03ld", thousandths < 0 ? "-" : "",
	         (thousandths < 0 ? -thousandths : thousandths) / 1000,
	         (thousandths < 0 ? -thousandths : thousandths) % 1000);
	// Gives the server, then UPDATER_CHECK_PATH, then
	// "?platform=Linux&program=<code>&program_type=Full&version=1.500". Any edition other than
	// full is sent as Demo.
	snprintf(updater_url, sizeof(updater_url), "%s%s?platform=%s&program=%s&program_type=%s&version=%s",
	         updater_server, UPDATER_CHECK_PATH, updater_platform_text, info->code, UpdaterGetEditionText(edition),
	         version_text);
	return 1;
}

const char *UpdaterGetURL()
{
	if (!updater_url[0])
	{
		DebugErrorAlt(ENG_FUNC, "No url.");
		return NULL;
	}
	return updater_url;
}

// The char argument is unused. The name is that of the program last given to UpdaterSetupUrl, or
// NULL before any.
const char *UpdaterGetProgramName(char)
{
	const UpdaterProgramInfo *info = UpdaterGetProgramInfo(updater_program);
	return info ? info->name : NULL;
}

const char *UpdaterGetReplyText()
{
	return updater_reply;
}

const char *UpdaterGetDownloadLink()
{
	return updater_link;
}

SWin *UpdaterGetDialog()
{
	return &updater_win;
}

// Takes the download tag and its link off the reply.
static void UpdaterParseDownloadTag()
{
	// Both are cleared first, so a reply without a tag leaves no link from an earlier reply.
	updater_link[0] = 0;
	updater_link_file_name = NULL;
	char *tag = strstr(updater_reply, UPDATER_DOWNLOAD_TAG);
	if (!tag)
		return;
	size_t rest = strlen(tag);
	// In this case no link is taken, and the reply is cut 256 bytes after the tag's start.
	if (rest >= UPDATER_LINK_MAX)
	{
		DebugErrorAlt(ENG_FUNC, "Link too long <%s...>", DebugEscaped(tag, 256).Get());
		tag[UPDATER_LINK_MAX] = 0;
		return;
	}
	if (rest >= UPDATER_LINK_MIN)
	{
		const char *start = tag + strlen(UPDATER_DOWNLOAD_TAG);
		const char *end = strchr(start, '>');
		size_t length = end ? (size_t)(end - start) : strlen(start);
		if (length >= sizeof(updater_link))
			length = sizeof(updater_link) - 1;
		memcpy(updater_link, start, length);
		updater_link[length] = 0;
	}
	*tag = 0;
}

// The error and reply are cleared first, so after a failure updater_error_text says why and the
// reply is empty. Non-https URLs are refused before any connection. raw 1 keeps the reply as read;
// raw 0 also checks it and takes the link off.
char UpdaterReadURL(char *url, char raw)
{
	updater_error_text[0] = 0;
	updater_reply[0] = 0;
	if (!EngInternetIsConnected())
	{
		EngSafeStrcpy(updater_error_text, "No connection to the internet found", sizeof(updater_error_text));
		return 0;
	}
	if (url && strncasecmp(url, "https://", 8) != 0)
	{
		DebugErrorAlt(ENG_FUNC, "Not an https address <%s>", DebugEscaped(url).Get());
		EngSafeStrcpy(updater_error_text, "Could not read result from the URL", sizeof(updater_error_text));
		return 0;
	}
	// A null URL, an empty URL and a read returning 0 bytes or an error all fail alike.
	if (!url || !url[0] ||
	    EngInternetConnectAndReadURL(url, updater_reply, UPDATER_REPLY_SIZE, NULL, NULL, NULL,
	                                 UPDATER_READ_TIMEOUT_S, 0) <= 0)
	{
		updater_reply[0] = 0;
		EngSafeStrcpy(updater_error_text, "Could not read result from the URL", sizeof(updater_error_text));
		return 0;
	}
	if (raw)
		return 1;
	return UpdaterTakeReply();
}

// An empty reply, or one starting with " X", counts as an error from the server.
char UpdaterTakeReply()
{
	if (!updater_reply[0] || (updater_reply[0] == ' ' && updater_reply[1] == 'X'))
	{
		DebugErrorAlt(ENG_FUNC, "Got result <%s>", DebugEscaped(updater_reply).Get());
		EngSafeStrcpy(updater_error_text, "Error returned from the URL", sizeof(updater_error_text));
		return 0;
	}
	UpdaterParseDownloadTag();
	return 1;
}

// Reads the check path without a query, raw, only to see that the server answers. On failure, the
// error text goes to buffer when it has room for at least 2 bytes.
char UpdaterDoInternetCheck(char *buffer, int size)
{
	char address[UPDATER_URL_SIZE];
	snprintf(address, sizeof(address), "%s%s", updater_server, UPDATER_CHECK_PATH);
	if (UpdaterReadURL(address, 1))
	{
		if (buffer && size >= 33)
			EngSafeStrcpy(buffer, "Internet Test Ok", (size_t)size);
		return 1;
	}
	if (buffer && size >= 2)
		EngSafeStrcpy(buffer, updater_error_text, (size_t)size);
	return 0;
}

// Runs Updater only when last_check is not later than the date 7 days back, and returns 0
// otherwise. With today the 10th, a check on the 3rd runs again; a check on the 4th does not.
char UpdaterDoWeeklyVersionCheck(_EngMiscDate *last_check, _UpdaterProgramName program, float version,
                                 _UpdaterProgramType edition)
{
	if (!last_check)
		return 0;
	_EngMiscDate today = {0, 0, 0, {0, 0}}, week_ago;
	EngMiscGetTodaysDate(&today);
	week_ago = today;
	for (int i = 0; i < 7; i++)
		EngMiscGetPreviousDay(&week_ago);
	if (EngMiscDateIsDateLaterThanDate(*last_check, week_ago))
		return 0;
	// Stored first: a check that fails or is closed is not repeated for a week.
	*last_check = today;
	return Updater(program, version, edition);
}

// The three callbacks end the window loop; only Download leaves a flag that Updater acts on.
void UpdaterCloseCB(SWin *win, void *)
{
	if (win)
		win->QuitWindowLoop();
}

void UpdaterDownloadCB(SWin *win, void *)
{
	updater_download_requested = 1;
	if (win)
		win->QuitWindowLoop();
}

// Once the window is quitting, the download's progress callback returns 1 and the transfer is
// aborted.
void UpdaterCancelDownloadCB(SWin *win, void *)
{
	DebugNote(DEBUG_NOTE_TYPE_DBG_NOTICE, "Download cancelled.");
	if (win)
		win->QuitWindowLoop();
}

// Shows the last message for 2 seconds, closes the dialog and returns 0 for Updater.
static char UpdaterCheckEnds(const char *text)
{
	UpdaterSetText(text);
	UpdaterPause(UPDATER_PAUSE_S);
	UpdaterDestroyDialog();
	return 0;
}

// Returns 1 only when the player asked for the download and UpdaterStartDownload returned 1. A
// failed check, an up-to-date reply or Close gives 0.
char Updater(_UpdaterProgramName program, float version, _UpdaterProgramType edition)
{
	updater_download_requested = 0;
	// Without a dialog the check still runs, and its texts then only pump messages.
	if (UpdaterCreateDialog(400, 90))
	{
		updater_text_button = updater_win.AddTextButtonToWindow(0, 22, 400, 20, "Updating", SWIN_TEXT_ALIGN_CENTRE);
	}
	UpdaterSetText(UpdaterText("Updater_CheckingForUpdates", "Checking for updates ..."));

	if (!UpdaterSetupUrl(program, version, edition) || !UpdaterReadURL(updater_url, 0))
		return UpdaterCheckEnds(UpdaterText("Updater_CheckFailed", "Check Failed."));
	// An update is known only by this text in the reply; any other reply means no newer version.
	if (!strstr(updater_reply, UPDATER_OUT_OF_DATE_TEXT))
		return UpdaterCheckEnds(UpdaterText("Updater_NoNewVersionExists", "No new version exists at this time."));

	UpdaterDestroyDialog();
	if (UpdaterCreateDialog(640, 420))
	{
		// The reply shown here was already cut at the download tag, so the link is not in the
		// text.
		int reply = updater_win.AddEditTextButtonToWindow(20, 20, 600, 320, updater_reply);
		updater_win.SetButtonTextAlign(reply, SWIN_TEXT_ALIGN_LEFT);
		updater_win.AddPushButtonToWindow(480, 360, 140, 20, "Close", UpdaterCloseCB);
		updater_win.AddPushButtonToWindow(20, 360, 140, 20, "Download", UpdaterDownloadCB);
		while (updater_win.ProcessAnyWindowsMessages())
			EngMiscCallPlatformSleepFunc(0.005);
	}
	UpdaterDestroyDialog();

	// Passing NULL makes the download use the link taken from this reply.
	if (updater_download_requested != 1)
		return 0;
	updater_download_requested = 0;
	return UpdaterStartDownload(NULL) ? 1 : 0;
}
