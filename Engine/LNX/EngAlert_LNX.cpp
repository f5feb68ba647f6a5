// Native alerts as GTK 3 message dialogs. GTK is started on the first alert; when it cannot
// reach a desktop (no display, or a bare X server without a window manager, as on a headless
// test server) the alert is written to standard error and counts as not confirmed.
#include "Engine/LNX/EngAlert_LNX.h"

#include <gtk/gtk.h>
#ifdef GDK_WINDOWING_X11
#include <gdk/gdkx.h>
#endif
#include <string.h>
#include <stdio.h>

static EngMiscNativeAlertHandler_LNX eng_alert_handler = nullptr;

void EngMisc_SetNativeAlertHandler_LNX(EngMiscNativeAlertHandler_LNX handler)
{
  eng_alert_handler = handler;
}

static char EngAlertGtkReady()
{
  static int ready = -1;
  if (ready < 0)
  {
    // GTK would switch the C library to the user's locale, and numbers written by the engine
    // (version texts, JSON) would take a decimal comma: keep the "C" locale.
    if (!gdk_display_get_default())
      gtk_disable_setlocale();
    ready = gtk_init_check(nullptr, nullptr) ? 1 : 0;
  }
  return (char)ready;
}

// A desktop has a window manager; a bare X server has nobody to show a dialog to.
static char EngAlertDesktopPresent()
{
  if (!EngAlertGtkReady())
    return 0;
#ifdef GDK_WINDOWING_X11
  GdkScreen *screen = gdk_screen_get_default();
  if (screen && GDK_IS_X11_SCREEN(screen))
  {
    const char *wm = gdk_x11_screen_get_window_manager_name(screen);
    return wm && strcmp(wm, "unknown") != 0;
  }
#endif
  return 1;
}

// Engine texts are Latin-1 unless they are already valid UTF-8; GTK needs UTF-8.
static gchar *EngAlertUtf8(const char *text)
{
  if (!text)
    return g_strdup("");
  if (g_utf8_validate(text, -1, nullptr))
    return g_strdup(text);
  gchar *converted = g_convert(text, -1, "UTF-8", "ISO-8859-1", nullptr, nullptr, nullptr);
  return converted ? converted : g_strdup("");
}

static void EngAlertToStandardError(_EngMiscPopupType type, const char *title, const char *message)
{
  const char *style = type == ENG_MISC_POPUP_ERROR ? "CRITICAL" : type == ENG_MISC_POPUP_WARNING ? "WARNING" : "INFO";
  fprintf(stderr, "[%s] %s\n%s\n", style, title ? title : "", message ? message : "");
}

char EngMisc_NativeAlertToStandardError_LNX(_EngMiscPopupType type, const char *title, const char *message,
                                            const char *, const char *)
{
  EngAlertToStandardError(type, title, message);
  return 0;
}

char EngMisc_NativeAlertDialog_LNX(_EngMiscPopupType type, const char *title, const char *message,
                                   const char *ok_text, const char *cancel_text)
{
  if (!EngAlertGtkReady())
  {
    EngAlertToStandardError(type, title, message);
    return 0;
  }
  GtkMessageType style = type == ENG_MISC_POPUP_ERROR     ? GTK_MESSAGE_ERROR
                         : type == ENG_MISC_POPUP_WARNING ? GTK_MESSAGE_WARNING
                                                          : GTK_MESSAGE_INFO;
  gchar *title_utf8 = EngAlertUtf8(title);
  gchar *message_utf8 = EngAlertUtf8(message);
  GtkWidget *dialog = gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, style, GTK_BUTTONS_NONE, "%s", title_utf8);
  if (message_utf8[0])
    gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(dialog), "%s", message_utf8);
  gtk_window_set_title(GTK_WINDOW(dialog), title_utf8);
  gtk_window_set_keep_above(GTK_WINDOW(dialog), TRUE);
  gtk_window_set_position(GTK_WINDOW(dialog), GTK_WIN_POS_CENTER);
  gchar *ok_utf8 = EngAlertUtf8(ok_text ? ok_text : "Ok");
  gtk_dialog_add_button(GTK_DIALOG(dialog), ok_utf8, GTK_RESPONSE_OK);
  if (cancel_text)
  {
    gchar *cancel_utf8 = EngAlertUtf8(cancel_text);
    gtk_dialog_add_button(GTK_DIALOG(dialog), cancel_utf8, GTK_RESPONSE_CANCEL);
    g_free(cancel_utf8);
  }
  gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);
  gint response = gtk_dialog_run(GTK_DIALOG(dialog));
  gtk_widget_destroy(dialog);
  // Let GTK take the dialog off the screen before the game goes on.
  while (gtk_events_pending())
    gtk_main_iteration();
  g_free(ok_utf8);
  g_free(title_utf8);
  g_free(message_utf8);
  return response == GTK_RESPONSE_OK ? 1 : 0;
}

// The handler when one is set, else the dialog on a desktop, else standard error.
static char EngAlertRun(_EngMiscPopupType type, const char *title, const char *message, const char *ok_text,
                        const char *cancel_text)
{
  if (eng_alert_handler)
    return eng_alert_handler(type, title, message, ok_text, cancel_text);
  if (!EngAlertDesktopPresent())
    return EngMisc_NativeAlertToStandardError_LNX(type, title, message, ok_text, cancel_text);
  return EngMisc_NativeAlertDialog_LNX(type, title, message, ok_text, cancel_text);
}

void EngMisc_ShowNativePopup_LNX(_EngMiscPopupType type, const char *title, const char *message)
{
  EngAlertRun(type, title, message, nullptr, nullptr);
}

char EngMisc_ShowNativeOkCancelPopup_LNX(_EngMiscPopupType type, const char *title, const char *message,
                                         const char *ok_text, const char *cancel_text)
{
  return EngAlertRun(type, title ? title : "", message, ok_text ? ok_text : "Ok", cancel_text ? cancel_text : "Cancel");
}

void EngMisc_ShowNativePopupAsSheet_LNX(void *gtk_window, _EngMiscPopupType type, const char *title,
                                        const char *message)
{
  // A handler answers instead, unless it is the dialog itself.
  char forced = eng_alert_handler == EngMisc_NativeAlertDialog_LNX;
  if (eng_alert_handler && !forced)
  {
    eng_alert_handler(type, title, message, nullptr, nullptr);
    return;
  }
  if (forced ? !EngAlertGtkReady() : !EngAlertDesktopPresent())
  {
    EngAlertToStandardError(type, title, message);
    return;
  }
  GtkMessageType style = type == ENG_MISC_POPUP_ERROR     ? GTK_MESSAGE_ERROR
                         : type == ENG_MISC_POPUP_WARNING ? GTK_MESSAGE_WARNING
                                                          : GTK_MESSAGE_INFO;
  gchar *title_utf8 = EngAlertUtf8(title);
  gchar *message_utf8 = EngAlertUtf8(message);
  GtkWindow *parent = (gtk_window && GTK_IS_WINDOW(gtk_window)) ? GTK_WINDOW(gtk_window) : nullptr;
  GtkWidget *dialog = gtk_message_dialog_new(parent, GTK_DIALOG_DESTROY_WITH_PARENT, style, GTK_BUTTONS_NONE, "%s",
                                             title_utf8);
  if (message_utf8[0])
    gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(dialog), "%s", message_utf8);
  gtk_dialog_add_button(GTK_DIALOG(dialog), "Ok", GTK_RESPONSE_OK);
  // Closed by its button; the dialog that owns the window keeps GTK's events flowing.
  g_signal_connect(dialog, "response", G_CALLBACK(gtk_widget_destroy), nullptr);
  gtk_widget_show(dialog);
  g_free(title_utf8);
  g_free(message_utf8);
}

void EngMiscShowPopupMessage_LNX(_EngMiscPopupType type, const char *title, const char *message)
{
  EngMisc_ShowNativePopup_LNX(type, title, message);
}
