// Drag, flick, spring-back and tap detection along one or two axes.
#include "Engine/MWin/EngScroller.h"

#include <math.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngMain.h"
#include "Engine/ALL/EngWhichDevice.h"

// Both limits are in the same seconds as the times read from
// EngMainGetCurrentTimeWithoutUpdatingGlobalCurrentTime, which are compared against them in
// MouseButtonPressed and Tick.
#define ENG_SCROLLER_TAP_TIME 0.2       // a release this soon after the press is a tap
#define ENG_SCROLLER_TAP_WAIT 0.3       // the tap callback runs this long after the last tap
// Marks an axis that has had no pointer input since its last reset; MouseMoved checks for it to
// spot the first move after a press when the axes are locked.
#define ENG_SCROLLER_NO_INPUT -9999.0f

EngScroller::EngScroller()
{
	m_on = 0;
	// The same 640 x 480 area that TurnOn falls back to when it is given no area.
	m_area = {0, 0, 640, 480};
	m_lock = 0;
	m_x_on = m_y_on = 0;
	m_pointer_x = m_pointer_y = 0;
	m_button_down = 0;
	m_tap_cb = nullptr;
	m_tap_user = nullptr;
	m_press_time = 0;
	m_tap_time = 0;
	m_tap_button = 0;
	m_tap_x = m_tap_y = 0;
	m_tap_count = 0;
	for (int a = 0; a < 2; a++)
	{
		m_pos[a] = m_min[a] = m_max[a] = 0;
		m_units_per_area[a] = 1;
		m_drag_start_pos[a] = 0;
		m_state[a] = ENG_SCROLLER_IDLE;
		m_press_coord[a] = m_last_sample[a] = m_prev_sample[a] = 0;
		m_last_sample_time[a] = m_prev_sample_time[a] = 0;
		m_velocity[a] = 0;
		m_range[a] = 1;
		m_sample_interval[a] = 0.005;
		m_overshoot_limit[a] = 100;
		m_friction[a] = 0;
		m_spring[a] = 0;
		m_drag_threshold[a] = 3;
		m_free_overshoot[a] = 0;
		m_last_input[a] = ENG_SCROLLER_NO_INPUT;
	}
}

EngScroller::~EngScroller()
{
	m_on = 0;
}

char EngScroller::TurnOn(const _Dimension* area, char lock_to_one_axis, char x_on, float x_pos, float x_min,
                         float x_max, float x_units_per_area, float x_drag_threshold, char x_free_overshoot, char y_on,
                         float y_pos, float y_min, float y_max, float y_units_per_area, float y_drag_threshold,
                         char y_free_overshoot, float friction)
{
	// A null area is accepted and means the 640 x 480 default; a given area with zero or negative
	// width or height turns the scroller off and fails.
	if (area && (area->w <= 0 || area->h <= 0))
	{
		DebugError(ENG_FUNC, "Invalid Dimension");
		m_on = 0;
		return 0;
	}
	m_area = area ? *area : _Dimension{0, 0, 640, 480};
	m_lock = lock_to_one_axis;
	m_x_on = x_on;
	m_y_on = y_on;
	const float pos[2] = {x_pos, y_pos}, mins[2] = {x_min, y_min}, maxs[2] = {x_max, y_max};
	const float units[2] = {x_units_per_area, y_units_per_area}, thresholds[2] = {x_drag_threshold, y_drag_threshold};
	const char overshoot[2] = {x_free_overshoot, y_free_overshoot};
	for (int a = 0; a < 2; a++)
	{
		m_pos[a] = pos[a];
		m_drag_start_pos[a] = pos[a];
		m_min[a] = mins[a];
		m_max[a] = maxs[a];
		m_units_per_area[a] = units[a];
		// A negative threshold falls back to 3 pointer units, the constructor's default.
		m_drag_threshold[a] = thresholds[a] < 0 ? 3 : thresholds[a];
		m_free_overshoot[a] = overshoot[a];
		// The span is used to normalise flick velocity in CheckAcceleration and to scale it back
		// in TickAxis; equal bounds give 1 so neither divides by zero. Example: min 0, max 200
		// gives 200.
		m_range[a] = m_max[a] == m_min[a] ? 1 : m_max[a] - m_min[a];
		m_sample_interval[a] = 0.005;
		m_overshoot_limit[a] = 100;
		m_friction[a] = friction;
		// The spring is tied to friction, so a friction of 0 gives neither slowdown nor
		// spring-back.
		m_spring[a] = 60 * friction;
	}
	m_on = 1;
	// Runs after m_on is set, so Reset does not report the scroller as off; it also clamps each
	// start position, e.g. x_pos 250 with x_max 200 starts at 200.
	Reset();
	return 1;
}

void EngScroller::Reset()
{
	Reset(0);
	Reset(1);
	m_button_down = 0;
	m_tap_time = 0;
}

void EngScroller::Reset(int axis)
{
	// Only reported; the reset still runs.
	if (!m_on)
		DebugError(ENG_FUNC, "Not on");
	m_state[axis] = ENG_SCROLLER_IDLE;
	m_velocity[axis] = 0;
	m_last_input[axis] = ENG_SCROLLER_NO_INPUT;
	// Clamping snaps an overscrolled position straight into range, with no spring.
	m_pos[axis] = ClampToRange(axis, m_pos[axis]);
}

float EngScroller::ClampToRange(int axis, float v) const
{
	if (v < m_min[axis])
		return m_min[axis];
	if (v > m_max[axis])
		return m_max[axis];
	return v;
}

void EngScroller::SetXPos(float x)
{
	// Reset clamps the old position, then the new one is stored unclamped; a value outside the
	// range is pulled back by the spring in TickAxis, since the axis is now idle.
	Reset(0);
	m_pos[0] = x;
}

void EngScroller::SetYPos(float y)
{
	Reset(1);
	m_pos[1] = y;
}

char EngScroller::IsPosInArea(float x, float y) const
{
	// Half-open: a point on the right or bottom edge is outside.
	return (x >= m_area.x && x < m_area.x + m_area.w && y >= m_area.y && y < m_area.y + m_area.h) ? 1 : 0;
}

char EngScroller::Input(_EngDesktopInputType type, EngInputParm1 parm1, EngInputParm2 parm2)
{
	switch (type)
	{
	case ENG_DESKTOP_INPUT_MOUSE_MOVE:
	{
		float x = parm1.f, y = parm2.f;
		// The orientation conversion writes the adjusted coordinates into x and y.
		EngMainChangeMousePosRatioedForOrientation(parm1.f, parm2.f, &x, &y);
		return MouseMoved(x, y, 0);
	}
	case ENG_DESKTOP_INPUT_MOUSE_BUTTON:
		// Only button 0 is handled; the press lands at the pointer position last stored by
		// MouseMoved.
		if ((char)parm1.i != 0)
			return 0;
		return MouseButtonPressed(0, (char)parm2.i, m_pointer_x, m_pointer_y, 0, 1);
	case ENG_DESKTOP_INPUT_MOUSE_DOUBLE_CLICK:
		if ((char)parm1.i != 0)
			return 0;
		return MouseButtonDoubleClicked(0, m_pointer_x, m_pointer_y);
	case ENG_DESKTOP_INPUT_MOUSE_WHEEL:
		return MouseWheelMoved((float)parm1.i);
	default:
		return 0;
	}
}

char EngScroller::MouseMoved(float x, float y, int must_be_zero)
{
	// A nonzero must_be_zero makes the move be ignored.
	if (must_be_zero != 0 || !m_on)
		return 0;
	m_pointer_x = x;
	m_pointer_y = y;
	const char on[2] = {m_x_on, m_y_on};
	if (m_lock && m_x_on && m_y_on && !IsDragging(0) && !IsDragging(1))
	{
		// The first move after a press only records where it starts, on both axes.
		if (m_last_input[0] == ENG_SCROLLER_NO_INPUT || m_last_input[1] == ENG_SCROLLER_NO_INPUT)
		{
			const char used_x = MouseMovedAxis(0, x, m_area.w);
			const char used_y = MouseMovedAxis(1, y, m_area.h);
			return (used_x || used_y) ? 1 : 0;
		}
		// Then only the axis along which the pointer moved more since its last input gets it.
		const int axis = fabsf(x - m_last_input[0]) >= fabsf(y - m_last_input[1]) ? 0 : 1;
		return MouseMovedAxis(axis, axis == 0 ? x : y, axis == 0 ? m_area.w : m_area.h);
	}
	char used = 0;
	for (int a = 0; a < 2; a++)
		if (on[a] && MouseMovedAxis(a, Coord(a, x, y), a == 0 ? m_area.w : m_area.h))
			used = 1;
	return used;
}

char EngScroller::MouseMovedAxis(int axis, float c, float size)
{
	char used = 0;
	// While locked and the other axis already drags, this axis takes no movement, though its last
	// input is still recorded below.
	if (m_lock && IsAxisOn(1 - axis) && IsDragging(1 - axis))
		used = 0;
	else
	{
		const double now = EngMainGetCurrentTimeWithoutUpdatingGlobalCurrentTime();
		switch (m_state[axis])
		{
		case ENG_SCROLLER_PRESSED:
			// The first move after a press sets the reference point and restarts the drag from the
			// present position.
			m_press_coord[axis] = m_last_sample[axis] = m_prev_sample[axis] = c;
			m_last_sample_time[axis] = m_prev_sample_time[axis] = now;
			m_drag_start_pos[axis] = m_pos[axis];
			m_velocity[axis] = 0;
			m_state[axis] = ENG_SCROLLER_WAITING;
			used = 1;
			break;
		case ENG_SCROLLER_WAITING:
			// Example: threshold 3, reference 100, move to 104: 4 > 3, so the axis starts
			// dragging; the offset is applied from the next move, measured from the reference, so
			// nothing is lost.
			if (fabsf(c - m_press_coord[axis]) > m_drag_threshold[axis])
				m_state[axis] = ENG_SCROLLER_DRAGGING;
			used = 1;
			break;
		case ENG_SCROLLER_DRAGGING:
		{
			// The content follows the pointer: with size 640 and 100 units per area, a 64-unit
			// move right or down lowers the position by 10.
			float pos = m_drag_start_pos[axis] - (c - m_press_coord[axis]) / size * m_units_per_area[axis];
			// With free overshoot the drag can leave the range; the spring brings it back after
			// release.
			if (!m_free_overshoot[axis])
				pos = ClampToRange(axis, pos);
			m_pos[axis] = pos;
			TakeSample(axis, c, now);
			used = 1;
			break;
		}
		default:
			break;
		}
	}
	m_last_input[axis] = c;
	return used;
}

void EngScroller::TakeSample(int axis, float c, double now)
{
	// Samples closer together than the sample interval (5 ms) or at an unchanged coordinate are
	// dropped, so the two samples kept span real movement.
	if (now - m_last_sample_time[axis] <= m_sample_interval[axis] || c == m_last_sample[axis])
		return;
	m_prev_sample[axis] = m_last_sample[axis];
	m_prev_sample_time[axis] = m_last_sample_time[axis];
	m_last_sample[axis] = c;
	m_last_sample_time[axis] = now;
}

char EngScroller::MouseButtonPressed(int button, char pressed, float x, float y, char cancel, char tap_detection)
{
	if (!m_on || button != 0)
		return 0;
	if (cancel)
	{
		// A cancel drops the press and any pending tap and stops both axes.
		m_button_down = 0;
		m_tap_time = 0;
		Reset(0);
		Reset(1);
		return 0;
	}
	m_pointer_x = x;
	m_pointer_y = y;
	const double now = EngMainGetCurrentTimeWithoutUpdatingGlobalCurrentTime();
	if (pressed)
	{
		m_press_coord[0] = x;
		m_press_coord[1] = y;
		m_press_time = now;
		char used = 0;
		// Each axis that is on enters the pressed state only if the pointer is inside the area.
		if (m_x_on && MouseButtonPressedAxis(0, 1))
			used = 1;
		if (m_y_on && MouseButtonPressedAxis(1, 1))
			used = 1;
		m_button_down = 1;
		return used;
	}
	if (m_button_down)
	{
		char all_pressed = 1;
		for (int a = 0; a < 2; a++)
			if (IsAxisOn(a) && m_state[a] != ENG_SCROLLER_PRESSED && m_state[a] != ENG_SCROLLER_WAITING)
				all_pressed = 0;
		// A tap needs every axis that is on to still be pressed or waiting, so none passed its
		// drag threshold, and a release within 0.2 s of the press.
		if (all_pressed && now - m_press_time < ENG_SCROLLER_TAP_TIME)
		{
			m_button_down = 0;
			if (!tap_detection)
				return 0;
			// Taps keep counting while one is pending, until Tick fires the callback. Example: two
			// taps 0.25 s apart give count 2, reported once, 0.3 s after the second.
			m_tap_count = m_tap_time == 0 ? 1 : m_tap_count + 1;
			m_tap_time = now;
			m_tap_button = button;
			m_tap_x = x;
			m_tap_y = y;
			m_state[0] = m_state[1] = ENG_SCROLLER_IDLE;
			return 1;
		}
	}
	char used = 0;
	// A release that is not a tap ends each axis's press; a drag may turn into a flick.
	if (m_x_on && MouseButtonPressedAxis(0, 0))
		used = 1;
	if (m_y_on && MouseButtonPressedAxis(1, 0))
		used = 1;
	m_button_down = 0;
	return used;
}

char EngScroller::MouseButtonDoubleClicked(int button, float x, float y)
{
	// A double click is a press followed by a release with tap detection.
	const char a = MouseButtonPressed(button, 1, x, y, 0, 1);
	// The release follows the press at once, so it counts as a tap when the pointer was inside the
	// area.
	const char b = MouseButtonPressed(button, 0, x, y, 0, 1);
	return (a || b) ? 1 : 0;
}

char EngScroller::MouseButtonPressedAxis(int axis, char pressed)
{
	if (pressed)
	{
		// While locked and the other axis drags, a press is refused on this axis.
		if (m_lock && IsAxisOn(1 - axis) && IsDragging(1 - axis))
			return 0;
		if (m_state[axis] != ENG_SCROLLER_IDLE || m_velocity[axis] != 0)
			Reset(axis); // a press stops a flick
		if (!IsPosInArea(m_pointer_x, m_pointer_y))
			return 0;
		m_state[axis] = ENG_SCROLLER_PRESSED;
		return 1;
	}
	// Reset clamps again on a release over an idle axis.
	if (m_state[axis] == ENG_SCROLLER_IDLE)
	{
		Reset(axis);
		return 0;
	}
	// Only a release that ends a drag can start a flick.
	if (m_state[axis] == ENG_SCROLLER_DRAGGING)
		CheckAcceleration(axis);
	// Idle again, so TickAxis may spring the position back.
	m_state[axis] = ENG_SCROLLER_IDLE;
	return 1;
}

void EngScroller::CheckAcceleration(int axis)
{
	// Flicks belong to handheld and tablet devices; the desktop build never flicks.
	if (!IS_MOBILE())
		return;
	const double now = EngMainGetCurrentTimeWithoutUpdatingGlobalCurrentTime();
	TakeSample(axis, axis == 0 ? m_pointer_x : m_pointer_y, now);
	const double dt = m_last_sample_time[axis] - m_prev_sample_time[axis];
	const float ds = m_last_sample[axis] - m_prev_sample[axis];
	// Example: 80 units in 0.04 s with range 200 adds 80 / 0.04 / 200 = 10 to the velocity; a move
	// of 3 units or less adds nothing. TickAxis subtracts the velocity, so the flick keeps the
	// drag's direction.
	if (dt > 0 && fabsf(ds) > 3)
		m_velocity[axis] += (float)(ds / dt / m_range[axis]);
}

char EngScroller::MouseWheelMoved(float delta)
{
	char used = 0;
	for (int a = 0; a < 2; a++)
		if (IsAxisOn(a) && MouseWheelMovedAxis(a, delta))
			used = 1;
	return used;
}

char EngScroller::MouseWheelMovedAxis(int axis, float delta)
{
	// A positive delta lowers the position, clamped to the range.
	m_pos[axis] = ClampToRange(axis, m_pos[axis] - delta);
	m_last_input[axis] = m_pos[axis];
	return 1;
}

char EngScroller::Tick()
{
	if (!m_on)
		return 0;
	// While a tap is pending, no axis is ticked, so flicks and springs wait until the callback
	// runs; Tick returns 1 meanwhile.
	if (m_tap_time != 0)
	{
		const double now = EngMainGetCurrentTimeWithoutUpdatingGlobalCurrentTime();
		if (now - m_tap_time >= ENG_SCROLLER_TAP_WAIT)
		{
			m_tap_time = 0;
			if (m_tap_cb)
				m_tap_cb(m_tap_button, m_tap_count, m_tap_user, m_tap_x, m_tap_y);
		}
		return 1;
	}
	char moved = 0;
	if (m_x_on && TickAxis(0, m_area.w))
		moved = 1;
	if (m_y_on && TickAxis(1, m_area.h))
		moved = 1;
	return moved;
}

char EngScroller::TickAxis(int axis, float size)
{
	// The step is eng_main_frames_per_second taken as is; every movement, friction and spring term
	// below is multiplied by it.
	const float dt = eng_main_frames_per_second;
	char moving = 0;
	// Sampling each tick of a drag keeps the velocity pair current between move events.
	if (m_state[axis] == ENG_SCROLLER_DRAGGING)
		TakeSample(axis, axis == 0 ? m_pointer_x : m_pointer_y,
		           EngMainGetCurrentTimeWithoutUpdatingGlobalCurrentTime());
	float v = m_velocity[axis];
	if (v != 0)
	{
		// Example: v 10, dt 0.016, 100 units per area, size 640, range 200 moves the position by
		// 10 * 0.016 * 100 / 640 * 200 = 5.
		m_pos[axis] -= v * dt * m_units_per_area[axis] / size * m_range[axis];
		// A flick may pass either bound by up to the overshoot limit (100), where it stops dead.
		if (m_pos[axis] > m_max[axis] + m_overshoot_limit[axis])
		{
			m_pos[axis] = m_max[axis] + m_overshoot_limit[axis];
			v = 0;
		}
		else if (m_pos[axis] < m_min[axis] - m_overshoot_limit[axis])
		{
			m_pos[axis] = m_min[axis] - m_overshoot_limit[axis];
			v = 0;
		}
		if (v != 0)
		{
			const float nv = v - m_friction[axis] * v * dt;
			// Each tick scales v by 1 - friction * dt; it stops when that is zero or flips the
			// sign, i.e. friction * dt >= 1. Example: friction 2, dt 0.016 takes 10 to 9.68.
			v = (nv == 0 || (nv > 0) != (v > 0)) ? 0 : nv;
		}
		m_velocity[axis] = v;
		moving = 1;
	}
	if (m_state[axis] == ENG_SCROLLER_IDLE)
	{
		if (m_pos[axis] < m_min[axis])
		{
			// The pull is the distance plus 1, so the position arrives instead of creeping, and it
			// is clamped at the bound. Example: pos -20, min 0, spring 120, dt 0.016 moves it by
			// 21 * 120 * 0.016 = 40.32, past 0, so it stops at 0.
			m_pos[axis] += (m_min[axis] - m_pos[axis] + 1) * m_spring[axis] * dt;
			if (m_pos[axis] > m_min[axis])
				m_pos[axis] = m_min[axis];
			moving = 1;
		}
		else if (m_pos[axis] > m_max[axis])
		{
			m_pos[axis] -= (m_pos[axis] - m_max[axis] + 1) * m_spring[axis] * dt;
			if (m_pos[axis] < m_max[axis])
				m_pos[axis] = m_max[axis];
			moving = 1;
		}
	}
	// 1 when a flick or the spring moved the position this tick.
	return moving;
}
