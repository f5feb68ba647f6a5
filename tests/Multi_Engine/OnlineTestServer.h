// The online tests' stand-in web server (online_test_server.py) on 127.0.0.1, and the folders
// the updater writes to (data folder, Desktop) pointed into the test's own temporary folder.
#ifndef ONLINE_TEST_SERVER_H
#define ONLINE_TEST_SERVER_H

#include <gtest/gtest.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "Multi_Engine/Misc/PrefFolder.h"
#include "tests/Engine/LNX/HttpTestServer.h"

class OnlineTestServer
{
public:
	OnlineTestServer()
	{
		std::string source = getenv("TARVO_SOURCE_DIR") ? getenv("TARVO_SOURCE_DIR") : ".";
		std::string script = source + "/tests/Multi_Engine/online_test_server.py";
		int fds[2];
		if (pipe(fds) != 0)
			return;
		m_pid = fork();
		if (m_pid == 0)
		{
			dup2(fds[1], 1);
			close(fds[0]);
			close(fds[1]);
			execl("/usr/bin/python3", "python3", script.c_str(), (char *)NULL);
			_exit(127);
		}
		close(fds[1]);
		char line[32] = {0};
		FILE *out = fdopen(fds[0], "r");
		if (out && fgets(line, sizeof(line), out))
			m_port = atoi(line);
		if (out)
			fclose(out);
	}
	~OnlineTestServer()
	{
		if (m_pid > 0)
		{
			kill(m_pid, SIGTERM);
			waitpid(m_pid, NULL, 0);
		}
	}
	int Port() const { return m_port; }
	std::string Base() const { return "http://127.0.0.1:" + std::to_string(m_port); }
	std::string Url(const std::string &path) const { return Base() + path; }
	static int ClosedPort() { return HttpTestServer::ClosedPort(); }

private:
	pid_t m_pid = -1;
	int m_port = 0;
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
