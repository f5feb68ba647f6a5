// Moving the toolkit's pointer from control to control with a controller's stick, hat or
// buttons. The toolkit supplies its windows and controls through a link.
#include <string.h>

#include "Engine/ALL/EngInput.h"
#include "Engine/ALL/EngMain.h"
#include "Engine/ALL/EngWindow.h"

// Zero-filled, so navigation is off until a link with all eight functions is installed.
static _EngInputToolkitLink ei_toolkit = {};
// Far in the past, so the first direction input always passes the 0.2-second limit in
// EngInputControlMWinWithDirectionInput.
static double ei_last_move_time = -1.0e9;

// A null link clears every function and turns navigation off. Any new link also resets the move
// timer.
void EngInputSetToolkitLink(const _EngInputToolkitLink* link)
{
  if (link)
    ei_toolkit = *link;
  else
    memset(&ei_toolkit, 0, sizeof(ei_toolkit));
  ei_last_move_time = -1.0e9;
}

// All eight functions must be present, because the navigation code calls them without further
// checks.
static char EngInputToolkitLinked()
{
  return ei_toolkit.first_window && ei_toolkit.first_button && ei_toolkit.next_button && ei_toolkit.is_tab_stop &&
         ei_toolkit.get_rect && ei_toolkit.is_active && ei_toolkit.get_kind && ei_toolkit.process_input;
}

// Axis values from -750 to 750 do nothing, so -751 moves left and 751 moves right. A hat's
// diagonal and centred values also do nothing.
char EngInputControlMWinWithDeviceInput(MWin* mwin, _EngInputMWinControlType control, EngInt32 value)
{
  if (!mwin || control < ENG_INPUT_MWIN_CONTROL_X_AXIS || control > ENG_INPUT_MWIN_CONTROL_BUTTON_3 ||
      !EngInputToolkitLinked())
    return 0;
  switch (control)
  {
  case ENG_INPUT_MWIN_CONTROL_X_AXIS:
    if (value < -750)
      return EngInputControlMWinWithDirectionInput(mwin, -1, 0);
    return value >= 751 ? EngInputControlMWinWithDirectionInput(mwin, 1, 0) : 0;
  case ENG_INPUT_MWIN_CONTROL_Y_AXIS:
    if (value < -750)
      return EngInputControlMWinWithDirectionInput(mwin, 0, -1);
    return value >= 751 ? EngInputControlMWinWithDirectionInput(mwin, 0, 1) : 0;
  case ENG_INPUT_MWIN_CONTROL_POV:
    switch (value)
    {
    case ENG_INPUT_POV_UP: return EngInputControlMWinWithDirectionInput(mwin, 0, -1);
    case ENG_INPUT_POV_DOWN: return EngInputControlMWinWithDirectionInput(mwin, 0, 1);
    case ENG_INPUT_POV_LEFT: return EngInputControlMWinWithDirectionInput(mwin, -1, 0);
    case ENG_INPUT_POV_RIGHT: return EngInputControlMWinWithDirectionInput(mwin, 1, 0);
    default: return 0;
    }
  default:
    break;
  }
  // A button: Return goes to the control in focus when it is a push button.
  void* window = ei_toolkit.first_window(mwin);
  if (!window)
    return 0;
  void* focused = nullptr;
  // The focused control is the last active one in the toolkit's button order.
  for (void* b = ei_toolkit.first_button(window); b; b = ei_toolkit.next_button(b))
    if (ei_toolkit.is_active(b))
      focused = b;
  // Only BUTTON_1 forwards anything. The low byte of value chooses between the two input types
  // passed to the toolkit. Every button case returns 0, even when input was sent.
  if (control == ENG_INPUT_MWIN_CONTROL_BUTTON_1 && focused && ei_toolkit.get_kind(focused) == 1)
    ei_toolkit.process_input(mwin, (value & 0xFF) ? 5 : 6, ENG_KEY_RETURN, 0);
  return 0;
}

static void EngInputCentre(const _Dimension& r, float* x, float* y)
{
  *x = r.x + r.w / 2.0f;
  *y = r.y + r.h / 2.0f;
}

// Moves are limited to one per 0.2 seconds of eng_main_current_time. A stick held past the
// threshold therefore steps about five times a second rather than once per poll.
char EngInputControlMWinWithDirectionInput(MWin* mwin, int dx, int dy)
{
  if (!mwin || !EngInputToolkitLinked())
    return 0;
  double now = eng_main_current_time;
  if (now - ei_last_move_time < 0.2)
    return 0;
  ei_last_move_time = now;
  void* window = ei_toolkit.first_window(mwin);
  void* first = window ? ei_toolkit.first_button(window) : nullptr;
  if (!first || !eng_main_window)
    return 0;
  float px = 0.0f, py = 0.0f;
  eng_main_window->GetCursorPosRatioed(&px, &py);

  // The tab stop nearest to the pointer (the earlier one on equal distances).
  void* nearest = nullptr;
  _Dimension near_rect = {0, 0, 0, 0};
  float best = 0.0f;
  for (void* b = first; b; b = ei_toolkit.next_button(b))
  {
    if (!ei_toolkit.is_tab_stop(b))
      continue;
    _Dimension r;
    ei_toolkit.get_rect(b, &r);
    float cx, cy;
    EngInputCentre(r, &cx, &cy);
    float d = (cx - px) * (cx - px) + (cy - py) * (cy - py);
    if (!nearest || d < best)
    {
      nearest = b;
      near_rect = r;
      best = d;
    }
  }
  if (!nearest)
    return 0;
  const _Dimension& n = near_rect;
  float ncx, ncy;
  EngInputCentre(n, &ncx, &ncy);
  // If the pointer is not inside the nearest tab stop, the first press only snaps it to that
  // control's centre, whatever the direction.
  if (!(n.x <= px && px < n.x + n.w && n.y <= py && py < n.y + n.h))
  {
    eng_main_window->SetCursorPosRatioed(ncx, ncy);
    return 1;
  }

  // The probe point lies a quarter of the control's size beyond the edge in the chosen direction.
  // For example, dx 1 on a control at x 100 with width 80 gives probe_x 100 + 80 + 20 = 200, with
  // probe_y at the control's centre row.
  float probe_x = dx == 1 ? n.x + n.w + n.w / 4.0f : dx == -1 ? n.x - n.w / 4.0f : ncx;
  float probe_y = dy == 1 ? n.y + n.h + n.h / 4.0f : dy == -1 ? n.y - n.h / 4.0f : ncy;
  void* chosen = nullptr;
  float chosen_x = 0.0f, chosen_y = 0.0f, chosen_d = 0.0f;
  for (void* b = first; b; b = ei_toolkit.next_button(b))
  {
    if (b == nearest || !ei_toolkit.is_tab_stop(b))
      continue;
    _Dimension r;
    ei_toolkit.get_rect(b, &r);
    float cx, cy;
    EngInputCentre(r, &cx, &cy);
    float ux = cx - probe_x, uy = cy - probe_y;
    // The offset across the direction of travel is weighted 1000 times. A candidate 1 unit off the
    // row therefore scores like one 1000 units further along it, so aligned controls win.
    float ox = dy != 0 ? ux * 1000.0f : ux;
    float oy = dx != 0 ? uy * 1000.0f : uy;
    char ok = 1;
    if (dy == 1 && !(oy > 5.0f))
      ok = 0;
    if (dy == -1 && !(oy < -5.0f))
      ok = 0;
    if (dx == 1 && !(ox > 5.0f))
      ok = 0;
    if (dx == -1 && !(ox < -5.0f))
      ok = 0;
    // With dy 0, a candidate must be at least as far sideways as it is up or down from the probe,
    // keeping the search inside a 45-degree cone. The dx 0 test below does the same for vertical
    // moves.
    if (dy == 0 && (ux < 0 ? -ux : ux) < (uy < 0 ? -uy : uy))
      ok = 0;
    if (dx == 0 && (uy < 0 ? -uy : uy) < (ux < 0 ? -ux : ux))
      ok = 0;
    if (!ok)
      continue;
    float d = ox * ox + oy * oy;
    if (!chosen || d < chosen_d)
    {
      chosen = b;
      chosen_d = d;
      chosen_x = cx;
      chosen_y = cy;
    }
  }
  // No control lies in that direction, so the pointer stays where it is.
  if (!chosen)
    return 0;
  eng_main_window->SetCursorPosRatioed(chosen_x, chosen_y);
  return 1;
}
