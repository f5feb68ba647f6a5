// The window sizes the frame read-back tests draw in, and the checksum they compare frames by.
#ifndef FRAME_READ_BACK_MODES_H
#define FRAME_READ_BACK_MODES_H

#include <stdint.h>

#include <ostream>
#include <vector>

struct DisplayMode
{
	const char* name;
	int width, height;
	char windowed;
};

inline const DisplayMode kModes[] = {
	{ "window640x480", 640, 480, 1 },
	{ "window1280x1024", 1280, 1024, 1 },
	{ "fullscreen800x600", 800, 600, 0 },
};

// FNV-1a over the red, green and blue bytes of the frame.
inline uint64_t FrameChecksum(const std::vector<unsigned char>& rgba)
{
	uint64_t h = 1469598103934665603ull;
	for (size_t i = 0; i < rgba.size(); i++)
	{
		if (i % 4 == 3) continue;
		h ^= rgba[i];
		h *= 1099511628211ull;
	}
	return h;
}

inline void PrintTo(const DisplayMode& mode, std::ostream* out)
{
	*out << mode.name;
}

#endif
