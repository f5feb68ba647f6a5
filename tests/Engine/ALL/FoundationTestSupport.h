// Helpers shared by the foundation tests: a private temporary folder, file reading, and a clean
// debug log pointed at a file in that folder.
#ifndef FOUNDATION_TEST_SUPPORT_H
#define FOUNDATION_TEST_SUPPORT_H

#include <gtest/gtest.h>

#include <dirent.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

#include <set>
#include <string>

#include "Engine/ALL/EngDebug.h"
#include "Engine/LNX/EngAlert_LNX.h"

// Test programs never wait for a dialog: native alerts are recorded instead.
struct RecordedAlert
{
	int count = 0;
	_EngMiscPopupType type = ENG_MISC_POPUP_NONE;
	std::string title, message;
};

inline RecordedAlert &LastAlert()
{
	static RecordedAlert alert;
	return alert;
}

inline char RecordAlert(_EngMiscPopupType type, const char *title, const char *message, const char *, const char *)
{
	RecordedAlert &alert = LastAlert();
	alert.count++;
	alert.type = type;
	alert.title = title ? title : "";
	alert.message = message ? message : "";
	return 0;
}

namespace
{
// Set while the program starts, before any test runs.
[[maybe_unused]] const bool foundation_alerts_recorded = (EngMisc_SetNativeAlertHandler_LNX(RecordAlert), true);
}

inline std::string MakeTempFolder()
{
	std::string pattern = ::testing::TempDir() + "tarvoXXXXXX";
	char *made = mkdtemp(&pattern[0]);
	EXPECT_NE(made, nullptr);
	return pattern;
}

inline std::string ReadWholeFile(const std::string &path)
{
	std::string text;
	FILE *file = fopen(path.c_str(), "rb");
	if (!file)
		return text;
	char buffer[4096];
	size_t count;
	while ((count = fread(buffer, 1, sizeof(buffer), file)) > 0)
		text.append(buffer, count);
	fclose(file);
	return text;
}

inline void WriteWholeFile(const std::string &path, const std::string &bytes)
{
	FILE *file = fopen(path.c_str(), "wb");
	ASSERT_NE(file, nullptr) << path;
	fwrite(bytes.data(), 1, bytes.size(), file);
	fclose(file);
}

// The names in a folder, without those that start with a dot.
inline std::set<std::string> FolderNames(const std::string &folder)
{
	std::set<std::string> names;
	DIR *dir = opendir(folder.c_str());
	if (!dir)
		return names;
	while (dirent *entry = readdir(dir))
		if (entry->d_name[0] != '.')
			names.insert(entry->d_name);
	closedir(dir);
	return names;
}

// What lstat says of path (a link itself, not its target); a path that is not there fails the test.
inline struct stat LinkStatOf(const std::string &path)
{
	struct stat info;
	memset(&info, 0, sizeof(info));
	EXPECT_EQ(lstat(path.c_str(), &info), 0) << path;
	return info;
}

// The text of the newest list entry, or "" when the list is empty.
inline std::string LastLogText()
{
	int count = DebugGetNumMessages();
	return count > 0 ? std::string(DebugGetMessage(count - 1)->text) : std::string();
}

// 1 when some entry of the list contains the text.
inline bool LogContains(const std::string &part)
{
	for (int i = 0; i < DebugGetNumMessages(); i++)
		if (std::string(DebugGetMessage(i)->text).find(part) != std::string::npos)
			return true;
	return false;
}

#endif
