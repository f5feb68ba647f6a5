// A default web browser for the tests: a script that writes each address it is given on a line
// of a record file, made the desktop's handler of http and https. Install it before GIO first
// reads the desktop's handlers.
#ifndef STAND_IN_BROWSER_H
#define STAND_IN_BROWSER_H

#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

inline void StandInBrowserWriteFile(const std::string& path, const std::string& text, mode_t mode)
{
	FILE* f = fopen(path.c_str(), "w");
	if (!f) return;
	fputs(text.c_str(), f);
	fclose(f);
	chmod(path.c_str(), mode);
}

// Makes the browser in folder (which exists) and points XDG_CONFIG_HOME and XDG_DATA_DIRS at it;
// gives the path of its record.
inline std::string StandInBrowserInstall(const std::string& folder)
{
	const std::string apps = folder + "/applications", config = folder + "/config";
	const std::string record = folder + "/opened.txt";
	mkdir(apps.c_str(), 0755);
	mkdir(config.c_str(), 0755);
	StandInBrowserWriteFile(folder + "/browser.sh", "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + record + "'\n", 0755);
	StandInBrowserWriteFile(apps + "/tarvo-test-browser.desktop",
	                        "[Desktop Entry]\nType=Application\nName=Test Browser\nExec=" + folder +
	                            "/browser.sh %u\nMimeType=x-scheme-handler/http;x-scheme-handler/https;\n",
	                        0644);
	StandInBrowserWriteFile(config + "/mimeapps.list",
	                        "[Default Applications]\nx-scheme-handler/http=tarvo-test-browser.desktop\n"
	                        "x-scheme-handler/https=tarvo-test-browser.desktop\n",
	                        0644);
	setenv("XDG_CONFIG_HOME", config.c_str(), 1);
	setenv("XDG_DATA_DIRS", folder.c_str(), 1);
	unsetenv("XDG_CURRENT_DESKTOP");
	return record;
}

// The record once it holds at least the given number of lines, or what it holds after 5 s: the
// browser runs apart from the game.
inline std::string StandInBrowserWaitForOpened(const std::string& record, size_t lines)
{
	std::string text;
	for (int i = 0; i < 500; i++)
	{
		std::ifstream in(record);
		text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
		if ((size_t)std::count(text.begin(), text.end(), '\n') >= lines) break;
		usleep(10000);
	}
	return text;
}

#endif
