// Turns pointer input over an area into a scroll position along one or two axes: the content
// follows a drag, keeps moving after a flick and slows by friction, springs back into its range
// when pulled past it, and reports short taps. The owner feeds it input and ticks it each frame.
#ifndef ENG_SCROLLER_H
#define ENG_SCROLLER_H

#include "Engine/ALL/EngProgram.h"
#include "Engine/ALL/EngTypes.h"

// Per-axis states.
#define ENG_SCROLLER_IDLE 0
#define ENG_SCROLLER_PRESSED 2
#define ENG_SCROLLER_WAITING 3 // pressed, waiting for the drag threshold
#define ENG_SCROLLER_DRAGGING 4

typedef void (*ENG_SCROLLER_TAP_CB)(int button, int count, void* user, float x, float y);

class EngScroller
{
public:
	EngScroller();
	~EngScroller();

	char TurnOn(const _Dimension* area, char lock_to_one_axis, char x_on, float x_pos, float x_min, float x_max,
	            float x_units_per_area, float x_drag_threshold, char x_free_overshoot, char y_on, float y_pos,
	            float y_min, float y_max, float y_units_per_area, float y_drag_threshold, char y_free_overshoot,
	            float friction);
	void TurnOff() { m_on = 0; }
	char IsOn() const { return m_on; }
	void Reset();
	void Reset(int axis);
	void SetXPos(float x);
	void SetYPos(float y);
	float GetXPos() const { return m_pos[0]; }
	float GetYPos() const { return m_pos[1]; }
	float GetPos(int axis) const { return m_pos[axis]; }
	char IsAxisOn(int axis) const { return axis == 0 ? m_x_on : m_y_on; }
	char GetState(int axis) const { return m_state[axis]; }
	char IsDragging(int axis) const { return m_state[axis] == ENG_SCROLLER_DRAGGING; }
	float GetVelocity(int axis) const { return m_velocity[axis]; }
	void SetVelocity(int axis, float v) { m_velocity[axis] = v; }
	void SetTapCallback(ENG_SCROLLER_TAP_CB cb, void* user)
	{
		m_tap_cb = cb;
		m_tap_user = user;
	}

	char Input(_EngDesktopInputType type, EngInputParm1 parm1, EngInputParm2 parm2);
	char MouseMoved(float x, float y, int must_be_zero);
	char MouseButtonPressed(int button, char pressed, float x, float y, char cancel, char tap_detection);
	char MouseButtonDoubleClicked(int button, float x, float y);
	char MouseWheelMoved(float delta);
	char MouseWheelMovedAxis(int axis, float delta);
	char IsPosInArea(float x, float y) const;
	char Tick();

private:
	char MouseButtonPressedAxis(int axis, char pressed);
	char MouseMovedAxis(int axis, float c, float size);
	void CheckAcceleration(int axis);
	void TakeSample(int axis, float c, double now);
	char TickAxis(int axis, float size);
	float Coord(int axis, float x, float y) const { return axis == 0 ? x : y; }
	float ClampToRange(int axis, float v) const;

	char m_on;
	_Dimension m_area;
	char m_lock;
	char m_x_on, m_y_on;
	float m_pos[2], m_min[2], m_max[2];
	float m_units_per_area[2];
	float m_drag_start_pos[2];
	char m_state[2];
	float m_press_coord[2], m_last_sample[2], m_prev_sample[2];
	double m_last_sample_time[2], m_prev_sample_time[2];
	float m_velocity[2];
	float m_pointer_x, m_pointer_y;
	float m_range[2];
	double m_sample_interval[2];
	float m_overshoot_limit[2], m_friction[2], m_spring[2];
	float m_drag_threshold[2];
	char m_free_overshoot[2];
	float m_last_input[2];
	char m_button_down;
	ENG_SCROLLER_TAP_CB m_tap_cb;
	void* m_tap_user;
	double m_press_time;
	double m_tap_time;
	EngInt32 m_tap_button;
	float m_tap_x, m_tap_y;
	EngInt32 m_tap_count;
};

#endif
