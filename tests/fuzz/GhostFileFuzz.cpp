// Ghost files: a time trial's recorded run, loaded and replayed over the whole run as the race
// draws the ghost car. The file is a fixed block of 1,500,040 bytes; other inputs give the
// sample count (first eight bytes) and the samples (the rest), so the fuzzer reaches the replay.
#include <math.h>
#include <string.h>
#include <sys/stat.h>

#include <vector>

#include "tests/ALL/Source/Main/CarTestRace.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

class GhostRace : public CarTestRace
{
public:
    GhostRace() : CarTestRace(1, GAME_TYPE_QUICK_RACE)
    {
        game_type = GAME_TYPE_TIME_TRIAL;
        ghost_folder = fuzz::TempFolder() + "/ghosts";
        mkdir(ghost_folder.c_str(), 0700);
        ghost = 1;
        car->laps = 1;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ClearLog();
    static GhostRace* race = new GhostRace();
    Car* car = race->car;
    const char* path = car->GetGhostFilename(race->track, car->laps, 1);
    FUZZ_CHECK(path != nullptr);
    if (size == CAR_GHOST_FILE_BYTES || (size > 0 && data[0] == 'R')) {
        size_t skip = size == CAR_GHOST_FILE_BYTES ? 0 : 1;
        fuzz::WriteFile(path, data + skip, size - skip);
    } else {
        std::vector<uint8_t> image(CAR_GHOST_FILE_BYTES, 0);
        _CarGhost* g = (_CarGhost*)image.data();
        g->valid = 1;
        uint64_t count = 0;
        memcpy(&count, data, size < 8 ? size : 8);
        g->count = count;
        if (size > 8)
            memcpy(g->samples, data + 8, size - 8 < sizeof(g->samples) ? size - 8 : sizeof(g->samples));
        fuzz::WriteFile(path, image.data(), image.size());
    }
    if (!car->LoadGhosts())
        return 0;
    uint64_t count = car->ghost.count;
    FUZZ_CHECK(count <= CAR_GHOST_SAMPLES);
    // Replay the run from its start to past its end, a sample and a half at a time.
    car->ghost.playing = 1;
    car->race[0].lap_time = 0;
    for (uint64_t t = 0; car->ghost.playing && t <= (count + 2) * CAR_GHOST_SAMPLE_MS; t += 75) {
        car->race[0].total = t;
        car->UpdateGhostCar(0);
        FUZZ_CHECK(isfinite(car->ghost.x) && isfinite(car->ghost.y));
    }
    return 0;
}
