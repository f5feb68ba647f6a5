// The engine's plain shared types: fixed-width integers, characters, rectangles, vectors,
// colours, dates and the small enumerations that several services pass around.
#ifndef ENG_TYPES_H
#define ENG_TYPES_H

#include <stddef.h>
#include <stdint.h>

typedef int8_t EngInt8;
typedef uint8_t EngUInt8;
typedef int16_t EngInt16;
typedef uint16_t EngUInt16;
typedef int32_t EngInt32;
typedef uint32_t EngUInt32;

// Engine strings are 8-bit (Latin-1 on screen); char is signed everywhere (-fsigned-char).
typedef char ENG_CHAR;

// A four-character code packed into 32 bits, first character in the high byte:
// ENG_FOUR_CHAR_ID('M','A','I','N') == 0x4D41494E.
#define ENG_FOUR_CHAR_ID(a, b, c, d)                                                   \
	((EngUInt32)(((EngUInt32)(EngUInt8)(a) << 24) | ((EngUInt32)(EngUInt8)(b) << 16) | \
	             ((EngUInt32)(EngUInt8)(c) << 8) | (EngUInt32)(EngUInt8)(d)))

// A rectangle: a point is inside when x <= px < x + w and y <= py < y + h.
struct _Dimension
{
	float x, y, w, h;
};

struct _IDimension
{
	EngInt32 x, y, w, h;
};

struct _Vector2d
{
	float x, y;
};

struct _Vector3d
{
	float x, y, z;
};

struct _IVector2d
{
	EngInt32 x, y;
};

// Colour channels run from 0 to 1.
struct _ColourRGB
{
	float r, g, b;
};

struct _ColourRGBA
{
	float r, g, b, a;
};

// Texture-coordinate rectangle as fractions of the texture's size.
struct _TexCoords
{
	float left, top, right, bottom;
};

// Dates are written into records and files as they stand: their layout is a file format.
typedef EngUInt32 EngMiscYear;
typedef EngUInt8 EngMiscMonth;

struct _EngMiscDate
{
	EngMiscYear year;   // full year, such as 2024
	EngMiscMonth month; // 1 to 12
	EngUInt8 day;       // 1 to 31
	EngUInt8 pad[2];
};

struct _EngMiscTime
{
	EngInt32 hour; // 0 to 23
	EngUInt8 minute;
	EngUInt8 second;
	EngUInt8 pad[2];
};

struct _EngMiscDateAndTime
{
	_EngMiscDate date;
	_EngMiscTime time;
};

static_assert(sizeof(_EngMiscDate) == 8, "date record is a file format");
static_assert(sizeof(_EngMiscTime) == 8, "time record is a file format");
static_assert(sizeof(_EngMiscDateAndTime) == 16, "date and time record is a file format");

// The kind of a debug log message.
enum _DebugMsgCode : EngInt32
{
	DEBUG_MSG_WARNING = 0,
	DEBUG_MSG_ERROR = 1,
	DEBUG_MSG_EXIT = 2,
	DEBUG_MSG_POPUP = 3,
	DEBUG_MSG_INFO = 4,
	DEBUG_MSG_NOTE = 5,
	DEBUG_MSG_PLAIN = 6,
};
typedef _DebugMsgCode DebugMsgCode;

// The kind of a native alert.
enum _EngMiscPopupType : EngInt32
{
	ENG_MISC_POPUP_NONE = 0,
	ENG_MISC_POPUP_INFO = 1,
	ENG_MISC_POPUP_WARNING = 2,
	ENG_MISC_POPUP_ERROR = 3,
};

// Screen orientation of the main window.
enum _EngOrientation : EngInt32
{
	ENG_ORIENTATION_UNSET = -1,
	ENG_ORIENTATION_PORTRAIT = 0,
	ENG_ORIENTATION_PORTRAIT_UPSIDE_DOWN = 1,
	ENG_ORIENTATION_LANDSCAPE_LEFT = 2,
	ENG_ORIENTATION_LANDSCAPE_RIGHT = 3,
};

// Pointer acceleration: trackpad first, mouse second.
struct _EngMiscCursorSpeed
{
	double trackpad;
	double mouse;
};
typedef _EngMiscCursorSpeed EngMiscCursorSpeed;

#endif
