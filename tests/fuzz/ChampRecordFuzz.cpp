// The championship record as a save slot holds it (the slot files are not written yet, so its
// image is read directly): a slot image the check accepts must set up a race.
#include <string.h>

#include "ALL/Source/Main/ChampClass.h"
#include "ALL/Source/Main/Levels.h"
#include "tests/ALL/Source/Traverse/TraverseTestKit.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ClearLog();
    static TraverseFixture* fixture = [] {
        TraverseFixture* made = new TraverseFixture();
        made->link.levels = new Levels(&made->link);
        made->link.champ = new ChampClass(&made->link);
        made->link.cars = 8;
        made->trav->InitTrackParms();
        made->link.levels->SetupRaceOpponents(7, 0, 1, 2, 3, 4, 5, 6);
        return made;
    }();
    ChampClass* champ = fixture->link.champ;
    champ->New();
    memcpy(champ->GetSlotImage(), data, size < CHAMP_SLOT_BYTES ? size : CHAMP_SLOT_BYTES);
    if (!champ->IsRecordValid())
        return 0;
    fixture->link.formula = champ->formula;
    fixture->link.track = champ->stage < CHAMP_NUM_STAGES ? champ->stage : 0;
    int laps = champ->CalcLaps();
    FUZZ_CHECK(laps >= 0);
    return 0;
}
