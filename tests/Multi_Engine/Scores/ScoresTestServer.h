// Starts the stand-in world-times server on 127.0.0.1 and stops it again.
#ifndef SCORES_TEST_SERVER_H
#define SCORES_TEST_SERVER_H

#include "tests/Engine/LNX/HttpTestServer.h"

// The stand-in world-times server, with its canned replies.
class ScoresTestServer : public HttpTestServer
{
public:
	ScoresTestServer() : HttpTestServer("tests/Multi_Engine/Scores/scores_test_server.py") {}
};

#endif
