// The championship save slots: the driver's eight slots, each empty or holding a championship,
// to start a new championship in, continue or delete. Keeps the slot that the championship
// screens save into.
#ifndef C_LOAD_CC_H
#define C_LOAD_CC_H

#include "ALL/MWin/Collections/CLoadCollectionController.h"
#include "ALL/MWin/Control/ChampSlotFile.h"

#define C_LOAD_PATH_SIZE 1024

class CLoadCC final : public CLoadCollectionController
{
public:
	CLoadCC(MWinScreens* screens, MWin* mwin, Game* game);

	void StartingCB(void* data) override;
	void TickCB() override {}
	void RenderCB(_MWinRenderStage) override {}
	char ButtonsCallback(MWinButton* button, _MWinButtonCallbackInfo* info) override;

	// Reads the slot into the slot record; with load 1 an accepted slot also becomes the
	// championship. 1 when the slot holds a championship the game can use.
	char LoadSlot(int slot, char load);
	// 1 when the championship is in the current slot's file; a failure keeps the earlier save.
	char SaveToCurrentSlot();
	// Saves, and tells the player when the save failed; for callers that have shown their next
	// screen already (a screen change closes any popup).
	char SaveToCurrentSlotOrTell();
	// The slot's file into path; 0 (and an empty path) when the driver has no usable name.
	char SetSlotFilename(int slot, char create_folder);

	void NewCB(_MWinButtonCallbackInfo* info, int row, int slot);
	void LoadCB(_MWinButtonCallbackInfo* info, int row, int slot);
	void DeleteCB(_MWinButtonCallbackInfo* info, int row, int slot);
	static void AfterDeletePopupCB_Static(MWin* mwin, char result, void* controller);
	void AfterDeletePopupCB(char result);
	void OptionsCB();
	void QuitCB();

	char path[C_LOAD_PATH_SIZE];
	int current_slot;
	unsigned char slot_record[CHAMP_SLOT_BYTES];
	char slot_used[CHAMP_NUM_SLOTS];
	int slot_to_delete;

private:
	// The slot whose row holds button in buttons, or -1.
	static int RowOf(MWinButton* button, MWinButton* const (&buttons)[C_LOAD_NUM_SLOTS]);
	void DeleteSlotFile(int slot);
};

#endif
