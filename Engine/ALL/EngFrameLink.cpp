// The foundation's side of the link to the program frame.
#include "Engine/ALL/EngFrameLink.h"

namespace
{
// An empty record, so every question answers 0 until a frame installs its functions.
_EngFrameLink frame_link = {};
}

void EngFrameLinkSet(const _EngFrameLink *link)
{
	// NULL resets the record to empty, which removes the frame's answers.
	frame_link = link ? *link : _EngFrameLink{};
}

const _EngFrameLink &EngFrameLinkGet()
{
	return frame_link;
}

char EngFrameProgramExists()
{
	return frame_link.program_exists ? frame_link.program_exists() : 0;
}

char EngFrameProgramIsRunning()
{
	if (!EngFrameProgramExists())
		return 0;
	// A missing exiting callback counts as not exiting, so an existing program is then running.
	return frame_link.program_is_exiting && frame_link.program_is_exiting() ? 0 : 1;
}

char EngFrameWindowExists()
{
	return frame_link.window_exists ? frame_link.window_exists() : 0;
}

char EngFrameDeviceExists()
{
	return frame_link.device_exists ? frame_link.device_exists() : 0;
}
