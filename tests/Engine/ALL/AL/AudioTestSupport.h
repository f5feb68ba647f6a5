// Audio tests run OpenAL Soft headless: the null output, or the wave-file output whose written
// file is then measured. WAV files are written and read here with 16-bit samples.
#ifndef AUDIO_TEST_SUPPORT_H
#define AUDIO_TEST_SUPPORT_H

#include <gtest/gtest.h>

#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

namespace audio_test
{
inline std::string TempFolder()
{
  std::string pattern = ::testing::TempDir() + "tarvoaudioXXXXXX";
  char* made = mkdtemp(&pattern[0]);
  EXPECT_NE(made, nullptr);
  return pattern;
}

// Points OpenAL Soft at a config file of its own: mono 16-bit output at 44100 Hz to a wave file
// (or the null output when wave_file is empty), with nothing that would change the samples.
inline void UseOpenALSoftOutput(const std::string& folder, const std::string& wave_file)
{
  std::string conf = folder + "/alsoft.conf";
  FILE* f = fopen(conf.c_str(), "w");
  ASSERT_NE(f, nullptr);
  fprintf(f, "[general]\ndrivers=%s\nchannels=mono\nsample-type=int16\nfrequency=44100\n"
             "output-limiter=false\ndither=false\nperiod_size=512\nperiods=2\n",
          wave_file.empty() ? "null" : "wave");
  if (!wave_file.empty())
    fprintf(f, "[wave]\nfile=%s\n", wave_file.c_str());
  fclose(f);
  setenv("ALSOFT_CONF", conf.c_str(), 1);
  setenv("ALSOFT_DRIVERS", wave_file.empty() ? "null" : "wave", 1);
}

inline void WriteWav(const std::string& path, const std::vector<int16_t>& samples, int rate, int channels)
{
  FILE* f = fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  uint32_t data_size = (uint32_t)(samples.size() * 2);
  uint32_t riff_size = 36 + data_size, fmt_size = 16, byte_rate = (uint32_t)(rate * channels * 2);
  uint16_t format = 1, ch = (uint16_t)channels, align = (uint16_t)(channels * 2), bits = 16;
  uint32_t r = (uint32_t)rate;
  fwrite("RIFF", 1, 4, f);
  fwrite(&riff_size, 4, 1, f);
  fwrite("WAVEfmt ", 1, 8, f);
  fwrite(&fmt_size, 4, 1, f);
  fwrite(&format, 2, 1, f);
  fwrite(&ch, 2, 1, f);
  fwrite(&r, 4, 1, f);
  fwrite(&byte_rate, 4, 1, f);
  fwrite(&align, 2, 1, f);
  fwrite(&bits, 2, 1, f);
  fwrite("data", 1, 4, f);
  fwrite(&data_size, 4, 1, f);
  fwrite(samples.data(), 2, samples.size(), f);
  fclose(f);
}

inline std::vector<int16_t> Tone(double hz, double seconds, int rate, double amplitude)
{
  std::vector<int16_t> samples((size_t)(seconds * rate));
  for (size_t i = 0; i < samples.size(); i++)
    samples[i] = (int16_t)(amplitude * sin(2.0 * M_PI * hz * (double)i / rate));
  return samples;
}

// The 16-bit samples of a PCM wave file (its "data" chunk), and its rate.
inline std::vector<int16_t> ReadWav(const std::string& path, int* rate)
{
  std::vector<int16_t> samples;
  FILE* f = fopen(path.c_str(), "rb");
  if (!f)
    return samples;
  char id[4];
  uint32_t size;
  fseek(f, 12, SEEK_SET);
  while (fread(id, 1, 4, f) == 4 && fread(&size, 4, 1, f) == 1)
  {
    if (memcmp(id, "fmt ", 4) == 0)
    {
      unsigned char fmt[16];
      if (fread(fmt, 1, 16, f) != 16)
        break;
      memcpy(rate, fmt + 4, 4);
      fseek(f, (long)size - 16, SEEK_CUR);
    }
    else if (memcmp(id, "data", 4) == 0)
    {
      // A file still being written may claim no size: read to its end.
      samples.resize(size ? size / 2 : 1 << 24);
      samples.resize(fread(samples.data(), 2, samples.size(), f));
      break;
    }
    else
      fseek(f, (long)size, SEEK_CUR);
  }
  fclose(f);
  return samples;
}

// A stretch of sound between silences.
struct Burst
{
  size_t start = 0, length = 0;
  int peak = 0;
  double hz = 0.0;
};

// Bursts louder than threshold, split at silences of at least min_gap samples.
inline std::vector<Burst> FindBursts(const std::vector<int16_t>& s, int rate, int threshold = 200,
                                     size_t min_gap = 2000)
{
  std::vector<Burst> bursts;
  size_t i = 0;
  while (i < s.size())
  {
    while (i < s.size() && abs(s[i]) < threshold)
      i++;
    if (i >= s.size())
      break;
    Burst b;
    b.start = i;
    size_t last_loud = i, crossings = 0;
    for (; i < s.size() && i - last_loud < min_gap; i++)
    {
      if (abs(s[i]) >= threshold)
        last_loud = i;
      if (abs(s[i]) > b.peak)
        b.peak = abs(s[i]);
      if (i > b.start && ((s[i - 1] < 0) != (s[i] < 0)))
        crossings++;
    }
    b.length = last_loud - b.start + 1;
    b.hz = crossings / 2.0 / ((double)b.length / rate);
    bursts.push_back(b);
  }
  return bursts;
}
}  // namespace audio_test

#endif
