// Scrollbars: geometry along the bar, the pointer, the wheel and the keys.
#include <math.h>

#include "Engine/MWin/MWin.h"
#include "Engine/MWin/MWinScrollbar.h"
#include "Engine/MWin/MWinSettings.h"

namespace
{
// This is e−1, so log(1 + (e−1)f) sends 0 to 0 and 1 to 1, and ValueFromLinear undoes it with
// (exp(f) − 1)/(e−1).
const double kEMinusOne = 1.718281828459045;

enum
{
	KEY_LEFT = 244,
	KEY_RIGHT = 245,
	KEY_UP = 246,
	KEY_DOWN = 247,
	KEY_PAGE_UP = 248,
	KEY_PAGE_DOWN = 249,
};
} // namespace

float MWinScrollbar::AxisStart()
{
	return IsHorizontal() ? m_actual_area.x : m_actual_area.y;
}

float MWinScrollbar::AxisLength()
{
	return IsHorizontal() ? m_actual_area.w : m_actual_area.h;
}

float MWinScrollbar::ThumbLength(MWinLayoutSettings* layout)
{
	return IsHorizontal() ? layout->hthumb_length * GetAutoResizeScaleX() : layout->vthumb_length;
}

float MWinScrollbar::TrackMargin(MWinLayoutSettings* layout)
{
	return IsHorizontal() ? layout->hbar_track_margin : layout->vbar_track_margin;
}

float MWinScrollbar::PointerOnAxis()
{
	return IsHorizontal() ? m_mw->GetViewportMouseX() : m_mw->GetViewportMouseY();
}

// A zero-width range gives 0. Example: min 0, max 100, value 50 gives a linear share of 0.5; on a
// log-scale horizontal bar it becomes log(1.859) ≈ 0.62, so the middle value sits right of centre.
double MWinScrollbar::TrackFraction(double value)
{
	if (m_max == m_min)
		return 0;
	double f = (value - m_min) / (m_max - m_min);
	if (!IsHorizontal() || !m_log_scale || m_max <= m_min)
		return f;
	f = f < 0 ? 0 : (f > 1 ? 1 : f);
	return (f == 0) ? 0 : log(1 + kEMinusOne * f);
}

// It inverts TrackFraction's curve and clamps to the range. Example: min 0, max 100, input 62
// gives f 0.62, and (exp(0.62) − 1)/1.718 ≈ 0.5 returns 50.
double MWinScrollbar::ValueFromLinear(double linear)
{
	if (!IsHorizontal() || !m_log_scale || m_max <= m_min)
		return linear;
	double f = (linear - m_min) / (m_max - m_min);
	f = f < 0 ? 0 : (f > 1 ? 1 : f);
	if (f == 0)
		return m_min;
	return m_min + (exp(f) - 1) / kEMinusOne * (m_max - m_min);
}

// The track is the axis length less the thumb, both track margins and twice the arrow width when
// the left arrow is on. Example: x 100, width 300, margin 5, arrow 20, thumb 40 gives start 125
// and track 210, so value share 0.5 puts the thumb at 230.
float MWinScrollbar::GetThumbScreenPos()
{
	MWinLayoutSettings* layout = GetLayoutSettings();
	if (!layout)
		return 0;
	float arrow = m_left_arrow ? layout->arrow_width : 0;
	float start = AxisStart() + TrackMargin(layout) + arrow;
	if (m_max == m_min)
		return start;
	float track = AxisLength() - ThumbLength(layout) - 2 * TrackMargin(layout) - 2 * arrow;
	return start + track * (float)TrackFraction(m_value);
}

// This is the inverse of GetThumbScreenPos, with the pointer taken as the thumb's centre. In the
// same example, a position of 250 gives (250 − 20 − 125)/210 = 0.5. A zero-length track returns 0.
double MWinScrollbar::DoGetValueFromScreen(float pos)
{
	MWinLayoutSettings* layout = GetLayoutSettings();
	if (!layout)
		return 0;
	float arrow = m_left_arrow ? layout->arrow_width : 0;
	float start = AxisStart() + TrackMargin(layout) + arrow;
	float track = AxisLength() - ThumbLength(layout) - 2 * TrackMargin(layout) - 2 * arrow;
	if (track == 0)
		return 0;
	double v = m_min + (m_max - m_min) * (pos - ThumbLength(layout) / 2 - start) / track;
	// Only a pointer on the control is held to the range; one beyond its ends may leave it.
	if (pos >= AxisStart() && v < m_min)
		v = m_min;
	if (pos < AxisStart() + AxisLength() && v > m_max)
		v = m_max;
	return ValueFromLinear(v);
}

// A step is taken only when a whole step still fits. Example: range 0 to 10, step 3, value 9:
// forward needs 9 ≤ 7, so the value stays and 0 is returned.
char MWinScrollbar::ArrowStep(int forward)
{
	double old = m_value;
	if (forward)
	{
		if (m_value <= m_max - m_step)
			DoSetPos(m_value + m_step, 0, 0, 1);
	}
	else if (m_value >= m_min + m_step)
		DoSetPos(m_value - m_step, 0, 0, 1);
	return (m_value != old) ? 1 : 0;
}

// A direction of 1 or more pages forward and anything else pages back. The result is clamped to
// the range, and the return is 0 when a callback removed the control.
char MWinScrollbar::PageMove(int direction)
{
	double v = (direction >= 1) ? m_value + m_page : m_value - m_page;
	if (v > m_max)
		v = m_max;
	if (v < m_min)
		v = m_min;
	return DoSetPos(v, 0, 0, 1);
}

void MWinScrollbar::Jump(int direction)
{
	PageMove(direction);
}

char MWinScrollbar::IsUnderPointer()
{
	return (m_shown && m_mw && m_mw->IsMouseViewportCursorInArea(&m_actual_area)) ? 1 : 0;
}

// A release ends any drag and reports whether one was running. On a press, the tests go in order:
// outside the bar, the arrows, the thumb (which starts a drag), and finally the track, which pages
// towards the pointer.
char MWinScrollbar::HandleMouseButtonPressed(char other_button, char down, char unused)
{
	m_pressed = 0;
	if (!ShouldHandleMouseButtonPressed(other_button, down, unused))
		return 0;
	if (!down)
	{
		char was_dragging = m_dragging;
		DraggingOver();
		return was_dragging;
	}
	m_pressed = 1;
	float p = PointerOnAxis();
	float start = AxisStart();
	float length = AxisLength();
	if (p < start || p >= start + length)
		return 0;
	MWinLayoutSettings* layout = GetLayoutSettings();
	if (!layout)
		return 0;
	float inset = layout->arrow_margin;
	float arrow = layout->arrow_width;
	if (m_left_arrow && p > start + inset && p < start + inset + arrow)
	{
		ArrowStep(0);
		return 1;
	}
	if (m_right_arrow && p > start + length - inset - arrow && p < start + length - inset)
	{
		ArrowStep(1);
		return 1;
	}
	float thumb = GetThumbScreenPos();
	float thumb_length = ThumbLength(layout);
	if (p >= thumb && p < thumb + thumb_length)
	{
		m_dragging = 1;
		// The offset is measured from the thumb's centre, so the thumb does not jump. Example:
		// thumb at 230, length 40, press at 245 gives an offset of −5.
		m_drag_offset = (p - thumb) - thumb_length / 2;
		return 1;
	}
	double v = DoGetValueFromScreen(p);
	if (v < m_min || v > m_max)
		return 0;
	PageMove(v > m_value ? 1 : 0);
	return 1;
}

char MWinScrollbar::HandleMouseButtonDoubleClicked(char other_button)
{
	if (!ShouldHandleMouseButtonDoubleClicked(other_button))
		return 0;
	return HandleMouseButtonPressed(other_button, 1, 0);
}

void MWinScrollbar::HandleMouseMove()
{
	if (!ShouldHandleMouseMove() || !m_dragging)
		return;
	// Subtracting the offset keeps the pointer over the same spot on the thumb.
	double v = DoGetValueFromScreen(PointerOnAxis() - m_drag_offset);
	// Both bars ask for a redraw after a drag step.
	if (DoSetPos(v, 1, 0, 1))
		m_mw->RenderNeeded();
}

// When no drag step was recorded, it returns 1 without a callback.
char MWinScrollbar::DoDraggingOver()
{
	m_dragging = 0;
	m_pressed = 0;
	if (!m_dragged)
		return 1;
	m_dragged = 0;
	// The report that the drag has finished: one call back with the dragging flag 0.
	return DoSetPos(m_value, 0, 0, 1);
}

void MWinScrollbar::DraggingOver()
{
	DoDraggingOver();
}

void MWinScrollbar::HandleMouseButtonPressCanceled()
{
	DoDraggingOver();
}

void MWinScrollbar::Deactivate()
{
	// The base deactivation runs only if the closing callback left the control alive.
	if (DoDraggingOver())
		MWinButton::Deactivate();
}

char MWinScrollbar::KeepFocusOnMouseMove()
{
	return ShouldKeepFocusOnMouseMove() ? m_dragging : 0;
}

// A positive delta steps back towards the minimum and a negative one steps forward, once per unit.
// A sound plays only if the value moved, and 1 is returned whenever the gate passes.
char MWinScrollbar::HandleMouseWheel(int delta)
{
	if (!ShouldHandleMouseWheel())
		return 0;
	double old = m_value;
	int steps = delta >= 1 ? delta : -delta;
	for (int i = 0; i < steps; i++)
		ArrowStep(delta >= 1 ? 0 : 1);
	if (m_value != old)
		m_mw->PlaySound(MWIN_SOUND_KEY);
	return 1;
}

char MWinScrollbar::HandleKeyDown(int key)
{
	if (!ShouldHandleKeyDown())
		return 0;
	// The vertical bar pages with left and right and steps with up and down; the horizontal one
	// the other way round. Page up and down page on both.
	char horizontal = IsHorizontal();
	char handled = 1;
	char alive = 1;
	switch (key)
	{
	case KEY_LEFT:
	case KEY_RIGHT:
		if (horizontal)
			ArrowStep(key == KEY_RIGHT);
		else
			alive = PageMove(key == KEY_RIGHT);
		break;
	case KEY_UP:
	case KEY_DOWN:
		if (horizontal)
			alive = PageMove(key == KEY_DOWN);
		else
			ArrowStep(key == KEY_DOWN);
		break;
	case KEY_PAGE_UP:
	case KEY_PAGE_DOWN:
		alive = PageMove(key == KEY_PAGE_DOWN);
		break;
	default:
		handled = 0;
		break;
	}
	// A removed control returns before PostHandleKeyDown touches it.
	if (!alive)
		return handled;
	return PostHandleKeyDown(key, handled);
}

// The pointer must be within the control's full height but only within the thumb's span across.
char MWinHorzScrollbar::IsMouseVieportCursorInButton()
{
	MWinLayoutSettings* layout = m_mw ? GetLayoutSettings() : nullptr;
	if (!layout)
		return 0;
	float px = m_mw->GetViewportMouseX();
	float py = m_mw->GetViewportMouseY();
	float thumb = GetThumbScreenPos();
	if (py < m_actual_area.y || py >= m_actual_area.y + m_actual_area.h)
		return 0;
	return (px >= thumb && px < thumb + ThumbLength(layout)) ? 1 : 0;
}
