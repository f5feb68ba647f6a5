// JSON text, as objects are read from files and replies, and the packed (compressed and
// enciphered) object form.
#include "Engine/ALL/EngMemory.h"
#include "Engine/ALL/Json/EngJson.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ClearLog();
    std::string text((const char*)data, size);
    json::UnknownElement element;
    std::string error;
    // The text is passed with its length, so bytes after a zero byte still reach this parser. The
    // error text is not checked.
    EngJsonParseText(text.data(), text.size(), element, error);
    json::Object object;
    // This reader takes the c_str form, which ends at the first zero byte.
    if (EngJsonReadObjectFromString(&object, text.c_str())) {
        char buffer[64];
        EngInt32 i = 0;
        float f = 0;
        _Dimension dimension;
        _Vector2d vector;
        // Each getter looks up a fixed key. Strings are bounded by the 64-byte buffer and the int
        // array by its four slots.
        EngJsonGetStringFromObjectElement(object, "Name", buffer, sizeof(buffer), 0);
        EngJsonGetIntFromObject(object, "Number", &i);
        EngJsonGetFloatFromObject(object, "Value", &f);
        EngJsonGetDimensionFromObject(object, "Area", &dimension);
        EngJsonGetVector2dFromObject(object, "Tile", &vector);
        EngInt32 ints[4];
        EngJsonGetArrayOfIntsFromObject(object, "Ints", 4, ints);
        // The written text is an engine block and is freed with EngFree.
        char* again = EngJsonWriteObjectToString(object);
        EngFree(again, 1, "JsonFuzz");
    }
    json::Object packed;
    // The raw bytes, not the text, go to the packed-object reader. Its result is ignored.
    EngJsonReadCompressedAndEncryptedObjectFromData(&packed, data, (EngUInt32)size);
    return 0;
}
