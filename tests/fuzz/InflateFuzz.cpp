// Inflate (zlib and gzip streams) and the engine's compressed-block reader.
#include "Engine/ALL/Compression/EngZlib.h"
#include "Engine/ALL/Compression/EngZlibPack.h"
#include "Engine/ALL/EngMemory.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ClearLog();
    // Each input is inflated twice, first as a zlib stream (gzip 0) and then as gzip (gzip 1). A
    // null result means the stream was refused, so only non-null blocks are freed.
    for (char gzip = 0; gzip <= 1; gzip++) {
        EngUInt32 out_size = 0;
        void* out = EngZlibInflateData(data, (EngUInt32)size, &out_size, gzip);
        if (out)
            EngFree(out, 1, "InflateFuzz");
    }
    EngUInt32 out_size = 0;
    // The same bytes also go to the engine's compressed-block reader, and it is freed the same
    // way.
    void* out = EngZlibUncompressData(data, (EngUInt32)size, &out_size);
    if (out)
        EngFree(out, 1, "InflateFuzz");
    return 0;
}
