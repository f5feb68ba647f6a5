// Picture files (animated pictures in JSON), read without a device.
#include "Engine/ALL/EngMain.h"
#include "Engine/ALL/EngPicture.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ClearLog();
    fuzz::WriteFile("input.ttx", data, size);
    EngPicture picture;
    if (picture.LoadFromFile(fuzz::TempFolder().c_str(), "input", 1, 1)) {
        // A loaded picture is animated and drawn from its sets and stages.
        eng_main_frames_per_second = 1.0f / 60.0f;
        for (int i = 0; i < 3; i++)
            picture.Tick(1.0f);
    }
    return 0;
}
