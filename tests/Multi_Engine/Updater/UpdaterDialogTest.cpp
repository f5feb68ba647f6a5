// The version check and the update download with their windows, on an X server of the test
// program's own: the test presses the dialog's buttons as a player would.
#include "Multi_Engine/Updater/Updater.h"

#include <gtk/gtk.h>
#include <gtest/gtest.h>
#include <string.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/Engine/ALL/FoundationTestSupport.h"
#include "tests/Multi_Engine/OnlineTestServer.h"

namespace
{
// Presses the dialog's button with that label once it shows; gives up (ending the dialog's loop)
// after about ten seconds. Also records the status texts the dialog shows meanwhile.
struct Presser
{
	// The label of the button to press; an empty label means press nothing and only watch.
	std::string label;
	// The number of timer calls so far. At 20 ms each, 500 calls make the ten-second limit.
	int ticks = 0;
	// Set on the first press, so a button is pressed at most once even if the dialog stays open.
	bool pressed = false;
	// The distinct texts of button 0 in the order they appeared, which the tests read as the
	// dialog's status line.
	std::vector<std::string> texts;
};

// Called by a GLib timer while the dialog's loop runs. It returns G_SOURCE_CONTINUE to be called
// again and G_SOURCE_REMOVE after the last tick.
gboolean PressTick(gpointer data)
{
	Presser *presser = (Presser *)data;
	SWin *win = UpdaterGetDialog();
	if (win->IsCreated())
	{
		char text[512];
		// A text is kept only when it differs from the last one, so a status shown for many ticks
		// is recorded once.
		if (win->GetButtonText(0, text, sizeof(text)) && (presser->texts.empty() || presser->texts.back() != text))
			presser->texts.push_back(text);
		for (int i = 0; i < win->GetNumButtons() && !presser->pressed && !presser->label.empty(); i++)
		{
			GtkWidget *control = (GtkWidget *)win->GetButtonControl(i);
			// Only GTK buttons are compared by label; any other control is skipped.
			if (GTK_IS_BUTTON(control) && presser->label == gtk_button_get_label(GTK_BUTTON(control)))
			{
				presser->pressed = true;
				gtk_button_clicked(GTK_BUTTON(control));
			}
		}
	}
	// On tick 501 the dialog's loop is ended, so Updater returns and the test fails instead of
	// hanging.
	if (++presser->ticks > 500)
	{
		if (win->IsCreated())
			win->QuitWindowLoop();
		return G_SOURCE_REMOVE;
	}
	return G_SOURCE_CONTINUE;
}
}  // namespace

class UpdaterDialogTest : public ::testing::Test
{
protected:
	static void SetUpTestSuite()
	{
		EngMisc_SetNativeAlertHandler_LNX(RecordAlert);
		desktop = new std::string(OnlineTestPrepareFolders());
		server = new OnlineTestServer(true);
	}
	static void TearDownTestSuite()
	{
		UpdaterSetServerAddress(UPDATER_DEFAULT_SERVER);
		delete server;
		delete desktop;
	}
	void SetUp() override { ASSERT_GT(server->Port(), 0); }
	// Removes a timer left by a test that stopped early on a failed ASSERT, so it never fires into
	// the next test's Presser.
	void TearDown() override
	{
		if (source)
			g_source_remove(source);
	}
	// Runs the check against a mode of the stand-in server, pressing the labelled button.
	char RunCheck(const char *mode, const char *press)
	{
		EXPECT_TRUE(UpdaterSetServerAddress((server->Base() + mode).c_str()));
		presser.label = press ? press : "";
		// The timer is added before Updater, because Updater blocks in the dialog's loop until a
		// button or PressTick ends it.
		source = g_timeout_add(20, PressTick, &presser);
		char result = Updater(UPDATER_PROGRAM_TARVO, 1.5f, UPDATER_PROGRAM_TYPE_FULL);
		g_source_remove(source);
		// Zeroed so that TearDown does not remove the same source a second time.
		source = 0;
		return result;
	}
	static bool Exists(const std::string &path)
	{
		struct stat info;
		return stat(path.c_str(), &info) == 0;
	}
	// Download.part in the main preference folder holds an unfinished download; tests check that
	// it is gone afterwards.
	static std::string PartFile() { return PrefFolderGetMainFolderWithFileAppended("Download.part"); }
	Presser presser;
	guint source = 0;
	static OnlineTestServer *server;
	static std::string *desktop;
};
OnlineTestServer *UpdaterDialogTest::server = nullptr;
std::string *UpdaterDialogTest::desktop = nullptr;

TEST_F(UpdaterDialogTest, AnUpToDateProgramIsToldSo)
{
	EXPECT_EQ(0, RunCheck("/current", NULL));
	// The dialog is closed by the time Updater returns.
	EXPECT_FALSE(UpdaterGetDialog()->IsCreated());
	EXPECT_NE(presser.texts.end(),
	          std::find(presser.texts.begin(), presser.texts.end(), "No new version exists at this time."));
}

TEST_F(UpdaterDialogTest, ACheckThatFailsSaysSo)
{
	EXPECT_EQ(0, RunCheck("/error", NULL));
	EXPECT_NE(presser.texts.end(), std::find(presser.texts.begin(), presser.texts.end(), "Check Failed."));
}

TEST_F(UpdaterDialogTest, DownloadPlacesTheUpdateOnTheDesktop)
{
	std::string target = *desktop + "/TarvoTarvo-1.6.tar.gz";
	std::string latest = *desktop + "/Latest_TarvoTarvo-1.6.tar.gz";
	// Both names are removed first, so the first download takes the plain name.
	remove(target.c_str());
	remove(latest.c_str());

	EXPECT_EQ(1, RunCheck("/outdated", "Download"));
	EXPECT_TRUE(presser.pressed);
	EXPECT_EQ("update of TarvoTarvo-1.6.tar.gz", ReadWholeFile(target));
	EXPECT_EQ("Download Complete", LastAlert().title);
	EXPECT_NE(std::string::npos, LastAlert().message.find("\"TarvoTarvo-1.6.tar.gz\" has been placed on your Desktop"));
	EXPECT_FALSE(Exists(PartFile()));

	// A second download keeps the first and takes the "Latest_" name, replacing an older one.
	WriteWholeFile(latest, "older");
	// A fresh Presser clears pressed and the recorded texts before the second run.
	presser = Presser();
	EXPECT_EQ(1, RunCheck("/outdated", "Download"));
	EXPECT_EQ("update of TarvoTarvo-1.6.tar.gz", ReadWholeFile(latest));
	EXPECT_EQ("update of TarvoTarvo-1.6.tar.gz", ReadWholeFile(target));
}

TEST_F(UpdaterDialogTest, CloseTakesNoUpdate)
{
	int alerts = LastAlert().count;
	EXPECT_EQ(0, RunCheck("/outdated", "Close"));
	EXPECT_TRUE(presser.pressed);
	// Close raises no alert, so the count stays the same.
	EXPECT_EQ(alerts, LastAlert().count);
}

TEST_F(UpdaterDialogTest, FailedDownloadsAreNotCompleted)
{
	struct Case
	{
		const char *mode;
		const char *press_during_download;
	} cases[] = {{"/badfile", NULL}, {"/slowfile", "Cancel"}};
	for (const Case &c : cases)
	{
		presser = Presser();
		EXPECT_TRUE(UpdaterSetServerAddress((server->Base() + c.mode).c_str()));
		// The check is read without a dialog, so UpdaterStartDownload(NULL) uses its link and the
		// timer watches only the download window.
		ASSERT_EQ(1, UpdaterSetupUrl(UPDATER_PROGRAM_TARVO, 1.5f, UPDATER_PROGRAM_TYPE_FULL));
		ASSERT_EQ(1, UpdaterReadURL((char *)UpdaterGetURL(), 0));
		presser.label = c.press_during_download ? c.press_during_download : "";
		source = g_timeout_add(20, PressTick, &presser);
		EXPECT_EQ(1, UpdaterStartDownload(NULL)) << c.mode;
		g_source_remove(source);
		source = 0;
		EXPECT_EQ("The download was not completed.", LastAlert().message) << c.mode;
		EXPECT_FALSE(Exists(PartFile())) << c.mode;
		EXPECT_FALSE(UpdaterGetDialog()->IsCreated());
	}
	EXPECT_FALSE(Exists(*desktop + "/Slow.bin"));
	EXPECT_FALSE(Exists(*desktop + "/Gone.tar.gz"));
}

// A download that a redirect would take to plain http is refused on the way.
TEST_F(UpdaterDialogTest, ADownloadRedirectedToPlainHttpIsNotCompleted)
{
	DebugClearLog(0);
	// The Presser has an empty label here, so it only watches and ends the loop if the download
	// runs past the limit.
	source = g_timeout_add(20, PressTick, &presser);
	EXPECT_EQ(1, UpdaterStartDownload(server->Url("/files-to-http/Plain.tar.gz").c_str()));
	g_source_remove(source);
	source = 0;
	EXPECT_EQ("The download was not completed.", LastAlert().message);
	EXPECT_TRUE(LogContains("Problem (from: 8  error: 1)"));
	EXPECT_FALSE(Exists(*desktop + "/Plain.tar.gz"));
	EXPECT_FALSE(Exists(PartFile()));
}

// The system names $HOME/Desktop even when there is none: the folder is made for the download.
TEST_F(UpdaterDialogTest, AMissingDesktopIsMadeForTheDownload)
{
	std::string file = *desktop + "/TarvoTarvo-1.6.tar.gz";
	std::string command = "rm -rf '" + *desktop + "'";
	// The whole desktop folder is deleted through the shell, and the download must create it
	// again.
	ASSERT_EQ(0, system(command.c_str()));
	ASSERT_FALSE(Exists(*desktop));
	EXPECT_EQ(1, RunCheck("/outdated", "Download"));
	EXPECT_EQ("Download Complete", LastAlert().title);
	EXPECT_EQ("update of TarvoTarvo-1.6.tar.gz", ReadWholeFile(file));
}

TEST_F(UpdaterDialogTest, ALinkNamingAHiddenFileIsRefused)
{
	// The refusal returns 0 and raises the same alert as the refused links in the check tests.
	EXPECT_EQ(0, RunCheck("/dotlink", "Download"));
	EXPECT_EQ("Internal Error 3.", LastAlert().message);
	EXPECT_FALSE(Exists(*desktop + "/.hidden"));
}
