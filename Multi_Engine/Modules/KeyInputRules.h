// The on-screen keyboard's rules that need no window: the key rows of each kind of text, which
// characters a key may add, and how the bubble over a pressed key fades.
#ifndef KEY_INPUT_RULES_H
#define KEY_INPUT_RULES_H

#include "Engine/MWin/MWinButtonTypes.h"

// Shift and Delete reach the key callback as these characters (column -1).
#define KEY_INPUT_CHAR_SHIFT 254
#define KEY_INPUT_CHAR_DELETE 255

// The rows of keys for an edit type: null rows end the list; ' ' stands for a space key.
// Returns the number of rows, 0 for an unknown type.
int KeyInputGetRows(_MWinButtonTextEditType type, const char* const** rows);

// What one character key does to `text` (length `length`, at most `max_length` characters):
// 0 refused (nothing changes, no sound), else 1 and the character to append in `*out`.
char KeyInputAcceptChar(_MWinButtonTextEditType type, const char* text, int length, int max_length, char shift,
                        int character, char* out);

// After a character was appended in plain-text mode: the shift state that follows.
char KeyInputShiftAfterChar(char shift, char first_letter_caps, char appended);

// After a Delete in plain-text mode: the shift state that follows for the remaining text.
char KeyInputShiftAfterDelete(char first_letter_caps, _MWinButtonTextEditType type, const char* text, int length);

// The bubble's alpha `seconds` after the key press.
float KeyInputBubbleAlpha(double seconds);

#endif
