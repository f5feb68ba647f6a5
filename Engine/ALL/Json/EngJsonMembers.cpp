// Typed getters and adders that move the engine's values in and out of object members.

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngString.h"
#include "Engine/ALL/Json/EngJson.h"

#include <math.h>
#include <string.h>

#include <initializer_list>
#include <stdexcept>

// Looks a member up without creating it; a missing member or a non-object throws.
static const json::UnknownElement &Member(const json::Object &object, const char *name)
{
	return object.at(name);
}

static double NumberOf(const json::UnknownElement &value)
{
	// Only number values pass. For example, a member holding true fails with "type must be number,
	// but is boolean".
	if (!value.is_number())
		throw std::runtime_error(std::string("type must be number, but is ") + value.type_name());
	// get<double> also converts numbers stored as integers, so every caller gets a double.
	return value.get<double>();
}

// Truncation toward zero into 64 bits; values outside that range (and NaN) give 0.
static long long Truncated(double value)
{
	// NaN fails both comparisons, so it lands in the zero case. For example, 1e19 gives 0 and -3.7
	// gives -3.
	if (!(value > -9.2233720368547758e18 && value < 9.2233720368547758e18))
		return 0;
	return (long long)trunc(value);
}

// Integers are cut to 32 bits first, then to the type's width.
static EngInt32 ToInt32(double value)
{
	// The 64-bit value is reinterpreted as unsigned and its low 32 bits are kept. For example,
	// 4294967297.0 gives 1. Narrower types then keep their own low bits, so 300 read as an
	// unsigned char gives 44.
	return (EngInt32)(EngUInt32)(unsigned long long)Truncated(value);
}

// Returning 0 lets callers write "return BadParameters(...)" directly.
static char BadParameters(const char *function)
{
	DebugStandardError(function, DEBUG_STD_ERR_BAD_PARAMETERS);
	return 0;
}

char EngJsonDoesElementExistInObject(const json::Object &object, const char *name, char report)
{
	// An empty or NULL name is always logged, whatever report says.
	if (name == NULL || name[0] == 0)
		return BadParameters(ENG_FUNC);
	try
	{
		(void)Member(object, name);
		return 1;
	}
	catch (const std::exception &ex)
	{
		if (report)
			DebugErrorAlt(ENG_FUNC, "Exception <%s> for element <%s>", ex.what(), name);
		return 0;
	}
}

const json::UnknownElement *EngJsonGetElementFromObject(const json::Object &object, const char *name, char report)
{
	if (name == NULL || name[0] == 0)
	{
		BadParameters(ENG_FUNC);
		return NULL;
	}
	try
	{
		// The pointer points into object, so it stays valid only while that member exists
		// unchanged.
		return &Member(object, name);
	}
	catch (const std::exception &ex)
	{
		if (report)
			DebugErrorAlt(ENG_FUNC, "Exception <%s> for element <%s>", ex.what(), name);
		return NULL;
	}
}

static const std::string *StringMember(const char *function, const json::Object &object, const char *name, char report)
{
	try
	{
		const json::UnknownElement &member = Member(object, name);
		// get_ref throws for any type other than string. A number member therefore yields NULL,
		// not a converted text.
		return &member.get_ref<const std::string &>();
	}
	catch (const std::exception &ex)
	{
		if (report)
			DebugErrorAlt(function, "Exception <%s> for element <%s>", ex.what(), name);
		return NULL;
	}
}

char EngJsonGetStringFromObjectElement(const json::Object &object, const char *name, char *buffer, EngUInt32 size,
                                       char report)
{
	// The buffer is cleared before the name is checked, so every failure that has a usable buffer
	// leaves an empty string in it.
	if (buffer != NULL && size > 0)
		buffer[0] = 0;
	if (name == NULL || name[0] == 0 || buffer == NULL || size == 0)
		return BadParameters(ENG_FUNC);
	const std::string *text = StringMember(ENG_FUNC, object, name, report);
	if (text == NULL)
		return 0;
	// The copy is bounded by size.
	EngSafeStrcpy(buffer, text->c_str(), size);
	return 1;
}

const char *EngJsonGetStringFromObjectElement(const json::Object &object, const char *name, char report)
{
	if (name == NULL || name[0] == 0)
	{
		BadParameters(ENG_FUNC);
		return NULL;
	}
	const std::string *text = StringMember(ENG_FUNC, object, name, report);
	// The returned text belongs to the object; the caller does not free it.
	return text ? text->c_str() : NULL;
}

// The shared body of the typed getters: the output is 0 unless the member is a number.
template <typename T, typename Convert>
static char GetTyped(const char *function, const json::Object &object, const char *name, T *out, char report,
                     Convert convert)
{
	if (name == NULL || name[0] == 0 || out == NULL)
		return BadParameters(function);
	*out = 0;
	try
	{
		*out = convert(NumberOf(Member(object, name)));
		return 1;
	}
	catch (const std::exception &ex)
	{
		if (report)
			DebugErrorAlt(function, "Exception <%s> for element <%s>", ex.what(), name);
		return 0;
	}
}

char EngJsonGetCharFromObjectElement(const json::Object &object, const char *name, char *out, char report)
{
	return GetTyped(ENG_FUNC, object, name, out, report, [](double v) { return (char)ToInt32(v); });
}

char EngJsonGetEInt8FromObjectElement(const json::Object &object, const char *name, EngInt8 *out, char report)
{
	return GetTyped(ENG_FUNC, object, name, out, report, [](double v) { return (EngInt8)ToInt32(v); });
}

char EngJsonGetUnsignedCharFromObjectElement(const json::Object &object, const char *name, unsigned char *out,
                                             char report)
{
	// This goes through ToInt32, so -1 gives 255 and 300 gives 44.
	return GetTyped(ENG_FUNC, object, name, out, report, [](double v) { return (unsigned char)ToInt32(v); });
}

char EngJsonGetEUInt8FromObjectElement(const json::Object &object, const char *name, EngUInt8 *out, char report)
{
	return GetTyped(ENG_FUNC, object, name, out, report, [](double v) { return (EngUInt8)ToInt32(v); });
}

char EngJsonGetEInt16FromObjectElement(const json::Object &object, const char *name, EngInt16 *out, char report)
{
	return GetTyped(ENG_FUNC, object, name, out, report, [](double v) { return (EngInt16)ToInt32(v); });
}

char EngJsonGetEUInt16FromObjectElement(const json::Object &object, const char *name, EngUInt16 *out, char report)
{
	return GetTyped(ENG_FUNC, object, name, out, report, [](double v) { return (EngUInt16)ToInt32(v); });
}

char EngJsonGetEIntFromObjectElement(const json::Object &object, const char *name, EngInt32 *out, char report)
{
	return GetTyped(ENG_FUNC, object, name, out, report, [](double v) { return ToInt32(v); });
}

char EngJsonGetEUIntFromObjectElement(const json::Object &object, const char *name, EngUInt32 *out, char report)
{
	return GetTyped(ENG_FUNC, object, name, out, report,
	                [](double v) { return (EngUInt32)(unsigned long long)Truncated(v); });
}

char EngJsonGetFloatFromObjectElement(const json::Object &object, const char *name, float *out, char report)
{
	// Narrowing to float rounds, so 0.1 comes back as the nearest float, not the double that was
	// stored.
	return GetTyped(ENG_FUNC, object, name, out, report, [](double v) { return (float)v; });
}

// The shared body of the adders.
static char SetMember(const char *function, json::Object &object, const char *name, json::UnknownElement value)
{
	if (name == NULL || name[0] == 0)
		return BadParameters(function);
	try
	{
		// operator[] appends a new name or replaces an existing value in its place. It throws when
		// object holds a type other than object or null.
		object[name] = std::move(value);
		return 1;
	}
	catch (const std::exception &ex)
	{
		DebugErrorAlt(function, "json::Exception <%s> <%s>", name, ex.what());
		return 0;
	}
}

char EngJsonAddCharToObject(json::Object &object, const char *name, char value)
{
	// Every number is stored as a double. All 32-bit integers fit exactly, so they read back
	// unchanged.
	return SetMember(ENG_FUNC, object, name, (double)value);
}

char EngJsonAddInt32ToObject(json::Object &object, const char *name, EngInt32 value)
{
	return SetMember(ENG_FUNC, object, name, (double)value);
}

char EngJsonAddUInt32ToObject(json::Object &object, const char *name, EngUInt32 value)
{
	return SetMember(ENG_FUNC, object, name, (double)value);
}

char EngJsonAddFloatToObject(json::Object &object, const char *name, float value)
{
	return SetMember(ENG_FUNC, object, name, (double)value);
}

char EngJsonAddStringToObject(json::Object &object, const char *name, const char *text)
{
	if (text == NULL)
		return BadParameters(ENG_FUNC);
	return SetMember(ENG_FUNC, object, name, std::string(text));
}

// The pointers have their types erased, and kind says how to read them; any kind other than 'c',
// 'i' or 'f' reads doubles. NULL pointers are skipped, so later values move down. For example,
// {&a, NULL, &b} stores two numbers, and a reader would put b into its second pointer.
static json::UnknownElement NumberArray(std::initializer_list<const void *> pointers, char kind)
{
	json::UnknownElement array = json::UnknownElement::array();
	for (const void *p : pointers)
	{
		if (p == NULL)
			continue;
		switch (kind)
		{
		case 'c': array.push_back((double)*(const char *)p); break;
		case 'i': array.push_back((double)*(const EngInt32 *)p); break;
		case 'f': array.push_back((double)*(const float *)p); break;
		default: array.push_back(*(const double *)p); break;
		}
	}
	return array;
}

char EngJsonAddDimensionToObject(json::Object &object, const char *name, const _Dimension &d)
{
	// The order x, y, w, h matches the order in which EngJsonGetDimensionFromObject reads the
	// values back.
	return SetMember(ENG_FUNC, object, name, NumberArray({&d.x, &d.y, &d.w, &d.h}, 'f'));
}

char EngJsonAddVector2dToObject(json::Object &object, const char *name, const _Vector2d &v)
{
	return SetMember(ENG_FUNC, object, name, NumberArray({&v.x, &v.y}, 'f'));
}

char EngJsonAddNumbersToObject(json::Object &object, const char *name, const char *c, const float *f1,
                               const float *f2, const float *f3, const float *f4)
{
	// The char comes first. If c is NULL, f1 becomes element 0, and the matching reader would then
	// store it into its char pointer.
	json::UnknownElement array = NumberArray({c}, 'c');
	for (const float *f : {f1, f2, f3, f4})
		if (f)
			array.push_back((double)*f);
	return SetMember(ENG_FUNC, object, name, std::move(array));
}

char EngJsonAddNumbersToObject(json::Object &object, const char *name, const char *c1, const char *c2,
                               const char *c3, const char *c4, const char *c5)
{
	return SetMember(ENG_FUNC, object, name, NumberArray({c1, c2, c3, c4, c5}, 'c'));
}

char EngJsonAddNumbersToObject(json::Object &object, const char *name, const EngInt32 *i1, const EngInt32 *i2,
                               const EngInt32 *i3, const EngInt32 *i4)
{
	return SetMember(ENG_FUNC, object, name, NumberArray({i1, i2, i3, i4}, 'i'));
}

char EngJsonAddNumbersToObject(json::Object &object, const char *name, const float *f1, const float *f2,
                               const float *f3, const float *f4)
{
	return SetMember(ENG_FUNC, object, name, NumberArray({f1, f2, f3, f4}, 'f'));
}

char EngJsonAddNumbersToObject(json::Object &object, const char *name, const double *d1, const double *d2,
                               const double *d3, const double *d4)
{
	return SetMember(ENG_FUNC, object, name, NumberArray({d1, d2, d3, d4}, 'd'));
}

// Single numbers without a report flag: every error is logged.
template <typename T, typename Convert>
static char GetNumber(const char *function, const json::Object &object, const char *name, T *out, Convert convert)
{
	// Unlike GetTyped, the output is not zeroed first, so a failed read leaves the caller's old
	// value.
	if (name == NULL || name[0] == 0 || out == NULL)
		return BadParameters(function);
	try
	{
		*out = convert(NumberOf(Member(object, name)));
		return 1;
	}
	catch (const std::exception &ex)
	{
		DebugErrorAlt(function, "json::Exception <%s> <%s>", name, ex.what());
		return 0;
	}
}

char EngJsonGetCharFromObject(const json::Object &object, const char *name, char *out)
{
	return GetNumber(ENG_FUNC, object, name, out, [](double v) { return (char)ToInt32(v); });
}

char EngJsonGetIntFromObject(const json::Object &object, const char *name, EngInt32 *out)
{
	return GetNumber(ENG_FUNC, object, name, out, [](double v) { return ToInt32(v); });
}

char EngJsonGetFloatFromObject(const json::Object &object, const char *name, float *out)
{
	return GetNumber(ENG_FUNC, object, name, out, [](double v) { return (float)v; });
}

// Walks an array of numbers, handing value i to store(i, value); a value at index limit or
// beyond stops the walk with "Error during parse.".
template <typename Store>
static char WalkNumbers(const char *function, const json::Object &object, const char *name, int limit, Store store)
{
	// Fewer than limit values succeeds and leaves the remaining outputs untouched; an empty array
	// returns 1. A non-number element throws partway through, after the earlier outputs have
	// already been written.
	try
	{
		const json::UnknownElement &array = Member(object, name);
		if (!array.is_array())
			throw std::runtime_error(std::string("type must be array, but is ") + array.type_name());
		int index = 0;
		for (const json::UnknownElement &value : array)
		{
			if (index >= limit)
			{
				DebugErrorAlt(function, "Error during parse.");
				return 0;
			}
			store(index, NumberOf(value));
			index++;
		}
		return 1;
	}
	catch (const std::exception &ex)
	{
		DebugErrorAlt(function, "json::Exception <%s> <%s>", name, ex.what());
		return 0;
	}
}

char EngJsonGetDimensionFromObject(const json::Object &object, const char *name, _Dimension *out)
{
	if (name == NULL || name[0] == 0 || out == NULL)
		return BadParameters(ENG_FUNC);
	// The table maps array index i to the i-th field, so the element order is x, y, w, h.
	float *fields[4] = {&out->x, &out->y, &out->w, &out->h};
	return WalkNumbers(ENG_FUNC, object, name, 4, [&](int i, double v) { *fields[i] = (float)v; });
}

char EngJsonGetVector2dFromObject(const json::Object &object, const char *name, _Vector2d *out)
{
	if (name == NULL || name[0] == 0 || out == NULL)
		return BadParameters(ENG_FUNC);
	float *fields[2] = {&out->x, &out->y};
	return WalkNumbers(ENG_FUNC, object, name, 2, [&](int i, double v) { *fields[i] = (float)v; });
}

char EngJsonReadNumbersFromObject(const json::Object &object, const char *name, char *c, float *f1, float *f2,
                                  float *f3, float *f4)
{
	if (name == NULL || name[0] == 0)
		return BadParameters(ENG_FUNC);
	// Slot 0 is a placeholder so that index i maps straight to its float. Element 0 is sent to c
	// instead.
	float *floats[5] = {NULL, f1, f2, f3, f4};
	return WalkNumbers(ENG_FUNC, object, name, 5, [&](int i, double v) {
		if (i == 0)
		{
			if (c)
				*c = (char)ToInt32(v);
		}
		else if (floats[i])
			*floats[i] = (float)v;
	});
}

char EngJsonReadNumbersFromObject(const json::Object &object, const char *name, char *c1, char *c2, char *c3,
                                  char *c4, char *c5)
{
	if (name == NULL || name[0] == 0)
		return BadParameters(ENG_FUNC);
	char *chars[5] = {c1, c2, c3, c4, c5};
	return WalkNumbers(ENG_FUNC, object, name, 5, [&](int i, double v) {
		if (chars[i])
			*chars[i] = (char)ToInt32(v);
	});
}

char EngJsonReadNumbersFromObject(const json::Object &object, const char *name, EngInt32 *i1, EngInt32 *i2,
                                  EngInt32 *i3, EngInt32 *i4)
{
	if (name == NULL || name[0] == 0)
		return BadParameters(ENG_FUNC);
	EngInt32 *ints[4] = {i1, i2, i3, i4};
	return WalkNumbers(ENG_FUNC, object, name, 4, [&](int i, double v) {
		if (ints[i])
			*ints[i] = ToInt32(v);
	});
}

char EngJsonReadNumbersFromObject(const json::Object &object, const char *name, float *f1, float *f2, float *f3,
                                  float *f4)
{
	if (name == NULL || name[0] == 0)
		return BadParameters(ENG_FUNC);
	float *floats[4] = {f1, f2, f3, f4};
	return WalkNumbers(ENG_FUNC, object, name, 4, [&](int i, double v) {
		if (floats[i])
			*floats[i] = (float)v;
	});
}

char EngJsonReadNumbersFromObject(const json::Object &object, const char *name, double *d1, double *d2,
                                  double *d3, double *d4)
{
	if (name == NULL || name[0] == 0)
		return BadParameters(ENG_FUNC);
	double *doubles[4] = {d1, d2, d3, d4};
	return WalkNumbers(ENG_FUNC, object, name, 4, [&](int i, double v) {
		if (doubles[i])
			*doubles[i] = v;
	});
}

template <typename T, typename Convert>
static char GetArrayOf(const char *function, const json::Object &object, const char *name, int count, T *values,
                       Convert convert)
{
	// A count below 1 is refused. For example, with count 4, a five-value array fails with "Bad
	// entry num 4 (4)." after values 0 to 3 have been written, while a shorter array succeeds.
	if (name == NULL || name[0] == 0 || values == NULL || count < 1)
		return BadParameters(function);
	try
	{
		const json::UnknownElement &array = Member(object, name);
		if (!array.is_array())
			throw std::runtime_error(std::string("type must be array, but is ") + array.type_name());
		int index = 0;
		for (const json::UnknownElement &value : array)
		{
			if (index >= count)
			{
				DebugErrorAlt(function, "Bad entry num %d (%d).", index, count);
				return 0;
			}
			values[index] = convert(NumberOf(value));
			index++;
		}
		return 1;
	}
	catch (const std::exception &ex)
	{
		DebugErrorAlt(function, "json::Exception <%s> <%s>", name, ex.what());
		return 0;
	}
}

char EngJsonGetArrayOfIntsFromObject(const json::Object &object, const char *name, int count, EngInt32 *values)
{
	return GetArrayOf(ENG_FUNC, object, name, count, values, [](double v) { return ToInt32(v); });
}

char EngJsonGetArrayOfFloatsFromObject(const json::Object &object, const char *name, int count, float *values)
{
	return GetArrayOf(ENG_FUNC, object, name, count, values, [](double v) { return (float)v; });
}

int EngJsonGetArraySize(const json::Array &array)
{
	// Any type other than array, including object and null, gives 0. The size is cast to int.
	return array.is_array() ? (int)array.size() : 0;
}
