#ifndef MWIN_BUTTON_TYPES_H
#define MWIN_BUTTON_TYPES_H

// The control kinds, text alignments, draw states and callback forms are the toolkit's shared
// types (MWinTypes.h); this adds what only the controls name.
#include "Engine/MWin/MWinTypes.h"

// What a text field accepts.
enum _MWinButtonTextEditType : EngInt32
{
    MWIN_TEXTEDIT_TYPE_TEXT = 0,
    MWIN_TEXTEDIT_TYPE_NUMBER = 1,
    MWIN_TEXTEDIT_TYPE_IP_ADDRESS = 2,
    MWIN_TEXTEDIT_TYPE_EMAIL = 3
};

#endif
