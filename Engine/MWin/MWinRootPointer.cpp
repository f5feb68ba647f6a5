// The toolkit's pointer: window pixels to the 640 x 480 space, the viewport pointer, area tests,
// and re-activating what lies under the pointer after the controls changed.
#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngMain.h"
#include "Engine/ALL/EngMenuFiller.h"
#include "Engine/ALL/EngWindow.h"
#include "Engine/MWin/MWin.h"
#include "Engine/MWin/MWinCollection.h"
#include "Engine/MWin/MWinDesktop.h"
#include "Engine/MWin/MWinWindow.h"

namespace
{
// Window pixels to the 640 x 480 space; before a window exists pixels are taken as units.
void PixelsToUnits(float x, float y, float* ux, float* uy)
{
	*ux = x;
	*uy = y;
	// Keeps the toolkit's pointer in two forms: screen units converted from window pixels, and
	// viewport units mapped into the active viewport or below the menu bar. Every move goes
	// through DoMoveMouse, which stores the position, updates the viewport form and lets the
	// desktop react. The area tests compare one form or the other against a rectangle.
	// ButtonsChanged reads the cursor again after the controls change.
	EngMainChangeMousePosRatioedForOrientation(x, y, ux, uy);
}
} // namespace

char MWin::MoveMouse(int x, int y)
{
	return MoveMouse((float)x, (float)y);
}

char MWin::MoveMouse(float x, float y)
{
	// The in-window menu bar of the other platform does not exist here.
	float ux, uy;
	PixelsToUnits(x, y, &ux, &uy);
	return DoMoveMouse(ux, uy);
}

char MWin::DoMoveMouse(float x, float y)
{
	// The position is stored before the desktop check, so it is kept even when there is no
	// desktop.
	m_mouse_x = x;
	m_mouse_y = y;
	UpdateViewportMousePos();
	if (!m_desktop)
	{
		DebugError(ENG_FUNC, "No desktop");
		return 0;
	}
	return m_desktop->HandleMouseMove();
}

void MWin::WarpCursorTo(float x, float y)
{
	if (eng_main_window)
		eng_main_window->SetCursorPosRatioed(x, y);
	// Also tell the toolkit at once: some display servers ignore warps or send no motion event.
	DoMoveMouse(x, y);
}

char MWin::GetMousePos(float* x, float* y)
{
	if (!IsOn())
	{
		DebugError(ENG_FUNC, "Not On");
		return 0;
	}
	// Either pointer may be null to skip that coordinate.
	if (x)
		*x = m_mouse_x;
	if (y)
		*y = m_mouse_y;
	return 1;
}

void MWin::SetCurrentActiveViewport(const _EngDeviceViewport* viewport)
{
	// A null viewport turns the mapping off; a viewport narrower or shorter than 1 is ignored and
	// the previous state stays.
	if (!viewport)
		m_viewport_on = 0;
	else if (viewport->width >= 1 && viewport->height >= 1)
	{
		m_viewport = *viewport;
		m_viewport_on = 1;
	}
	UpdateViewportMousePos();
}

void MWin::UpdateViewportMousePos()
{
	if (m_viewport_on)
	{
		// With a viewport at x = 100 and width 320, a pointer at 260 maps to 160 *
		// MWIN_VIRTUAL_WIDTH / 320, the viewport's centre.
		m_viewport_mouse_x = (m_mouse_x - m_viewport.x) * MWIN_VIRTUAL_WIDTH / m_viewport.width;
		m_viewport_mouse_y = (m_mouse_y - m_viewport.y) * MWIN_VIRTUAL_HEIGHT / m_viewport.height;
		return;
	}
	m_viewport_mouse_x = m_mouse_x;
	m_viewport_mouse_y = m_mouse_y;
	// Without a viewport, the menu bar is taken off the top and the rest is stretched to full
	// height; with a height of 480 and a 20-high bar, y = 250 maps to 230 * 480 / 460 = 240.
	const float bar = EngMenuIsOn() ? (float)EngMenuGetMenuBarHeight() : 0.0f;
	if (bar > 0)
		m_viewport_mouse_y = (m_mouse_y - bar) * MWIN_VIRTUAL_HEIGHT / (MWIN_VIRTUAL_HEIGHT - bar);
}

static char PointInArea(float px, float py, const _Dimension* area, const _Dimension* offset)
{
	if (!area)
		return 0;
	float x = area->x, y = area->y;
	if (offset)
	{
		x += offset->x;
		y += offset->y;
	}
	// Left and top edges count as inside and right and bottom edges do not, so for x = 0 and w =
	// 100, 99.9 is in and 100 is out.
	return (px >= x && px < x + area->w && py >= y && py < y + area->h) ? 1 : 0;
}

char MWin::IsMouseViewportCursorInArea(const _Dimension* area, const _Dimension* offset)
{
	return PointInArea(m_viewport_mouse_x, m_viewport_mouse_y, area, offset);
}

char MWin::IsMouseScreenCursorInArea(const _Dimension* area, const _Dimension* offset)
{
	return PointInArea(m_mouse_x, m_mouse_y, area, offset);
}

char MWin::IsMouseCursorInViewport(const _EngDeviceViewport* viewport)
{
	if (!viewport)
		return 0;
	// The viewport's pixel rectangle is compared with the screen-unit pointer as it is.
	_Dimension area = {(float)viewport->x, (float)viewport->y, (float)viewport->width, (float)viewport->height};
	return PointInArea(m_mouse_x, m_mouse_y, &area, nullptr);
}

void MWin::ButtonsChanged()
{
	if (!m_desktop)
	{
		DebugError(ENG_FUNC, "No desktop");
		return;
	}
	if (!eng_main_window)
		return;
	// The layout is updated first, so the moves below test the current controls.
	UpdateLayoutSettings();
	int x = 0, y = 0;
	// A registered cursor callback takes precedence over asking the window.
	if (m_cursor_pos_cb)
		m_cursor_pos_cb(&x, &y, m_cursor_pos_user1, m_cursor_pos_user2);
	else
		eng_main_window->GetCursorPos(&x, &y);
	float ux, uy;
	PixelsToUnits((float)x, (float)y, &ux, &uy);
	m_mouse_x = ux;
	m_mouse_y = uy;
	UpdateViewportMousePos();
	// The desktop sees the pointer before it activates the collection under it, and the second
	// move hands the position to the newly active collection.
	MoveMouse(x, y);
	m_desktop->ActivateCollectionUnderMouse();
	MoveMouse(x, y);
	RenderNeeded();
}

void MWin::CancelMouseButtonDown()
{
	if (!m_desktop)
		return;
	MWinWindow* window = m_desktop->GetActiveWindow();
	if (window)
		window->HandleMouseButtonPressCanceled();
}
