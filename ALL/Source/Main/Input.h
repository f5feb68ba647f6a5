// The game's input: which element of which device performs each of the eight actions, per
// driver, kept in the driver's controller file; while a race runs the devices are taken over
// and every element change becomes a steering, speed or pause action.
#ifndef INPUT_H
#define INPUT_H

#include <stddef.h>

#include "Engine/ALL/EngInput.h"
#include "Engine/ALL/EngTypes.h"

class Game;
class Controls;

#define INPUT_NUM_PLAYERS 2
#define INPUT_NUM_ACTIONS 8
#define INPUT_DEVICE_ID_SIZE 136
#define INPUT_ELEMENT_NAME_SIZE 24
#define INPUT_FILE_VERSION 1.0f
#define INPUT_FILE_SIZE 8444
#define INPUT_NO_ACTION 99
#define INPUT_FILENAME_SIZE 1024

// The actions.
#define INPUT_ACTION_STEER_AXIS 0
#define INPUT_ACTION_UP_DOWN_AXIS 1
#define INPUT_ACTION_STEER_POV 2
#define INPUT_ACTION_LEFT 3
#define INPUT_ACTION_RIGHT 4
#define INPUT_ACTION_ACCELERATE_AXIS 5
#define INPUT_ACTION_ACCELERATE 6
#define INPUT_ACTION_PAUSE 7

// One device the driver has used: its identity (the engine record's first 136 bytes: vendor,
// product and name) and the element named for each action ("" unmapped).
struct _InputSavedSetting
{
	EngInt8 selected;
	EngUInt8 pad[3];
	EngUInt8 device_id[INPUT_DEVICE_ID_SIZE];
	char element_names[INPUT_NUM_ACTIONS][INPUT_ELEMENT_NAME_SIZE];
};

// The controller file's image.
struct _InputSavedSettings
{
	float version;
	_InputSavedSetting entries[ENG_INPUT_MAX_DEVICES];
	EngInt32 num_entries;
	EngUInt8 primary_device_id[INPUT_DEVICE_ID_SIZE];
};

static_assert(sizeof(_InputSavedSetting) == 332, "controller file layout");
static_assert(sizeof(_InputSavedSettings) == INPUT_FILE_SIZE, "controller file layout");
static_assert(offsetof(_InputSavedSettings, num_entries) == 8304, "controller file layout");
static_assert(offsetof(_EngInputDevice, name2) + ENG_INPUT_NAME_SIZE == INPUT_DEVICE_ID_SIZE, "device identity");

// The mapping in use: per present device, whether the player uses it and its element numbers.
struct _InputAppliedDevice
{
	char selected;
	EngInt32 elements[INPUT_NUM_ACTIONS];   // -1 none
};

struct _InputApplied
{
	int primary_device;
	_InputAppliedDevice devices[ENG_INPUT_MAX_DEVICES];
};

class Input
{
public:
	Game* game;
	Controls* controls;
	_InputSavedSettings saved[INPUT_NUM_PLAYERS];
	_InputApplied applied[INPUT_NUM_PLAYERS];
	EngInt32 element_actions[INPUT_NUM_PLAYERS][ENG_INPUT_MAX_DEVICES][ENG_INPUT_MAX_ELEMENTS];
	char filenames[INPUT_NUM_PLAYERS][INPUT_FILENAME_SIZE];
	char num_users;

	explicit Input(Game* game);
	~Input();

	char Init();
	void NewUsers(char count, char unused = 0);
	void SetDefaultConfig(char slot);
	void SetDefaultOptions(char slot);
	char LoadConfigFile(char slot);
	// Saves the slot's mapping whole; a failure keeps the old file and, with tell_player, is shown
	// to the player.
	char SaveConfigFile(char slot, char tell_player = 1);
	const char* GetConfigFilename(char slot, char create);
	void LoadSettings(char slot);
	void ApplyConfig(char slot);
	void SetSavedSettingsFromCurrentSettings(char slot);
	void TakeOverDevices();
	void ReleaseDevices();
	void SetupDataCallbacks();
	void Loop();
	void Exit();

	void UserDeviceDataCB(char slot, int device, int element, int value, char pressed);
	void User1DeviceDataCB(int device, int element, int value, char pressed);
	void User2DeviceDataCB(int device, int element, int value, char pressed);
	void BothUsersDeviceDataCB(int device, int element, int value, char pressed);
	static void User1DeviceDataCB_Static(int device, int element, EngInt32 value, char pressed, void* input);
	static void User2DeviceDataCB_Static(int device, int element, EngInt32 value, char pressed, void* input);
	static void BothUsersDeviceDataCB_Static(int device, int element, EngInt32 value, char pressed, void* input);

	// The default element names of a device for its kind.
	static void SetDefaultKeyboardConfig(int device, char names[INPUT_NUM_ACTIONS][INPUT_ELEMENT_NAME_SIZE]);
	static void SetDefaultMouseConfig(int device, char names[INPUT_NUM_ACTIONS][INPUT_ELEMENT_NAME_SIZE]);
	static void SetDefaultJoystickConfig(int device, char names[INPUT_NUM_ACTIONS][INPUT_ELEMENT_NAME_SIZE]);

private:
	char last_num_users;
	// The devices the mappings were applied to: a change (plugged, pulled) applies them again.
	int known_num_devices;
	EngUInt8 known_device_ids[ENG_INPUT_MAX_DEVICES][INPUT_DEVICE_ID_SIZE];
	char DevicesChanged();
	void FollowDeviceChanges();
	static void SetDefaultNamesForDevice(int device, char names[INPUT_NUM_ACTIONS][INPUT_ELEMENT_NAME_SIZE]);
	static char ValidSlot(char slot) { return slot >= 0 && slot < INPUT_NUM_PLAYERS; }
	const char* DriverName(char slot);
	void AcquireSelectedDevices();
};

#endif
