// The unpacking pipelines of texts that arrive in URLs, replies and files: Base64 or Base32,
// inflate and the cipher, whole and in parts.
#include "Engine/ALL/Compression/EngZlibPack.h"
#include "Engine/ALL/EngMemory.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

void Drop(void* block)
{
    if (block)
        EngFree(block, 1, "UnpackFuzz");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ClearLog();
    std::string text((const char*)data, size);
    const char* key = "fuzzkey";
    EngUInt32 out = 0;
    Drop(EngZlibDecodeDataFromBase64UncompressItAndDecrpytIt(key, text.c_str(), &out));
    Drop(EngZlibDecodeDataFromBase32UncompressItAndDecrpytIt(key, text.c_str(), &out));
    Drop(EngZlibDecodeDataFromBase64AndDecrpytIt(key, text.c_str(), &out));
    Drop(EngZlibDecodeDataFromBase64AndUncompressIt(text.c_str(), (EngUInt32)text.size(), &out));
    Drop(EngZlibDecodeDataFromBase64(text.c_str(), (EngUInt32)text.size(), &out));
    Drop(EngZlibDecodeStringFromBase64(text.c_str()));
    Drop(EngZlibTrimBase32String(text.c_str()));
    Drop(EngZlibUncompressDataAndDecrpytIt(key, data, (EngUInt32)size, &out));
    Drop(EngZlibDecryptData(key, data, (EngUInt32)size));
    std::string url = text;
    EngZlibConvertUrlFriendlyCharsToBase64Chars(&url[0]);
    return 0;
}
