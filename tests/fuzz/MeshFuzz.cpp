// Mesh files (DirectX text .x), read without a device.
#include "Engine/ALL/EngXfile.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ClearLog();
    fuzz::WriteFile("input.x", data, size);
    EngXfile mesh;
    mesh.LoadFromFile((char*)fuzz::TempFolder().c_str(), (char*)"input.x", 1.0f, 1.0f, 1.0f, nullptr, 0, 0, nullptr,
                      nullptr, nullptr);
    mesh.Destroy();
    return 0;
}
