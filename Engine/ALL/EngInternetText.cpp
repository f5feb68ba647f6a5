// The URL text encoder and decoder.

#include "Engine/ALL/EngInternet.h"

#include <ctype.h>
#include <stdlib.h>
#include <string.h>

char *EngInternetURLEncodeString(char *text)
{
	if (text == NULL)
		return NULL;
	static const char hex[] = "0123456789abcdef";
	size_t length = strlen(text);
	char *out = (char *)malloc(3 * length + 1);
	if (out == NULL)
		return NULL;
	char *o = out;
	for (const unsigned char *p = (const unsigned char *)text; *p; p++)
	{
		unsigned char c = *p;
		if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
		    c == '_' || c == '~')
			*o++ = (char)c;
		else if (c == ' ')
			*o++ = '+';
		else
		{
			*o++ = '%';
			*o++ = hex[c >> 4];
			*o++ = hex[c & 15];
		}
	}
	*o = 0;
	return out;
}

// A digit counts its value, any other character its lower-case letter's place after "a" plus 10.
static int HexDigitValue(char c)
{
	if (c >= '0' && c <= '9')
		return c - '0';
	return tolower((unsigned char)c) - 'a' + 10;
}

char *EngInternetURLDecodeString(char *text)
{
	if (text == NULL)
		return NULL;
	size_t length = strlen(text);
	char *out = (char *)malloc(length + 1);
	if (out == NULL)
		return NULL;
	char *o = out;
	for (size_t i = 0; i < length; i++)
	{
		if (text[i] == '+')
			*o++ = ' ';
		else if (text[i] == '%')
		{
			// A "%" without two characters after it is dropped.
			if (i + 2 < length)
			{
				// Unsigned, because a character that is no hex digit counts below 0 or above 15;
				// the byte is the pair's value modulo 256 either way.
				unsigned int high = (unsigned int)HexDigitValue(text[i + 1]);
				unsigned int low = (unsigned int)HexDigitValue(text[i + 2]);
				*o++ = (char)(unsigned char)(high * 16u + low);
				i += 2;
			}
		}
		else
			*o++ = text[i];
	}
	*o = 0;
	return out;
}
