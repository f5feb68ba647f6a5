// Starts the stand-in world-times server on 127.0.0.1 and stops it again.
#ifndef SCORES_TEST_SERVER_H
#define SCORES_TEST_SERVER_H

#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

class ScoresTestServer
{
public:
	ScoresTestServer()
	{
		std::string source = getenv("TARVO_SOURCE_DIR") ? getenv("TARVO_SOURCE_DIR") : ".";
		std::string script = source + "/tests/Multi_Engine/Scores/scores_test_server.py";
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
	~ScoresTestServer()
	{
		if (m_pid > 0)
		{
			kill(m_pid, SIGTERM);
			waitpid(m_pid, NULL, 0);
		}
	}
	int Port() const { return m_port; }
	std::string Address() const { return "http://127.0.0.1:" + std::to_string(m_port); }

private:
	pid_t m_pid = -1;
	int m_port = 0;
};

#endif
