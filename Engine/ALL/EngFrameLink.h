// What the foundation asks of the program frame (the program object, its window and device).
// The frame installs its answers when its program is constructed (EngFrameLinkInstall); until
// then, and in programs without a frame, there is no program, window or device.
#ifndef ENG_FRAME_LINK_H
#define ENG_FRAME_LINK_H

struct _EngFrameLink
{
	char (*program_exists)();
	char (*program_is_exiting)();
	void (*program_set_exiting_flag)();
	void (*program_exit)();
	void (*program_force_exit_now)(const char *title, const char *message);
	void (*program_show_popup_after_exiting)();
	void (*program_render)();
	void (*program_full_loop_calc_frame_rate)();
	char (*window_exists)();
	char (*window_is_windowed)();
	void (*window_turn_on_cursor)();
	void (*window_destroy)();
	char (*window_process_messages)(); // 0 when the program must quit
	void (*window_events_run_loop)();
	char (*device_exists)();
	void (*device_swap_buffers)();
};

// Installs (or, with NULL, removes) the frame's answers; the record is copied.
void EngFrameLinkSet(const _EngFrameLink *link);
const _EngFrameLink &EngFrameLinkGet();

// Defined with the frame: fills the link from the frame's program, window and device.
void EngFrameLinkInstall();

// Convenience questions; each is 0 / does nothing without a frame.
char EngFrameProgramExists();
char EngFrameProgramIsRunning(); // exists and is not exiting
char EngFrameWindowExists();
char EngFrameDeviceExists();

#endif
