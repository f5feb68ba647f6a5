/*
 * Lists the current driver's championship save slots and acts on them. StartingCB reads each slot
 * through LoadSlot into slot_record. It enables New on empty or unreadable slots and Load and
 * Delete on readable ones, and labels each row with class, level and stage. SetSlotFilename builds
 * the per-driver file name in path, which reading, saving and deleting all share, so each of these
 * calls overwrites it. current_slot is set by New or by an accepted Load, and it is the slot that
 * SaveToCurrentSlot later writes.
 */
#include "ALL/MWin/Control/CLoadCC.h"

#include <stdio.h>
#include <string.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngFile.h"
#include "Engine/MWin/MWin.h"
#include "Engine/MWin/MWinButton.h"
#include "Engine/MWin/MWinScreens.h"
#include "Multi_Engine/Misc/PrefFolder.h"
#include "ALL/MWin/Collections/TarvoNames.h"
#include "ALL/Source/Main/ChampClass.h"
#include "ALL/Source/Main/Game.h"
#include "ALL/Source/Main/TarvoScreens.h"

CLoadCC::CLoadCC(MWinScreens* screens, MWin* mwin, Game* game)
	: CLoadCollectionController(screens, mwin, game), current_slot(0), slot_to_delete(0)
{
	path[0] = 0;
	memset(slot_record, 0, sizeof(slot_record));
	memset(slot_used, 0, sizeof(slot_used));
}

char CLoadCC::SetSlotFilename(int slot, char create_folder)
{
	path[0] = 0;
	const char* name = m_game->current_driver->name;
	if (slot < 0 || slot >= CHAMP_NUM_SLOTS || !name[0] || strlen(name) >= USER_NAME_SIZE ||
	    !PrefFolderIsSafeName(name))
	{
		DebugErrorAlt(ENG_FUNC, "No slot file for slot %d", slot);
		return 0;
	}
	const char* folder = PrefFolderGetSubFolder("Drivers", create_folder);
	if (!folder || !folder[0]) return 0;
	// For driver name N and slot 2 this gives the Drivers folder, "/", then N_Champ2.tch. A result
	// that does not fit in path counts as a failure and is not used truncated.
	int n = snprintf(path, sizeof(path), "%s%s%s_Champ%d.tch", folder, "/", name, slot);
	if (n < 0 || n >= (int)sizeof(path))
	{
		DebugErrorAlt(ENG_FUNC, "Path too long");
		path[0] = 0;
		return 0;
	}
	return 1;
}

char CLoadCC::LoadSlot(int slot, char load)
{
	// A slot without a usable file name clears slot_record. A failed read returns 0 and leaves the
	// championship as it was.
	if (!SetSlotFilename(slot, 0))
	{
		memset(slot_record, 0, sizeof(slot_record));
		return 0;
	}
	if (!ChampSlotRead(path, slot_record, m_game)) return 0;
	// The record replaces the live championship image only when load is set and the read
	// succeeded.
	if (load) memcpy(m_game->championship->GetSlotImage(), slot_record, CHAMP_SLOT_BYTES);
	return 1;
}

char CLoadCC::SaveToCurrentSlot()
{
	if (!SetSlotFilename(current_slot, 1)) return 0;
	// Stamps the current format version into the championship before its image is written.
	m_game->championship->version = CHAMP_VERSION;
	return ChampSlotWrite(path, m_game->championship->GetSlotImage());
}

char CLoadCC::SaveToCurrentSlotOrTell()
{
	if (SaveToCurrentSlot()) return 1;
	m_mwin->PopupMessage("ERROR", "THE CHAMPIONSHIP COULD NOT BE SAVED");
	return 0;
}

void CLoadCC::StartingCB(void*)
{
	for (int slot = 0; slot < CHAMP_NUM_SLOTS; slot++)
	{
		slot_used[slot] = LoadSlot(slot, 0);
		// Empty or unreadable slots offer only New. slot_used keeps each slot's read result.
		if (!slot_used[slot])
		{
			NewButtons[slot]->Enable();
			LoadButtons[slot]->Disable();
			DeleteButtons[slot]->Disable();
			Names[slot]->SetText("EMPTY");
			continue;
		}
		NewButtons[slot]->Disable();
		LoadButtons[slot]->Enable();
		DeleteButtons[slot]->Enable();
		// A scratch ChampClass decodes the slot record, so the live championship is not touched by
		// the listing.
		ChampClass listed(m_game);
		memcpy(listed.GetSlotImage(), slot_record, CHAMP_SLOT_BYTES);
		const char* formula = TarvoFormulaName(listed.formula);
		const char* level = TarvoLevelName(listed.level);
		// A stage past the last means every stage was run. Otherwise stages count from 1 on
		// screen, so stage 0 shows as STAGE 1.
		if (listed.stage > CHAMP_NUM_STAGES - 1)
			Names[slot]->SetTextPrintf("%s - %s - FINISHED", formula, level);
		else
			Names[slot]->SetTextPrintf("%s - %s - STAGE %d", formula, level, listed.stage + 1);
	}
	Quit->SetEscapeButtonForParentWindow();
}

int CLoadCC::RowOf(MWinButton* button, MWinButton* const (&buttons)[C_LOAD_NUM_SLOTS])
{
	for (int slot = 0; slot < C_LOAD_NUM_SLOTS; slot++)
		if (button && buttons[slot] == button) return slot;
	return -1;
}

char CLoadCC::ButtonsCallback(MWinButton* button, _MWinButtonCallbackInfo* info)
{
	// The row passed on is slot + 1, counting from 1.
	if (button == Options) OptionsCB();
	else if (button == Quit) QuitCB();
	else if (int slot = RowOf(button, NewButtons); slot >= 0) NewCB(info, slot + 1, slot);
	else if (int slot = RowOf(button, LoadButtons); slot >= 0) LoadCB(info, slot + 1, slot);
	else if (int slot = RowOf(button, DeleteButtons); slot >= 0) DeleteCB(info, slot + 1, slot);
	else return 0;
	return 1;
}

void CLoadCC::DeleteSlotFile(int slot)
{
	// May create the Drivers folder. A file that does not exist is not treated as an error.
	if (!SetSlotFilename(slot, 1)) return;
	if (EngFileExists(path, 0) && !EngFileDelete(path, 0)) DebugErrorAlt(ENG_FUNC, "Deletion failed.");
}

void CLoadCC::NewCB(_MWinButtonCallbackInfo*, int, int slot)
{
	current_slot = slot;
	// "New" is offered only on empty slots: a file there could not be read.
	DeleteSlotFile(slot);
	// Starts a fresh championship in memory; nothing is written to the slot file here.
	m_game->championship->New();
	m_screens->GotoScreen(C_NEW_SCREEN_ID, nullptr);
}

void CLoadCC::LoadCB(_MWinButtonCallbackInfo*, int, int slot)
{
	// LoadSlot with load 1 has already replaced the championship before the licence check below,
	// including when that check refuses it.
	if (!LoadSlot(slot, 1)) return;
	ChampClass* champ = m_game->championship;
	UserRecord* driver = m_game->current_driver;
	// The driver must hold the licence for the loaded class and level. On refusal current_slot
	// keeps its earlier value.
	if (!driver->formulas[champ->formula].have_license[champ->level])
	{
		m_mwin->PopupMessage(nullptr, "YOU DO NOT HAVE THE REQUIRED RACING LICENSE FOR THIS CHAMPIONSHIP");
		return;
	}
	driver->formula_zzz = champ->formula;
	driver->formulas[champ->formula].level_zzz = champ->level;
	current_slot = slot;
	m_screens->GotoScreen(C_RACE_SCREEN_ID, nullptr);
}

void CLoadCC::DeleteCB(_MWinButtonCallbackInfo*, int, int slot)
{
	// The slot waits in slot_to_delete until the popup answers through the static callback, which
	// gets this controller as its data.
	slot_to_delete = slot;
	m_mwin->PopupOkCancel("DELETE CHAMPIONSHIP", "Are you sure you want to delete this championship ?",
	                      AfterDeletePopupCB_Static, this);
}

void CLoadCC::AfterDeletePopupCB_Static(MWin*, char result, void* controller)
{
	if (controller) ((CLoadCC*)controller)->AfterDeletePopupCB(result);
}

void CLoadCC::AfterDeletePopupCB(char result)
{
	// Only result 1 deletes. The listing is then rebuilt by running StartingCB again.
	if (result != 1) return;
	DeleteSlotFile(slot_to_delete);
	StartingCB(nullptr);
}

void CLoadCC::OptionsCB() { m_screens->GotoScreen(OPTIONS_SCREEN_ID, nullptr); }
void CLoadCC::QuitCB() { m_screens->GoBack(); }
