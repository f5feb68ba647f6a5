// Mapping the generic texture names of the modules' animated pictures onto the game's files.
#include "Multi_Engine/Modules/ModulesTextures.h"

#include <string.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngPicture.h"
#include "Engine/ALL/EngString.h"

namespace
{
// All zeros until ModulesSetup copies the game's record in; ModulesGetModule hands out its
// address.
_UserModule modules_module = {};
// ModulesSetup must set this before any lookup, or the hook logs an error and refuses every name.
MODULES_ITEM_FILENAME_CB modules_item_filename_cb = nullptr;
MODULES_TEXTURE_FILE_CB modules_extra_cb = nullptr;

struct TextureItem
{
	const char* texture;
	_ModulesItem item;
};
// Names are matched by exact, case-sensitive strcmp; each generic texture maps to one item that
// the game resolves.
const TextureItem modules_texture_items[] = {
	{"BrindRing.png", MODULES_ITEM_RING}, {"BcText.png", MODULES_ITEM_MAKER_TEXT},
	{"TexEffects1.png", MODULES_ITEM_EFFECTS}, {"Misc.png", MODULES_ITEM_MISC},
	{"MenuBg.jpg", MODULES_ITEM_MENU_BG},
};
}  // namespace

void ModulesSetup(const _UserModule* module, MODULES_ITEM_FILENAME_CB item_filename_cb)
{
	// A null module clears the record instead of keeping the previous one.
	if (module) modules_module = *module;
	else memset(&modules_module, 0, sizeof(modules_module));
	modules_item_filename_cb = item_filename_cb;
}

const _UserModule* ModulesGetModule()
{
	return &modules_module;
}

void ModulesSetEngPictureTextureFileOverwriteCB(MODULES_TEXTURE_FILE_CB extra)
{
	modules_extra_cb = extra;
	// The module's own function becomes the hook; extra is reached only for names missing from the
	// table.
	EngPicture_SetTextureFileOverwriteCB(ModulesEngPictureTextureFileOverwriteCB);
}

char ModulesEngPictureTextureFileOverwriteCB(const char* path, const char* filename, char* out, int out_size)
{
	if (!modules_item_filename_cb)
	{
		DebugError(ENG_FUNC, "CBs not setup");
		return 0;
	}
	if (!filename || !out || out_size <= 0) return 0;
	for (const TextureItem& t : modules_texture_items)
	{
		if (strcmp(filename, t.texture) != 0) continue;
		const char* file = modules_item_filename_cb(t.item);
		// A known name for which the game has no file is refused and is not passed on to the extra
		// callback.
		if (!file) return 0;
		EngSafeStrcpy(out, file, out_size);
		return 1;
	}
	if (modules_extra_cb) return modules_extra_cb(path, filename, out, out_size);
	DebugError(ENG_FUNC, "Unexpected file <%s>", filename);
	return 0;
}
