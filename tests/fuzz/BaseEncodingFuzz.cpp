// The Base64 and Base32 decoders on their own, with outputs sized as their callers size them.
#include <vector>

#include "Engine/ALL/Compression/EngZlibPack.h"
#include "Engine/ALL/Encoding/Base32.h"
#include "Engine/ALL/Encoding/Base64.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The whole input is decoded as one text, with its size cast to the int the decoders take.
    int count = (int)size;
    {
        Base64 base64;
        // One byte above getDecodeLength, so the check after decoding catches a count beyond the
        // buffer.
        std::vector<unsigned char> out((size_t)Base64::getDecodeLength(count) + 1);
        int decoded = 0;
        base64.Decode((const char*)data, count, out.data(), decoded);
        FUZZ_CHECK(decoded >= 0 && (size_t)decoded <= out.size());
    }
    {
        // Unmap32 rewrites its buffer, so it works on a copy rather than on the fuzzer's read-only
        // bytes. Decode32 runs only on input that Unmap32 accepts.
        std::vector<unsigned char> mapped(data, data + size);
        std::vector<unsigned char> out((size_t)Base32::GetDecode32Length(count) + 1);
        if (Base32::Unmap32(mapped.data(), count, (const unsigned char*)eng_zlib_base32_alphabet))
            Base32::Decode32(mapped.data(), count, out.data());
    }
    return 0;
}
