// A championship slot file as the save-slots screen reads it: a file the reader accepts must set
// up a race.
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include <string>

#include "ALL/MWin/Control/ChampSlotFile.h"
#include "ALL/Source/Main/ChampClass.h"
#include "ALL/Source/Main/Levels.h"
#include "tests/ALL/Source/Traverse/TraverseTestKit.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ClearLog();
    // Built once per process with eight cars, track parameters and opponents, and kept across
    // inputs so each input only reloads the slot.
    static TraverseFixture* fixture = [] {
        TraverseFixture* made = new TraverseFixture();
        made->link.levels = new Levels(&made->link);
        made->link.champ = new ChampClass(&made->link);
        made->link.cars = 8;
        made->trav->InitTrackParms();
        made->link.levels->SetupRaceOpponents(7, 0, 1, 2, 3, 4, 5, 6);
        return made;
    }();
    // The process id in the file name keeps parallel fuzzing processes from sharing one file.
    static const std::string path = std::string(getenv("TMPDIR") ? getenv("TMPDIR") : "/tmp") + "/fuzz_champ_" +
                                    std::to_string((long)getpid()) + ".tch";
    FILE* file = fopen(path.c_str(), "wb");
    if (!file)
        return 0;
    if (size)
        fwrite(data, 1, size, file);
    fclose(file);
    unsigned char image[CHAMP_SLOT_BYTES];
    // The reader takes a path, so the bytes go through a file that is removed right after the
    // read.
    char accepted = ChampSlotRead(path.c_str(), image, &fixture->link);
    remove(path.c_str());
    if (!accepted)
        return 0;
    ChampClass* champ = fixture->link.champ;
    // An accepted image is copied into the championship, after which its laps must fall between 1
    // and CHAMP_MAX_LAPS.
    memcpy(champ->GetSlotImage(), image, CHAMP_SLOT_BYTES);
    FUZZ_CHECK(champ->laps >= 1 && champ->laps <= CHAMP_MAX_LAPS);
    fixture->link.formula = champ->formula;
    // A stage at or beyond CHAMP_NUM_STAGES is replaced with track 0, so CalcLaps always gets a
    // track below that bound.
    fixture->link.track = champ->stage < CHAMP_NUM_STAGES ? champ->stage : 0;
    int laps = champ->CalcLaps();
    FUZZ_CHECK(laps >= 0);
    return 0;
}
