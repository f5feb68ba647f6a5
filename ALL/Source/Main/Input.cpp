// Controller mappings: defaults per device kind, the per-driver controller file, applying a
// mapping to the present devices, and the data callbacks that drive the player's car.
#include "ALL/Source/Main/Input.h"

#include <stdio.h>
#include <string.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngFile.h"
#include "Engine/ALL/EngFileRefused.h"
#include "Engine/ALL/EngFileSave.h"
#include "Engine/ALL/EngFileUnreadable.h"
#include "Engine/ALL/EngString.h"
#include "Engine/ALL/EngWindow.h"
#include "Multi_Engine/Misc/PrefFolder.h"
#include "ALL/Source/Main/Controls.h"
#include "ALL/Source/Main/Game.h"
#include "ALL/Source/Main/UsersClass.h"

// last_num_users starts at 1 so that NewUsers(255) before any count was given means one player.
Input::Input(Game* game_in) : game(game_in), controls(nullptr), num_users(0), last_num_users(1)
{
	DebugAssert(game != nullptr, ENG_FUNC, "No game.");
	controls = game ? game->controls : nullptr;
	DebugAssert(controls != nullptr, ENG_FUNC, "No controls.");
	memset(saved, 0, sizeof(saved));
	memset(applied, 0, sizeof(applied));
	known_num_devices = 0;
	memset(known_device_ids, 0, sizeof(known_device_ids));
	for (int s = 0; s < INPUT_NUM_PLAYERS; s++)
	{
		filenames[s][0] = 0;
		for (int d = 0; d < ENG_INPUT_MAX_DEVICES; d++)
			for (int e = 0; e < ENG_INPUT_MAX_ELEMENTS; e++) element_actions[s][d][e] = INPUT_NO_ACTION;
	}
}

Input::~Input()
{
	Exit();
}

// The engine's input is set up and its devices created before NewUsers(1) loads the first driver's
// mapping, which matches against that device list.
char Input::Init()
{
	EngInputInit();
	EngInputSetDeviceTypesWanted(0, 1, 1, 1);
	if (!EngInputSetup())
	{
		DebugErrorAlt(ENG_FUNC, "EngInputSetup() Failed");
		return 0;
	}
	EngInputCreateAndSetupAllDevices();
	NewUsers(1);
	return 1;
}

void Input::Exit()
{
	EngInputExit();
}

// 255 (a char of -1) repeats the last count; counts outside 1 to INPUT_NUM_PLAYERS are refused and
// change nothing. num_users is set only after every slot has loaded.
void Input::NewUsers(char count, char)
{
	int n = (unsigned char)count;
	if (n == 255) n = last_num_users;
	if (n == 0 || n > INPUT_NUM_PLAYERS)
	{
		DebugErrorAlt(ENG_FUNC, "Invalid num users %d", n);
		return;
	}
	last_num_users = (char)n;
	for (int s = 0; s < n; s++) LoadSettings((char)s);
	num_users = (char)n;
}

// ---- Defaults ----

static void InputCopyName(char* to, const char* from)
{
	EngSafeStrcpy(to, from ? from : "", INPUT_ELEMENT_NAME_SIZE);
}

void Input::SetDefaultKeyboardConfig(int device, char names[INPUT_NUM_ACTIONS][INPUT_ELEMENT_NAME_SIZE])
{
	// The names are zeroed first, so the actions left out here, the axes and the POV, keep empty
	// names.
	memset(names, 0, INPUT_NUM_ACTIONS * INPUT_ELEMENT_NAME_SIZE);
	InputCopyName(names[INPUT_ACTION_LEFT], EngInputGetKeyElementName(device, ENG_KEY_LEFT));
	InputCopyName(names[INPUT_ACTION_RIGHT], EngInputGetKeyElementName(device, ENG_KEY_RIGHT));
	InputCopyName(names[INPUT_ACTION_ACCELERATE], EngInputGetKeyElementName(device, 'A'));
	InputCopyName(names[INPUT_ACTION_PAUSE], EngInputGetKeyElementName(device, ENG_KEY_ESCAPE));
}

void Input::SetDefaultMouseConfig(int device, char names[INPUT_NUM_ACTIONS][INPUT_ELEMENT_NAME_SIZE])
{
	// The mouse gets no pause button.
	memset(names, 0, INPUT_NUM_ACTIONS * INPUT_ELEMENT_NAME_SIZE);
	InputCopyName(names[INPUT_ACTION_LEFT], EngInputGetMouseButtonElementName(device, 0));
	InputCopyName(names[INPUT_ACTION_RIGHT], EngInputGetMouseButtonElementName(device, 1));
	InputCopyName(names[INPUT_ACTION_ACCELERATE], EngInputGetMouseButtonElementName(device, 2));
}

void Input::SetDefaultJoystickConfig(int device, char names[INPUT_NUM_ACTIONS][INPUT_ELEMENT_NAME_SIZE])
{
	memset(names, 0, INPUT_NUM_ACTIONS * INPUT_ELEMENT_NAME_SIZE);
	InputCopyName(names[INPUT_ACTION_STEER_AXIS], EngInputGetJoystickAxisElementName(device, 0));
	InputCopyName(names[INPUT_ACTION_UP_DOWN_AXIS], EngInputGetJoystickAxisElementName(device, 1));
	InputCopyName(names[INPUT_ACTION_STEER_POV], EngInputGetJoystickPovElementName(device));
	InputCopyName(names[INPUT_ACTION_ACCELERATE_AXIS], EngInputGetJoystickAxisElementName(device, 2));
	InputCopyName(names[INPUT_ACTION_ACCELERATE], EngInputGetJoystickButtonElementName(device, 0));
	InputCopyName(names[INPUT_ACTION_PAUSE], EngInputGetJoystickButtonElementName(device, 9));
}

void Input::SetDefaultNamesForDevice(int device, char names[INPUT_NUM_ACTIONS][INPUT_ELEMENT_NAME_SIZE])
{
	// Any device that is neither keyboard nor mouse gets the joystick defaults.
	switch (EngInputGetDeviceType(device))
	{
	case ENG_INPUT_DEVICE_KEYBOARD: SetDefaultKeyboardConfig(device, names); break;
	case ENG_INPUT_DEVICE_MOUSE: SetDefaultMouseConfig(device, names); break;
	default: SetDefaultJoystickConfig(device, names); break;
	}
}

void Input::SetDefaultConfig(char slot)
{
	// Builds one entry per present device, in device order and keyed by its id bytes, with that
	// device kind's default names; only the first keyboard is selected. With no devices, the
	// settings stay empty with no entries.
	if (!ValidSlot(slot)) return;
	_InputSavedSettings& s = saved[(int)slot];
	memset(&s, 0, sizeof(s));
	s.version = INPUT_FILE_VERSION;
	s.num_entries = 0;
	int count = EngInputGetNumDevices();
	if (count <= 0)
	{
		DebugInfoAlt(ENG_FUNC, "No devices");
		return;
	}
	char keyboard_selected = 0;
	for (int d = 0; d < count; d++)
	{
		_InputSavedSetting& entry = s.entries[d];
		memcpy(entry.device_id, &eng_input_devices[d], INPUT_DEVICE_ID_SIZE);
		SetDefaultNamesForDevice(d, entry.element_names);
		if (!keyboard_selected && EngInputGetDeviceType(d) == ENG_INPUT_DEVICE_KEYBOARD)
		{
			entry.selected = 1;
			keyboard_selected = 1;
		}
	}
	s.num_entries = count;
}

void Input::SetDefaultOptions(char slot)
{
	// The defaults are saved before they are applied, so the driver's file holds them next time.
	SetDefaultConfig(slot);
	SaveConfigFile(slot);
	ApplyConfig(slot);
}

// ---- The controller file ----

const char* Input::DriverName(char slot)
{
	if (!ValidSlot(slot) || !game || !game->users) return "";
	const char* name = game->users->users[(int)slot].name;
	// The record's name may fill its 12 bytes when damaged: such a name is no name.
	return memchr(name, 0, USER_NAME_SIZE) ? name : "";
}

const char* Input::GetConfigFilename(char slot, char create)
{
	// Builds "<Drivers folder>/<name>_Controllers.csc" in the slot's own buffer. The result is
	// empty when the driver has no name, the name is not a safe file name, the folder is not
	// found, or the path does not fit. create is passed on to the folder lookup.
	if (!ValidSlot(slot)) return "";
	char* file = filenames[(int)slot];
	file[0] = 0;
	const char* name = DriverName(slot);
	if (!name[0]) return file;
	if (!PrefFolderIsSafeName(name))
	{
		DebugErrorAlt(ENG_FUNC, "Invalid name");
		return file;
	}
	const char* folder = PrefFolderGetSubFolder("Drivers", create);
	int n = snprintf(file, INPUT_FILENAME_SIZE, "%s%s%s_Controllers.csc", folder ? folder : "", "/", name);
	if (!folder || n < 0 || n >= INPUT_FILENAME_SIZE) file[0] = 0;
	return file;
}

char Input::LoadConfigFile(char slot)
{
	// Returns 0 with the saved mapping untouched when there is no path, the file is left alone as
	// unreadable, or it does not exist. A wrong version, a short file or a bad entry count is
	// reported through EngFileNoteRefused.
	if (!ValidSlot(slot)) return 0;
	const char* file = GetConfigFilename(slot, 0);
	if (!file[0] || EngFileLeaveAloneIfUnreadable(file)) return 0;
	EngFile f;
	if (!f.OpenForReadingIfExists(file, 0)) return 0;
	// What a refused file held is kept aside when the defaults are saved over it.
	float version = 0.0f;
	// The version is read on its own first, so a file of another version is refused before its
	// layout is relied on.
	if (!f.Read(&version, sizeof(version), 0) || version != INPUT_FILE_VERSION) return EngFileNoteRefused(file);
	// Read into a spare image: a short file must not leave half a mapping behind.
	_InputSavedSettings image;
	if (!f.Rewind() || !f.Read(&image, sizeof(image), 1)) return EngFileNoteRefused(file);
	// The entry count indexes the entries: a damaged count is as bad as a short file.
	if (image.num_entries < 0 || image.num_entries > ENG_INPUT_MAX_DEVICES)
	{
		DebugErrorAlt(ENG_FUNC, "Invalid number of devices %d", image.num_entries);
		return EngFileNoteRefused(file);
	}
	// Each name's last byte is forced to 0, so a damaged name cannot run past its field.
	for (int e = 0; e < ENG_INPUT_MAX_DEVICES; e++)
		for (int a = 0; a < INPUT_NUM_ACTIONS; a++) image.entries[e].element_names[a][INPUT_ELEMENT_NAME_SIZE - 1] = 0;
	saved[(int)slot] = image;
	return 1;
}

char Input::SaveConfigFile(char slot, char tell_player)
{
	// The file version is stamped before writing; on failure, the player is told only when
	// tell_player is set.
	if (!ValidSlot(slot)) return 0;
	const char* file = GetConfigFilename(slot, 1);
	if (!file[0]) return 0;
	saved[(int)slot].version = INPUT_FILE_VERSION;
	if (EngFileSaveWhole(file, &saved[(int)slot], INPUT_FILE_SIZE)) return 1;
	if (tell_player) EngFileSaveTellPlayerAbout(file);
	return 0;
}

void Input::LoadSettings(char slot)
{
	// Devices held for a race are released while the mapping changes and taken back after, so
	// their callbacks and element tables follow the new mapping. A missing or refused file is
	// replaced by the defaults, which are saved at once.
	if (!ValidSlot(slot)) return;
	char was_acquired = EngInputIsAnyDeviceAcquired(1);
	if (was_acquired) ReleaseDevices();
	if (!LoadConfigFile(slot))
	{
		SetDefaultConfig(slot);
		SaveConfigFile(slot);
	}
	ApplyConfig(slot);
	if (was_acquired) TakeOverDevices();
}

// ---- Applying a mapping to the present devices ----

void Input::ApplyConfig(char slot)
{
	// Turns the saved element names into element numbers on the devices present now, matching
	// saved entries by device id. A device with no entry gets its kind's defaults and stays
	// unselected. Element numbers start at -1, meaning none.
	if (!ValidSlot(slot)) return;
	DevicesChanged();   // remembers the devices applied to
	_InputSavedSettings& s = saved[(int)slot];
	_InputApplied& a = applied[(int)slot];
	memset(&a, 0, sizeof(a));
	for (int d = 0; d < ENG_INPUT_MAX_DEVICES; d++)
		for (int k = 0; k < INPUT_NUM_ACTIONS; k++) a.devices[d].elements[k] = -1;
	int count = EngInputGetNumDevices();
	// The entry count is clamped so a damaged count cannot index past the entries.
	int used = s.num_entries < 0 ? 0 : (s.num_entries > ENG_INPUT_MAX_DEVICES ? ENG_INPUT_MAX_DEVICES : s.num_entries);
	for (int d = 0; d < count; d++)
	{
		char names[INPUT_NUM_ACTIONS][INPUT_ELEMENT_NAME_SIZE];
		const _InputSavedSetting* found = nullptr;
		for (int e = 0; e < used && !found; e++)
			if (memcmp(s.entries[e].device_id, &eng_input_devices[d], INPUT_DEVICE_ID_SIZE) == 0) found = &s.entries[e];
		if (found)
		{
			memcpy(names, found->element_names, sizeof(names));
			a.devices[d].selected = found->selected ? 1 : 0;
		}
		else
			SetDefaultNamesForDevice(d, names);
		for (int k = 0; k < INPUT_NUM_ACTIONS; k++)
		{
			names[k][INPUT_ELEMENT_NAME_SIZE - 1] = 0;
			a.devices[d].elements[k] = EngInputGetElementNumFromName(d, names[k]);
		}
	}
	a.primary_device = -1;
	// The primary device is the highest-numbered device whose id matches the saved primary id,
	// else the first selected device, else device 0.
	for (int d = count - 1; d >= 0 && a.primary_device < 0; d--)
		if (memcmp(s.primary_device_id, &eng_input_devices[d], INPUT_DEVICE_ID_SIZE) == 0) a.primary_device = d;
	for (int d = 0; d < count && a.primary_device < 0; d++)
		if (a.devices[d].selected) a.primary_device = d;
	char any_selected = 0;
	for (int d = 0; d < count; d++)
		if (a.devices[d].selected) any_selected = 1;
	if (a.primary_device < 0) a.primary_device = 0;
	// A mapping that names no present device (its controller pulled out, or a file without
	// entries) must not leave the car undriveable: the primary device stands in.
	if (!any_selected && count > 0) a.devices[a.primary_device].selected = 1;
}

// Writes the applied mapping back into the saved entries, turning element numbers back into names.
// Each present device reuses the entry with its id, else a new entry, else an entry for a device
// not present, else the last entry. The primary device's id is copied only when it is in range.
void Input::SetSavedSettingsFromCurrentSettings(char slot)
{
	if (!ValidSlot(slot)) return;
	_InputSavedSettings& s = saved[(int)slot];
	_InputApplied& a = applied[(int)slot];
	s.version = INPUT_FILE_VERSION;
	if (s.num_entries < 0 || s.num_entries > ENG_INPUT_MAX_DEVICES) s.num_entries = 0;
	int count = EngInputGetNumDevices();
	for (int d = 0; d < count; d++)
	{
		const void* id = &eng_input_devices[d];
		int chosen = -1;
		for (int e = 0; e < s.num_entries && chosen < 0; e++)
			if (memcmp(s.entries[e].device_id, id, INPUT_DEVICE_ID_SIZE) == 0) chosen = e;
		if (chosen < 0 && s.num_entries < ENG_INPUT_MAX_DEVICES) chosen = s.num_entries++;
		for (int e = 0; e < s.num_entries && chosen < 0; e++)
		{
			char present = 0;
			for (int p = 0; p < count && !present; p++)
				present = memcmp(s.entries[e].device_id, &eng_input_devices[p], INPUT_DEVICE_ID_SIZE) == 0;
			if (!present) chosen = e;
		}
		if (chosen < 0) chosen = ENG_INPUT_MAX_DEVICES - 1;
		_InputSavedSetting& entry = s.entries[chosen];
		memset(&entry, 0, sizeof(entry));
		entry.selected = a.devices[d].selected;
		memcpy(entry.device_id, id, INPUT_DEVICE_ID_SIZE);
		for (int k = 0; k < INPUT_NUM_ACTIONS; k++)
			InputCopyName(entry.element_names[k], EngInputGetElementName(d, a.devices[d].elements[k]));
	}
	int primary = a.primary_device;
	if (primary >= 0 && primary < count) memcpy(s.primary_device_id, &eng_input_devices[primary], INPUT_DEVICE_ID_SIZE);
}

// ---- Racing ----

void Input::TakeOverDevices()
{
	// Callbacks and element tables are set before any device is acquired, so they are in place
	// once a device starts sending.
	controls->Reset();
	SetupDataCallbacks();
	AcquireSelectedDevices();
}

void Input::AcquireSelectedDevices()
{
	// A device selected by any active player is acquired once; devices already held are left as
	// they are.
	int count = EngInputGetNumDevices();
	for (int s = 0; s < num_users; s++)
		for (int d = 0; d < count; d++)
			if (applied[s].devices[d].selected && !EngInputIsDeviceAcquired(d, 0)) EngInputAcquireDevice(d);
}

void Input::ReleaseDevices()
{
	// Controls are reset after the release so nothing pressed at that moment stays held in the
	// car.
	EngInputUnacquireAllDevices();
	controls->Reset();
}

void Input::SetupDataCallbacks()
{
	// Each device's callback depends on which active players selected it: both, player 1 only,
	// player 2 only, or none. Each player's table then maps a device's element number to its
	// action, rebuilt from scratch so old mappings leave nothing behind.
	int count = EngInputGetNumDevices();
	for (int d = 0; d < count; d++)
	{
		char one = applied[0].devices[d].selected && num_users >= 1;
		char two = applied[1].devices[d].selected && num_users >= 2;
		if (one && two) EngInputSetDeviceDataCallback(d, BothUsersDeviceDataCB_Static, this);
		else if (one) EngInputSetDeviceDataCallback(d, User1DeviceDataCB_Static, this);
		else if (two) EngInputSetDeviceDataCallback(d, User2DeviceDataCB_Static, this);
		else EngInputSetDeviceDataCallback(d, nullptr, nullptr);
	}
	for (int s = 0; s < INPUT_NUM_PLAYERS; s++)
	{
		for (int d = 0; d < ENG_INPUT_MAX_DEVICES; d++)
			for (int e = 0; e < ENG_INPUT_MAX_ELEMENTS; e++) element_actions[s][d][e] = INPUT_NO_ACTION;
		for (int d = 0; d < count; d++)
		{
			if (!applied[s].devices[d].selected) continue;
			// The higher action wins when two name the same element.
			for (int k = 0; k < INPUT_NUM_ACTIONS; k++)
			{
				int e = applied[s].devices[d].elements[k];
				if (e >= 0 && e < ENG_INPUT_MAX_ELEMENTS) element_actions[s][d][e] = k;
			}
		}
	}
}

char Input::DevicesChanged()
{
	// Compares the count and each present device's id with those last seen, updating the
	// remembered list as it goes; ids past the present count are kept as they were.
	int count = EngInputGetNumDevices();
	char changed = count != known_num_devices;
	for (int d = 0; d < count; d++)
		if (memcmp(known_device_ids[d], &eng_input_devices[d], INPUT_DEVICE_ID_SIZE) != 0)
		{
			memcpy(known_device_ids[d], &eng_input_devices[d], INPUT_DEVICE_ID_SIZE);
			changed = 1;
		}
	known_num_devices = count;
	return changed;
}

void Input::FollowDeviceChanges()
{
	// A controller plugged in or pulled out renumbers the devices: the mappings follow at once.
	EngInputUpdateDeviceList();
	if (!DevicesChanged()) return;
	// A change renumbers devices, so every active slot is applied again. During a race, shown by
	// an acquired device, callbacks are rebound and devices acquired again.
	char racing = EngInputIsAnyDeviceAcquired(0);
	for (int s = 0; s < num_users; s++) ApplyConfig((char)s);
	if (racing)
	{
		SetupDataCallbacks();
		AcquireSelectedDevices();
	}
}

void Input::Loop()
{
	FollowDeviceChanges();
	// One poll reads one key or ten controller changes: read on until nothing waits, so that a
	// held key's repeats or a busy stick never lag behind, nor fill the engine's queues. A pause
	// press stops the reading, so that the tick sees it even when its release waits behind it.
	for (int d = 0; d < EngInputGetNumDevices(); d++)
		for (int n = 0; n < ENG_INPUT_MAX_KEY_EVENTS && eng_key_down[ENG_KEY_ESCAPE] < 2 &&
		                EngInputIsDeviceAcquired(d, 0) && EngInputPollDevice(d);
		     n++)
		{
		}
	// The engine also looks for new controllers while polling.
	FollowDeviceChanges();
}

void Input::UserDeviceDataCB(char slot, int device, int element, int value, char pressed)
{
	// Checks slot, device and element against the table bounds, then acts on the element's mapped
	// action. A POV of 0 or centred stops POV steering, and other POV directions do nothing. Pause
	// writes 2 into the escape key state, which Loop reads to stop polling.
	if (!ValidSlot(slot) || device < 0 || device >= ENG_INPUT_MAX_DEVICES || element < 0 ||
	    element >= ENG_INPUT_MAX_ELEMENTS)
		return;
	int action = element_actions[(int)slot][device][element];
	switch (action)
	{
	case INPUT_ACTION_STEER_AXIS: controls->SteerAxis(slot, value); break;
	// The up-down axis is mapped but drives nothing.
	case INPUT_ACTION_UP_DOWN_AXIS: break;
	case INPUT_ACTION_STEER_POV:
		if (value == 0 || value == ENG_INPUT_POV_CENTRED) controls->SteerPOV(slot, 0);
		else if (value == ENG_INPUT_POV_LEFT) controls->SteerPOV(slot, -1);
		else if (value == ENG_INPUT_POV_RIGHT) controls->SteerPOV(slot, 1);
		break;
	case INPUT_ACTION_LEFT: controls->SteerButton(slot, -1, pressed); break;
	case INPUT_ACTION_RIGHT: controls->SteerButton(slot, 1, pressed); break;
	case INPUT_ACTION_ACCELERATE_AXIS: controls->SpeedAxis(slot, value); break;
	case INPUT_ACTION_ACCELERATE: controls->SpeedButton(slot, 1, pressed); break;
	case INPUT_ACTION_PAUSE: eng_key_down[ENG_KEY_ESCAPE] = pressed ? 2 : 0; break;
	case INPUT_NO_ACTION: break;
	default: DebugErrorAlt(ENG_FUNC, "Undefined element / action : %d / %d", element, action); break;
	}
}

void Input::User1DeviceDataCB(int device, int element, int value, char pressed)
{
	UserDeviceDataCB(0, device, element, value, pressed);
}

void Input::User2DeviceDataCB(int device, int element, int value, char pressed)
{
	UserDeviceDataCB(1, device, element, value, pressed);
}

void Input::BothUsersDeviceDataCB(int device, int element, int value, char pressed)
{
	// A shared device is fed to both players, and each one's element table decides what it does.
	UserDeviceDataCB(0, device, element, value, pressed);
	UserDeviceDataCB(1, device, element, value, pressed);
}

void Input::User1DeviceDataCB_Static(int device, int element, EngInt32 value, char pressed, void* input)
{
	// input is the Input that SetupDataCallbacks registered with the callback.
	if (input) static_cast<Input*>(input)->User1DeviceDataCB(device, element, value, pressed);
}

void Input::User2DeviceDataCB_Static(int device, int element, EngInt32 value, char pressed, void* input)
{
	if (input) static_cast<Input*>(input)->User2DeviceDataCB(device, element, value, pressed);
}

void Input::BothUsersDeviceDataCB_Static(int device, int element, EngInt32 value, char pressed, void* input)
{
	if (input) static_cast<Input*>(input)->BothUsersDeviceDataCB(device, element, value, pressed);
}
