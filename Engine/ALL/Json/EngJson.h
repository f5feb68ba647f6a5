// The engine's JSON functions: whole objects to and from files and strings (in the engine's
// fixed text form), a compressed-and-encrypted form, and typed getters and adders of members.
// Library errors never escape: each is caught and logged, and the call returns 0 or NULL.
#ifndef ENG_JSON_H
#define ENG_JSON_H

#include "Engine/ALL/EngTypes.h"

#include <nlohmann/json.hpp>

// JSON values as the engine holds them: members keep the order in which they were first set,
// and every number is a 64-bit float.
namespace json
{
typedef nlohmann::ordered_json UnknownElement;
typedef nlohmann::ordered_json Object;
typedef nlohmann::ordered_json Array;

// Values to set members with, as in object["ac"] = json::String("Sub").
inline UnknownElement String(const std::string &text) { return UnknownElement(text); }
inline UnknownElement Number(double value) { return UnknownElement(value); }
inline UnknownElement Boolean(bool value) { return UnknownElement(value); }
inline UnknownElement Null() { return UnknownElement(nullptr); }
} // namespace json

// The text form: tabs for indentation, " : " between name and value, numbers as "%.20g".
// Appends the text of the value to out.
void EngJsonWriteValueText(const json::UnknownElement &value, std::string &out);
// Parses a whole text; on failure returns 0 and puts the reader's message in error.
char EngJsonParseText(const char *text, size_t length, json::UnknownElement &out, std::string &error);

// Whole objects.
char EngJsonWriteObjectToFile(const json::Object &object, const char *path);
char EngJsonReadObjectFromFile(json::Object *object, const char *path);
char *EngJsonWriteObjectToString(const json::Object &object);
char EngJsonReadObjectFromString(json::Object *object, const char *text);
char EngJsonGetObjectFromObject(json::Object *out, const json::Object &object, const char *name);
void *EngJsonWriteCompressedAndEncryptedObjectToData(const json::Object &object, EngUInt32 *size_out);
char EngJsonReadCompressedAndEncryptedObjectFromData(json::Object *object, const void *data, EngUInt32 size);
char EngJsonWriteCompressedAndEncryptedObjectToFile(const json::Object &object, const char *path);
char EngJsonReadCompressedAndEncryptedObjectFromFile(json::Object *object, const char *path);

// Members with a report flag: a missing member or another type gives 0 (or NULL), logged only
// when report is set. The typed getters set their output to 0 first.
char EngJsonDoesElementExistInObject(const json::Object &object, const char *name, char report);
const json::UnknownElement *EngJsonGetElementFromObject(const json::Object &object, const char *name, char report);
char EngJsonGetStringFromObjectElement(const json::Object &object, const char *name, char *buffer, EngUInt32 size,
                                       char report);
const char *EngJsonGetStringFromObjectElement(const json::Object &object, const char *name, char report);
char EngJsonGetCharFromObjectElement(const json::Object &object, const char *name, char *out, char report);
char EngJsonGetEInt8FromObjectElement(const json::Object &object, const char *name, EngInt8 *out, char report);
char EngJsonGetUnsignedCharFromObjectElement(const json::Object &object, const char *name, unsigned char *out,
                                             char report);
char EngJsonGetEUInt8FromObjectElement(const json::Object &object, const char *name, EngUInt8 *out, char report);
char EngJsonGetEInt16FromObjectElement(const json::Object &object, const char *name, EngInt16 *out, char report);
char EngJsonGetEUInt16FromObjectElement(const json::Object &object, const char *name, EngUInt16 *out, char report);
char EngJsonGetEIntFromObjectElement(const json::Object &object, const char *name, EngInt32 *out, char report);
char EngJsonGetEUIntFromObjectElement(const json::Object &object, const char *name, EngUInt32 *out, char report);
char EngJsonGetFloatFromObjectElement(const json::Object &object, const char *name, float *out, char report);

// Adders: set the member (appended, or replaced in place).
char EngJsonAddCharToObject(json::Object &object, const char *name, char value);
char EngJsonAddInt32ToObject(json::Object &object, const char *name, EngInt32 value);
char EngJsonAddUInt32ToObject(json::Object &object, const char *name, EngUInt32 value);
char EngJsonAddFloatToObject(json::Object &object, const char *name, float value);
char EngJsonAddStringToObject(json::Object &object, const char *name, const char *text);
char EngJsonAddDimensionToObject(json::Object &object, const char *name, const _Dimension &dimension);
char EngJsonAddVector2dToObject(json::Object &object, const char *name, const _Vector2d &vector);
// An array of the pointed-to values whose pointers are not NULL, in argument order.
char EngJsonAddNumbersToObject(json::Object &object, const char *name, const char *c, const float *f1,
                               const float *f2, const float *f3, const float *f4);
char EngJsonAddNumbersToObject(json::Object &object, const char *name, const char *c1, const char *c2,
                               const char *c3, const char *c4, const char *c5);
char EngJsonAddNumbersToObject(json::Object &object, const char *name, const EngInt32 *i1, const EngInt32 *i2,
                               const EngInt32 *i3, const EngInt32 *i4);
char EngJsonAddNumbersToObject(json::Object &object, const char *name, const float *f1, const float *f2,
                               const float *f3, const float *f4);
char EngJsonAddNumbersToObject(json::Object &object, const char *name, const double *d1, const double *d2,
                               const double *d3, const double *d4);

// Getters without a report flag: errors are always logged; outputs are written only as values
// are read.
char EngJsonGetCharFromObject(const json::Object &object, const char *name, char *out);
char EngJsonGetIntFromObject(const json::Object &object, const char *name, EngInt32 *out);
char EngJsonGetFloatFromObject(const json::Object &object, const char *name, float *out);
char EngJsonGetDimensionFromObject(const json::Object &object, const char *name, _Dimension *out);
char EngJsonGetVector2dFromObject(const json::Object &object, const char *name, _Vector2d *out);
// Value i goes to pointer i (skipped when that pointer is NULL).
char EngJsonReadNumbersFromObject(const json::Object &object, const char *name, char *c, float *f1, float *f2,
                                  float *f3, float *f4);
char EngJsonReadNumbersFromObject(const json::Object &object, const char *name, char *c1, char *c2, char *c3,
                                  char *c4, char *c5);
char EngJsonReadNumbersFromObject(const json::Object &object, const char *name, EngInt32 *i1, EngInt32 *i2,
                                  EngInt32 *i3, EngInt32 *i4);
char EngJsonReadNumbersFromObject(const json::Object &object, const char *name, float *f1, float *f2, float *f3,
                                  float *f4);
char EngJsonReadNumbersFromObject(const json::Object &object, const char *name, double *d1, double *d2,
                                  double *d3, double *d4);
char EngJsonGetArrayOfIntsFromObject(const json::Object &object, const char *name, int count, EngInt32 *values);
char EngJsonGetArrayOfFloatsFromObject(const json::Object &object, const char *name, int count, float *values);

int EngJsonGetArraySize(const json::Array &array);

#endif
