// Web links through a stand-in default browser (a desktop handler in a private XDG data folder
// that writes the address it gets), the confirmations through a stand-in toolkit, and the
// clipboard under Xvfb.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <gtk/gtk.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngProgram.h"
#include "Engine/ALL/EngWindow.h"
#include "Multi_Engine/Misc/Various.h"
#include "tests/Engine/ALL/FoundationTestSupport.h"
#include "tests/Engine/LNX/PrivateXServer.h"
#include "tests/support/StandInBrowser.h"

namespace
{
bool LogHas(const std::string& text)
{
  for (int i = 0; i < DebugGetNumMessages(); i++)
    if (std::string(DebugGetMessage(i)->text).find(text) != std::string::npos)
      return true;
  return false;
}

// The stand-in browser's record of opened addresses, one a line.
std::string opened_file;

// The stand-in toolkit: records the question and keeps the answer callback.
struct FakeToolkit
{
  int questions = 0, notices = 0;
  std::string question, notice;
  void (*answer)(MWin*, char, void*) = nullptr;
} toolkit;

char FakePopupOkCancel(MWin*, char const* title, char const* text, void (*cb)(MWin*, char, void*), void*)
{
  EXPECT_EQ(title, nullptr);
  toolkit.questions++;
  toolkit.question = text;
  toolkit.answer = cb;
  return 1;
}
char FakeIsOn(MWin*)
{
  return 1;
}
char FakePopupIsOn(MWin*)
{
  return 0;
}
char FakeNotice(MWin*, char const*, char const* text)
{
  toolkit.notices++;
  toolkit.notice = text;
  return 1;
}


class VariousTest : public ::testing::Test
{
protected:
  static void SetUpTestSuite()
  {
    // Before GIO first reads the desktop's handlers.
    std::string data = MakeTempFolder();
    opened_file = StandInBrowserInstall(data);
    setenv("XDG_DATA_HOME", data.c_str(), 1);
  }
  void SetUp() override
  {
    unlink(opened_file.c_str());
    DebugClearLog(0);
    toolkit = FakeToolkit();
    _VariousToolkitLink link = {FakePopupOkCancel, FakeIsOn, FakePopupIsOn, FakeNotice};
    VariousSetToolkitLink(&link);
    eng_main_window_windowed = 1;
  }
  void TearDown() override { VariousSetToolkitLink(nullptr); }
};

MWin* const some_toolkit = reinterpret_cast<MWin*>(0x1);

TEST_F(VariousTest, OpensOnlyWebAddressesThroughTheDefaultHandler)
{
  VariousGoOnlineNow("http://127.0.0.1/a b?q=\"x\"&n=\xE9");
  EXPECT_EQ(StandInBrowserWaitForOpened(opened_file, 1), "http://127.0.0.1/a%20b?q=%22x%22&n=%E9\n");
  for (const char* refused : {"file:///etc/passwd", "ftp://127.0.0.1/x", "javascript:alert(1)", "-x http://a"})
  {
    DebugClearLog(0);
    VariousGoOnlineNow(refused);
    EXPECT_TRUE(LogHas("Only web addresses")) << refused;
  }
  VariousGoOnlineNow("");
  EXPECT_TRUE(LogHas("No url"));
  VariousGoOnlineNow("HTTPS://127.0.0.1/secure");
  EXPECT_EQ(StandInBrowserWaitForOpened(opened_file, 2), "http://127.0.0.1/a%20b?q=%22x%22&n=%E9\nHTTPS://127.0.0.1/secure\n");
}

TEST_F(VariousTest, AddressLengthLimit)
{
  std::string base = "http://127.0.0.1/";
  std::string ok = base + std::string(506 - base.size(), 'a');
  std::string too_long = ok + "a";
  VariousGoOnline(nullptr, nullptr, too_long.c_str(), 0, 0, 0, 0);
  EXPECT_TRUE(LogHas("Path too long"));
  VariousGoOnline(nullptr, nullptr, ok.c_str(), 0, 0, 0, 0);
  EXPECT_EQ(StandInBrowserWaitForOpened(opened_file, 1), ok + "\n");
  // The maker's site with a path stays inside the buffer as well.
  DebugClearLog(0);
  VariousGoOnlineToBrindlecot(nullptr, nullptr, std::string(600, 'p').c_str(), 0, 0, 0, 0);
  EXPECT_TRUE(LogHas("Path too long"));
  VariousSetMakerWebSite("http://127.0.0.1:1");
  VariousGoOnlineToBrindlecot(nullptr, nullptr, "news", 0, 0, 0, 0);
  EXPECT_STREQ(VariousGetLinkBuffer(), "http://127.0.0.1:1/news");
  EXPECT_EQ(StandInBrowserWaitForOpened(opened_file, 2), ok + "\nhttp://127.0.0.1:1/news\n");
}

TEST_F(VariousTest, TheMakersSiteAndAPathJoinWithOneSlash)
{
  struct Case
  {
    const char *site, *path, *link;
  } cases[] = {
      {"http://127.0.0.1:1", "/tarvo/forum/index.html", "http://127.0.0.1:1/tarvo/forum/index.html"},
      {"http://127.0.0.1:1/", "/tarvo/index.html", "http://127.0.0.1:1/tarvo/index.html"},
      {"http://127.0.0.1:1/", "news", "http://127.0.0.1:1/news"},
      {"http://127.0.0.1:1", "", "http://127.0.0.1:1"},
  };
  std::string opened;
  for (const Case& c : cases)
  {
    VariousSetMakerWebSite(c.site);
    VariousGoOnlineToBrindlecot(nullptr, nullptr, c.path, 0, 0, 0, 0);
    EXPECT_STREQ(VariousGetLinkBuffer(), c.link) << c.site << " + " << c.path;
    opened += std::string(c.link) + "\n";
  }
  EXPECT_EQ(StandInBrowserWaitForOpened(opened_file, 4), opened);
}

TEST_F(VariousTest, AskingInAWindow)
{
  VariousGoOnline(some_toolkit, nullptr, "http://127.0.0.1/asked", 0, 1, 0, 0);
  ASSERT_EQ(toolkit.questions, 1);
  EXPECT_EQ(toolkit.question, "Go Online ?");
  ASSERT_NE(toolkit.answer, nullptr);
  toolkit.answer(some_toolkit, 0, nullptr);  // Cancel
  EXPECT_EQ(toolkit.notices, 0);
  toolkit.answer(some_toolkit, 1, nullptr);  // OK
  EXPECT_EQ(toolkit.notices, 1);
  EXPECT_EQ(toolkit.notice, "Opening browser...");
  EXPECT_EQ(StandInBrowserWaitForOpened(opened_file, 1), "http://127.0.0.1/asked\n");
  // Asked only in full screen: in a window it opens at once.
  VariousGoOnline(some_toolkit, "Leave ?", "http://127.0.0.1/direct", 1, 0, 0, 0);
  EXPECT_EQ(toolkit.questions, 1);
  EXPECT_EQ(StandInBrowserWaitForOpened(opened_file, 2), "http://127.0.0.1/asked\nhttp://127.0.0.1/direct\n");
}

TEST_F(VariousTest, EndingTheProgramFirstInFullScreen)
{
  EngProgram program;
  eng_main_program = &program;
  eng_main_window_windowed = 0;
  VariousGoOnline(some_toolkit, nullptr, "http://127.0.0.1/after", 1, 0, 1, 0);
  ASSERT_EQ(toolkit.questions, 1);
  EXPECT_EQ(toolkit.question, "Exit Program and Go Online ?");
  toolkit.answer(some_toolkit, 1, nullptr);
  EXPECT_EQ(program.IsExiting(), 1);  // the pass ends first; nothing is opened yet
  usleep(100000);
  EXPECT_EQ(ReadWholeFile(opened_file), "");
  program.Exit(1);  // the teardown, then the address
  EXPECT_EQ(StandInBrowserWaitForOpened(opened_file, 1), "http://127.0.0.1/after\n");
  eng_main_program = nullptr;
}

TEST_F(VariousTest, Clipboard)
{
  ASSERT_TRUE(private_x::Use());  // the clipboard is the whole X server's
  EXPECT_EQ(VariousAreClipboardFunctionsImplemented(), 1);
  char buffer[64];
  EXPECT_EQ(VariousCopyClipboardFromString(nullptr), 0);
  EXPECT_TRUE(LogHas("Invalid parameters"));
  EXPECT_EQ(VariousPasteClipboardToString(buffer, 1), 0);
  ASSERT_EQ(VariousCopyClipboardFromString("Gr\xFC\xDF" "e aus K\xF6ln"), 1);  // Latin-1
  ASSERT_EQ(VariousPasteClipboardToString(buffer, sizeof(buffer)), 1);
  EXPECT_STREQ(buffer, "Gr\xFC\xDF" "e aus K\xF6ln");
  // Another X client (GTK here) reads the same text, in UTF-8, from the desktop's clipboard.
  {
    ASSERT_TRUE(gtk_init_check(nullptr, nullptr));
    guint pump = g_timeout_add(5, [](gpointer) -> gboolean {
      SDL_PumpEvents();  // SDL answers the selection request from its event queue
      return G_SOURCE_CONTINUE;
    }, nullptr);
    gchar* text = gtk_clipboard_wait_for_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD));
    g_source_remove(pump);
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "Gr\xC3\xBC\xC3\x9F" "e aus K\xC3\xB6ln");
    g_free(text);
  }
  EXPECT_EQ(VariousCopyClipboardFromString(""), 0);  // leaves the clipboard as it was
  ASSERT_EQ(VariousPasteClipboardToString(buffer, sizeof(buffer)), 1);
  EXPECT_STREQ(buffer, "Gr\xFC\xDF" "e aus K\xF6ln");
  std::string forty(40, 'x');
  for (int i = 0; i < 40; i++)
    forty[i] = (char)('A' + i % 26);
  ASSERT_EQ(VariousCopyClipboardFromString(forty.c_str()), 1);
  char small[21];
  memset(small, '#', sizeof(small));
  ASSERT_EQ(VariousPasteClipboardToString(small, sizeof(small)), 1);
  EXPECT_EQ(std::string(small), forty.substr(0, 20));
}
}  // namespace

namespace
{
// Text that another X client owns: GTK, on a thread of its own (the only one that uses GTK in
// this test program), answers the selection requests while the engine pastes.
TEST(VariousPasteTest, PastesTextThatAnotherClientCopied)
{
  ASSERT_TRUE(private_x::Use());
  std::atomic<int> ready{0};
  std::thread owner([&ready] {
    if (!gtk_init_check(nullptr, nullptr))
    {
      ready = -1;
      return;
    }
    gtk_clipboard_set_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD), "Caf\xC3\xA9 \xE2\x82\xAC 5", -1);
    ready = 1;
    gtk_main();
  });
  while (ready == 0)
    usleep(1000);
  ASSERT_EQ(ready.load(), 1);
  char buffer[32];
  ASSERT_EQ(VariousPasteClipboardToString(buffer, sizeof(buffer)), 1);
  // UTF-8 to Latin-1: the euro sign has no place there and is left out.
  EXPECT_STREQ(buffer, "Caf\xE9  5");
  g_idle_add([](gpointer) -> gboolean {
    gtk_main_quit();
    return G_SOURCE_REMOVE;
  }, nullptr);
  owner.join();
}
}  // namespace
