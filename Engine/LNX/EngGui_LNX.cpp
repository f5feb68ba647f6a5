// Helpers over GTK 3 controls for the start-up settings dialog. Texts given to them are the
// engine's Latin-1; GTK wants UTF-8, so they are converted on the way in and out.
#include "Engine/LNX/EngGui_LNX.h"

#include <gtk/gtk.h>
#include <string.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngFile.h"

// Null text is taken as empty. A failed conversion still gives a new empty string, so the caller
// always gets something to g_free.
char* EngGuiLatin1ToUtf8_LNX(const char* text)
{
  char* utf8 = g_convert(text ? text : "", -1, "UTF-8", "ISO-8859-1", nullptr, nullptr, nullptr);
  return utf8 ? utf8 : g_strdup("");
}

// Characters outside Latin-1 become '?'. At most length bytes are copied and a terminator follows,
// so buffer must hold length + 1 bytes: with length 3, 'abcdef' becomes 'abc' and the zero lands
// in buffer[3].
static void EngGuiCopyUtf8AsLatin1(const char* utf8, char* buffer, int length)
{
  char* latin1 = g_convert_with_fallback(utf8 ? utf8 : "", -1, "ISO-8859-1", "UTF-8", "?", nullptr, nullptr, nullptr);
  const char* text = latin1 ? latin1 : "";
  size_t n = strlen(text);
  if (n > (size_t)length)
    n = (size_t)length;
  memcpy(buffer, text, n);
  buffer[n] = 0;
  g_free(latin1);
}

// Returns 1 when the sensitivity was set, or 0 with a debug error on a null control.
char EngGuiEnableControl_LNX(void* control, char enable)
{
  if (!control)
  {
    DebugErrorAlt(ENG_FUNC, "No control.");
    return 0;
  }
  gtk_widget_set_sensitive(GTK_WIDGET(control), enable ? TRUE : FALSE);
  return 1;
}

char EngGuiDisableControl_LNX(void* control)
{
  if (!control)
  {
    DebugErrorAlt(ENG_FUNC, "No control.");
    return 0;
  }
  gtk_widget_set_sensitive(GTK_WIDGET(control), FALSE);
  return 1;
}

// Nothing to refresh under GTK; always reports success.
char EngGuiRefreshControl_LNX(void*)
{
  return 1;
}

// Counts the rows of the combo box's model; a null popup or model counts 0.
int EngGuiGetMenuCount_LNX(void* popup)
{
  if (!popup)
    return 0;
  GtkTreeModel* model = gtk_combo_box_get_model(GTK_COMBO_BOX(popup));
  return model ? gtk_tree_model_iter_n_children(model, nullptr) : 0;
}

void EngGuiResetMenu_LNX(void* popup)
{
  if (popup)
    gtk_combo_box_text_remove_all(GTK_COMBO_BOX_TEXT(popup));
}

void EngGuiAddStringToMenu_LNX(void* popup, const char* text)
{
  if (!popup || !text)
    return;
  char* utf8 = EngGuiLatin1ToUtf8_LNX(text);
  gtk_combo_box_text_append_text(GTK_COMBO_BOX_TEXT(popup), utf8);
  g_free(utf8);
}

void EngGuiGetMenuItemString_LNX(void* popup, int index, char* buffer, int length)
{
  // A negative length leaves the buffer untouched. From here on the buffer is cleared first, so a
  // bad index or a missing model leaves it empty.
  if (!popup || !buffer || length < 0)
    return;
  buffer[0] = 0;
  GtkTreeModel* model = gtk_combo_box_get_model(GTK_COMBO_BOX(popup));
  GtkTreeIter iter;
  if (!model || index < 0 || !gtk_tree_model_iter_nth_child(model, &iter, nullptr, index))
    return;
  gchar* text = nullptr;
  gtk_tree_model_get(model, &iter, gtk_combo_box_get_entry_text_column(GTK_COMBO_BOX(popup)), &text, -1);
  EngGuiCopyUtf8AsLatin1(text, buffer, length);
  g_free(text);
}

void EngGuiSetPopupControlCurrentSelection_LNX(void* popup, int index)
{
  if (!popup)
  {
    DebugErrorAlt(ENG_FUNC, "No control.");
    return;
  }
  // GTK takes -1 as no selection.
  gtk_combo_box_set_active(GTK_COMBO_BOX(popup), index);
}

int EngGuiGetPopupControlCurrentSelection_LNX(void* popup)
{
  if (!popup)
  {
    DebugErrorAlt(ENG_FUNC, "No control.");
    return -1;
  }
  // GTK answers -1 when nothing is selected, the same value a null popup gets here.
  return gtk_combo_box_get_active(GTK_COMBO_BOX(popup));
}

void EngGuiGetPopupMenuCurrentText_LNX(void* menu, void* popup, char* buffer, int length)
{
  // Reads from menu the item one past popup's selection: selection 0 reads menu item 1, and no
  // selection (-1) or a null popup reads item 0.
  int index = popup ? gtk_combo_box_get_active(GTK_COMBO_BOX(popup)) + 1 : 0;
  EngGuiGetMenuItemString_LNX(menu, index, buffer, length);
}

char EngGuiSyncPopupButtonToMenu_LNX(void*)
{
  // Nothing to sync; always 0.
  return 0;
}

void EngGuiSetStaticTextString_LNX(void* control, const char* text)
{
  if (!control || !text)
    return;
  char* utf8 = EngGuiLatin1ToUtf8_LNX(text);
  gtk_label_set_text(GTK_LABEL(control), utf8);
  g_free(utf8);
}

void EngGuiSetBevelButtonTextString_LNX(void* control, const char* text)
{
  if (!control || !text)
    return;
  char* utf8 = EngGuiLatin1ToUtf8_LNX(text);
  gtk_button_set_label(GTK_BUTTON(control), utf8);
  g_free(utf8);
}

// The texture coordinates are not used.
char EngGuiSetHiViewControlsPicture_LNX(void* control, const char* file, const _TexCoords*)
{
  if (!control)
  {
    DebugErrorAlt(ENG_FUNC, "No control.");
    return 0;
  }
  if (!file || !file[0])
  {
    DebugErrorAlt(ENG_FUNC, "No filename.");
    return 0;
  }
  if (!EngFileExists(file, 0))
  {
    DebugErrorAlt(ENG_FUNC, "File does not exist: [%s]", file);
    return 0;
  }
  // The picture fills the control's requested size on both axes.
  int width = 0, height = 0;
  gtk_widget_get_size_request(GTK_WIDGET(control), &width, &height);
  // Scaling to the requested size does not keep the aspect ratio. A widget with no size request
  // (GTK reports -1) gets the image at its file size.
  GdkPixbuf* pixbuf = width > 0 && height > 0 ? gdk_pixbuf_new_from_file_at_scale(file, width, height, FALSE, nullptr)
                                              : gdk_pixbuf_new_from_file(file, nullptr);
  if (!pixbuf)
  {
    DebugErrorAlt(ENG_FUNC, "Could not load image: %s", file);
    return 0;
  }
  gtk_image_set_from_pixbuf(GTK_IMAGE(control), pixbuf);
  // The image holds its own reference, so dropping ours here does not free the picture.
  g_object_unref(pixbuf);
  return 1;
}

void EngGuiShowControl_LNX(void* control, char show)
{
  if (!control)
  {
    DebugErrorAlt(ENG_FUNC, "No control.");
    return;
  }
  gtk_widget_set_visible(GTK_WIDGET(control), show ? TRUE : FALSE);
}

void EngGuiHideControl_LNX(void* control)
{
  EngGuiShowControl_LNX(control, 0);
}

// Searches depth first: a widget is checked before its children, children in container order, and
// the search stops at the first match. The child list is a new GList freed here; the widgets in it
// are not owned.
void* EngGuiFindControlByName_LNX(void* root, const char* name)
{
  if (!root || !name)
    return nullptr;
  GtkWidget* widget = GTK_WIDGET(root);
  if (strcmp(gtk_widget_get_name(widget), name) == 0)
    return widget;
  if (!GTK_IS_CONTAINER(widget))
    return nullptr;
  void* found = nullptr;
  GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
  for (GList* c = children; c && !found; c = c->next)
    found = EngGuiFindControlByName_LNX(c->data, name);
  g_list_free(children);
  return found;
}
