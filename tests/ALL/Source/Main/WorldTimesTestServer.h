// The stand-in world-times server of the game's tests (lists and submissions on one address),
// with the calls that set its replies and read what it was asked.
#ifndef WORLD_TIMES_TEST_SERVER_H
#define WORLD_TIMES_TEST_SERVER_H

#include <ctype.h>
#include <stdlib.h>

#include <string>

#include "Engine/ALL/EngInternet.h"
#include "ALL/Source/Main/Program.h"
#include "tests/ALL/Source/Main/GameTestSplash.h"
#include "tests/Engine/LNX/HttpTestServer.h"
#include "tests/support/GLTestWindow.h"

class WorldTimesTestServer : public HttpTestServer
{
public:
	WorldTimesTestServer() : HttpTestServer("tests/ALL/Source/Main/world_times_test_server.py") {}

	// Three times: two with flags of known countries and platform icons, one of platform "?".
	static std::string GoodList()
	{
		return "Y \n"
		       "3590000 0 0 0 17 Fast_Driver IE - 2024-03-05 L\n"
		       "3580000 0 0 0 18 Slow GB - 2023-12-31 M\n"
		       "3570000 0 0 0 19 Third US - 2022-01-02 ?\n*\n";
	}

	// Starts the game in a 640 x 480 window with this server as its world-times server, given as
	// the environment setting gives it, and waits out the title pictures.
	bool OpenGame(Program* program)
	{
		setenv("TARVO_SCORES_SERVER", Address().c_str(), 1);
		main_program = program;
		bool open = GLTestWindow::Open(640, 480, program);
		unsetenv("TARVO_SCORES_SERVER");
		return open && program->game && GamePassSplash(program);
	}

	void SetListReply(const std::string& reply) { Get("/list?" + Encode(reply)); }
	void SetSubmitReply(const std::string& reply) { Get("/submit?" + Encode(reply)); }
	int Submissions() { return atoi(Get("/submissions").c_str()); }
	int ListRequestCount()
	{
		std::string all = Get("/lists");
		if (all.empty()) return 0;
		int lines = 1;
		for (char c : all) lines += c == '\n';
		return lines;
	}
	// The query of the last list request.
	std::string LastListQuery()
	{
		std::string all = Get("/lists");
		size_t line = all.rfind('\n');
		return line == std::string::npos ? all : all.substr(line + 1);
	}

private:
	std::string Get(const std::string& path)
	{
		static char reply[16384];
		reply[0] = 0;
		EngInternetConnectAndReadURL(Url(path).c_str(), reply, sizeof(reply) - 1, nullptr, nullptr, nullptr, 5, 0);
		reply[sizeof(reply) - 1] = 0;
		return reply;
	}
	static std::string Encode(const std::string& text)
	{
		static const char hex[] = "0123456789ABCDEF";
		std::string out;
		for (unsigned char c : text)
		{
			if (isalnum(c)) out += (char)c;
			else
			{
				out += '%';
				out += hex[c >> 4];
				out += hex[c & 15];
			}
		}
		return out;
	}
};

#endif
