// The update download: the link of the server's reply (or a product page's link) is fetched into
// "Download.part" in the data folder and, when complete, moved to the Desktop. The file is never
// opened or run here.
#include "Multi_Engine/Updater/UpdaterState.h"

#include <curl/curl.h>
#include <stdio.h>
#include <string.h>
#include <strings.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngFile.h"
#include "Engine/ALL/EngMiscSystem.h"
#include "Engine/ALL/EngString.h"
#include "Multi_Engine/Misc/CurlInterface.h"
#include "Multi_Engine/Misc/PrefFolder.h"

// The step recorded when curl_easy_perform runs; an abort at this step is a cancel and is not
// logged as an error.
#define UPDATER_STEP_PERFORM 8
#define UPDATER_MESSAGE_SIZE 512
#define UPDATER_SHOWN_NAME_SIZE 64

// Returns the bytes written. libcurl fails the transfer when this differs from size * count, so a
// short file write or a null file stops it.
size_t UpdaterCurlWriteFunctionCB(void *data, size_t size, size_t count, void *file)
{
	size_t total = size * count;
	if (total == 0 || !file)
		return 0;
	return ((EngFile *)file)->FWrite(data, (EngUInt32)total);
}

// The percent has one decimal: 1234 of 10000 gives 123.4 + 0.5 = 123, shown as 12.3. A nonzero
// return makes libcurl abort. That happens when the dialog is gone, quitting after Cancel, or has
// no text button.
int UpdaterCurlProgressCB(void *, double total, double now, double, double)
{
	double percent = total > 0 ? (double)(long)(now * 1000.0 / total + 0.5) / 10.0 : 0.0;
	if (!updater_win.IsCreated() || updater_win.IsQuitting() || updater_text_button < 0)
		return 1;
	char text[256];
	// Another product shows its file name; this program shows its own name.
	const char *name = updater_other_product ? updater_link_file_name : UpdaterGetProgramName(0);
	if (name && name[0])
		snprintf(text, sizeof(text), "Downloading %s (%.1f%%) ...", name, percent);
	else
		snprintf(text, sizeof(text), "Downloading (%.1f%%) ...", percent);
	updater_win.SetButtonText(updater_text_button, text);
	UpdaterProcessWindowMessages();
	return 0;
}

// Adapts libcurl's transfer-info callback to the double-based progress callback.
static int UpdaterXferInfo(void *context, curl_off_t total, curl_off_t now, curl_off_t up_total, curl_off_t up_now)
{
	return UpdaterCurlProgressCB(context, (double)total, (double)now, (double)up_total, (double)up_now);
}

// A program to install is fetched over https alone: a plain-text transfer could be changed on
// the way.
static char UpdaterIsWebLink(const char *link)
{
	return strncasecmp(link, "https://", 8) == 0;
}

// A name from a link must stay inside the Desktop folder and be a plain file name.
static char UpdaterIsSafeFileName(const char *name)
{
	if (!name[0])
		return 1; // judged after the transfer, as an empty name
	if (!PrefFolderIsSafeName(name))
		return 0;
	for (const unsigned char *c = (const unsigned char *)name; *c; c++)
		if (*c < 32 || *c == 127 || *c == '\\')
			return 0;
	return 1;
}

// libcurl is shut down only when this download set it up. This always returns 1, so even a failed
// download ends UpdaterStartDownload with 1; the popup tells the outcome.
static char UpdaterDownloadEnds(char curl_set_up_here, char success, const char *message)
{
	if (curl_set_up_here)
		CurlInterface_ExitCurl();
	UpdaterDestroyDialog();
	if (success)
		EngMiscShowPopupMessage(ENG_MISC_POPUP_INFO, "Download Complete", message);
	else
		EngMiscShowPopupMessage(ENG_MISC_POPUP_ERROR, "", "The download was not completed.");
	return 1;
}

// Runs the transfer into the part file; 1 when it completed.
static char UpdaterTransfer(const char *part_path)
{
	CURL *handle = CurlInterface_CallCurlEasyInit();
	if (!handle)
	{
		DebugErrorAlt(ENG_FUNC, "CurlInterface_CallCurlEasyInit() failed");
		return 0;
	}
	// A part file left from an earlier run is removed before a fresh one is written.
	EngFileDeleteIfExists(part_path, 0);
	EngFile file;
	if (!file.OpenForWriting(part_path, 0))
	{
		DebugErrorAlt(ENG_FUNC, "Could not create file for downloading <%s>", part_path);
		curl_easy_cleanup(handle);
		return 0;
	}
	// step names the last option tried, so the error log shows which setopt failed.
	int step = 0;
	CURLcode code = curl_easy_setopt(handle, CURLOPT_WRITEDATA, &file);
	if (code == CURLE_OK)
	{
		step = 1;
		code = curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &UpdaterCurlWriteFunctionCB);
	}
	if (code == CURLE_OK)
	{
		step = 2;
		code = curl_easy_setopt(handle, CURLOPT_URL, updater_link);
		// The URL is refused unless the handle can be restricted to https.
		if (code == CURLE_OK && !CurlInterface_RestrictToHttps(handle))
			code = CURLE_UNSUPPORTED_PROTOCOL;
	}
	if (code == CURLE_OK)
	{
		step = 3;
		code = curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
	}
	if (code == CURLE_OK)
	{
		step = 4;
		code = curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &UpdaterXferInfo);
	}
	// These two options are set whatever happened above, and their results are not checked.
	curl_easy_setopt(handle, CURLOPT_IPRESOLVE, (long)CURL_IPRESOLVE_V4);
	// An error page from the server is not the file asked for.
	curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
	if (code == CURLE_OK)
	{
		step = UPDATER_STEP_PERFORM;
		code = curl_easy_perform(handle);
	}
	// The file is closed before it is moved or deleted.
	file.Close();
	curl_easy_cleanup(handle);
	if (code == CURLE_OK)
		return 1;
	// Any failure leaves no part file behind.
	EngFileDeleteIfExists(part_path, 0);
	if (!(step == UPDATER_STEP_PERFORM && code == CURLE_ABORTED_BY_CALLBACK))
		DebugErrorAlt(ENG_FUNC, "Problem (from: %d  error: %d)", step, (int)code);
	return 0;
}

char UpdaterStartDownload(const char *link)
{
	if (link)
	{
		EngSafeStrcpy(updater_link, link, sizeof(updater_link));
		updater_other_product = 1;
	}
	else
		updater_other_product = 0;
	updater_download_requested = 0;

	char *slash = strrchr(updater_link, '/');
	updater_link_file_name = slash ? slash + 1 : NULL;
	if (!slash || !UpdaterIsWebLink(updater_link) || !UpdaterIsSafeFileName(updater_link_file_name))
	{
		updater_link_file_name = NULL;
		EngMiscShowPopupMessage(ENG_MISC_POPUP_ERROR, "", "Internal Error 3.");
		DebugErrorAlt(ENG_FUNC, "Invalid link name");
		return 0;
	}

	if (UpdaterCreateDialog(450, 90))
	{
		updater_text_button =
		    updater_win.AddTextButtonToWindow(10, 22, 330, 20, "Downloading...", SWIN_TEXT_ALIGN_LEFT);
		int cancel = updater_win.AddPushButtonToWindow(360, 20, 80, 20, "Cancel", UpdaterCancelDownloadCB);
		updater_win.SetButtonTextAlign(cancel, SWIN_TEXT_ALIGN_CENTRE);
	}
	UpdaterProcessWindowMessages();

	// libcurl is set up here only when it isn't already initialised, and in that case
	// UpdaterDownloadEnds shuts it down.
	char set_up_here = 0;
	if (!CurlInterface_IsCurlInitialised())
	{
		if (!CurlInterface_InitCurl())
			return UpdaterDownloadEnds(0, 0, NULL);
		set_up_here = 1;
	}
	char part_path[PREF_FOLDER_PATH_SIZE];
	EngSafeStrcpy(part_path, PrefFolderGetMainFolderWithFileAppended(UPDATER_PART_FILE), sizeof(part_path));
	if (!UpdaterTransfer(part_path))
		return UpdaterDownloadEnds(set_up_here, 0, NULL);
	updater_download_requested = 2;

	// A link ending in '/' gives an empty name. That name passed the name check but has no file to
	// place.
	const char *name = updater_link_file_name;
	if (!name || !name[0])
	{
		EngFileDeleteIfExists(part_path, 0);
		DebugErrorAlt(ENG_FUNC, "Internal Error 1 <%s>", DebugEscaped(updater_link).Get());
		return UpdaterDownloadEnds(set_up_here, 0, NULL);
	}
	char desktop[PREF_FOLDER_PATH_SIZE];
	EngSafeStrcpy(desktop, PrefFolderGetDesktopFolder(), sizeof(desktop));
	// The system names a Desktop even when the home folder has none yet.
	if (!EngFileDirectoryExists(desktop) && !EngFileCreateDirectory(desktop, 1))
		DebugErrorAlt(ENG_FUNC, "Could not create the folder <%s>", desktop);
	// The reply buffer takes the target path now.
	snprintf(updater_reply, sizeof(updater_reply), "%s/%s", desktop, name);
	// An existing file of that name is kept; the new file goes to "Latest_<name>", replacing any
	// earlier Latest_ copy.
	if (EngFileExists(updater_reply, 0))
	{
		snprintf(updater_reply, sizeof(updater_reply), "%s/Latest_%s", desktop, name);
		EngFileDeleteIfExists(updater_reply, 0);
	}
	// On a failed move the part file is removed, so nothing is left in the data folder.
	if (!EngFileMoveFile(part_path, updater_reply))
	{
		EngFileDeleteIfExists(part_path, 0);
		DebugErrorAlt(ENG_FUNC, "There was a problem moving the file to the folder <%s> ( <%s> -> <%s> )", desktop,
		              part_path, DebugEscaped(updater_reply).Get());
		return UpdaterDownloadEnds(set_up_here, 0, NULL);
	}

	// The name in the message is cut to 63 characters.
	char shown[UPDATER_SHOWN_NAME_SIZE];
	EngSafeStrcpy(shown, name, sizeof(shown));
	char message[UPDATER_MESSAGE_SIZE];
	if (!updater_other_product)
		snprintf(message, sizeof(message),
		         "The file \"%s\" has been placed on your Desktop.\n\nPlease remove any older versions of the "
		         "program, then install the program as you did the previous version.",
		         shown);
	else
		snprintf(message, sizeof(message), "The file \"%s\" is now %s.", shown, "on your Desktop");
	return UpdaterDownloadEnds(set_up_here, 1, message);
}
