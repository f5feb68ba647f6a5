// The start-up settings dialog under Xvfb, driven through its named controls from inside its
// modal loop; the licence agreement before it; and what happens without a display.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>
#include <gtk/gtk.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngFile.h"
#include "Engine/ALL/EngMain.h"
#include "Engine/ALL/EngWindow.h"
#include "Engine/LNX/EngAlert_LNX.h"
#include "Engine/LNX/EngGui_LNX.h"
#include "Engine/LNX/ResolutionDialog_LNX.h"
#include "Multi_Engine/Misc/PrefFolder.h"
#include "Multi_Engine/Modules/Resolution.h"
#include "tests/Engine/ALL/FoundationTestSupport.h"

namespace
{
bool LogHas(const std::string& text)
{
  for (int i = 0; i < DebugGetNumMessages(); i++)
    if (std::string(DebugGetMessage(i)->text).find(text) != std::string::npos)
      return true;
  return false;
}

// What each showing of the dialog does; the count of showings.
std::function<void(GtkWidget*)> drive;
int shown = 0;
void Driver(void* window, void*)
{
  shown++;
  if (drive)
    drive(GTK_WIDGET(window));
}

GtkWidget* Control(GtkWidget* window, const char* name)
{
  GtkWidget* w = GTK_WIDGET(EngGuiFindControlByName_LNX(window, name));
  EXPECT_NE(w, nullptr) << name;
  return w;
}

std::string ItemText(GtkWidget* list, int index)
{
  char text[256];
  EngGuiGetMenuItemString_LNX(list, index, text, 255);
  return text;
}

int licence_answer = 1;
int licence_asked = 0;
std::string licence_text;
char LicenceAlert(_EngMiscPopupType, const char*, const char* message, const char* ok, const char* cancel)
{
  licence_asked++;
  licence_text = message ? message : "";
  EXPECT_STREQ(ok, "I Agree");
  EXPECT_STREQ(cancel, "I Do Not Agree");
  return (char)licence_answer;
}

int updater_calls = 0;
char Updater(_UpdaterProgramName, float, _UpdaterProgramType)
{
  updater_calls++;
  return 0;  // no newer version
}
char WeeklyCheck(_EngMiscDate*, _UpdaterProgramName, float, _UpdaterProgramType)
{
  return 0;
}

const char* Links(_ResolutionLinkType type)
{
  return type == RESOLUTION_LINK_HOME_PAGE ? "ftp://127.0.0.1/home" : nullptr;
}

// 800 x 600 at about 60 and 75 Hz, added to the X server before anything lists the modes.
Display* xrandr_display = nullptr;
void AddXMode(int width, int height, double mhz, int htotal, int vtotal)
{
  Window root = DefaultRootWindow(xrandr_display);
  XRRScreenResources* res = XRRGetScreenResources(xrandr_display, root);
  char name[64];
  snprintf(name, sizeof(name), "tarvo_dlg_%dx%d_%d_%d", width, height, (int)(mhz * 1000), (int)getpid());
  XRRModeInfo mode;
  memset(&mode, 0, sizeof(mode));
  mode.width = (unsigned)width;
  mode.height = (unsigned)height;
  mode.dotClock = (unsigned long)(mhz * 1e6);
  mode.hSyncStart = (unsigned)width + 8;
  mode.hSyncEnd = (unsigned)width + 16;
  mode.hTotal = (unsigned)htotal;
  mode.vSyncStart = (unsigned)height + 1;
  mode.vSyncEnd = (unsigned)height + 2;
  mode.vTotal = (unsigned)vtotal;
  mode.name = name;
  mode.nameLength = (unsigned)strlen(name);
  XRRAddOutputMode(xrandr_display, res->outputs[0], XRRCreateMode(xrandr_display, root, &mode));
  XSync(xrandr_display, False);
  XRRFreeScreenResources(res);
}

class ResolutionDialogTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    if (!xrandr_display && getenv("DISPLAY"))
    {
      xrandr_display = XOpenDisplay(nullptr);
      ASSERT_NE(xrandr_display, nullptr);
      AddXMode(800, 600, 40.0, 1000, 666);
      AddXMode(800, 600, 50.0, 1000, 666);
    }
    folder = MakeTempFolder();
    setenv("XDG_DATA_HOME", folder.c_str(), 1);
    PrefFolderSetup("Tarvo Tarvo", 0, "LogFile.txt", 1);
    // The dialog finds its picture and the agreement in the working folder (the resources).
    resources = MakeTempFolder();
    ASSERT_EQ(chdir(resources.c_str()), 0);
    FILE* f = fopen("License.txt", "w");
    fputs("Play fair.\nDrive safe.\n", f);
    fclose(f);
    f = fopen("title.ppm", "wb");
    fputs("P6\n2 2\n255\n", f);
    fwrite("\xff\0\0\0\xff\0\0\0\xff\xff\xff\xff", 1, 12, f);
    fclose(f);
    ASSERT_EQ(system("cjpeg title.ppm > Title.jpg"), 0);
    memset(&resolution, 0, sizeof(resolution));
    ResolutionSetupModule(UPDATER_PROGRAM_TARVO, UPDATER_PROGRAM_TYPE_FULL, 1.5f, 1.5f, Links, 0, 1, 1, 0, 0,
                          "Resolution", "License", "License.txt", "Resolution", "Title.jpg");
    eng_main_device_type = ENG_DEVICE_TYPE_GL;
    EngMisc_SetNativeAlertHandler_LNX(LicenceAlert);
    ResolutionDialogSetDriver_LNX(Driver, nullptr);
    UpdaterLinkInstall(WeeklyCheck, Updater);
    DebugClearLog(0);
    shown = 0;
    licence_asked = 0;
    licence_answer = 1;
    drive = nullptr;
  }
  void TearDown() override
  {
    ResolutionDialogSetDriver_LNX(nullptr, nullptr);
    UpdaterLinkInstall(nullptr, nullptr);
  }
  std::string Path() const { return std::string(PrefFolderGetMainFolder()) + "/Resolution.dat"; }

  std::string folder, resources;
};

TEST_F(ResolutionDialogTest, FirstStartAgreementThenStart)
{
  drive = [](GtkWidget* w) {
    // What the dialog shows for the default record.
    std::string version = gtk_label_get_text(GTK_LABEL(Control(w, "versionLabel")));
    ASSERT_GE(version.size(), 5u);
    EXPECT_EQ(version.substr(version.size() - 5), " 1.50");  // "Startup_Version" and the version
    EXPECT_EQ(gtk_image_get_storage_type(GTK_IMAGE(Control(w, "titleImageButton"))), GTK_IMAGE_PIXBUF);
    GtkWidget* modes = Control(w, "modeListPopupButton");
    int selected = gtk_combo_box_get_active(GTK_COMBO_BOX(modes));
    EXPECT_EQ(ItemText(modes, selected), "1280 x 1024 x 32");  // the desktop's size
    GtkWidget* freqs = Control(w, "freqListPopupButton");
    EXPECT_FALSE(gtk_widget_get_sensitive(freqs));  // a single rate: nothing to choose
    EXPECT_TRUE(gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(Control(w, "graphicsModeFullscreenRadioButton"))));
    EXPECT_STREQ(gtk_label_get_text(GTK_LABEL(Control(w, "cardTexLabel"))), "Music");
    EXPECT_FALSE(gtk_widget_get_visible(Control(w, "boardTexListPopupButton")));
    EXPECT_EQ(EngGuiGetMenuCount_LNX(Control(w, "aaListPopupButton")), 4);
    EXPECT_EQ(gtk_combo_box_get_active(GTK_COMBO_BOX(Control(w, "soundListPopupButton"))), 1);

    // The player's choices.
    gtk_combo_box_set_active(GTK_COMBO_BOX(Control(w, "soundListPopupButton")), 0);
    gtk_combo_box_set_active(GTK_COMBO_BOX(Control(w, "cardTexListPopupButton")), 0);
    gtk_combo_box_set_active(GTK_COMBO_BOX(Control(w, "aaListPopupButton")), 3);
    int m800 = -1;
    for (int i = 0; i < EngGuiGetMenuCount_LNX(modes); i++)
      if (ItemText(modes, i) == "800 x 600 x 32")
        m800 = i;
    ASSERT_GE(m800, 0);
    gtk_combo_box_set_active(GTK_COMBO_BOX(modes), m800);
    EXPECT_EQ(resolution.fullscreen_width, 800);
    // Tests running beside this one may add modes of the same size: look the rates up by text.
    int count = EngGuiGetMenuCount_LNX(freqs), rate75 = -1;
    ASSERT_GE(count, 2);
    for (int i = 0; i < count; i++)
      if (ItemText(freqs, i) == "75 Hz")
        rate75 = i;
    ASSERT_GE(rate75, 0);
    EXPECT_TRUE(gtk_widget_get_sensitive(freqs));
    EXPECT_EQ(ItemText(freqs, gtk_combo_box_get_active(GTK_COMBO_BOX(freqs))), "60 Hz");  // the stored rate
    gtk_combo_box_set_active(GTK_COMBO_BOX(freqs), rate75);
    EXPECT_EQ(resolution.fullscreen_frequency, 75);
    gtk_button_clicked(GTK_BUTTON(Control(w, "startGameButton")));
  };
  setenv("LC_ALL", "de_DE.UTF-8", 1);  // a locale with a decimal comma, where installed
  EXPECT_EQ(ResolutionDoDialog(), 1);
  char number[16];
  snprintf(number, sizeof(number), "%.2f", 1.5);
  EXPECT_STREQ(number, "1.50");  // GTK left the program's number format alone
  EXPECT_EQ(licence_asked, 1);
  EXPECT_EQ(licence_text, "Play fair.\nDrive safe.\n");
  EXPECT_EQ(shown, 1);
  std::string saved = ReadWholeFile(Path());
  ASSERT_EQ(saved.size(), 412u);
  EXPECT_EQ(saved[143], 0);  // sounds off
  EXPECT_EQ(saved[305], 0);  // music off
  EngInt32 aa, width, freq;
  memcpy(&aa, &saved[64], 4);
  memcpy(&width, &saved[44], 4);
  memcpy(&freq, &saved[56], 4);
  EXPECT_EQ(aa, 8);
  EXPECT_EQ(width, 800);
  EXPECT_EQ(freq, 75);
  EXPECT_EQ(eng_main_window_width, 800);  // applied for the window to come

  // The next start finds the settings: no agreement is asked.
  licence_asked = 0;
  drive = [](GtkWidget* w) { gtk_button_clicked(GTK_BUTTON(Control(w, "startGameButton"))); };
  EXPECT_EQ(ResolutionDoDialog(), 1);
  EXPECT_EQ(licence_asked, 0);
}

TEST_F(ResolutionDialogTest, RefusingTheAgreementEndsWithoutTheDialog)
{
  licence_answer = 0;
  EXPECT_EQ(ResolutionDoDialog(), -1);
  EXPECT_EQ(shown, 0);
  EXPECT_FALSE(EngFileExists(Path().c_str(), 0));
}

TEST_F(ResolutionDialogTest, WindowedChoicesAndClosing)
{
  ResolutionSetDefaultResolution();
  resolution.fullscreen_aa = 6;
  ResolutionSaveSettings();
  drive = [](GtkWidget* w) {
    EXPECT_EQ(gtk_combo_box_get_active(GTK_COMBO_BOX(Control(w, "aaListPopupButton"))), 0);  // 6 shows "Off"
    gtk_button_clicked(GTK_BUTTON(Control(w, "graphicsModeWindowedRadioButton")));
    EXPECT_EQ(resolution.windowed, 1);
    EXPECT_FALSE(gtk_widget_get_sensitive(Control(w, "modeListPopupButton")));
    EXPECT_FALSE(gtk_widget_get_sensitive(Control(w, "freqListPopupButton")));
    gtk_combo_box_set_active(GTK_COMBO_BOX(Control(w, "aaListPopupButton")), 3);
    EXPECT_EQ(resolution.windowed_aa, 8);
    EXPECT_EQ(resolution.fullscreen_aa, 0);  // shown as "Off", so kept as off
    gtk_window_close(GTK_WINDOW(w));
  };
  EXPECT_EQ(ResolutionDoDialog(), -1);
  EXPECT_EQ(licence_asked, 0);
  EXPECT_EQ(resolution.windowed_aa, 8);  // kept in memory, not saved
  std::string saved = ReadWholeFile(Path());
  ASSERT_EQ(saved.size(), 412u);
  EXPECT_EQ(saved[20], 0);
}

// A damaged level (one the display refused, or no level at all) shows as "Off"; starting from the
// dialog must then start without samples, or the player could never get past the refused level.
TEST_F(ResolutionDialogTest, ALevelTheListLacksStartsAsOff)
{
  for (int stored : {7, 64, -3})
  {
    ResolutionSetDefaultResolution();
    resolution.windowed = 1;
    resolution.windowed_aa = stored;
    ResolutionSaveSettings();
    drive = [](GtkWidget* w) {
      EXPECT_EQ(gtk_combo_box_get_active(GTK_COMBO_BOX(Control(w, "aaListPopupButton"))), 0);
      gtk_button_clicked(GTK_BUTTON(Control(w, "startGameButton")));
    };
    EXPECT_EQ(ResolutionDoDialog(), 1) << stored;
    EXPECT_EQ(resolution.windowed_aa, 0) << stored;
  }
}

TEST_F(ResolutionDialogTest, AStoredSizeTheDisplayLacksIsReplaced)
{
  ResolutionSetDefaultResolution();
  resolution.fullscreen_width = 1100;  // larger than any mode the tests add
  resolution.fullscreen_height = 900;
  ResolutionSaveSettings();
  ASSERT_EQ(unlink("Title.jpg"), 0);
  drive = [](GtkWidget* w) {
    GtkWidget* modes = Control(w, "modeListPopupButton");
    EXPECT_EQ(ItemText(modes, gtk_combo_box_get_active(GTK_COMBO_BOX(modes))), "1280 x 1024 x 32");
    gtk_widget_destroy(w);  // closed by the window manager
  };
  EXPECT_EQ(ResolutionDoDialog(), -1);
  EXPECT_EQ(resolution.fullscreen_width, 1280);  // kept in memory although nothing was saved
  EXPECT_EQ(resolution.fullscreen_height, 1024);
  EXPECT_TRUE(LogHas("File does not exist: [Title.jpg]"));
}

TEST_F(ResolutionDialogTest, VersionCheckShowsTheDialogAgain)
{
  ResolutionSetDefaultResolution();
  ResolutionSaveSettings();
  drive = [](GtkWidget* w) {
    if (shown == 1)
    {
      gtk_combo_box_set_active(GTK_COMBO_BOX(Control(w, "soundListPopupButton")), 0);
      gtk_button_clicked(GTK_BUTTON(Control(w, "versionButton")));
      return;
    }
    // Shown again with the settings read from the file: the change is lost.
    EXPECT_EQ(gtk_combo_box_get_active(GTK_COMBO_BOX(Control(w, "soundListPopupButton"))), 1);
    GdkEvent* key = gdk_event_new(GDK_KEY_PRESS);
    key->key.keyval = GDK_KEY_Return;
    gboolean handled = FALSE;
    g_signal_emit_by_name(w, "key-press-event", &key->key, &handled);  // Return presses start
    gdk_event_free(key);
  };
  EXPECT_EQ(ResolutionDoDialog(), 1);
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(updater_calls, 1);
  EXPECT_EQ(resolution.sounds_on, 1);
}

TEST_F(ResolutionDialogTest, HomePageClosesTheDialog)
{
  ResolutionSetDefaultResolution();
  ResolutionSaveSettings();
  drive = [](GtkWidget* w) {
    gtk_button_clicked(GTK_BUTTON(Control(w, "forumsButton")));  // no address: nothing happens
    gtk_button_clicked(GTK_BUTTON(Control(w, "homePageButton")));
  };
  EXPECT_EQ(ResolutionDoDialog(), -1);
  // The address went to the opener, which takes only web addresses.
  EXPECT_TRUE(LogHas("Only web addresses (http, https) are opened: <ftp://127.0.0.1/home>"));
}

TEST_F(ResolutionDialogTest, AnEarlierStartDoesNotCountForALaterClose)
{
  ResolutionSetDefaultResolution();
  ResolutionSaveSettings();
  drive = [](GtkWidget* w) { gtk_button_clicked(GTK_BUTTON(Control(w, "startGameButton"))); };
  EXPECT_EQ(ResolutionDoDialog(), 1);
  drive = [](GtkWidget* w) { gtk_window_close(GTK_WINDOW(w)); };
  EXPECT_EQ(ResolutionDoDialog(), -1);
}

TEST(ResolutionDialogNoDisplayTest, WithoutADisplayTheDialogCannotShow)
{
  if (gdk_display_get_default())
    GTEST_SKIP() << "GTK already has a display in this process";
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  std::string folder = MakeTempFolder();
  setenv("XDG_DATA_HOME", folder.c_str(), 1);
  PrefFolderSetup("Tarvo Tarvo", 0, "LogFile.txt", 1);
  ResolutionSetupModule(UPDATER_PROGRAM_TARVO, UPDATER_PROGRAM_TYPE_FULL, 1.5f, 1.5f, nullptr, 0, 1, 1, 0, 0,
                        "Resolution", "License", "License.txt", "Resolution", "Title.jpg");
  DebugClearLog(0);
  EXPECT_EQ(ResolutionDoDialog(), 0);
  EXPECT_TRUE(LogHas("No window."));
}
}  // namespace
