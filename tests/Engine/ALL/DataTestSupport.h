// Helpers of the data-service tests: capturing the debug log's lines, scratch folders and hex.
#ifndef DATA_TEST_SUPPORT_H
#define DATA_TEST_SUPPORT_H

#include "Engine/ALL/EngDebug.h"

#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <mutex>
#include <string>
#include <vector>

// Collects every stored log line while it lives. Worker threads may log too.
class LogCapture
{
public:
	// All captures share one static list and mutex, so constructing a capture clears lines
	// collected by any earlier one before installing the callback.
	LogCapture()
	{
		std::lock_guard<std::mutex> lock(Mutex());
		Lines().clear();
		DebugSetExtraMessageLogCallback(&LogCapture::Callback);
	}
	// Removing the callback stops every capture at once; collected lines stay until the next
	// construction or Clear.
	~LogCapture() { DebugSetExtraMessageLogCallback(NULL); }

	// Each line counts at most once, however often the text appears in it.
	int Count(const std::string &text) const
	{
		std::lock_guard<std::mutex> lock(Mutex());
		int n = 0;
		for (const std::string &line : Lines())
			if (line.find(text) != std::string::npos)
				n++;
		return n;
	}
	bool Contains(const std::string &text) const { return Count(text) > 0; }
	size_t Size() const
	{
		std::lock_guard<std::mutex> lock(Mutex());
		return Lines().size();
	}
	std::string All() const
	{
		std::lock_guard<std::mutex> lock(Mutex());
		std::string all;
		for (const std::string &line : Lines())
			all += line + "\n";
		return all;
	}
	void Clear()
	{
		std::lock_guard<std::mutex> lock(Mutex());
		Lines().clear();
	}

private:
	static std::mutex &Mutex()
	{
		static std::mutex mutex;
		return mutex;
	}
	static std::vector<std::string> &Lines()
	{
		static std::vector<std::string> lines;
		return lines;
	}
	// A null text is stored as an empty line, so the line count still matches the number of logged
	// messages.
	static void Callback(char *text)
	{
		std::lock_guard<std::mutex> lock(Mutex());
		Lines().push_back(text ? text : "");
	}
};

// A fresh folder under /tmp, removed with its files when the object goes.
class ScratchDir
{
public:
	ScratchDir()
	{
		char templ[] = "/tmp/tarvo-data-XXXXXX";
		// mkdtemp rewrites the X characters of templ in place; on failure the object falls back to
		// /tmp, which the destructor then refuses to delete.
		m_path = mkdtemp(templ) ? templ : "/tmp";
	}
	~ScratchDir()
	{
		std::string command = "rm -rf '" + m_path + "'";
		// The path is wrapped in single quotes for the shell, and (void)! discards system's
		// result.
		if (m_path != "/tmp")
			(void)!system(command.c_str());
	}
	const std::string &Path() const { return m_path; }
	std::string File(const std::string &name) const { return m_path + "/" + name; }

private:
	std::string m_path;
};

inline std::vector<unsigned char> FromHex(const std::string &hex)
{
	std::vector<unsigned char> bytes;
	// Reads two digits at a time and ignores a last odd digit: "0aF" gives the single byte 0x0A.
	for (size_t i = 0; i + 1 < hex.size(); i += 2)
		bytes.push_back((unsigned char)strtoul(hex.substr(i, 2).c_str(), NULL, 16));
	return bytes;
}

inline std::string ToHex(const void *data, size_t size)
{
	static const char digits[] = "0123456789ABCDEF";
	std::string hex;
	const unsigned char *p = (const unsigned char *)data;
	for (size_t i = 0; i < size; i++)
	{
		// Upper-case, high nibble first: 0x3C becomes "3C".
		hex += digits[p[i] >> 4];
		hex += digits[p[i] & 15];
	}
	return hex;
}

#endif
