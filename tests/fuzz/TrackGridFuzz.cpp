// The track's surface grid file ("Track<n>.gal", 1024 x 1024 surface codes), read and analysed
// as a race start does. Inputs other than a whole grid are a coarse 128 x 128 picture of the
// track (each byte an 8 x 8 block), so that the fuzzer shapes tracks the analysis must survive.
#include <unistd.h>

#include <vector>

#include "tests/ALL/Source/Traverse/TraverseTestKit.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ClearLog();
    static TraverseFixture* fixture = [] {
        FUZZ_CHECK(chdir(fuzz::TempFolder().c_str()) == 0);
        return new TraverseFixture();
    }();
    // Track 0 has a single floor.
    fixture->link.track = 0;
    if (size == TRAV_GRID_FILE_BYTES || (size > 0 && data[0] == 'R')) {
        size_t skip = size == TRAV_GRID_FILE_BYTES ? 0 : 1;
        fuzz::WriteFile("Track0.gal", data + skip, size - skip);
    } else {
        std::vector<uint8_t> grid(TRAV_GRID_FILE_BYTES, ALPHA_WALL);
        for (size_t i = 0; i < size && i < (size_t)TRAV_CELLS * TRAV_CELLS; i++) {
            int cx = (int)(i / TRAV_CELLS), cy = (int)(i % TRAV_CELLS);
            for (int x = cx * 8; x < cx * 8 + 8; x++)
                for (int y = cy * 8; y < cy * 8 + 8; y++)
                    grid[(size_t)x * TRAV_GRID_SIZE + y] = data[i] % 16;
        }
        fuzz::WriteFile("Track0.gal", grid.data(), grid.size());
    }
    fixture->trav->Setup();
    return 0;
}
