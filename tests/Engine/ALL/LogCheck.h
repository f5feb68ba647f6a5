// Looks through the debug log's in-memory list for a message, for tests of logged failures.
#ifndef TESTS_LOG_CHECK_H
#define TESTS_LOG_CHECK_H

#include <cstring>

#include "Engine/ALL/EngDebug.h"

// Empties the in-memory list so that later checks see only new messages.
inline void LogCheckClear() { DebugClearLog(0); }

// 1 when a stored message contains the text.
inline bool LogCheckHas(const char *text)
{
	for (int i = 0; i < DebugGetNumMessages(); i++)
	{
		_DebugMsg *msg = DebugGetMessage(i);
		if (msg && strstr(msg->text, text))
			return true;
	}
	return false;
}

inline int LogCheckCount() { return DebugGetNumMessages(); }

#endif
