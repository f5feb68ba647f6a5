/*
 * Finds the three-character tags and cuts a text into paragraphs at each newline and at each tag.
 * MWinScriptCutParagraphs is run once with no table to count, then again to fill.
 */
#include "Engine/MWin/MWinScriptButtonParagraphs.h"

#include <string.h>

char MWinScriptIsTagAt(const char* text, int length, int pos, signed char* style, EngInt32* alignment)
{
	// The whole tag has to lie before the end of the text.
	if (!text || pos < 0 || pos + 2 >= length)
		return 0;
	char open = text[pos];
	char digit = text[pos + 1];
	char close = text[pos + 2];
	if ((open != '<' && open != '>') || (close != '<' && close != '>') || digit < '0' || digit > '5')
		return 0;
	if (style)
		*style = (signed char)(digit - '0');
	if (alignment)
	{
		// "<n<" is left, "<n>" is centre, ">n>" is right and ">n<" is the control's own alignment.
		if (open == '<')
			*alignment = (close == '<') ? 0 : 1;
		else
			*alignment = (close == '>') ? 2 : -1;
	}
	return 1;
}

int MWinScriptCutParagraphs(const char* text, int length, MWinScriptParagraph* table, int capacity)
{
	if (!text || length <= 0)
		return 0;
	int count = 0;
	int pos = 0;
	while (pos < length)
	{
		MWinScriptParagraph par;
		memset(&par, 0, sizeof(par));
		par.style = -1;
		par.alignment = -1;
		par.text_length = length;
		int start = pos;
		// Only a tag at the very start of a paragraph is consumed; a later tag ends the paragraph.
		if (MWinScriptIsTagAt(text, length, pos, &par.style, &par.alignment))
			start = pos + 3;
		par.text_start = start;

		// The paragraph runs to a newline, the end of the text or the next tag.
		int next = length;
		int j = start;
		for (;; j++)
		{
			if (j >= length)
			{
				par.text_end = length;
				par.ends_line = 1;
				next = length;
				break;
			}
			if (text[j] == '\n')
			{
				par.text_end = j;
				par.ends_line = 1;
				// The newline is consumed here, while a tag at 752 stays to start the next
				// paragraph.
				next = j + 1;
				break;
			}
			if (MWinScriptIsTagAt(text, length, j, nullptr, nullptr))
			{
				par.text_end = j;
				par.ends_line = 0;
				next = j;
				break;
			}
		}
		if (table && count < capacity)
			table[count] = par;
		// Paragraphs past the capacity are still counted.
		count++;
		pos = next;
	}
	return count;
}
