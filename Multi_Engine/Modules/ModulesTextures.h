// Texture names of the shared modules' animated pictures: a picture made for every game names
// its textures generically, and the game hands over its own file for each of them.
#ifndef MODULES_TEXTURES_H
#define MODULES_TEXTURES_H

enum _ModulesItem : int
{
	MODULES_ITEM_RING = 10,        // "BrindRing.png"
	MODULES_ITEM_MAKER_TEXT = 11,  // "BcText.png"
	MODULES_ITEM_EFFECTS = 12,     // "TexEffects1.png"
	MODULES_ITEM_MISC = 13,        // "Misc.png"
	MODULES_ITEM_MENU_BG = 14,     // "MenuBg.jpg"
};

#define MODULES_NAME_SIZE 64

// What the game tells the modules about itself.
struct _UserModule
{
	char name[MODULES_NAME_SIZE];
	int version;
};

// The game's file for a module item, or null when it has none.
typedef const char* (*MODULES_ITEM_FILENAME_CB)(_ModulesItem item);
// The same form as the animated pictures' texture-file hook.
typedef char (*MODULES_TEXTURE_FILE_CB)(const char* path, const char* filename, char* out, int out_size);

void ModulesSetup(const _UserModule* module, MODULES_ITEM_FILENAME_CB item_filename_cb);
const _UserModule* ModulesGetModule();
// Installs the mapping as the animated pictures' hook; names it does not know go to `extra`.
void ModulesSetEngPictureTextureFileOverwriteCB(MODULES_TEXTURE_FILE_CB extra);
char ModulesEngPictureTextureFileOverwriteCB(const char* path, const char* filename, char* out, int out_size);

#endif
