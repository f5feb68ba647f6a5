// URL decoding of texts that come back from the web server.
#include <stdlib.h>
#include <string.h>

#include "Engine/ALL/EngInternet.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string text((const char*)data, size);
    char* decoded = EngInternetURLDecodeString(&text[0]);
    FUZZ_CHECK(decoded != nullptr);
    FUZZ_CHECK(strlen(decoded) <= strlen(text.c_str()));
    free(decoded);
    return 0;
}
