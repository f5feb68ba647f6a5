// The version check without any display (the dialogs cannot open, so every step runs without
// its window): the request, the reply and its link, the weekly schedule and refused links.
#include "Multi_Engine/Updater/Updater.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <string>

#include "Engine/ALL/EngMiscDate.h"
#include "tests/Engine/ALL/FoundationTestSupport.h"
#include "tests/Multi_Engine/OnlineTestServer.h"

namespace
{
// No display for this program: GTK must never find one.
[[maybe_unused]] const bool no_display = (unsetenv("DISPLAY"), unsetenv("WAYLAND_DISPLAY"), true);
}

// One local OnlineTestServer and one prepared desktop folder serve every test in the suite. Each
// test points the updater at a mode path of that server, so the server address carries over from
// test to test until TearDownTestSuite resets it.
class UpdaterCheckTest : public ::testing::Test
{
protected:
	// Alerts go to RecordAlert before anything runs, so each test can compare LastAlert().count
	// before and after a call. The desktop path from OnlineTestPrepareFolders is kept to check
	// which files a download left there.
	static void SetUpTestSuite()
	{
		EngMisc_SetNativeAlertHandler_LNX(RecordAlert);
		desktop = new std::string(OnlineTestPrepareFolders());
		server = new OnlineTestServer(true);
	}
	static void TearDownTestSuite()
	{
		// The address is set back before the server is deleted, so later suites are not pointed at
		// a server that no longer runs.
		UpdaterSetServerAddress(UPDATER_DEFAULT_SERVER);
		delete server;
		delete desktop;
	}
	// A port that is not above zero means the server never came up; every test needs it, so each
	// one stops at once.
	void SetUp() override { ASSERT_GT(server->Port(), 0); }
	// The mode is appended to the https base, e.g. Base() + "/echo". The assertion fails the test
	// when the updater refuses the address.
	static void UseMode(const char *mode) { ASSERT_TRUE(UpdaterSetServerAddress((server->Base() + mode).c_str())); }
	// An https address on a port where nothing listens, so every read against it fails.
	static std::string ClosedServer() { return "https://127.0.0.1:" + std::to_string(OnlineTestServer::ClosedPort()); }
	static bool Exists(const std::string &path)
	{
		// Success of stat is taken as existence, so any entry counts, a folder as well as a file.
		struct stat info;
		return stat(path.c_str(), &info) == 0;
	}
	static OnlineTestServer *server;
	static std::string *desktop;
};
OnlineTestServer *UpdaterCheckTest::server = nullptr;
std::string *UpdaterCheckTest::desktop = nullptr;

TEST_F(UpdaterCheckTest, TheRequestNamesPlatformProgramEditionAndVersion)
{
	// The /echo reply is the query the server received, which lets the sent request be compared
	// with the expected one.
	UseMode("/echo");
	ASSERT_EQ(1, UpdaterSetupUrl(UPDATER_PROGRAM_TARVO, 1.5f, UPDATER_PROGRAM_TYPE_FULL));
	// 1.5f is written with three decimals, as 1.500, and the program and edition constants are
	// written as words.
	const std::string query = "platform=Linux&program=Tarvo&program_type=Full&version=1.500";
	EXPECT_EQ(server->Base() + "/echo/cgi-bin/common/updater/CheckVersionV2.cgi?" + query, UpdaterGetURL());
	ASSERT_EQ(1, UpdaterReadURL((char *)UpdaterGetURL(), 0));
	EXPECT_EQ(query, UpdaterGetReplyText());
	EXPECT_STREQ("Tarvo Tarvo !!!", UpdaterGetProgramName(0));

	// A program number outside the known ones makes setup return 0 and log the reason.
	EXPECT_EQ(0, UpdaterSetupUrl(15, 1.5f, UPDATER_PROGRAM_TYPE_FULL));
	EXPECT_TRUE(LogContains("Unknown program name"));
}

TEST_F(UpdaterCheckTest, OnlyWebAddressesServeAsTheServer)
{
	// Other schemes, NULL, plain http and the server's own plain base are each refused with 0.
	// Only the https address further down is accepted.
	EXPECT_EQ(0, UpdaterSetServerAddress("ftp://127.0.0.1"));
	EXPECT_EQ(0, UpdaterSetServerAddress("file:///tmp"));
	EXPECT_EQ(0, UpdaterSetServerAddress(NULL));
	EXPECT_EQ(0, UpdaterSetServerAddress("http://updates.example/"));
	EXPECT_EQ(0, UpdaterSetServerAddress((server->PlainBase() + "/current").c_str()));
	EXPECT_TRUE(LogContains("Not an https address."));
	EXPECT_EQ(1, UpdaterSetServerAddress("https://updates.example/"));
	// The trailing slash of the accepted address is dropped when it is stored.
	EXPECT_STREQ("https://updates.example", UpdaterGetServerAddress());
}

TEST_F(UpdaterCheckTest, RepliesAreReadAndTheirLinkTaken)
{
	// ok is the expected result of the read, and out_of_date says whether the reply text says so.
	// link is the expected download link, empty when the reply gives none.
	struct Case
	{
		const char *mode;
		char ok;
		bool out_of_date;
		std::string link;
	} cases[] = {
	    {"/current", 1, false, ""},
	    {"/outdated", 1, true, server->Base() + "/files/TarvoTarvo-1.6.tar.gz"},
	    {"/nolink", 1, true, ""},
	    {"/error", 0, false, ""},
	};
	for (const Case &c : cases)
	{
		UseMode(c.mode);
		ASSERT_EQ(1, UpdaterSetupUrl(UPDATER_PROGRAM_TARVO, 1.5f, UPDATER_PROGRAM_TYPE_FULL));
		EXPECT_EQ(c.ok, UpdaterReadURL((char *)UpdaterGetURL(), 0)) << c.mode;
		// A failed read has no reply to check; its text is checked in the log after the loop.
		if (!c.ok)
			continue;
		std::string reply = UpdaterGetReplyText();
		EXPECT_EQ(c.out_of_date, reply.find("is out of date.") != std::string::npos) << c.mode;
		// Whatever the mode, the #DL:< tag never stays in the reply text.
		EXPECT_EQ(std::string::npos, reply.find("#DL:<")) << c.mode;
		EXPECT_EQ(c.link, UpdaterGetDownloadLink()) << c.mode;
	}
	// The /error reply is logged between < and >.
	EXPECT_TRUE(LogContains("Got result < X something went wrong>"));
}

// The server's text goes to the log with its control bytes, high bytes and backslashes written
// \xNN: LogFile.txt stays text, one line a message.
TEST_F(UpdaterCheckTest, TheServersTextIsLoggedWithItsOddBytesEscaped)
{
	UseMode("/garbled");
	ASSERT_EQ(1, UpdaterSetupUrl(UPDATER_PROGRAM_TARVO, 1.5f, UPDATER_PROGRAM_TYPE_FULL));
	EXPECT_EQ(0, UpdaterReadURL((char *)UpdaterGetURL(), 0));
	// Each odd byte appears as a backslash, x and two uppercase hex digits. The backslash itself
	// becomes \x5C, so an escape in the log can never be mistaken for text that came from the
	// server.
	const std::string logged = "Got result < X bad\\x1B[2J\\x07\\x0Anext\\xFF\\xC3\\xA9 back\\x5Cslash>";
	EXPECT_TRUE(LogContains(logged));
	const char *name = DebugGetLogFilename();
	ASSERT_NE(name, nullptr);
	std::string file = ReadWholeFile(name);
	size_t at = file.find(logged);
	ASSERT_NE(at, std::string::npos) << name;
	// The line runs from just after the previous newline to the next one. When no newline precedes
	// it, npos + 1 wraps to 0, the file's start. Every byte between must be printable ASCII, 0x20
	// to 0x7E.
	size_t start = file.rfind('\n', at) + 1, end = file.find('\n', at);
	ASSERT_NE(end, std::string::npos);
	for (size_t i = start; i < end; i++)
		EXPECT_TRUE(file[i] >= 0x20 && file[i] <= 0x7E) << "byte " << (int)(unsigned char)file[i];
}

// A tag too short to hold a link, or too long for one, gives no link; the long one is kept in
// the reply up to its 256th character.
TEST_F(UpdaterCheckTest, TagsTooShortOrTooLongGiveNoLink)
{
	UseMode("/shortlink");
	ASSERT_EQ(1, UpdaterSetupUrl(UPDATER_PROGRAM_TARVO, 1.5f, UPDATER_PROGRAM_TYPE_FULL));
	ASSERT_EQ(1, UpdaterReadURL((char *)UpdaterGetURL(), 0));
	EXPECT_STREQ("", UpdaterGetDownloadLink());
	EXPECT_EQ(std::string::npos, std::string(UpdaterGetReplyText()).find("#DL:<"));

	UseMode("/longlink");
	ASSERT_EQ(1, UpdaterSetupUrl(UPDATER_PROGRAM_TARVO, 1.5f, UPDATER_PROGRAM_TYPE_FULL));
	ASSERT_EQ(1, UpdaterReadURL((char *)UpdaterGetURL(), 0));
	EXPECT_STREQ("", UpdaterGetDownloadLink());
	std::string reply = UpdaterGetReplyText();
	size_t tag = reply.find("#DL:<");
	ASSERT_NE(std::string::npos, tag);
	// The reply is cut so that the tag and what follows fill exactly 256 characters. For example,
	// a tag at offset 40 leaves a reply 296 characters long.
	EXPECT_EQ(256u, reply.size() - tag);
	EXPECT_TRUE(LogContains("Link too long <#DL:<http://127.0.0.1/"));
}

TEST_F(UpdaterCheckTest, AServerThatIsDownFailsTheRead)
{
	ASSERT_TRUE(UpdaterSetServerAddress(ClosedServer().c_str()));
	ASSERT_EQ(1, UpdaterSetupUrl(UPDATER_PROGRAM_TARVO, 1.5f, UPDATER_PROGRAM_TYPE_FULL));
	// Both the read and the internet check fail against the closed port. The check still fills
	// text with its reason.
	EXPECT_EQ(0, UpdaterReadURL((char *)UpdaterGetURL(), 0));
	char text[64];
	EXPECT_EQ(0, UpdaterDoInternetCheck(text, sizeof(text)));
	EXPECT_STREQ("Could not read result from the URL", text);

	UseMode("/current");
	// The same check passes once it is pointed at a live mode. 64 bytes hold either message.
	EXPECT_EQ(1, UpdaterDoInternetCheck(text, sizeof(text)));
	EXPECT_STREQ("Internet Test Ok", text);
}

// Without a display nothing can be chosen: every outcome of the check is "no update taken".
TEST_F(UpdaterCheckTest, TheCheckWithoutADisplayTakesNoUpdate)
{
	const char *modes[] = {"/current", "/outdated"};
	for (const char *mode : modes)
	{
		UseMode(mode);
		EXPECT_EQ(0, Updater(UPDATER_PROGRAM_TARVO, 1.5f, UPDATER_PROGRAM_TYPE_FULL)) << mode;
		// The dialog is never created, so the 0 comes from the path without a display, not from a
		// button.
		EXPECT_FALSE(UpdaterGetDialog()->IsCreated());
	}
	// A server that is down gives 0 as well.
	ASSERT_TRUE(UpdaterSetServerAddress(ClosedServer().c_str()));
	EXPECT_EQ(0, Updater(UPDATER_PROGRAM_TARVO, 1.5f, UPDATER_PROGRAM_TYPE_FULL));
}

TEST_F(UpdaterCheckTest, TheWeeklyCheckIsDueSevenDaysAfterTheLast)
{
	// Against the closed server every due check fails to read, so the stored date alone shows
	// whether the check was due.
	ASSERT_TRUE(UpdaterSetServerAddress(ClosedServer().c_str()));
	_EngMiscDate today;
	EngMiscGetTodaysDate(&today);
	struct Case
	{
		int days_ago;
		bool due;
	} cases[] = {{6, false}, {0, false}, {7, true}, {40, true}};
	for (const Case &c : cases)
	{
		_EngMiscDate last = today;
		// The date is stepped back one day at a time, so month and year edges are crossed the way
		// EngMiscGetPreviousDay crosses them.
		for (int i = 0; i < c.days_ago; i++)
			EngMiscGetPreviousDay(&last);
		_EngMiscDate before = last;
		EXPECT_EQ(0, UpdaterDoWeeklyVersionCheck(&last, UPDATER_PROGRAM_TARVO, 1.5f, UPDATER_PROGRAM_TYPE_FULL));
		// A due check stores today's date, whatever its outcome.
		const _EngMiscDate &expected = c.due ? today : before;
		EXPECT_TRUE(EngMiscDateAreDatesTheSame(expected, last)) << c.days_ago << " days ago";
	}
	// A zero-filled date, as if never set, is taken as due and replaced with today.
	_EngMiscDate never = {};
	EXPECT_EQ(0, UpdaterDoWeeklyVersionCheck(&never, UPDATER_PROGRAM_TARVO, 1.5f, UPDATER_PROGRAM_TYPE_FULL));
	EXPECT_TRUE(EngMiscDateAreDatesTheSame(today, never));
	// With NULL there is no date to read or store, and the call gives 0.
	EXPECT_EQ(0, UpdaterDoWeeklyVersionCheck(NULL, UPDATER_PROGRAM_TARVO, 1.5f, UPDATER_PROGRAM_TYPE_FULL));
}

TEST_F(UpdaterCheckTest, LinksThatAreNotWebAddressesOrLeaveTheDesktopAreRefused)
{
	// The list holds other schemes, a link with no slash, an empty link, a path ending in .. and a
	// file name starting with a dot.
	const std::string links[] = {
	    "ftp://127.0.0.1/TarvoTarvo.tar.gz", "file:///etc/passwd", "no-slash-at-all", "",
	    server->Url("/files/.."),            server->Url("/files/.profile"),
	};
	for (const std::string &link : links)
	{
		// The count taken before the call shows that each refusal raises exactly one alert.
		int alerts = LastAlert().count;
		EXPECT_EQ(0, UpdaterStartDownload(link.c_str())) << link;
		EXPECT_EQ(alerts + 1, LastAlert().count) << link;
		EXPECT_EQ("Internal Error 3.", LastAlert().message) << link;
	}
	EXPECT_FALSE(Exists(*desktop + "/.profile"));
}

// The check and its links go over https alone: a plain-text check, a redirect to one and a plain
// http link are refused, however the server names them.
TEST_F(UpdaterCheckTest, PlainHttpIsRefusedForTheCheckAndItsLinks)
{
	// The check URL is built on the plain http base and read directly, without UpdaterSetupUrl.
	std::string plain_check = server->PlainBase() + "/current/cgi-bin/common/updater/CheckVersionV2.cgi?x=1";
	EXPECT_EQ(0, UpdaterReadURL((char *)plain_check.c_str(), 0));
	EXPECT_TRUE(LogContains("Not an https address <" + plain_check + ">"));

	UseMode("/httpcheck");
	ASSERT_EQ(1, UpdaterSetupUrl(UPDATER_PROGRAM_TARVO, 1.5f, UPDATER_PROGRAM_TYPE_FULL));
	// This read from an https address fails.
	EXPECT_EQ(0, UpdaterReadURL((char *)UpdaterGetURL(), 0));
	// The same check over https is read.
	UseMode("/current");
	ASSERT_EQ(1, UpdaterSetupUrl(UPDATER_PROGRAM_TARVO, 1.5f, UPDATER_PROGRAM_TYPE_FULL));
	EXPECT_EQ(1, UpdaterReadURL((char *)UpdaterGetURL(), 0));

	UseMode("/httplink");
	ASSERT_EQ(1, UpdaterSetupUrl(UPDATER_PROGRAM_TARVO, 1.5f, UPDATER_PROGRAM_TYPE_FULL));
	// The plain http link is kept as given when the reply is read; it is the download that refuses
	// it.
	ASSERT_EQ(1, UpdaterReadURL((char *)UpdaterGetURL(), 0));
	EXPECT_EQ(server->PlainBase() + "/files/TarvoTarvo-1.6.tar.gz", UpdaterGetDownloadLink());
	int alerts = LastAlert().count;
	// NULL starts the download from the link taken in the last read.
	EXPECT_EQ(0, UpdaterStartDownload(NULL));
	EXPECT_EQ(alerts + 1, LastAlert().count);
	EXPECT_EQ("Internal Error 3.", LastAlert().message);
	EXPECT_FALSE(Exists(*desktop + "/TarvoTarvo-1.6.tar.gz"));
}

// The progress reports end a transfer that has no window to show it in.
TEST_F(UpdaterCheckTest, ADownloadWithoutItsWindowIsNotCompleted)
{
	// The call returns 1 because the transfer was started. Its end is reported only by the alert,
	// and neither the desktop file nor Download.part is left behind.
	EXPECT_EQ(1, UpdaterStartDownload(server->Url("/files/Tarvo.tar.gz").c_str()));
	EXPECT_EQ("The download was not completed.", LastAlert().message);
	EXPECT_FALSE(Exists(*desktop + "/Tarvo.tar.gz"));
	EXPECT_FALSE(Exists(PrefFolderGetMainFolderWithFileAppended("Download.part")));
}

// The game installs the check into the display-settings module's seam; the module's calls then
// reach it.
TEST_F(UpdaterCheckTest, TheSettingsModuleReachesTheCheckThroughItsLink)
{
	ASSERT_TRUE(UpdaterSetServerAddress(ClosedServer().c_str()));
	// The updater's own two functions are installed as the link's entries, so the link calls
	// should act like the direct ones.
	UpdaterLinkInstall(UpdaterDoWeeklyVersionCheck, Updater);
	EXPECT_TRUE(UpdaterLinkIsInstalled());
	_EngMiscDate today, last = {};
	EngMiscGetTodaysDate(&today);
	// A zero date through the link is replaced with today, as in the direct call.
	EXPECT_EQ(0, UpdaterLinkDoWeeklyVersionCheck(&last, UPDATER_PROGRAM_TARVO, 1.5f, UPDATER_PROGRAM_TYPE_FULL));
	EXPECT_TRUE(EngMiscDateAreDatesTheSame(today, last));
	EXPECT_EQ(0, UpdaterLinkRunUpdater(UPDATER_PROGRAM_TARVO, 1.5f, UPDATER_PROGRAM_TYPE_FULL));
	// Uninstalling with NULL keeps later tests from reaching the check through the link.
	UpdaterLinkInstall(NULL, NULL);
}
