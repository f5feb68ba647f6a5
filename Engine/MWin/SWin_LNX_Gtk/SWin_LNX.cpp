// The native dialog's window and controls over GTK 3: a fixed layout in a modal window; push
// buttons report their index back to the dialog, closing the window ends its loop.
#include "Engine/MWin/SWin_LNX_Gtk/SWin_LNX.h"

#include <gtk/gtk.h>
#include <locale.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/LNX/EngGui_LNX.h"

// Caps each pumping pass, and the drain after a destroy, at 200 GTK iterations.
#define SWIN_LNX_MAX_EVENTS_PER_PASS 200
// Object-data key under which a push button holds its control index for SWinButtonClicked.
#define SWIN_LNX_INDEX_KEY "swin-index"
// Object-data key under which an edit text's scrolled window holds its inner GtkTextView, which
// the text and align functions look up.
#define SWIN_LNX_VIEW_KEY "swin-view"

char SWinGtkReady_LNX()
{
	// -1 means not tried yet; after the first call it holds 1 or 0. gtk_init_check is therefore
	// attempted once per process, and a failure is never retried.
	static int ready = -1;
	if (ready < 0)
	{
		// GTK's start switches the C library to the user's locale; the game's number texts
		// must keep their decimal point.
		const char *current = setlocale(LC_ALL, NULL);
		// setlocale's returned string can be overwritten by the next setlocale call, so it is
		// copied before GTK starts. With no current locale, "C" is restored.
		char *saved = g_strdup(current ? current : "C");
		ready = gtk_init_check(NULL, NULL) ? 1 : 0;
		setlocale(LC_ALL, saved);
		g_free(saved);
	}
	return (char)ready;
}

char SWinGetDesktopSize_LNX(int *width, int *height)
{
	if (!SWinGtkReady_LNX())
		return 0;
	GdkDisplay *display = gdk_display_get_default();
	// Some displays report no primary monitor, so the first monitor is used instead.
	GdkMonitor *monitor = display ? gdk_display_get_primary_monitor(display) : NULL;
	if (!monitor && display)
		monitor = gdk_display_get_monitor(display, 0);
	if (!monitor)
		return 0;
	GdkRectangle area;
	gdk_monitor_get_geometry(monitor, &area);
	// A geometry narrower or lower than 2 pixels is treated as unknown, like a missing monitor.
	if (area.width < 2 || area.height < 2)
		return 0;
	*width = area.width;
	*height = area.height;
	return 1;
}

static gboolean SWinDeleteEvent(GtkWidget *, GdkEvent *, gpointer user)
{
	// Closing the window ends its loop; the owner destroys it.
	((SWin *)user)->QuitWindowLoop();
	// Returning TRUE stops GTK's default handler from destroying the window. The controls kept in
	// the dialog's records therefore stay valid until SWinDestroyWindow_LNX.
	return TRUE;
}

static void SWinButtonClicked(GtkButton *button, gpointer user)
{
	// Reads back the index stored by SWinAddControl_LNX with GINT_TO_POINTER, so the dialog can
	// find the control's record and callback.
	int index = GPOINTER_TO_INT(g_object_get_data(G_OBJECT(button), SWIN_LNX_INDEX_KEY));
	((SWin *)user)->HandleButtonCallback(index);
}

void *SWinCreateWindow_LNX(SWin *win, const char *title, int width, int height)
{
	if (!SWinGtkReady_LNX())
	{
		DbgErrorForCocoa("|%s|No window.", ENG_FUNC);
		return NULL;
	}
	GtkWidget *window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
	// GTK takes UTF-8 while the engine's texts are Latin-1. A failed conversion gives an empty
	// title.
	gchar *utf8 = EngGuiLatin1ToUtf8_LNX(title ? title : "");
	gtk_window_set_title(GTK_WINDOW(window), utf8 ? utf8 : "");
	g_free(utf8);
	gtk_window_set_default_size(GTK_WINDOW(window), width, height);
	gtk_window_set_resizable(GTK_WINDOW(window), FALSE);
	gtk_window_set_position(GTK_WINDOW(window), GTK_WIN_POS_CENTER);
	gtk_window_set_modal(GTK_WINDOW(window), TRUE);
	// GtkFixed places each control at the absolute pixel position the dialog computed. Its size
	// request keeps the content area at width by height, since the window cannot be resized.
	GtkWidget *fixed = gtk_fixed_new();
	gtk_widget_set_size_request(fixed, width, height);
	gtk_container_add(GTK_CONTAINER(window), fixed);
	// The SWin is the signal's user data, so closing the window reaches that dialog's
	// QuitWindowLoop.
	g_signal_connect(window, "delete-event", G_CALLBACK(SWinDeleteEvent), win);
	gtk_widget_show_all(window);
	return window;
}

void SWinDestroyWindow_LNX(void *window)
{
	if (!window)
		return;
	gtk_widget_destroy(GTK_WIDGET(window));
	// Handles the events the destroy produced, so the window goes away without waiting for another
	// pump.
	for (int i = 0; i < SWIN_LNX_MAX_EVENTS_PER_PASS && gtk_events_pending(); i++)
		gtk_main_iteration_do(FALSE);
}

char SWinPumpEvents_LNX(void *window)
{
	// A null window reports 0; any other handle reports 1.
	if (!window)
		return 0;
	// Bounded, so that a stream of events cannot hold the caller's loop.
	for (int i = 0; i < SWIN_LNX_MAX_EVENTS_PER_PASS && gtk_events_pending(); i++)
		gtk_main_iteration_do(FALSE);
	return 1;
}

void *SWinAddControl_LNX(SWin *win, void *window, SWinButtonType type, int index, int x, int y, int width,
                         int height, const char *text)
{
	// The window's only child is the GtkFixed added in SWinCreateWindow_LNX, so the window must
	// come from that function.
	GtkWidget *fixed = gtk_bin_get_child(GTK_BIN(window));
	gchar *utf8 = EngGuiLatin1ToUtf8_LNX(text ? text : "");
	GtkWidget *control = NULL;
	GtkWidget *placed = NULL;
	if (type == SWIN_BUTTON_TYPE_TEXT)
	{
		control = gtk_label_new(utf8 ? utf8 : "");
		gtk_label_set_line_wrap(GTK_LABEL(control), TRUE);
		gtk_label_set_justify(GTK_LABEL(control), GTK_JUSTIFY_CENTER);
		// Centred across, aligned to the top, and wrapping within its width.
		// SWinSetControlAlign_LNX can change the horizontal part later.
		gtk_label_set_xalign(GTK_LABEL(control), 0.5f);
		gtk_label_set_yalign(GTK_LABEL(control), 0.0f);
		placed = control;
	}
	else if (type == SWIN_BUTTON_TYPE_EDIT_TEXT)
	{
		// A read-only text that may run to many lines (the server's reply), scrolled.
		control = gtk_scrolled_window_new(NULL, NULL);
		GtkWidget *view = gtk_text_view_new();
		gtk_text_view_set_editable(GTK_TEXT_VIEW(view), FALSE);
		gtk_text_view_set_wrap_mode(GTK_TEXT_VIEW(view), GTK_WRAP_WORD);
		gtk_text_view_set_justification(GTK_TEXT_VIEW(view), GTK_JUSTIFY_CENTER);
		gtk_text_buffer_set_text(gtk_text_view_get_buffer(GTK_TEXT_VIEW(view)), utf8 ? utf8 : "", -1);
		gtk_container_add(GTK_CONTAINER(control), view);
		// The scrolled window is what gets placed and returned, so the view must be reachable
		// through it.
		g_object_set_data(G_OBJECT(control), SWIN_LNX_VIEW_KEY, view);
		placed = control;
	}
	else if (type == SWIN_BUTTON_TYPE_PUSH)
	{
		control = gtk_button_new_with_label(utf8 ? utf8 : "");
		g_object_set_data(G_OBJECT(control), SWIN_LNX_INDEX_KEY, GINT_TO_POINTER(index));
		// The dialog itself is the user data; the control's index travels on the button through
		// the key above.
		g_signal_connect(control, "clicked", G_CALLBACK(SWinButtonClicked), win);
		placed = control;
	}
	g_free(utf8);
	// Group frames, choices, lists and pictures build nothing here and give null. utf8 is already
	// freed, so nothing leaks.
	if (!placed)
		return NULL;
	// The size request goes on the outer widget. For an edit text that is the scrolled window,
	// which scrolls a longer text inside it.
	gtk_widget_set_size_request(placed, width, height);
	gtk_fixed_put(GTK_FIXED(fixed), placed, x, y);
	gtk_widget_show_all(placed);
	return control;
}

void SWinSetControlText_LNX(void *control, SWinButtonType type, const char *text)
{
	gchar *utf8 = EngGuiLatin1ToUtf8_LNX(text ? text : "");
	// Types other than these three are ignored.
	if (type == SWIN_BUTTON_TYPE_TEXT)
		gtk_label_set_text(GTK_LABEL(control), utf8 ? utf8 : "");
	else if (type == SWIN_BUTTON_TYPE_EDIT_TEXT)
	{
		GtkWidget *view = (GtkWidget *)g_object_get_data(G_OBJECT(control), SWIN_LNX_VIEW_KEY);
		gtk_text_buffer_set_text(gtk_text_view_get_buffer(GTK_TEXT_VIEW(view)), utf8 ? utf8 : "", -1);
	}
	else if (type == SWIN_BUTTON_TYPE_PUSH)
		gtk_button_set_label(GTK_BUTTON(control), utf8 ? utf8 : "");
	g_free(utf8);
}

char *SWinGetControlText_LNX(void *control, SWinButtonType type)
{
	// A push button's label is not read back. For that type, and for any other, the result is a
	// new empty string.
	gchar *utf8 = NULL;
	if (type == SWIN_BUTTON_TYPE_TEXT)
		utf8 = g_strdup(gtk_label_get_text(GTK_LABEL(control)));
	else if (type == SWIN_BUTTON_TYPE_EDIT_TEXT)
	{
		GtkWidget *view = (GtkWidget *)g_object_get_data(G_OBJECT(control), SWIN_LNX_VIEW_KEY);
		GtkTextBuffer *buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(view));
		GtkTextIter start, end;
		gtk_text_buffer_get_bounds(buffer, &start, &end);
		utf8 = gtk_text_buffer_get_text(buffer, &start, &end, FALSE);
	}
	if (!utf8)
		return g_strdup("");
	// Back to the engine's 8-bit text; characters outside Latin-1 become '?'.
	gchar *latin1 = g_convert_with_fallback(utf8, -1, "ISO-8859-1", "UTF-8", "?", NULL, NULL, NULL);
	g_free(utf8);
	// A failed conversion also gives an empty string, so the caller always receives a string to
	// g_free.
	return latin1 ? latin1 : g_strdup("");
}

void SWinSetControlAlign_LNX(void *control, SWinButtonType type, SWinTextAlign align)
{
	// Any align value other than left or right is treated as centre.
	GtkJustification justify = align == SWIN_TEXT_ALIGN_LEFT    ? GTK_JUSTIFY_LEFT
	                           : align == SWIN_TEXT_ALIGN_RIGHT ? GTK_JUSTIFY_RIGHT
	                                                            : GTK_JUSTIFY_CENTER;
	// The horizontal position within the control's area: left 0.0, centre 0.5, right 1.0.
	float x = align == SWIN_TEXT_ALIGN_LEFT ? 0.0f : align == SWIN_TEXT_ALIGN_RIGHT ? 1.0f : 0.5f;
	if (type == SWIN_BUTTON_TYPE_TEXT)
	{
		gtk_label_set_justify(GTK_LABEL(control), justify);
		gtk_label_set_xalign(GTK_LABEL(control), x);
	}
	else if (type == SWIN_BUTTON_TYPE_EDIT_TEXT)
	{
		GtkWidget *view = (GtkWidget *)g_object_get_data(G_OBJECT(control), SWIN_LNX_VIEW_KEY);
		// A text view has only a justification, no xalign, so x goes unused for this type.
		gtk_text_view_set_justification(GTK_TEXT_VIEW(view), justify);
	}
	else if (type == SWIN_BUTTON_TYPE_PUSH)
	{
		// A button made with a label holds a GtkLabel child. The type check keeps a button with
		// another child from being treated as a label.
		GtkWidget *label = gtk_bin_get_child(GTK_BIN(control));
		if (label && GTK_IS_LABEL(label))
			gtk_label_set_xalign(GTK_LABEL(label), x);
	}
}
