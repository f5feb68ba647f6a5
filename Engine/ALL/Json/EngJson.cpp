// Whole JSON objects to and from files, strings and the compressed-and-encrypted form.

#include "Engine/ALL/Json/EngJson.h"
#include "Engine/ALL/Compression/EngZlibPack.h"
#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngEncryption.h"
#include "Engine/ALL/EngFile.h"
#include "Engine/ALL/EngMemory.h"

#include <string.h>

// Parses a text whose top value must be an object.
static char ParseObject(const char *text, size_t length, json::Object *object, std::string &error)
{
	// Parsing and the object check share one error string, so callers log a single message. For
	// example, the text "[1,2]" parses but fails here with "type must be object, but is array".
	json::UnknownElement value;
	if (!EngJsonParseText(text, length, value, error))
		return 0;
	if (!value.is_object())
	{
		error = std::string("type must be object, but is ") + value.type_name();
		return 0;
	}
	*object = std::move(value);
	return 1;
}

static std::string ObjectText(const json::Object &object)
{
	std::string text;
	// Appends to an empty string, so the result is exactly the engine's text form of the object.
	EngJsonWriteValueText(object, text);
	return text;
}

char EngJsonWriteObjectToFile(const json::Object &object, const char *path)
{
	if (path == NULL || path[0] == 0)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
		return 0;
	}
	std::string text;
	// Exceptions thrown while writing the text are caught and logged, and no file is opened, so a
	// failed write leaves any existing file untouched.
	try
	{
		text = ObjectText(object);
	}
	catch (const std::exception &ex)
	{
		DebugErrorAlt(ENG_FUNC, "json::Exception <%s>", ex.what());
		return 0;
	}
	// A file that cannot be written is a failure, not a silent success.
	EngFile file;
	if (!file.OpenForWriting(path, 1))
		return 0;
	// An empty text skips Write and counts as success. Otherwise the result is whatever Write
	// reports.
	char ok = text.empty() ? 1 : file.Write(text.data(), (EngUInt32)text.size());
	file.Close();
	return ok;
}

char EngJsonReadObjectFromFile(json::Object *object, const char *path)
{
	if (object == NULL || path == NULL || path[0] == 0)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
		return 0;
	}
	if (!EngFileExists(path, 0))
	{
		DebugErrorAlt(ENG_FUNC, "File does not exist <%s>", path);
		return 0;
	}
	EngUInt32 size = 0;
	// The byte count from the read bounds the parse, so the parser does not depend on a
	// terminating zero in the buffer.
	char *text = (char *)EngFileReadFileContentsToMemory(path, 1, 0, &size);
	if (text == NULL)
		return 0;
	std::string error;
	char ok = ParseObject(text, size, object, error);
	// The buffer is freed before the log. This is safe because the message was already copied into
	// error.
	EngFree(text, 1, NULL);
	if (!ok)
		DebugErrorAlt(ENG_FUNC, "json::Exception <%s> in <%s>", error.c_str(), path);
	return ok;
}

char *EngJsonWriteObjectToString(const json::Object &object)
{
	std::string text;
	try
	{
		text = ObjectText(object);
	}
	catch (const std::exception &ex)
	{
		DebugErrorAlt(ENG_FUNC, "json::Exception <%s>", ex.what());
		return NULL;
	}
	// One extra byte is allocated so the terminating zero fits. The buffer comes from EngMalloc
	// and is handed to the caller.
	char *out = (char *)EngMalloc(text.size() + 1, "EngJsonWriteObjectToString", 0);
	if (out == NULL)
		return NULL;
	memcpy(out, text.c_str(), text.size() + 1);
	return out;
}

char EngJsonReadObjectFromString(json::Object *object, const char *text)
{
	// An empty text is refused as bad parameters before any parse is attempted.
	if (object == NULL || text == NULL || text[0] == 0)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
		return 0;
	}
	std::string error;
	if (!ParseObject(text, strlen(text), object, error))
	{
		DebugErrorAlt(ENG_FUNC, "json::Exception <%s>", error.c_str());
		return 0;
	}
	return 1;
}

char EngJsonGetObjectFromObject(json::Object *out, const json::Object &object, const char *name)
{
	if (out == NULL || name == NULL || name[0] == 0)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
		return 0;
	}
	try
	{
		// at throws when the member is missing. The type check turns a member of the wrong type
		// into an exception too, so both cases are caught and logged the same way.
		const json::UnknownElement &member = object.at(name);
		if (!member.is_object())
			throw std::runtime_error(std::string("type must be object, but is ") + member.type_name());
		*out = member;
		return 1;
	}
	catch (const std::exception &ex)
	{
		DebugErrorAlt(ENG_FUNC, "Could not get \"%s\".", name);
		DebugErrorAlt(ENG_FUNC, "json::Exception <%s>", ex.what());
		return 0;
	}
}

void *EngJsonWriteCompressedAndEncryptedObjectToData(const json::Object &object, EngUInt32 *size_out)
{
	if (size_out)
		*size_out = 0;
	std::string text;
	try
	{
		text = ObjectText(object);
	}
	catch (const std::exception &ex)
	{
		DebugErrorAlt(ENG_FUNC, "json::Exception <%s>", ex.what());
		return NULL;
	}
	if (text.empty())
	{
		DebugErrorAlt(ENG_FUNC, "Nothing to write.");
		return NULL;
	}
	EngUInt32 size = 0;
	// The terminating zero is compressed along with the text, so "{}" packs 3 bytes. Only
	// compression happens here; the file writer encrypts the result.
	void *data = EngZlibCompressData(text.c_str(), (EngUInt32)text.size() + 1, &size, 0);
	// size_out was zeroed at the start, so it stays 0 when compression fails.
	if (data != NULL && size_out)
		*size_out = size;
	return data;
}

char EngJsonReadCompressedAndEncryptedObjectFromData(json::Object *object, const void *data, EngUInt32 size)
{
	if (object == NULL || data == NULL || size == 0)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
		return 0;
	}
	EngUInt32 inflated_size = 0;
	char *inflated = (char *)EngZlibUncompressData(data, size, &inflated_size);
	if (inflated == NULL)
		return 0;
	if (inflated_size == 0)
	{
		EngFree(inflated, 1, NULL);
		return 0;
	}
	// The text runs to the first zero byte.
	std::string text(inflated, strnlen(inflated, inflated_size));
	EngFree(inflated, 1, NULL);
	if (text.empty())
	{
		DebugErrorAlt(ENG_FUNC, "No length in string.");
		return 0;
	}
	std::string error;
	if (!ParseObject(text.c_str(), text.size(), object, error))
	{
		DebugErrorAlt(ENG_FUNC, "json::Exception <%s>", error.c_str());
		return 0;
	}
	return 1;
}

char EngJsonWriteCompressedAndEncryptedObjectToFile(const json::Object &object, const char *path)
{
	if (path == NULL || path[0] == 0)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
		return 0;
	}
	EngUInt32 size = 0;
	void *data = EngJsonWriteCompressedAndEncryptedObjectToData(object, &size);
	if (data == NULL)
		return 0;
	// The packed data is freed whether or not the encrypted write succeeds.
	char ok = EngEncryptionEncryptAndWriteToFile(path, data, size);
	EngFree(data, 1, NULL);
	return ok;
}

char EngJsonReadCompressedAndEncryptedObjectFromFile(json::Object *object, const char *path)
{
	if (object == NULL || path == NULL || path[0] == 0)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
		return 0;
	}
	if (!EngFileExists(path, 0))
	{
		DebugErrorAlt(ENG_FUNC, "File does not exist <%s>", path);
		return 0;
	}
	EngUInt32 file_size = EngFileGetFileSize(path, 0);
	// The file must be longer than the IV. For example, a file of ENG_ENCRYPTION_IV_SIZE + 100
	// bytes gives a 100-byte payload.
	if (file_size <= ENG_ENCRYPTION_IV_SIZE)
	{
		DebugErrorAlt(ENG_FUNC, "No data to read.");
		return 0;
	}
	EngUInt32 payload = file_size - ENG_ENCRYPTION_IV_SIZE;
	void *data = EngMalloc(payload, "EngJsonReadCompressedAndEncryptedObjectFromFile", 1);
	if (data == NULL)
		return 0;
	// Decryption fills exactly payload bytes. Decompression and parsing run only when decryption
	// succeeds, and the buffer is freed on every path after the allocation.
	char ok = EngEncryptionReadFromFileAndDecrypt(path, data, payload);
	if (ok)
		ok = EngJsonReadCompressedAndEncryptedObjectFromData(object, data, payload);
	EngFree(data, 1, NULL);
	return ok;
}
