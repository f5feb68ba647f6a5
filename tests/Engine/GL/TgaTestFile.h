// Writes small 32-bit TGA files for the tests that load textures from files.
#ifndef TGA_TEST_FILE_H
#define TGA_TEST_FILE_H

#include <string>
#include <vector>

#include "tests/Engine/ALL/RenderTestSupport.h"

namespace tga_test {

// A size x size image, rows from the top, whose quadrants are red, green, blue and white
// (top-left, top-right, bottom-left, bottom-right).
inline void WriteQuadrants(const std::string& path, int size)
{
  std::vector<unsigned char> data(18, 0);
  data[2] = 2;
  data[12] = (unsigned char)size;
  data[14] = (unsigned char)size;
  data[16] = 32;
  data[17] = 0x28;
  for (int y = 0; y < size; y++)
    for (int x = 0; x < size; x++)
    {
      static const unsigned char bgr[4][3] = {{0, 0, 255}, {0, 255, 0}, {255, 0, 0}, {255, 255, 255}};
      int q = (y >= size / 2) * 2 + (x >= size / 2);
      data.insert(data.end(), {bgr[q][0], bgr[q][1], bgr[q][2], 255});
    }
  render_test::WriteFileBytes(path, data.data(), data.size());
}

}  // namespace tga_test

#endif
