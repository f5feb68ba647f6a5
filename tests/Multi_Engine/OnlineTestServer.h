// The online tests' stand-in web server (online_test_server.py) on 127.0.0.1, and the folders
// the updater writes to (data folder, Desktop) pointed into the test's own temporary folder.
#ifndef ONLINE_TEST_SERVER_H
#define ONLINE_TEST_SERVER_H

#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <string>

#include "Multi_Engine/Misc/PrefFolder.h"
#include "tests/Engine/LNX/HttpTestServer.h"

// The stand-in of the maker's web server: version checks, downloads and transfers.
class OnlineTestServer : public HttpTestServer
{
public:
	OnlineTestServer() : HttpTestServer("tests/Multi_Engine/online_test_server.py") {}
	std::string Base() const { return Address(); }
};

// Points HOME, the XDG Desktop and the data folder into the test's temporary folder; must run
// before anything asks for the Desktop (GLib keeps the first answer). Returns the Desktop path.
inline std::string OnlineTestPrepareFolders()
{
	std::string top = getenv("TEST_TMPDIR") ? getenv("TEST_TMPDIR") : "/tmp/";
	if (top.back() != '/')
		top += "/";
	std::string home = top + "home";
	std::string desktop = home + "/Desktop";
	std::string config = top + "config";
	mkdir(home.c_str(), 0700);
	mkdir(desktop.c_str(), 0700);
	mkdir(config.c_str(), 0700);
	setenv("HOME", home.c_str(), 1);
	setenv("XDG_CONFIG_HOME", config.c_str(), 1);
	setenv("XDG_DATA_HOME", (top + "data").c_str(), 1);
	FILE *dirs = fopen((config + "/user-dirs.dirs").c_str(), "w");
	if (dirs)
	{
		fprintf(dirs, "XDG_DESKTOP_DIR=\"%s\"\n", desktop.c_str());
		fclose(dirs);
	}
	PrefFolderSetup("Tarvo Tarvo", 0, "LogFile.txt", 1);
	return desktop;
}

#endif
