// The paragraphs of a formatted text: the text carries three-character tags ('<' or '>', a style
// digit 0 to 5, '<' or '>') that start a paragraph in that style and alignment.
#ifndef MWIN_SCRIPT_BUTTON_PARAGRAPHS_H
#define MWIN_SCRIPT_BUTTON_PARAGRAPHS_H

#include "Engine/ALL/EngTypes.h"

struct _MWinScriptParagraph
{
	signed char style;    // 0 to 5 from the tag, -1 without a tag
	EngInt32 alignment;   // 0 left, 1 centre, 2 right, -1 the control's own
	int text_start;       // first character, after the tag
	int text_end;         // one past the last character (a closing newline is not included)
	int text_length;      // length of the whole text, for checks
	char ends_line;       // 0: the next paragraph goes on on this paragraph's last line
	unsigned char lines;  // lines the paragraph takes
	int first_line;       // line on which it starts, over the whole text
};
typedef _MWinScriptParagraph MWinScriptParagraph;

// Whether a complete tag starts at `pos`; gives its style and alignment when it does.
char MWinScriptIsTagAt(const char* text, int length, int pos, signed char* style, EngInt32* alignment);

// Cuts the text into paragraphs. With a null table only counts them; otherwise fills the first
// `capacity` records. Returns the number of paragraphs.
int MWinScriptCutParagraphs(const char* text, int length, MWinScriptParagraph* table, int capacity);

#endif
