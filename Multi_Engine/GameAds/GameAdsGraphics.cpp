// The current row's two pictures, as the textures "IGA1" and "IGA2".
#include <string.h>
#include <strings.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngLayouts.h"
#include "Engine/ALL/EngMemory.h"
#include "Engine/ALL/EngString.h"
#include "Engine/ALL/EngTexture.h"
#include "Multi_Engine/GameAds/GameAdsState.h"

namespace
{
EngTexture* picture1 = nullptr;
EngTexture* picture2 = nullptr;

EngTexture* Picture(EngTexture** texture, const char* name)
{
	// Each texture is created on first use under its fixed name and then kept; Destroy elsewhere
	// does not delete the object.
	if (!*texture) *texture = new EngTexture(name);
	return *texture;
}

// PNG and GIF pictures keep their alpha; the others are opaque.
char HasAlphaExtension(const char* file)
{
	const char* dot = strrchr(file, '.');
	return dot && (strcasecmp(dot, ".png") == 0 || strcasecmp(dot, ".gif") == 0);
}

char LoadPicture(EngTexture* texture, const char* file, char alpha)
{
	return texture->LoadFromFile(file, alpha, alpha ? ENG_TGA_ALPHA_FROM_FILE_OR_OPAQUE : ENG_TGA_ALPHA_OPAQUE);
}
}  // namespace

char GameAdsCreateGraphics(char only_if_missing)
{
	EngTexture* tex1 = Picture(&picture1, "IGA1");
	EngTexture* tex2 = Picture(&picture2, "IGA2");
	// Only the first picture decides whether the textures are already loaded.
	if (only_if_missing && tex1->IsOk()) return 1;
	tex1->Destroy();
	tex2->Destroy();
	int row = GameAdsGetCurGameAd();
	_GameAdsFilenames* files = GameAdsGetCurrentGameAdFilenames();
	_GameAdsVars* vars = GameAdsGetCurrentGameAdVars();
	if (!files->pic1[0])
	{
		DebugErrorAlt(ENG_FUNC, "No pic filename for pic %d:%d", row, 0);
		DebugErrorAlt(ENG_FUNC, "No filename for pic %d.", 0);
		return 0;
	}
	// pic_has_alpha records the first picture's extension.
	char alpha = HasAlphaExtension(files->pic1);
	vars->pic_has_alpha = alpha;
	char ok = LoadPicture(tex1, files->pic1, alpha);
	// The second picture is loaded only off mobile layouts and only when named. If that load fails
	// the result is 0, though the first texture stays loaded.
	if (!EngLayoutsIsMobile(ENG_LAYOUT_UNSET) && files->pic2[0] && !LoadPicture(tex2, files->pic2, alpha)) ok = 0;
	return ok;
}

void GameAdsDestroyGraphics()
{
	if (picture1) picture1->Destroy();
	if (picture2) picture2->Destroy();
}

EngTexture* GameAdsGetAdTex1P() { return Picture(&picture1, "IGA1"); }
EngTexture* GameAdsGetAdTex2P() { return Picture(&picture2, "IGA2"); }

char* GameAdsGetCurrentAdsPictureFilename(int which)
{
	if (which != 0 && which != 1)
	{
		DebugErrorAlt(ENG_FUNC, "Bad parameters.");
		return nullptr;
	}
	_GameAdsFilenames* files = GameAdsGetCurrentGameAdFilenames();
	const char* name = which == 0 ? files->pic1 : files->pic2;
	// An empty name, such as a missing second picture, still gives a one-byte empty copy. A failed
	// allocation gives null.
	size_t size = strlen(name) + 1;
	char* copy = (char*)EngMalloc(size, "GameAdsPictureName", 0);
	if (copy) EngSafeStrcpy(copy, name, size);
	return copy;
}
