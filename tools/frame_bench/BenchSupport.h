// What the frame benches share: the process's CPU time, its memory as the kernel counts it, and
// a data folder of their own with display settings for the window they measure in.
#ifndef BENCH_SUPPORT_H
#define BENCH_SUPPORT_H

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>

#include <string>

#include "Multi_Engine/Modules/Resolution.h"
#include "ALL/Source/Main/Program.h"

inline double ProcessCpuSeconds()
{
	struct rusage usage;
	getrusage(RUSAGE_SELF, &usage);
	return usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec + usage.ru_stime.tv_usec / 1e6;
}

// A field of /proc/self/smaps_rollup in kB, or -1.
inline long SmapsKilobytes(const char* field)
{
	FILE* file = fopen("/proc/self/smaps_rollup", "r");
	if (!file) return -1;
	char line[256];
	long value = -1;
	size_t length = strlen(field);
	while (fgets(line, sizeof(line), file))
		if (strncmp(line, field, length) == 0 && line[length] == ':')
		{
			value = atol(line + length + 1);
			break;
		}
	fclose(file);
	return value;
}

// A fresh data folder under /tmp named after the bench, with display settings for a window (or
// full screen) of the given size and no settings window; "" when it cannot be made.
inline std::string MakeBenchDataFolder(const char* bench, int width, int height, char windowed)
{
	std::string folder = std::string("/tmp/") + bench + "XXXXXX";
	if (!mkdtemp(&folder[0])) return "";
	setenv("XDG_DATA_HOME", folder.c_str(), 1);
	MainSetupMainSettings();
	ResolutionSetDefaultResolution();
	resolution.windowed = windowed;
	resolution.windowed_width = resolution.fullscreen_width = width;
	resolution.windowed_height = resolution.fullscreen_height = height;
	resolution.ask_for_dialog = 0;
	ResolutionSaveSettings();
	return folder;
}

#endif
