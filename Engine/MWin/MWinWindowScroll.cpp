// A window's content beyond its area: the built-in scrollbars (drag, page, wheel) and the
// content offset that moves its controls. The desktop build has no touch scrolling.
#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngMain.h"
#include "Engine/MWin/MWin.h"
#include "Engine/MWin/MWinButton.h"
#include "Engine/MWin/MWinWindow.h"

void MWinWindow::SetExtraSize(float w, float h)
{
	// Negative sizes, or no m_mwin, turn the extra area off without refreshing the title bar.
	if (w < 0 || h < 0 || !m_mwin)
	{
		m_extra_w = m_extra_h = 0;
		m_extra_size_on = 0;
		m_scroller.TurnOff();
		return;
	}
	// Both sizes zero also turns it off, but this path refreshes the title bar, as turning it on
	// below does.
	if (w == 0 && h == 0)
	{
		m_extra_w = m_extra_h = 0;
		m_extra_size_on = 0;
		m_scroller.TurnOff();
		UpdateTitleBar();
		return;
	}
	m_extra_w = w;
	m_extra_h = h;
	m_extra_size_on = 1;
	UpdateTitleBar();
}

void MWinWindow::GetExtraSize(float* w, float* h)
{
	if (w)
		*w = m_extra_w;
	if (h)
		*h = m_extra_h;
}

void MWinWindow::ScrollToBottom()
{
	// A position beyond the range is pulled back to m_extra_h by UpdateExtraPos, which also moves
	// the thumb and the content.
	m_scroll[1].pos = m_extra_h;
	UpdateExtraPos(1, 1);
}

void MWinWindow::UpdateExtraSizeInfo()
{
	for (int a = 0; a < 2; a++)
	{
		// Each call rebuilds both axes from scratch: positions return to 0 and the content offsets
		// are cleared.
		m_scroll[a] = MWinWindowScrollAxis();
		m_scroll[a].fraction[0] = m_scroll[a].fraction[1] = 1;
	}
	m_content_offset_x = m_content_offset_y = 0;
	MWinLayoutSettings* ls = m_mwin && m_extra_size_on ? GetLayoutSettings() : nullptr;
	if (!ls)
		return;
	const _Dimension A = m_actual_area;
	// The horizontal bar runs along the bottom and the thumb length is the visible share. An area
	// 200 wide with 600 extra gives f 0.25, a thumb of 50 and 150 of track to travel.
	if (m_extra_w > 0)
	{
		MWinWindowScrollAxis* ax = &m_scroll[0];
		ax->bar = {A.x, A.y + A.h - ls->extra_hbar_height, A.w, ls->extra_hbar_height};
		const float f = (A.w + m_extra_w) > 0 ? A.w / (A.w + m_extra_w) : 1.0f;
		ax->fraction[0] = f;
		ax->track_space[0] = A.w - f * A.w;
		ax->thumb = {A.x, ax->bar.y + ax->bar.h / 2 - ls->extra_hthumb_height / 2, f * A.w, ls->extra_hthumb_height};
		UpdateExtraPos(0, 1);
	}
	if (m_extra_h > 0)
	{
		MWinWindowScrollAxis* ax = &m_scroll[1];
		// The vertical bar runs along the right edge and uses the same arithmetic with heights.
		ax->bar = {A.x + A.w - ls->extra_vbar_width, A.y, ls->extra_vbar_width, A.h};
		const float f = (A.h + m_extra_h) > 0 ? A.h / (A.h + m_extra_h) : 1.0f;
		ax->fraction[1] = f;
		ax->track_space[1] = A.h - f * A.h;
		ax->thumb = {ax->bar.x + ax->bar.w / 2 - ls->extra_vthumb_width / 2, A.y, ls->extra_vthumb_width, f * A.h};
		UpdateExtraPos(1, 1);
	}
}

void MWinWindow::UpdateExtraPos(int axis, char)
{
	if (axis < 0 || axis > 1)
		return;
	MWinWindowScrollAxis* ax = &m_scroll[axis];
	const float extra = axis == 0 ? m_extra_w : m_extra_h;
	// The other axis's content offset is zeroed, so only the axis updated last shifts the
	// controls.
	if (axis == 0)
		m_content_offset_y = 0;
	else
		m_content_offset_x = 0;
	// The position is clamped to 0..extra, so with no extra content it ends at 0.
	if (ax->pos < 0)
		ax->pos = 0;
	if (ax->pos > extra)
		ax->pos = extra;
	if (extra > 0)
	{
		// The thumb moves in proportion: pos 300 of 600 extra with 150 of track puts it 75 past
		// the area's start.
		if (axis == 0)
			ax->thumb.x = m_actual_area.x + ax->track_space[0] * ax->pos / extra;
		else
			ax->thumb.y = m_actual_area.y + ax->track_space[1] * ax->pos / extra;
	}
	if (axis == 0)
		m_content_offset_x = -ax->pos;
	else
		m_content_offset_y = -ax->pos;
	// Controls are placed again from the new content offset.
	UpdateButtonsActualAreas();
	UpdateHideAndExtraButtons(0, 0); // they keep their place in the title bar
	DebugInfoPeriodically(&m_next_extra_pos_log, 1.0, "UEP> %f %f %f %f", m_content_offset_x, m_content_offset_y,
	                      m_scroll[0].pos, m_scroll[1].pos);
}

char MWinWindow::ExtraSizeScrollbarsHandleButtonPressed(char button, char pressed, char, char fourth)
{
	// Only button 0 with a zero fourth argument is handled, and only while the extra area is on.
	if (button != 0 || fourth != 0 || !m_extra_size_on)
		return 0;
	const float extra[2] = {m_extra_w, m_extra_h};
	for (int a = 0; a < 2; a++)
	{
		if (extra[a] <= 0)
			continue;
		MWinWindowScrollAxis* ax = &m_scroll[a];
		if (pressed)
		{
			// The thumb is tested before the bar because it lies inside the bar. A press on it
			// starts a drag that remembers the position and the pointer.
			if (m_mwin->IsMouseViewportCursorInArea(&ax->thumb))
			{
				ax->dragging = 1;
				ax->drag_start_pos = ax->pos;
				ax->drag_start_pointer = a == 0 ? m_mwin->GetViewportMouseX() : m_mwin->GetViewportMouseY();
				return 1;
			}
			if (m_mwin->IsMouseViewportCursorInArea(&ax->bar))
			{
				const float p = a == 0 ? m_mwin->GetViewportMouseX() : m_mwin->GetViewportMouseY();
				const float thumb_start = a == 0 ? ax->thumb.x : ax->thumb.y;
				// A press elsewhere on the bar only records which side of the thumb it was on; the
				// page jump happens on release.
				ax->page_direction = p < thumb_start ? -1 : 1;
				return 1;
			}
		}
		else
		{
			if (ax->dragging)
			{
				ax->dragging = 0;
				ax->page_direction = 0;
				return 1;
			}
			if (ax->page_direction)
			{
				// The jump is one visible width or height in the recorded direction, then clamped
				// by UpdateExtraPos.
				const float page = a == 0 ? m_actual_area.w : m_actual_area.h;
				ax->pos += ax->page_direction * page;
				ax->page_direction = 0;
				UpdateExtraPos(a, 1);
				return 1;
			}
		}
	}
	return 0;
}

char MWinWindow::ExtraSizeScrollbarsHandleMouseMove()
{
	if (!m_scroll[0].dragging && !m_scroll[1].dragging)
		return 0;
	if (!m_extra_size_on)
	{
		m_scroll[0].dragging = m_scroll[1].dragging = 0;
		return 0;
	}
	// With content in both directions a drag moves the horizontal axis.
	if (m_extra_w > 0 && m_scroll[0].track_space[0] > 0)
	{
		MWinWindowScrollAxis* ax = &m_scroll[0];
		// Pointer travel is scaled from track to content: with 600 extra and 150 of track, a
		// 30-pixel mouse move scrolls 120.
		ax->pos = ax->drag_start_pos +
		          m_extra_w * (m_mwin->GetViewportMouseX() - ax->drag_start_pointer) / ax->track_space[0];
		UpdateExtraPos(0, 1);
	}
	else if (m_extra_h > 0 && m_scroll[1].track_space[1] > 0)
	{
		MWinWindowScrollAxis* ax = &m_scroll[1];
		ax->pos = ax->drag_start_pos +
		          m_extra_h * (m_mwin->GetViewportMouseY() - ax->drag_start_pointer) / ax->track_space[1];
		UpdateExtraPos(1, 1);
	}
	return 1;
}

char MWinWindow::ExtraSizeScrollbarsHandleMouseWheel(int delta)
{
	if (!m_extra_size_on || m_scroll[1].dragging || m_extra_h <= 0)
		return 0;
	// A positive delta scrolls toward the top. Each unit moves 2% of the extra height, so delta 1
	// with 500 extra moves 10.
	m_scroll[1].pos -= delta * m_extra_h * 0.02f;
	UpdateExtraPos(1, 0);
	return 1;
}
