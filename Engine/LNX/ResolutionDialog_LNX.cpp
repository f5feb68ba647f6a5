// The start-up settings dialog: a GTK 3 window with the controls of the settings record, run
// modally before the game window exists, and the licence-agreement prompt before it.
#include "Engine/LNX/ResolutionDialog_LNX.h"

#include <gdk/gdkkeysyms.h>
#include <gtk/gtk.h>
#include <locale.h>
#include <stdio.h>
#include <string.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngFile.h"
#include "Engine/ALL/EngLanguages.h"
#include "Engine/ALL/EngMainHooks.h"
#include "Engine/ALL/EngMemory.h"
#include "Engine/ALL/EngResModes.h"
#include "Engine/ALL/EngUtils.h"
#include "Engine/LNX/EngAlert_LNX.h"
#include "Engine/LNX/EngGui_LNX.h"
#include "Multi_Engine/Misc/Various.h"
#include "Multi_Engine/Modules/Resolution.h"

#define RES_TEXT_SIZE 256
#define RES_TITLE_WIDTH 480
#define RES_TITLE_HEIGHT 120

// Module-wide state; lives for the process.
static EngResModes* res_modes = nullptr;
// Set by setupOtherLists when the module has music but no card textures. The card-texture label
// and list then show music Off/On instead. Nothing in this file clears it, so it holds for the
// rest of the process.
static char res_music_uses_card_list = 0;
// Set by "Check for New Version". ResolutionDoDialog_LNX reads it after the window closes, runs
// the updater and then shows the dialog again.
static char res_show_updater = 0;
// Set only by startGameClicked and cleared at the start of each ResolutionDoDialog_LNX. It decides
// whether that call returns 1 or -1.
static char res_start_game = 0;
// Starts at 1, so it reads as accepted when settings load and no agreement is shown.
static char res_license_accepted = 1;
// An optional hook, called once from an idle source after the dialog window is shown. It receives
// the GtkWidget window as its data and res_driver_user as its second argument.
static ResolutionDialogDriver_LNX res_driver = nullptr;
static void* res_driver_user = nullptr;

// This only takes effect if it is set before ResolutionDoDialog_LNX shows the window, because the
// idle call is queued at that point.
void ResolutionDialogSetDriver_LNX(ResolutionDialogDriver_LNX driver, void* user)
{
  res_driver = driver;
  res_driver_user = user;
}

char ResolutionDialogLicenseAccepted_LNX()
{
  return res_license_accepted;
}

// Maps a sample count to its entry in the anti-aliasing list: 2→1, 4→2, 8→3. Any other count, such
// as 0, 6 or 16, maps to 0, the first entry.
static int ResAaIndexFromSamples(int samples)
{
  return samples == 2 ? 1 : samples == 4 ? 2 : samples == 8 ? 3 : 0;
}

// The inverse of ResAaIndexFromSamples. An index outside 1..3, including -1 when nothing is
// selected, gives 0 samples.
static int ResAaSamplesFromIndex(int index)
{
  return index == 3 ? 8 : index == 2 ? 4 : index == 1 ? 2 : 0;
}

// Owns the dialog's GTK window. The constructor builds the widgets and fills them from
// `resolution`. Handlers write the player's choices back into `resolution`. ResolutionDoDialog_LNX
// deletes the controller once IsClosed turns true.
class ResWindowController
{
public:
  ResWindowController();
  ~ResWindowController();

  GtkWidget* GetWindow() { return m_window; }
  // Turns true either through Close, which hides the window, or through windowWillClose, which
  // runs when GTK destroys it.
  char IsClosed() const { return m_closed; }
  void Close();

  void windowDidLoad();
  void setMenuItemTexts();
  void initValues();
  void setupModesList();
  void setupAaList();
  void setupOtherLists();
  void activateButtons();
  void setTexts() {}
  void resModeChanged(char rate_only);
  void windowDidBecomeKey() {}
  // Runs from the window's "destroy" signal. Clearing m_window stops the destructor from
  // destroying the same window a second time.
  void windowWillClose()
  {
    m_closed = 1;
    m_window = nullptr;  // being destroyed by GTK
  }
  void homePageClicked() { GoToLink(RESOLUTION_LINK_HOME_PAGE); }
  void forumsClicked() { GoToLink(RESOLUTION_LINK_FORUMS); }
  void checkNewVersionClicked();
  void graphicsModeRadioButtonAction(GtkWidget* sender);
  // Choosing a mode refills the rate list (rate_only 0); choosing a rate keeps the list as it is
  // (rate_only 1).
  void resModeSelected() { resModeChanged(0); }
  void freqSelected() { resModeChanged(1); }
  void aaSelected();
  void aaInfoClicked();
  void soundsOnOrOffSelected();
  void cardTexQualitySelected();
  void boardTexQualitySelected();
  void langSelected() {}
  void startGameClicked();

  // Programmatic changes of the lists must not act as the player's choices.
  char IsUpdating() const { return m_updating > 0; }

private:
  void Build();
  void GoToLink(_ResolutionLinkType type);
  void FillRates(const _EngResMode* mode);
  void RefillOffOn(GtkWidget* list, const char* token, int count);
  GtkWidget* Named(GtkWidget* widget, const char* name);

  GtkWidget* m_window;
  char m_closed;
  // A counter rather than a flag, so a nested fill (setupModesList inside windowDidLoad, FillRates
  // inside resModeChanged) does not lift the guard of the call around it.
  int m_updating;

public:
  // Each pointer is set once in Build and stays valid while the window exists.
  GtkWidget* startGameButton;
  GtkWidget* versionLabel;
  GtkWidget* titleImageButton;
  GtkWidget* modeListPopupButton;
  GtkWidget* freqListPopupButton;
  GtkWidget* graphicsModeFullscreenRadioButton;
  GtkWidget* graphicsModeWindowedRadioButton;
  GtkWidget* aaListPopupButton;
  GtkWidget* aaInfoButton;
  GtkWidget* soundListPopupButton;
  GtkWidget* cardTexLabel;
  GtkWidget* cardTexListPopupButton;
  GtkWidget* boardTexLabel;
  GtkWidget* boardTexListPopupButton;
  GtkWidget* miscSettingsBox;
  GtkWidget* versionButton;
  GtkWidget* homePageButton;
  GtkWidget* forumsButton;
};

// Signal handlers: each forwards to the controller unless the change was the dialog's own.
#define RES_HANDLER(name, call)                                             \
  static void name(GtkWidget* widget, gpointer data)                        \
  {                                                                         \
    ResWindowController* c = (ResWindowController*)data;                   \
    (void)widget;                                                           \
    if (!c->IsUpdating())                                                   \
      call;                                                                 \
  }
// For example, ResOnMode ignores the "changed" signal that activateButtons causes when it selects
// the stored mode, so the dialog's own selection does not feed back into resModeChanged.
RES_HANDLER(ResOnStart, c->startGameClicked())
RES_HANDLER(ResOnHomePage, c->homePageClicked())
RES_HANDLER(ResOnForums, c->forumsClicked())
RES_HANDLER(ResOnVersion, c->checkNewVersionClicked())
RES_HANDLER(ResOnMode, c->resModeSelected())
RES_HANDLER(ResOnFreq, c->freqSelected())
RES_HANDLER(ResOnAa, c->aaSelected())
RES_HANDLER(ResOnAaInfo, c->aaInfoClicked())
RES_HANDLER(ResOnSounds, c->soundsOnOrOffSelected())
RES_HANDLER(ResOnCardTex, c->cardTexQualitySelected())
RES_HANDLER(ResOnBoardTex, c->boardTexQualitySelected())

static void ResOnRadio(GtkWidget* widget, gpointer data)
{
  // When the player picks one radio button, both buttons emit "toggled": one turns off and one
  // turns on. Only the button that became active acts, so each switch is handled once.
  ResWindowController* c = (ResWindowController*)data;
  if (!c->IsUpdating() && gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(widget)))
    c->graphicsModeRadioButtonAction(widget);
}

static void ResOnDestroy(GtkWidget*, gpointer data)
{
  ((ResWindowController*)data)->windowWillClose();
}

// Return presses the start button wherever the focus is.
static gboolean ResOnKey(GtkWidget*, GdkEventKey* event, gpointer data)
{
  // Return and keypad Enter both start the game. Returning TRUE ends GTK's handling of the key, so
  // it does not also activate the focused widget. This handler does not consult IsUpdating.
  if (event->keyval == GDK_KEY_Return || event->keyval == GDK_KEY_KP_Enter)
  {
    ((ResWindowController*)data)->startGameClicked();
    return TRUE;
  }
  return FALSE;
}

ResWindowController::ResWindowController() : m_window(nullptr), m_closed(0), m_updating(0)
{
  Build();
}

ResWindowController::~ResWindowController()
{
  // Disconnecting by `this` as data removes every handler that Build connected with the
  // controller.
  if (m_window)
  {
    // The window goes away with the controller; its handlers must not reach a dead object.
    g_signal_handlers_disconnect_matched(m_window, G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr, this);
    gtk_widget_destroy(m_window);
    m_window = nullptr;
  }
}

// Gives the widget a GTK name and returns it, so a widget can be created, named and stored in one
// expression.
GtkWidget* ResWindowController::Named(GtkWidget* widget, const char* name)
{
  gtk_widget_set_name(widget, name);
  return widget;
}

static GtkWidget* ResLabel(const char* text)
{
  GtkWidget* label = gtk_label_new(text);
  gtk_widget_set_halign(label, GTK_ALIGN_START);
  return label;
}

// Builds all the widgets, connects their signals and then fills them through windowDidLoad. Only
// the contents are shown here; ResolutionDoDialog_LNX makes the window itself modal and shows it.
void ResWindowController::Build()
{
  m_window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_widget_set_name(m_window, "Resolution");
  gtk_window_set_resizable(GTK_WINDOW(m_window), FALSE);
  gtk_window_set_position(GTK_WINDOW(m_window), GTK_WIN_POS_CENTER);
  gtk_container_set_border_width(GTK_CONTAINER(m_window), 12);

  GtkWidget* vbox = gtk_box_new(GTK_ORIENTATION_VERTICAL, 8);
  gtk_container_add(GTK_CONTAINER(m_window), vbox);

  titleImageButton = Named(gtk_image_new(), "titleImageButton");
  gtk_widget_set_size_request(titleImageButton, RES_TITLE_WIDTH, RES_TITLE_HEIGHT);
  gtk_box_pack_start(GTK_BOX(vbox), titleImageButton, FALSE, FALSE, 0);

  GtkWidget* grid = gtk_grid_new();
  gtk_grid_set_row_spacing(GTK_GRID(grid), 6);
  gtk_grid_set_column_spacing(GTK_GRID(grid), 8);
  gtk_box_pack_start(GTK_BOX(vbox), grid, FALSE, FALSE, 0);

  // The second button joins the first one's group, so GTK keeps exactly one of them active.
  graphicsModeFullscreenRadioButton = Named(gtk_radio_button_new_with_label(nullptr, "Full Screen"),
                                            "graphicsModeFullscreenRadioButton");
  graphicsModeWindowedRadioButton =
      Named(gtk_radio_button_new_with_label_from_widget(GTK_RADIO_BUTTON(graphicsModeFullscreenRadioButton), "Windowed"),
            "graphicsModeWindowedRadioButton");
  // The "tag" data, 0 for full screen and 1 for windowed, is what graphicsModeRadioButtonAction
  // stores into resolution.windowed.
  g_object_set_data(G_OBJECT(graphicsModeFullscreenRadioButton), "tag", GINT_TO_POINTER(0));
  g_object_set_data(G_OBJECT(graphicsModeWindowedRadioButton), "tag", GINT_TO_POINTER(1));
  gtk_grid_attach(GTK_GRID(grid), graphicsModeFullscreenRadioButton, 0, 0, 1, 1);
  gtk_grid_attach(GTK_GRID(grid), graphicsModeWindowedRadioButton, 1, 0, 1, 1);

  modeListPopupButton = Named(gtk_combo_box_text_new(), "modeListPopupButton");
  freqListPopupButton = Named(gtk_combo_box_text_new(), "freqListPopupButton");
  gtk_grid_attach(GTK_GRID(grid), ResLabel("Resolution"), 0, 1, 1, 1);
  gtk_grid_attach(GTK_GRID(grid), modeListPopupButton, 1, 1, 1, 1);
  gtk_grid_attach(GTK_GRID(grid), freqListPopupButton, 2, 1, 1, 1);

  aaListPopupButton = Named(gtk_combo_box_text_new(), "aaListPopupButton");
  aaInfoButton = Named(gtk_button_new_with_label("?"), "aaInfoButton");
  gtk_grid_attach(GTK_GRID(grid), ResLabel("Anti-aliasing"), 0, 2, 1, 1);
  gtk_grid_attach(GTK_GRID(grid), aaListPopupButton, 1, 2, 1, 1);
  gtk_grid_attach(GTK_GRID(grid), aaInfoButton, 2, 2, 1, 1);

  // The frame groups the sounds list with the card and board lists. setupOtherLists may relabel
  // the card list or hide the board list.
  miscSettingsBox = Named(gtk_frame_new(nullptr), "miscSettingsBox");
  GtkWidget* misc = gtk_grid_new();
  gtk_grid_set_row_spacing(GTK_GRID(misc), 6);
  gtk_grid_set_column_spacing(GTK_GRID(misc), 8);
  gtk_container_set_border_width(GTK_CONTAINER(misc), 6);
  gtk_container_add(GTK_CONTAINER(miscSettingsBox), misc);
  soundListPopupButton = Named(gtk_combo_box_text_new(), "soundListPopupButton");
  cardTexLabel = Named(ResLabel("Card Textures"), "cardTexLabel");
  cardTexListPopupButton = Named(gtk_combo_box_text_new(), "cardTexListPopupButton");
  boardTexLabel = Named(ResLabel("Board Textures"), "boardTexLabel");
  boardTexListPopupButton = Named(gtk_combo_box_text_new(), "boardTexListPopupButton");
  gtk_grid_attach(GTK_GRID(misc), ResLabel("Sounds"), 0, 0, 1, 1);
  gtk_grid_attach(GTK_GRID(misc), soundListPopupButton, 1, 0, 1, 1);
  gtk_grid_attach(GTK_GRID(misc), cardTexLabel, 0, 1, 1, 1);
  gtk_grid_attach(GTK_GRID(misc), cardTexListPopupButton, 1, 1, 1, 1);
  gtk_grid_attach(GTK_GRID(misc), boardTexLabel, 0, 2, 1, 1);
  gtk_grid_attach(GTK_GRID(misc), boardTexListPopupButton, 1, 2, 1, 1);
  gtk_box_pack_start(GTK_BOX(vbox), miscSettingsBox, FALSE, FALSE, 0);

  GtkWidget* links = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 6);
  homePageButton = Named(gtk_button_new_with_label("Home Page"), "homePageButton");
  forumsButton = Named(gtk_button_new_with_label("Forums"), "forumsButton");
  versionButton = Named(gtk_button_new_with_label("Check for New Version"), "versionButton");
  gtk_box_pack_start(GTK_BOX(links), homePageButton, FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(links), forumsButton, FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(links), versionButton, FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(vbox), links, FALSE, FALSE, 0);

  GtkWidget* bottom = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 6);
  // The version label expands to take the spare width, which pushes the start button to the far
  // end of the row.
  versionLabel = Named(ResLabel(""), "versionLabel");
  startGameButton = Named(gtk_button_new_with_label("Start Game"), "startGameButton");
  gtk_box_pack_start(GTK_BOX(bottom), versionLabel, TRUE, TRUE, 0);
  gtk_box_pack_end(GTK_BOX(bottom), startGameButton, FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(vbox), bottom, FALSE, FALSE, 0);

  // Signals are connected before windowDidLoad fills the lists. The "changed" signals those fills
  // raise reach the handlers and are swallowed by the m_updating guard.
  g_signal_connect(m_window, "destroy", G_CALLBACK(ResOnDestroy), this);
  g_signal_connect(m_window, "key-press-event", G_CALLBACK(ResOnKey), this);
  g_signal_connect(startGameButton, "clicked", G_CALLBACK(ResOnStart), this);
  g_signal_connect(homePageButton, "clicked", G_CALLBACK(ResOnHomePage), this);
  g_signal_connect(forumsButton, "clicked", G_CALLBACK(ResOnForums), this);
  g_signal_connect(versionButton, "clicked", G_CALLBACK(ResOnVersion), this);
  g_signal_connect(aaInfoButton, "clicked", G_CALLBACK(ResOnAaInfo), this);
  g_signal_connect(graphicsModeFullscreenRadioButton, "toggled", G_CALLBACK(ResOnRadio), this);
  g_signal_connect(graphicsModeWindowedRadioButton, "toggled", G_CALLBACK(ResOnRadio), this);
  g_signal_connect(modeListPopupButton, "changed", G_CALLBACK(ResOnMode), this);
  g_signal_connect(freqListPopupButton, "changed", G_CALLBACK(ResOnFreq), this);
  g_signal_connect(aaListPopupButton, "changed", G_CALLBACK(ResOnAa), this);
  g_signal_connect(soundListPopupButton, "changed", G_CALLBACK(ResOnSounds), this);
  g_signal_connect(cardTexListPopupButton, "changed", G_CALLBACK(ResOnCardTex), this);
  g_signal_connect(boardTexListPopupButton, "changed", G_CALLBACK(ResOnBoardTex), this);

  gtk_widget_show_all(vbox);
  windowDidLoad();
}

// Hides the window without destroying it; the destructor destroys it. Setting m_closed ends the
// event loop in ResolutionDoDialog_LNX.
void ResWindowController::Close()
{
  if (m_window && !m_closed)
  {
    gtk_widget_hide(m_window);
    m_closed = 1;
  }
}

void ResWindowController::windowDidLoad()
{
  m_updating++;
  // Makes the start button the window's default widget.
  gtk_widget_set_can_default(startGameButton, TRUE);
  gtk_window_set_default(GTK_WINDOW(m_window), startGameButton);
  setMenuItemTexts();
  initValues();
  activateButtons();
  setTexts();
  m_updating--;
}

void ResWindowController::setMenuItemTexts()
{
  // The game name is Latin-1 and GTK expects UTF-8, so it is converted first. The converted copy
  // is released with g_free.
  char* title = EngGuiLatin1ToUtf8_LNX(MainGetGameName());
  gtk_window_set_title(GTK_WINDOW(m_window), title);
  g_free(title);
}

void ResWindowController::initValues()
{
  char text[64];
  snprintf(text, sizeof(text), "%s %s", EngLanguagesGetString("Startup_Version"),
           EngMiscGetVersionAsString(ResolutionGetModule()->program_version));
  EngGuiSetStaticTextString_LNX(versionLabel, text);
  // A stored level the list has no item for shows as "Off": keep what is shown, so that starting
  // from here cannot ask the display again for samples it refused.
  resolution.windowed_aa = ResAaSamplesFromIndex(ResAaIndexFromSamples(resolution.windowed_aa));
  // Worked example: a stored 6 becomes index 0 and so 0 samples, while a stored 4 becomes index 2
  // and stays 4.
  resolution.fullscreen_aa = ResAaSamplesFromIndex(ResAaIndexFromSamples(resolution.fullscreen_aa));
  // The lists are filled here. activateButtons, which runs next in windowDidLoad, chooses their
  // selections.
  setupModesList();
  setupAaList();
  setupOtherLists();
  EngGuiSetHiViewControlsPicture_LNX(titleImageButton, ResolutionGetModule()->title_picture, nullptr);
}

void ResWindowController::setupModesList()
{
  m_updating++;
  EngGuiResetMenu_LNX(modeListPopupButton);
  // With no usable modes the list holds a single placeholder entry. activateButtons never selects
  // it, because it accepts only indexes below GetNumModes.
  if (res_modes && res_modes->IsSetup() && res_modes->GetNumModes() > 0)
  {
    for (int i = 0; i < res_modes->GetNumModes(); i++)
      EngGuiAddStringToMenu_LNX(modeListPopupButton, res_modes->GetFullScreenResModeEntryAsString(i));
  }
  else
    EngGuiAddStringToMenu_LNX(modeListPopupButton, "No Resolution Modes");
  m_updating--;
}

void ResWindowController::setupAaList()
{
  m_updating++;
  // The current choice is kept across a refill. On the first fill there is no selection (-1), so
  // nothing is restored and activateButtons sets it later.
  int selected = EngGuiGetPopupControlCurrentSelection_LNX(aaListPopupButton);
  EngGuiResetMenu_LNX(aaListPopupButton);
  char text[RES_TEXT_SIZE];
  // Four entries, at indexes 0..3, which match ResAaSamplesFromIndex.
  EngGuiAddStringToMenu_LNX(aaListPopupButton, EngLanguagesGetString("Startup_AAList", 0));
  snprintf(text, sizeof(text), "%s [2x2]", EngLanguagesGetString("Startup_AAList", 1));
  EngGuiAddStringToMenu_LNX(aaListPopupButton, text);
  snprintf(text, sizeof(text), "%s [4x4]", EngLanguagesGetString("Startup_AAList", 2));
  EngGuiAddStringToMenu_LNX(aaListPopupButton, text);
  snprintf(text, sizeof(text), "%s [8x8]", EngLanguagesGetString("Startup_AAList", 3));
  EngGuiAddStringToMenu_LNX(aaListPopupButton, text);
  if (selected >= 0)
    EngGuiSetPopupControlCurrentSelection_LNX(aaListPopupButton, selected);
  m_updating--;
}

// Fills the list with entries 0..count-1 of the language token and puts back the previous
// selection, if there was one.
void ResWindowController::RefillOffOn(GtkWidget* list, const char* token, int count)
{
  int selected = EngGuiGetPopupControlCurrentSelection_LNX(list);
  EngGuiResetMenu_LNX(list);
  for (int i = 0; i < count; i++)
    EngGuiAddStringToMenu_LNX(list, EngLanguagesGetString(token, i));
  if (selected >= 0)
    EngGuiSetPopupControlCurrentSelection_LNX(list, selected);
}

void ResWindowController::setupOtherLists()
{
  const _ResolutionModule* module = ResolutionGetModule();
  m_updating++;
  if (module->sounds_flag)
    RefillOffOn(soundListPopupButton, "Common_OffOnList", 2);
  else
    DebugErrorAlt(ENG_FUNC, "Update sounds not included functionality.");

  // Music gets a list only when sounds are present and there are no card textures; it then borrows
  // the card list.
  if (module->music_flag)
  {
    if (!module->sounds_flag)
      DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NOT_IMPLEMENTED);
    else if (module->card_texture_flag)
      DebugErrorAlt(ENG_FUNC, "Add music functionality (inc musicNoteClicked() and musicOnOrOffSelected() buttons and "
                              "connections).");
    else
    {
      res_music_uses_card_list = 1;
      EngGuiSetStaticTextString_LNX(cardTexLabel, "Music");
      RefillOffOn(cardTexListPopupButton, "Common_OffOnList", 2);
    }
  }

  // Without board textures, both the board list and its label are hidden.
  if (module->board_texture_flag)
    RefillOffOn(boardTexListPopupButton, "Startup_TableTextureList", 3);
  else
  {
    // Hidden widgets take no room: the box shrinks by the list's height.
    EngGuiHideControl_LNX(boardTexListPopupButton);
    EngGuiHideControl_LNX(boardTexLabel);
  }

  if (module->card_texture_flag)
    RefillOffOn(cardTexListPopupButton, "Startup_CardTextureList", 4);
  else if (!res_music_uses_card_list)
    DebugErrorAlt(ENG_FUNC, "Update card tex not included functionality.");
  m_updating--;
}

// Selects the rate equal to resolution.fullscreen_frequency. If several rates are equal, the last
// one wins; if none matches, the last rate is chosen. Example: rates {60, 75} with a stored 50
// gives selection 1, "75 Hz". The list is enabled only when there are two or more rates.
void ResWindowController::FillRates(const _EngResMode* mode)
{
  EngGuiResetMenu_LNX(freqListPopupButton);
  int selected = -1;
  char text[RES_TEXT_SIZE];
  for (int i = 0; i < mode->num_freqs; i++)
  {
    snprintf(text, sizeof(text), "%d Hz", mode->freqs[i]);
    EngGuiAddStringToMenu_LNX(freqListPopupButton, text);
    if (mode->freqs[i] == resolution.fullscreen_frequency)
      selected = i;  // the last of equal rates
  }
  if (selected < 0)
    selected = mode->num_freqs - 1;
  EngGuiSetPopupControlCurrentSelection_LNX(freqListPopupButton, selected);
  EngGuiEnableControl_LNX(freqListPopupButton, mode->num_freqs >= 2);
}

// Sets every control from `resolution`, snaps the full-screen mode to the closest listed one,
// finds that mode's entry, fills its rates and enables the lists for the current mode. It is
// called from windowDidLoad, resModeChanged and graphicsModeRadioButtonAction; the guard keeps its
// own selections from re-entering.
void ResWindowController::activateButtons()
{
  m_updating++;
  EngGuiEnableControl_LNX(modeListPopupButton, 1);
  EngGuiEnableControl_LNX(freqListPopupButton, 1);

  EngGuiSetPopupControlCurrentSelection_LNX(
      aaListPopupButton, ResAaIndexFromSamples(resolution.windowed ? resolution.windowed_aa : resolution.fullscreen_aa));
  if (!res_music_uses_card_list)
  {
    int q = resolution.card_texture_quality;
    // Card quality values 0, 2 and 3 select their own entries; any other value selects entry 1.
    EngGuiSetPopupControlCurrentSelection_LNX(cardTexListPopupButton, q == 0 ? 0 : q == 2 ? 2 : q == 3 ? 3 : 1);
  }
  int board = resolution.board_texture_quality;
  // Board quality values 1 and 2 select their own entries; any other value selects entry 0.
  EngGuiSetPopupControlCurrentSelection_LNX(boardTexListPopupButton, board == 2 ? 2 : board == 1 ? 1 : 0);
  EngGuiSetPopupControlCurrentSelection_LNX(soundListPopupButton, resolution.sounds_on ? 1 : 0);
  if (res_music_uses_card_list)
    EngGuiSetPopupControlCurrentSelection_LNX(cardTexListPopupButton, resolution.music_on ? 1 : 0);
  else
    DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NEEDS_UPDATING);

  if (res_modes)
  {
    int w = resolution.fullscreen_width, h = resolution.fullscreen_height;
    int d = resolution.fullscreen_bitdepth, f = resolution.fullscreen_frequency;
    // Only when a closest mode is found are the four values written back into `resolution`.
    if (res_modes->GetClosestFullScreenModeToMode(&w, &h, &d, &f))
    {
      resolution.fullscreen_width = w;
      resolution.fullscreen_height = h;
      resolution.fullscreen_bitdepth = d;
      resolution.fullscreen_frequency = f;
    }
  }
  else
    DebugErrorAlt(ENG_FUNC, "No modes.");

  char wanted[RES_TEXT_SIZE], item[RES_TEXT_SIZE];
  // The match is made by text in the same "%d x %d x %d" form that resModeChanged parses. It finds
  // an entry only when the list strings take this form.
  snprintf(wanted, sizeof(wanted), "%d x %d x %d", resolution.fullscreen_width, resolution.fullscreen_height,
           resolution.fullscreen_bitdepth);
  int count = EngGuiGetMenuCount_LNX(modeListPopupButton), found = -1;
  for (int i = 0; i < count && found < 0; i++)
  {
    EngGuiGetMenuItemString_LNX(modeListPopupButton, i, item, 64);
    if (strcmp(item, wanted) == 0)
      found = i;
  }
  char rates_usable = 0;
  int num_modes = res_modes && res_modes->IsSetup() ? res_modes->GetNumModes() : 0;
  // The check against num_modes keeps the placeholder entry, shown when no modes exist, from being
  // treated as a mode.
  if (found >= 0 && found < num_modes)
  {
    EngGuiSetPopupControlCurrentSelection_LNX(modeListPopupButton, found);
    const _EngResMode* mode = res_modes->GetMode(found);
    FillRates(mode);
    rates_usable = mode->num_freqs >= 2;
  }
  else
  {
    DebugErrorAlt(ENG_FUNC, "Internal Error");
    EngGuiDisableControl_LNX(freqListPopupButton);
  }

  // Setting both buttons leaves the group with one active button. The resulting "toggled" signals
  // are swallowed by the guard.
  gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(graphicsModeWindowedRadioButton), resolution.windowed ? TRUE : FALSE);
  gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(graphicsModeFullscreenRadioButton), resolution.windowed ? FALSE : TRUE);
  if (resolution.windowed)
  {
    EngGuiDisableControl_LNX(modeListPopupButton);
    EngGuiDisableControl_LNX(freqListPopupButton);
  }
  else
  {
    // A single refresh rate leaves nothing to choose: that list stays disabled.
    EngGuiEnableControl_LNX(modeListPopupButton, 1);
    EngGuiEnableControl_LNX(freqListPopupButton, rates_usable);
  }
  m_updating--;
}

// Reads the selected mode and rate, parses them back into `resolution` and then calls
// activateButtons. Example: "1920 x 1080 x 32" with "60 Hz" stores 1920, 1080, 32 and 60.
void ResWindowController::resModeChanged(char rate_only)
{
  if (!modeListPopupButton || !freqListPopupButton)
    return;
  if (!res_modes || !res_modes->IsSetup())
  {
    DebugErrorAlt(ENG_FUNC, "No modes.");
    return;
  }
  int index = EngGuiGetPopupControlCurrentSelection_LNX(modeListPopupButton);
  // A selection of -1, or the placeholder entry when there are no modes, ends the call here.
  if (index < 0 || index >= res_modes->GetNumModes())
    return;
  const _EngResMode* mode = res_modes->GetMode(index);
  if (!rate_only)
  {
    // Refilling the rates raises "changed" on the rate list; the guard keeps that from calling
    // freqSelected in the middle of this call.
    m_updating++;
    FillRates(mode);
    m_updating--;
  }
  int rate = EngGuiGetPopupControlCurrentSelection_LNX(freqListPopupButton);
  if (rate >= 0 && rate < mode->num_freqs)
  {
    char text[RES_TEXT_SIZE];
    EngGuiGetMenuItemString_LNX(modeListPopupButton, index, text, 255);
    int w, h, d, f;
    // Fields are stored only when all three parse; otherwise the previous values stay.
    if (sscanf(text, "%d x %d x %d", &w, &h, &d) == 3)
    {
      resolution.fullscreen_width = w;
      resolution.fullscreen_height = h;
      resolution.fullscreen_bitdepth = d;
    }
    EngGuiGetMenuItemString_LNX(freqListPopupButton, rate, text, 255);
    if (sscanf(text, "%d Hz", &f) == 1)
      resolution.fullscreen_frequency = f;
    activateButtons();
  }
}

// The module's callback gives the address for a link, or null when there is none. When there is an
// address, the dialog is hidden before going online.
void ResWindowController::GoToLink(_ResolutionLinkType type)
{
  ResolutionLinkCB cb = ResolutionGetModule()->link_cb;
  if (!cb || !cb(type))
    return;
  Close();
  VariousGoOnline(nullptr, nullptr, cb(type), 0, 0, 0, 0);
}

// After this close, ResolutionDoDialog_LNX runs the updater and shows the dialog again, unless the
// updater returns non-zero.
void ResWindowController::checkNewVersionClicked()
{
  Close();
  res_show_updater = 1;
}

void ResWindowController::graphicsModeRadioButtonAction(GtkWidget* sender)
{
  // Tag 1 (the windowed button) gives windowed; tag 0 gives full screen.
  resolution.windowed = GPOINTER_TO_INT(g_object_get_data(G_OBJECT(sender), "tag")) != 0 ? 1 : 0;
  resModeChanged(0);
  activateButtons();  // the lists follow the mode even when no full-screen mode is listed
}

void ResWindowController::aaSelected()
{
  // Anti-aliasing is stored separately for each display mode: into windowed_aa or fullscreen_aa,
  // depending on the current radio choice.
  int samples = ResAaSamplesFromIndex(EngGuiGetPopupControlCurrentSelection_LNX(aaListPopupButton));
  if (resolution.windowed)
    resolution.windowed_aa = samples;
  else
    resolution.fullscreen_aa = samples;
}

void ResWindowController::aaInfoClicked()
{
  EngMisc_ShowNativePopup_LNX(ENG_MISC_POPUP_INFO, EngLanguagesGetString("Startup_Antialiasing"),
                              EngLanguagesGetString("Startup_AntialiasingMessage"));
}

void ResWindowController::soundsOnOrOffSelected()
{
  // Entry 1 means on; entry 0 or no selection means off.
  resolution.sounds_on = EngGuiGetPopupControlCurrentSelection_LNX(soundListPopupButton) == 1 ? 1 : 0;
}

void ResWindowController::cardTexQualitySelected()
{
  int index = EngGuiGetPopupControlCurrentSelection_LNX(cardTexListPopupButton);
  // The same list carries either the music switch or the card quality, depending on
  // res_music_uses_card_list.
  if (res_music_uses_card_list)
    resolution.music_on = index == 1 ? 1 : 0;
  else
    resolution.card_texture_quality = index == 0 ? 0 : index == 2 ? 2 : index == 3 ? 3 : 1;
}

void ResWindowController::boardTexQualitySelected()
{
  int index = EngGuiGetPopupControlCurrentSelection_LNX(boardTexListPopupButton);
  resolution.board_texture_quality = index == 2 ? 2 : index == 1 ? 1 : 0;
}

void ResWindowController::startGameClicked()
{
  // The flag is set before Close, so it is already in place when the event loop sees the window
  // closed and the call returns 1.
  res_start_game = 1;
  Close();
}

// The licence agreement.
void ResolutionDoLicenseDialog()
{
  // If the licence file cannot be opened, or is empty, no agreement is shown and
  // res_license_accepted keeps its value.
  const char* name = ResolutionGetModule()->license_file;
  EngFile file;
  if (!file.OpenForReading(name, 1, 1))
    return;
  EngUInt32 size = file.GetSize();
  if (size == 0)
    return;
  // One extra byte holds the terminator. text[got] also terminates correctly when fewer bytes are
  // read than the file's size.
  char* text = (char*)EngMalloc(size + 1, "ResolutionDoLicenseDialog", 1);
  if (!text)
    return;
  EngUInt32 got = file.FRead(text, size);
  text[got] = 0;
  // The popup's answer becomes the acceptance that ResolutionDoDialog_LNX checks.
  res_license_accepted = EngMisc_ShowNativeOkCancelPopup_LNX(ENG_MISC_POPUP_INFO, "", text, "I Agree", "I Do Not Agree");
  EngFree(text, 0, "ResolutionDoLicenseDialog");
  file.Close();
}

static gboolean ResRunDriver(gpointer data)
{
  if (res_driver)
    res_driver(data, res_driver_user);
  // Removing the source makes the driver run only once for each showing of the dialog.
  return G_SOURCE_REMOVE;
}

// GTK's start switches the C library to the user's locale, which would change how the game
// writes numbers from then on ("1,50"): the locale is put back afterwards.
static gboolean ResGtkInit()
{
  // setlocale returns storage that a later setlocale call may overwrite, so the name is copied
  // before GTK starts.
  const char* current = setlocale(LC_ALL, nullptr);
  char* saved = g_strdup(current ? current : "C");
  // Returns FALSE when there is no display, instead of ending the process.
  gboolean ok = gtk_init_check(nullptr, nullptr);
  setlocale(LC_ALL, saved);
  g_free(saved);
  return ok;
}

// Returns 0 when GTK or the window cannot be had, -1 when the licence is refused or the window
// closes without a start, and 1 after Start. The loop runs again after an updater run that returns
// 0.
char ResolutionDoDialog_LNX()
{
  if (!ResGtkInit())
  {
    DebugErrorAlt(ENG_FUNC, "No display for the settings window.");
    DebugErrorAlt(ENG_FUNC, "No window.");
    return 0;
  }
  // Only this run's start button counts: a start pressed at an earlier showing in the same
  // process must not turn a later close into a start.
  res_start_game = 0;
  for (;;)
  {
    char loaded = ResolutionLoadSettings();
    // The agreement is due when no accepted settings exist yet; agreeing saves them at once.
    if (!loaded)
    {
      ResolutionDoLicenseDialog();
      if (!res_license_accepted)
        return -1;
      // Saving right away means the next run loads the settings and skips the agreement.
      ResolutionSaveSettings();
    }

    // The modes are read afresh for each showing; on the first pass res_modes is null, and
    // deleting null does nothing.
    delete res_modes;
    res_modes = new EngResModes();
    if (!res_modes->IsSetup())
      DebugErrorAlt(ENG_FUNC, "Could not get any resolution modes");

    ResWindowController* controller = new ResWindowController();
    GtkWidget* window = controller->GetWindow();
    if (!window)
    {
      DebugErrorAlt(ENG_FUNC, "No window.");
      delete controller;
      delete res_modes;
      res_modes = nullptr;
      return 0;
    }
    gtk_window_set_modal(GTK_WINDOW(window), TRUE);
    gtk_widget_show(window);
    // The driver is queued as an idle source, so it runs inside the loop below once the window is
    // on screen.
    if (res_driver)
      g_idle_add(ResRunDriver, window);
    // One event is handled at a time until Start, a link, the updater button or the window's
    // destruction closes the dialog.
    while (!controller->IsClosed())
      gtk_main_iteration();

    // Deleting the controller disconnects its handlers and destroys the window. Draining the
    // pending events then lets that destruction take effect before returning.
    delete controller;
    while (gtk_events_pending())
      gtk_main_iteration();
    delete res_modes;
    res_modes = nullptr;

    if (!res_show_updater)
      break;
    res_show_updater = 0;
    const _ResolutionModule* module = ResolutionGetModule();
    // A non-zero result from the updater ends the loop without showing the dialog again.
    if (UpdaterLinkRunUpdater(module->program, module->program_version, module->edition) != 0)
      break;
  }
  return res_start_game ? 1 : -1;
}
