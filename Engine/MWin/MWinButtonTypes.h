#ifndef MWIN_BUTTON_TYPES_H
#define MWIN_BUTTON_TYPES_H

// Small enums shared by the controls, the windows and the root object. They live apart from
// MWinButton.h so that the root object and the windows can name them
// without pulling in the whole control class. The draw states (_MWinTextureState) belong to
// the texture registry, MWinTextures.h.

// How a control's text sits in its area (same numbers as EngFont's alignment).
enum _MWinTextAlign
{
    MWIN_TEXT_ALIGN_LEFT = 0,
    MWIN_TEXT_ALIGN_CENTRE = 1,
    MWIN_TEXT_ALIGN_RIGHT = 2
};

// The kind of a control; the numbers are stored in layouts and index the standard slots.
enum _MWinButtonType
{
    MWIN_BUTTON_TYPE_NONE = -1,
    MWIN_BUTTON_TYPE_BASIC = 0,
    MWIN_BUTTON_TYPE_PUSH = 1,
    MWIN_BUTTON_TYPE_STATIC = 2,
    MWIN_BUTTON_TYPE_TEXTEDIT = 3,
    MWIN_BUTTON_TYPE_HORZ_SCROLLBAR = 4,
    MWIN_BUTTON_TYPE_VERT_SCROLLBAR = 5,
    MWIN_BUTTON_TYPE_STATIC_FOCUS = 6,
    MWIN_BUTTON_TYPE_LIST = 7,
    MWIN_BUTTON_TYPE_CHECKBOX = 8,
    MWIN_BUTTON_TYPE_CHOICE = 9,
    MWIN_BUTTON_TYPE_PANEL = 10,
    MWIN_BUTTON_TYPE_COLOUR = 11,
    MWIN_BUTTON_TYPE_PIE = 12,
    MWIN_BUTTON_TYPE_GRAPH = 13,
    MWIN_BUTTON_TYPE_SCRIPT = 14,
    MWIN_BUTTON_TYPE_TABPANEL = 15,
    MWIN_BUTTON_TYPE_RANGE = 16,
    MWIN_BUTTON_TYPE_FRAME = 17,
    MWIN_NUM_BUTTON_TYPES = 18
};

// What a text field accepts.
enum _MWinButtonTextEditType
{
    MWIN_TEXTEDIT_TYPE_TEXT = 0,
    MWIN_TEXTEDIT_TYPE_NUMBER = 1,
    MWIN_TEXTEDIT_TYPE_IP_ADDRESS = 2,
    MWIN_TEXTEDIT_TYPE_EMAIL = 3
};

#endif
