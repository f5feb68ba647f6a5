// Starts one of the tests' small HTTP servers on 127.0.0.1 (a Python script that prints the port
// it listens on) and stops it again.
#ifndef HTTP_TEST_SERVER_H
#define HTTP_TEST_SERVER_H

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

class HttpTestServer
{
public:
	// script: the server's path from the repository's top; up to three arguments may follow.
	explicit HttpTestServer(const char *script_path = "tests/Engine/LNX/http_test_server.py",
	                        const std::vector<std::string> &arguments = {})
	{
		const char *args[3] = {NULL, NULL, NULL};
		for (size_t i = 0; i < arguments.size() && i < 3; i++)
			args[i] = arguments[i].c_str();
		std::string source = getenv("TARVO_SOURCE_DIR") ? getenv("TARVO_SOURCE_DIR") : ".";
		std::string script = source + "/" + script_path;
		int fds[2];
		if (pipe(fds) != 0)
			return;
		m_pid = fork();
		if (m_pid == 0)
		{
			dup2(fds[1], 1);
			close(fds[0]);
			close(fds[1]);
			execl("/usr/bin/python3", "python3", script.c_str(), args[0], args[1], args[2], (char *)NULL);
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
	~HttpTestServer()
	{
		if (m_pid > 0)
		{
			kill(m_pid, SIGTERM);
			waitpid(m_pid, NULL, 0);
		}
	}
	int Port() const { return m_port; }
	std::string Address() const { return "http://127.0.0.1:" + std::to_string(m_port); }
	std::string Url(const std::string &path) const { return Address() + path; }

	// A port on which nothing listens.
	static int ClosedPort()
	{
		int s = socket(AF_INET, SOCK_STREAM, 0);
		sockaddr_in address = {};
		address.sin_family = AF_INET;
		address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
		socklen_t length = sizeof(address);
		bind(s, (sockaddr *)&address, sizeof(address));
		getsockname(s, (sockaddr *)&address, &length);
		close(s);
		return ntohs(address.sin_port);
	}

private:
	pid_t m_pid = -1;
	int m_port = 0;
};

#endif
