// The JSON text form byte for byte, reading it back (also with Python's standard reader), the
// typed getters and adders, and the compressed-and-encrypted forms.

#include "Engine/ALL/Compression/EngZlibPack.h"
#include "Engine/ALL/EngEncryption.h"
#include "Engine/ALL/EngFile.h"
#include "Engine/ALL/EngMemory.h"
#include "Engine/ALL/Json/EngJson.h"
#include "tests/Engine/ALL/DataTestSupport.h"

#include <gtest/gtest.h>

#include <locale.h>

#include <fstream>
#include <sstream>

// Writes the object to a heap string, copies it and frees it with EngFree. A null result becomes
// "(null)", so a failed write shows up as a text mismatch instead of a crash on the copy.
static std::string Text(const json::Object &object)
{
	char *text = EngJsonWriteObjectToString(object);
	std::string s = text ? text : "(null)";
	EngFree(text, 1, NULL);
	return s;
}

// In the written form members keep the order they were added, each sits on its own line with one
// tab per nesting level, and a space, colon and space follow each key. An empty object or array
// stays on one line as {} or [].
TEST(EngJsonText, ExamplesOfTheForm)
{
	json::Object object;
	EXPECT_EQ("{}", Text(object));
	EXPECT_EQ("{}", Text(json::Object::object()));

	ASSERT_EQ(1, EngJsonAddStringToObject(object, "ac", "Sub"));
	ASSERT_EQ(1, EngJsonAddInt32ToObject(object, "ver", 2));
	EXPECT_EQ("{\n\t\"ac\" : \"Sub\",\n\t\"ver\" : 2\n}", Text(object));

	json::Object same;
	same["ac"] = json::String("Sub");
	same["ver"] = json::Number(2);
	same["ok"] = json::Boolean(false);
	same["none"] = json::Null();
	EXPECT_EQ("{\n\t\"ac\" : \"Sub\",\n\t\"ver\" : 2,\n\t\"ok\" : false,\n\t\"none\" : null\n}", Text(same));

	json::Object with_array;
	with_array["ac"] = json::Array::array();
	EXPECT_EQ("{\n\t\"ac\" : []\n}", Text(with_array));

	json::Object nested;
	// A _Dimension is written as an array of its four numbers, and a char is written as a signed
	// number.
	_Dimension d = {1, 2.5f, 3, 4};
	EngJsonAddDimensionToObject(nested, "dim", d);
	json::Object inner;
	EngJsonAddCharToObject(inner, "c", -3);
	nested["inner"] = inner;
	nested["list"] = json::Array::array();
	nested["list"].push_back(json::Object::object());
	nested["list"].push_back(true);
	nested["list"].push_back(nullptr);
	EXPECT_EQ("{\n"
	          "\t\"dim\" : [\n\t\t1,\n\t\t2.5,\n\t\t3,\n\t\t4\n\t],\n"
	          "\t\"inner\" : {\n\t\t\"c\" : -3\n\t},\n"
	          "\t\"list\" : [\n\t\t{},\n\t\ttrue,\n\t\tnull\n\t]\n"
	          "}",
	          Text(nested));
}

// Doubles are printed with twenty significant digits and with trailing zeros dropped. So 0.1 shows
// its binary error from the 18th digit on, 1e20 takes the exponent form and -0.0 keeps its sign.
TEST(EngJsonText, NumbersUseTwentySignificantDigits)
{
	struct
	{
		double value;
		const char *text;
	} cases[] = {{1, "1"},
	             {1.5, "1.5"},
	             {3600000, "3600000"},
	             {0.1, "0.10000000000000000555"},
	             {(double)0.1f, "0.10000000149011611938"},
	             {1e20, "1e+20"},
	             {-0.0, "-0"},
	             {0.00001, "1.0000000000000000818e-05"},
	             {-4294967295.0, "-4294967295"}};
	for (auto &c : cases)
	{
		json::Object object;
		object["n"] = c.value;
		EXPECT_EQ(std::string("{\n\t\"n\" : ") + c.text + "\n}", Text(object));
	}
	json::Object floats;
	// A float is widened to double first, so 0.1f prints as 0.10000000149011611938. 4000000000
	// fits an unsigned 32-bit number and is printed whole.
	EngJsonAddFloatToObject(floats, "half", 0.5f);
	EngJsonAddFloatToObject(floats, "tenth", 0.1f);
	EngJsonAddUInt32ToObject(floats, "big", 4000000000u);
	EXPECT_EQ("{\n\t\"half\" : 0.5,\n\t\"tenth\" : 0.10000000149011611938,\n\t\"big\" : 4000000000\n}", Text(floats));
}

TEST(EngJsonText, NumbersKeepTheirPointUnderADecimalCommaLocale)
{
	// A German numeric locale, built into a scratch folder so that no installed locale is needed.
	ScratchDir dir;
	// localedef writes the compiled locale into the scratch folder, and LOCPATH makes setlocale
	// look there. Any failure to build it skips the test instead of failing it.
	std::string build = "localedef -i de_DE -f UTF-8 '" + dir.File("de_DE.UTF-8") + "' >/dev/null 2>&1";
	if (system(build.c_str()) != 0)
		GTEST_SKIP() << "localedef could not build de_DE";
	const char *old_path = getenv("LOCPATH");
	std::string saved_path = old_path ? old_path : "";
	setenv("LOCPATH", dir.Path().c_str(), 1);
	const char *set = setlocale(LC_NUMERIC, "de_DE.UTF-8");
	char probe[16];
	// setlocale can succeed without changing the decimal mark, so the probe prints 0.5 and checks
	// that it comes out with a comma.
	snprintf(probe, sizeof(probe), "%.1f", 0.5);
	if (set == NULL || strcmp(probe, "0,5") != 0)
	{
		// GTEST_SKIP returns from the test, so the C locale is restored before it.
		setlocale(LC_NUMERIC, "C");
		GTEST_SKIP() << "no decimal comma locale";
	}

	json::Object object;
	EngJsonAddFloatToObject(object, "half", 0.5f);
	EngJsonAddFloatToObject(object, "tenth", 0.1f);
	std::string text = Text(object);
	json::Object back;
	char read = EngJsonReadObjectFromString(&back, text.c_str());
	float half = 0;
	EngJsonGetFloatFromObject(back, "half", &half);

	// The locale and LOCPATH are restored before the checks, so later tests run under the C locale
	// whatever happens here.
	setlocale(LC_NUMERIC, "C");
	if (old_path)
		setenv("LOCPATH", saved_path.c_str(), 1);
	else
		unsetenv("LOCPATH");
	// Both the written text and the value read back use a point, so writing and reading ignore the
	// numeric locale.
	EXPECT_EQ("{\n\t\"half\" : 0.5,\n\t\"tenth\" : 0.10000000149011611938\n}", text);
	EXPECT_EQ(1, read);
	EXPECT_EQ(0.5f, half);
}

TEST(EngJsonText, StringsEscapeByteByByte)
{
	json::Object object;
	EngJsonAddStringToObject(object, "utf8", "\xC3\xA9");
	EngJsonAddStringToObject(object, "latin1", "\xE9x");
	EngJsonAddStringToObject(object, "marks", "\t\"/\\\b\f\n\r");
	EngJsonAddStringToObject(object, "euro", "\xE2\x82\xAC");
	EngJsonAddStringToObject(object, "control", "\x01");
	EngJsonAddStringToObject(object, "lead_at_end", "a\xC3");
	EngJsonAddStringToObject(object, "four_bytes", "\xF0\x9F\x98\x80");
	EXPECT_EQ("{\n"
	          "\t\"utf8\" : \"\\u00e9\",\n"
	          "\t\"latin1\" : \"\xE9x\",\n"
	          "\t\"marks\" : \"\\t\\\"/\\\\\\b\\f\\n\\r\",\n"
	          "\t\"euro\" : \"\\u20ac\",\n"
	          "\t\"control\" : \"\x01\",\n"
	          "\t\"lead_at_end\" : \"a\xC3\",\n"
	          "\t\"four_bytes\" : \"\xF0\x9F\x98\x80\"\n"
	          "}",
	          Text(object));
}

TEST(EngJsonText, EveryWrittenTextReadsBackToTheSameBytes)
{
	json::Object object;
	// Raw bytes that are not valid UTF-8, such as a cut-off lead byte and an encoded surrogate,
	// sit next to valid sequences here.
	const char *strings[] = {"\xC3\xA9", "\xE9x", "\t\"/\\", "\x01\x1F", "a\xC3", "\xED\xA0\x80", "\xF0\x9F\x98\x80",
	                         "caf\xE9 \xE2\x82\xAC"};
	int i = 0;
	for (const char *s : strings)
		EngJsonAddStringToObject(object, ("s" + std::to_string(i++)).c_str(), s);
	EngJsonAddStringToObject(object, "\xE9t\xE9", "key with Latin-1");
	EngJsonAddFloatToObject(object, "f", 0.1f);
	std::string text = Text(object);

	json::Object back;
	ASSERT_EQ(1, EngJsonReadObjectFromString(&back, text.c_str()));
	i = 0;
	for (const char *s : strings)
	{
		const char *got = EngJsonGetStringFromObjectElement(back, ("s" + std::to_string(i++)).c_str(), 1);
		ASSERT_NE(nullptr, got);
		// Comparing hex makes the report show the exact byte that differs.
		EXPECT_EQ(ToHex(s, strlen(s)), ToHex(got, strlen(got)));
	}
	// A key goes through the same byte handling as a value.
	EXPECT_STREQ("key with Latin-1", EngJsonGetStringFromObjectElement(back, "\xE9t\xE9", 1));
	// Writing the object read back gives the identical text, so writing and reading undo each
	// other on this set.
	EXPECT_EQ(text, Text(back));
}

TEST(EngJsonText, PythonsStandardReaderReadsTheText)
{
	json::Object object;
	EngJsonAddStringToObject(object, "ac", "Sub");
	EngJsonAddInt32ToObject(object, "ver", 2);
	EngJsonAddStringToObject(object, "name", "Ren\xC3\xA9 \"R\" \\ /");
	EngJsonAddFloatToObject(object, "t", 0.1f);
	_Vector2d v = {-1.25f, 1e-7f};
	EngJsonAddVector2dToObject(object, "v", v);
	object["empty"] = json::Object::object();
	ScratchDir dir;
	std::string path = dir.File("record.json");
	ASSERT_EQ(1, EngJsonWriteObjectToFile(object, path.c_str()));

	// Python prints the accented letter through unicode_escape as \xe9 and prints floats by their
	// shortest repr. So 0.1f becomes 0.10000000149011612 and 1e-7f becomes 1.0000000116860974e-07.
	// The test needs /usr/bin/python3.
	std::string command = "/usr/bin/python3 -c \"import json,sys; d=json.load(open(sys.argv[1],encoding='utf-8'));"
	                      " print(d['ac'], d['ver'], d['name'].encode('unicode_escape').decode(), repr(d['t']), "
	                      "d['v'], d['empty'])\" " + path;
	FILE *pipe = popen(command.c_str(), "r");
	ASSERT_NE(nullptr, pipe);
	char line[512] = {0};
	ASSERT_NE(nullptr, fgets(line, sizeof(line), pipe));
	pclose(pipe);
	EXPECT_STREQ("Sub 2 Ren\\xe9 \"R\" \\\\ / 0.10000000149011612 [-1.25, 1.0000000116860974e-07] {}\n", line);

	json::Object back;
	ASSERT_EQ(1, EngJsonReadObjectFromFile(&back, path.c_str()));
	EXPECT_EQ(Text(object), Text(back));
}

TEST(EngJsonText, ReadingFailuresAreLogged)
{
	LogCapture log;
	json::Object object;
	// A missing file and a cut-off file both return 0, and the parse failure is logged with the
	// exception text and the path.
	EXPECT_EQ(0, EngJsonReadObjectFromFile(&object, "/nonexistent/file.json"));
	EXPECT_TRUE(log.Contains("File does not exist </nonexistent/file.json>"));

	ScratchDir dir;
	std::string path = dir.File("bad.json");
	std::ofstream(path) << "{ \"a\" : ";
	EXPECT_EQ(0, EngJsonReadObjectFromFile(&object, path.c_str()));
	EXPECT_TRUE(log.Contains("json::Exception <"));
	EXPECT_TRUE(log.Contains("> in <" + path + ">"));

	log.Clear();
	// A top-level array and text after the closing brace each log one json::Exception. An empty
	// string, a null target and an empty path are each rejected as bad parameters.
	EXPECT_EQ(0, EngJsonReadObjectFromString(&object, "[1, 2]"));
	EXPECT_EQ(0, EngJsonReadObjectFromString(&object, "{\"a\" : 1} x"));
	EXPECT_EQ(2, log.Count("json::Exception <"));
	EXPECT_EQ(0, EngJsonReadObjectFromString(&object, ""));
	EXPECT_EQ(0, EngJsonReadObjectFromString(NULL, "{}"));
	EXPECT_EQ(0, EngJsonWriteObjectToFile(object, ""));
	EXPECT_EQ(3, log.Count("Bad parameters."));
	// A folder that does not exist makes the write fail as well.
	EXPECT_EQ(0, EngJsonWriteObjectToFile(object, "/nonexistent/dir/x.json"));
}

TEST(EngJsonMembers, SetTwiceKeepsFirstPlaceAndSecondValue)
{
	json::Object object;
	EngJsonAddInt32ToObject(object, "a", 1);
	EngJsonAddInt32ToObject(object, "b", 2);
	// Setting an existing key replaces its value, even with another type, but keeps its place in
	// the member order.
	EngJsonAddStringToObject(object, "a", "again");
	EXPECT_EQ("{\n\t\"a\" : \"again\",\n\t\"b\" : 2\n}", Text(object));
}

TEST(EngJsonMembers, GettersWithAReportFlag)
{
	json::Object object;
	ASSERT_EQ(1, EngJsonReadObjectFromString(&object, "{\"big\" : 4000000000, \"neg\" : -2.7, \"s\" : \"hello\", "
	                                                  "\"f\" : 0.1, \"c\" : 300, \"arr\" : [1]}"));
	EngUInt32 u = 0;
	// 4000000000 reads back whole as unsigned, while -2.7 is truncated toward zero to -2.
	EXPECT_EQ(1, EngJsonGetEUIntFromObjectElement(object, "big", &u, 1));
	EXPECT_EQ(4000000000u, u);
	EngInt32 i = 0;
	EXPECT_EQ(1, EngJsonGetEIntFromObjectElement(object, "neg", &i, 1));
	EXPECT_EQ(-2, i);
	char c = 0;
	// 300 stored in 8 bits wraps to 300 - 256 = 44, for char and for EngUInt8 alike.
	EXPECT_EQ(1, EngJsonGetCharFromObjectElement(object, "c", &c, 1));
	EXPECT_EQ(44, c);
	EngUInt8 u8 = 0;
	EXPECT_EQ(1, EngJsonGetEUInt8FromObjectElement(object, "c", &u8, 1));
	EXPECT_EQ(44, u8);
	EngInt16 i16 = 0;
	EXPECT_EQ(1, EngJsonGetEInt16FromObjectElement(object, "neg", &i16, 1));
	EXPECT_EQ(-2, i16);
	float f = 0;
	EXPECT_EQ(1, EngJsonGetFloatFromObjectElement(object, "f", &f, 1));
	EXPECT_EQ(0.1f, f);
	EXPECT_EQ(1, EngJsonDoesElementExistInObject(object, "arr", 0));
	EXPECT_NE(nullptr, EngJsonGetElementFromObject(object, "arr", 0));

	char buffer[4] = "xyz";
	// The buffer getter copies at most size - 1 bytes and terminates them, so "hello" into 4 bytes
	// gives "hel".
	EXPECT_EQ(1, EngJsonGetStringFromObjectElement(object, "s", buffer, sizeof(buffer), 1));
	EXPECT_STREQ("hel", buffer);

	LogCapture log;
	i = 55;
	// With the report flag at 0, a missing element returns 0, zeroes the output and logs nothing.
	// With it at 1, a wrong type logs one exception naming the element.
	EXPECT_EQ(0, EngJsonGetEIntFromObjectElement(object, "missing", &i, 0));
	EXPECT_EQ(0, i);
	EXPECT_EQ(0u, log.Size());
	EXPECT_EQ(0, EngJsonGetEIntFromObjectElement(object, "s", &i, 1));
	EXPECT_EQ(1, log.Count("Exception <"));
	EXPECT_TRUE(log.Contains("> for element <s>"));
	EXPECT_EQ(nullptr, EngJsonGetStringFromObjectElement(object, "big", 1));
	// A failed buffer read leaves the buffer as an empty string.
	EXPECT_EQ(0, EngJsonGetStringFromObjectElement(object, "missing", buffer, sizeof(buffer), 0));
	EXPECT_STREQ("", buffer);
	EXPECT_EQ(0, EngJsonDoesElementExistInObject(object, "missing", 0));
	EXPECT_EQ(nullptr, EngJsonGetElementFromObject(object, "missing", 0));
	log.Clear();
	// A zero buffer size, an empty name and a null output are each logged as bad parameters, three
	// in all.
	EXPECT_EQ(0, EngJsonGetStringFromObjectElement(object, "s", buffer, 0, 1));
	EXPECT_EQ(0, EngJsonGetEIntFromObjectElement(object, "", &i, 1));
	EXPECT_EQ(0, EngJsonGetEIntFromObjectElement(object, "neg", NULL, 1));
	EXPECT_EQ(3, log.Count("Bad parameters."));
}

TEST(EngJsonMembers, ArraysOfNumbers)
{
	json::Object object;
	ASSERT_EQ(1, EngJsonReadObjectFromString(&object, "{\"three\" : [1, 2, 3], \"five\" : [1, 2, 3, 4, 5], "
	                                                  "\"mixed\" : [1, \"x\"], \"n\" : 7}"));
	LogCapture log;
	_Dimension d = {9, 9, 9, 9};
	// A three-element array fills the first three fields and returns 1, leaving h at 9. Five
	// elements set h to 4 but then fail with a parse error.
	EXPECT_EQ(1, EngJsonGetDimensionFromObject(object, "three", &d));
	EXPECT_EQ(1, d.x);
	EXPECT_EQ(3, d.w);
	EXPECT_EQ(9, d.h);
	EXPECT_EQ(0, EngJsonGetDimensionFromObject(object, "five", &d));
	EXPECT_EQ(4, d.h);
	EXPECT_EQ(1, log.Count("Error during parse."));

	_Vector2d v = {0, 0};
	// Three numbers into a two-element vector still write y = 2 yet return 0. A string element
	// logs an exception with the key, and a plain number or a missing key fail too.
	EXPECT_EQ(0, EngJsonGetVector2dFromObject(object, "three", &v));
	EXPECT_EQ(2, v.y);
	EXPECT_EQ(0, EngJsonGetVector2dFromObject(object, "mixed", &v));
	EXPECT_EQ(1, log.Count("json::Exception <mixed> <"));
	EXPECT_EQ(0, EngJsonGetVector2dFromObject(object, "n", &v));
	EXPECT_EQ(0, EngJsonGetVector2dFromObject(object, "missing", &v));

	EngInt32 ints[3] = {0, 0, 0};
	// Five numbers into a count of three fail at entry 3, while the float read takes all five. A
	// count of 0 fails.
	EXPECT_EQ(1, EngJsonGetArrayOfIntsFromObject(object, "three", 3, ints));
	EXPECT_EQ(3, ints[2]);
	EXPECT_EQ(0, EngJsonGetArrayOfIntsFromObject(object, "five", 3, ints));
	EXPECT_TRUE(log.Contains("Bad entry num 3 (3)."));
	float floats[5];
	EXPECT_EQ(1, EngJsonGetArrayOfFloatsFromObject(object, "five", 5, floats));
	EXPECT_EQ(5, floats[4]);
	EXPECT_EQ(0, EngJsonGetArrayOfFloatsFromObject(object, "five", 0, floats));

	EngInt32 n = 0;
	EXPECT_EQ(1, EngJsonGetIntFromObject(object, "n", &n));
	EXPECT_EQ(7, n);
	float fn = 0;
	// A plain getter fails on an array member, and GetArraySize counts its three elements.
	EXPECT_EQ(0, EngJsonGetFloatFromObject(object, "three", &fn));
	char cn = 0;
	EXPECT_EQ(0, EngJsonGetCharFromObject(object, "missing", &cn));
	EXPECT_EQ(3, EngJsonGetArraySize(object["three"]));
}

TEST(EngJsonMembers, NumbersInAndOut)
{
	json::Object object;
	char c = 5, c2 = -1;
	float f1 = 1.5f, f3 = 3.5f;
	EngInt32 i1 = -7, i4 = 9;
	double d2 = 0.25;
	// Null pointers are skipped, so each array holds only the given values, and all nulls give [].
	EngJsonAddNumbersToObject(object, "cf", &c, &f1, (const float *)NULL, &f3, (const float *)NULL);
	EngJsonAddNumbersToObject(object, "cc", &c, &c2, (const char *)NULL, (const char *)NULL, &c);
	EngJsonAddNumbersToObject(object, "ii", &i1, (const EngInt32 *)NULL, (const EngInt32 *)NULL, &i4);
	EngJsonAddNumbersToObject(object, "ff", (const float *)NULL, (const float *)NULL, (const float *)NULL,
	                          (const float *)NULL);
	EngJsonAddNumbersToObject(object, "dd", (const double *)NULL, &d2, (const double *)NULL, (const double *)NULL);
	EXPECT_EQ("{\n\t\"cf\" : [\n\t\t5,\n\t\t1.5,\n\t\t3.5\n\t],\n"
	          "\t\"cc\" : [\n\t\t5,\n\t\t-1,\n\t\t5\n\t],\n"
	          "\t\"ii\" : [\n\t\t-7,\n\t\t9\n\t],\n"
	          "\t\"ff\" : [],\n"
	          "\t\"dd\" : [\n\t\t0.25\n\t]\n}",
	          Text(object));

	char rc = 0;
	float r1 = 0, r2 = 0;
	// Values fill the pointers in order. Fewer elements than pointers still return 1, as cc read
	// into five shows. Five elements into two pointers fail after filling them, leaving b = 2.
	EXPECT_EQ(1, EngJsonReadNumbersFromObject(object, "cf", &rc, &r1, &r2, (float *)NULL, (float *)NULL));
	EXPECT_EQ(5, rc);
	EXPECT_EQ(1.5f, r1);
	EXPECT_EQ(3.5f, r2);
	EngInt32 a = 0, b = 0;
	EXPECT_EQ(1, EngJsonReadNumbersFromObject(object, "ii", &a, &b, (EngInt32 *)NULL, (EngInt32 *)NULL));
	EXPECT_EQ(-7, a);
	EXPECT_EQ(9, b);
	double da = 0;
	EXPECT_EQ(1, EngJsonReadNumbersFromObject(object, "dd", &da, (double *)NULL, (double *)NULL, (double *)NULL));
	EXPECT_EQ(0.25, da);
	LogCapture log;
	char cs[5] = {0};
	EXPECT_EQ(1, EngJsonReadNumbersFromObject(object, "cc", &cs[0], &cs[1], &cs[2], &cs[3], &cs[4]));
	EXPECT_EQ(-1, cs[1]);
	object["five"] = json::Array({1.0, 2.0, 3.0, 4.0, 5.0});
	EXPECT_EQ(0, EngJsonReadNumbersFromObject(object, "five", &a, &b, (EngInt32 *)NULL, (EngInt32 *)NULL));
	EXPECT_EQ(2, b);
	EXPECT_TRUE(log.Contains("Error during parse."));
	// A null string value and a null key are both logged as bad parameters.
	EXPECT_EQ(0, EngJsonAddStringToObject(object, "x", NULL));
	EXPECT_EQ(0, EngJsonAddInt32ToObject(object, NULL, 1));
	EXPECT_EQ(2, log.Count("Bad parameters."));

	json::Object inner;
	// A member that holds an array is not read as an object, and the failure names the key.
	EXPECT_EQ(0, EngJsonGetObjectFromObject(&inner, object, "ii"));
	EXPECT_TRUE(log.Contains("Could not get \"ii\"."));
	object["o"] = json::Object::object();
	object["o"]["k"] = 1.0;
	EXPECT_EQ(1, EngJsonGetObjectFromObject(&inner, object, "o"));
	EXPECT_EQ("{\n\t\"k\" : 1\n}", Text(inner));

	json::Array array = json::Array::array();
	log.Clear();
	// Adding by key to an array returns 0 and logs the exception with the key.
	EXPECT_EQ(0, EngJsonAddInt32ToObject(array, "x", 1));
	EXPECT_TRUE(log.Contains("json::Exception <x> <"));
}

TEST(EngJsonCompressed, DataRoundTrip)
{
	json::Object object;
	EngJsonAddStringToObject(object, "ac", "Sub");
	EngJsonAddInt32ToObject(object, "ver", 2);
	EngUInt32 size = 0;
	// The compressed and encrypted bytes come back in a heap block with their size, and the block
	// is freed with EngFree after the round trip.
	void *data = EngJsonWriteCompressedAndEncryptedObjectToData(object, &size);
	ASSERT_NE(nullptr, data);
	EXPECT_GT(size, 0u);
	json::Object back;
	ASSERT_EQ(1, EngJsonReadCompressedAndEncryptedObjectFromData(&back, data, size));
	EXPECT_EQ(Text(object), Text(back));
	EngFree(data, 1, NULL);

	LogCapture log;
	// Junk bytes fail to read back, and null data is logged as a bad parameter.
	EXPECT_EQ(0, EngJsonReadCompressedAndEncryptedObjectFromData(&back, "junk", 4));
	EXPECT_EQ(0, EngJsonReadCompressedAndEncryptedObjectFromData(&back, NULL, 4));
	EXPECT_TRUE(log.Contains("Bad parameters."));
	// Deflated text that starts with its terminating zero has no length.
	EngUInt32 packed_size = 0;
	void *empty = EngZlibCompressData("\0abc", 4, &packed_size, 0);
	EXPECT_EQ(0, EngJsonReadCompressedAndEncryptedObjectFromData(&back, empty, packed_size));
	EXPECT_TRUE(log.Contains("No length in string."));
	EngFree(empty, 1, NULL);
}

TEST(EngJsonCompressed, FilesNeedTheKeyAndRoundTrip)
{
	ScratchDir dir;
	std::string path = dir.File("anim.ttx");
	json::Object object;
	EngJsonAddStringToObject(object, "name", "flag");
	EngJsonAddFloatToObject(object, "speed", 0.5f);

	LogCapture log;
	// Writing the file form without EngEncryptionInit fails and logs that encryption is not set
	// up.
	EXPECT_EQ(0, EngJsonWriteCompressedAndEncryptedObjectToFile(object, path.c_str()));
	EXPECT_TRUE(log.Contains("Encryption not setup"));

	ASSERT_EQ(1, EngEncryptionInit("picture key"));
	ASSERT_EQ(1, EngJsonWriteCompressedAndEncryptedObjectToFile(object, path.c_str()));
	json::Object back;
	ASSERT_EQ(1, EngJsonReadCompressedAndEncryptedObjectFromFile(&back, path.c_str()));
	EXPECT_EQ(Text(object), Text(back));

	std::string short_path = dir.File("short.ttx");
	std::ofstream(short_path) << "0123456789abcdef";
	// A 16-byte file yields no data to read, and a missing file is logged by name.
	EXPECT_EQ(0, EngJsonReadCompressedAndEncryptedObjectFromFile(&back, short_path.c_str()));
	EXPECT_TRUE(log.Contains("No data to read."));
	EXPECT_EQ(0, EngJsonReadCompressedAndEncryptedObjectFromFile(&back, dir.File("none").c_str()));
	EXPECT_TRUE(log.Contains("File does not exist <"));
}
