// Helpers shared by the image, texture and font tests: the debug log, temporary files and
// the independent tools (libjpeg-turbo's command-line programs, Python's imaging library).
#ifndef RENDER_TEST_SUPPORT_H
#define RENDER_TEST_SUPPORT_H

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "Engine/ALL/EngDebug.h"

namespace render_test {

// 1 when a message of the in-memory log contains the text.
inline bool LogContains(const char* text)
{
    for (int i = 0; i < DebugGetNumMessages(); i++) {
        _DebugMsg* m = DebugGetMessage(i);
        if (m && strstr(m->text, text))
            return true;
    }
    return false;
}

inline void ClearLog() { DebugClearLog(0); }

// Removes the test folders when the test program ends.
struct TempDirCleaner
{
    std::vector<std::string> dirs;
    ~TempDirCleaner()
    {
        for (const std::string& d : dirs)
            if (system(("rm -rf '" + d + "'").c_str()) != 0)
                fprintf(stderr, "Could not remove %s\n", d.c_str());
    }
};

// A fresh folder for one test's files.
inline std::string TempDir()
{
    static TempDirCleaner cleaner;
    char pattern[] = "/tmp/render_test_XXXXXX";
    const char* dir = mkdtemp(pattern);
    if (!dir)
        return std::string("/tmp");
    cleaner.dirs.push_back(dir);
    return std::string(dir);
}

inline std::string RunCommand(const std::string& command, int* status = nullptr)
{
    std::string out;
    FILE* p = popen(command.c_str(), "r");
    if (!p) {
        if (status)
            *status = -1;
        return out;
    }
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof(buf), p)) > 0)
        out.append(buf, n);
    int rc = pclose(p);
    if (status)
        *status = rc;
    return out;
}

inline std::vector<unsigned char> ReadFileBytes(const std::string& path)
{
    std::vector<unsigned char> data;
    FILE* f = fopen(path.c_str(), "rb");
    if (!f)
        return data;
    unsigned char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof(buf), f)) > 0)
        data.insert(data.end(), buf, buf + n);
    fclose(f);
    return data;
}

inline void WriteFileBytes(const std::string& path, const void* data, size_t size)
{
    FILE* f = fopen(path.c_str(), "wb");
    if (!f)
        return;
    fwrite(data, 1, size, f);
    fclose(f);
}

// Writes a binary PPM (P6) or PGM (P5) image.
inline void WritePnm(const std::string& path, int width, int height, int channels, const unsigned char* pixels)
{
    std::string header = (channels == 1 ? "P5\n" : "P6\n") + std::to_string(width) + " " + std::to_string(height) +
                         "\n255\n";
    std::vector<unsigned char> data(header.begin(), header.end());
    data.insert(data.end(), pixels, pixels + (size_t)width * height * channels);
    WriteFileBytes(path, data.data(), data.size());
}

// Reads the pixels of a binary PPM or PGM as written by djpeg.
inline std::vector<unsigned char> ReadPnmPixels(const std::string& path, int* width, int* height, int* channels)
{
    std::vector<unsigned char> data = ReadFileBytes(path);
    std::vector<unsigned char> pixels;
    if (data.size() < 2 || data[0] != 'P')
        return pixels;
    *channels = data[1] == '5' ? 1 : 3;
    size_t pos = 2;
    int values[3];
    for (int i = 0; i < 3; i++) {
        while (pos < data.size() && isspace(data[pos]))
            pos++;
        values[i] = 0;
        while (pos < data.size() && isdigit(data[pos]))
            values[i] = values[i] * 10 + (data[pos++] - '0');
    }
    pos++;
    *width = values[0];
    *height = values[1];
    pixels.assign(data.begin() + (long)pos, data.end());
    return pixels;
}

// Debian's own Python, which has the imaging library.
inline const char* SystemPython() { return "/usr/bin/python3"; }

// A TrueType font shipped by a Debian package.
inline const char* TestFontPath() { return "/usr/share/fonts/truetype/play/Play-Bold.ttf"; }

}  // namespace render_test

#endif
