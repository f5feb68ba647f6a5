// The platform icons: one 4 x 4 atlas picture, each code drawn from its cell.
#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngTexture.h"
#include "Multi_Engine/Platform/Platform.h"

namespace
{
EngTexture *platform_texture = nullptr;
// Unknown codes are logged only this many times in a run, so a bad list cannot flood the log.
int platform_unknown_reports_left = 20;
} // namespace

char PlatformCreateGraphics()
{
	if (platform_texture)
		return 1;
	platform_texture = new EngTexture("Platform");
	if (!platform_texture->LoadFromFile("Platform.png", 1, ENG_TGA_ALPHA_FROM_FILE))
	{
		DebugErrorAlt(ENG_FUNC, "Could not create texture");
		delete platform_texture;
		platform_texture = nullptr;
		return 0;
	}
	return 1;
}

void PlatformDestroyGraphics()
{
	delete platform_texture;
	platform_texture = nullptr;
}

char PlatformAreGraphicsCreated() { return platform_texture ? 1 : 0; }

void PlatformDrawIcon(char code, const _Dimension *rect, float alpha)
{
	if (!platform_texture || !rect)
		return;
	_TexCoords coords;
	if (!PlatformGetIconTexCoords(code, &coords))
	{
		if (platform_unknown_reports_left > 0)
		{
			platform_unknown_reports_left--;
			DebugErrorAlt(ENG_FUNC, "Unknown platform: %c", code);
		}
		return;
	}
	platform_texture->PositionRatioed(rect);
	platform_texture->DrawPartWithColour(coords.left, coords.top, coords.right, coords.bottom, 1.0f, 1.0f, 1.0f,
	                                     alpha);
	if (alpha != 1.0f)
		platform_texture->SetColour(1.0f, 1.0f, 1.0f, 1.0f);
}
