// The toolkit's list of collections. Draws them in list order, picks the last one under the
// pointer for presses, and hands keys to the active ones in order.
#ifndef MWIN_DESKTOP_H
#define MWIN_DESKTOP_H

#include "Engine/MWin/MWinID.h"

class MWinDesktop
{
public:
	explicit MWinDesktop(MWin* mwin);
	~MWinDesktop();
	MWinDesktop(const MWinDesktop&) = delete;
	MWinDesktop& operator=(const MWinDesktop&) = delete;

	MWinCollection* AddCollection(const char* id);
	char DoesCollectionExist(const char* id);
	MWinCollection* GetCollectionFromID(const char* id, char log = 1);
	char RemoveCollection(const char* id);
	void RemoveAllCollections();
	char SetActiveCollection(const char* id);
	char ActivateCollectionUnderMouse();
	char DoActivateCollectionUnderMouse();
	MWinCollection* GetActiveCollection();
	MWinWindow* GetActiveWindow();
	MWinButton* GetActiveButton();
	MWinCollection* GetFirstCollection() { return m_first; }
	// 1 when the collection is still in the list (found from its head).
	char IsCollectionInList(const MWinCollection* collection);
	int GetNumCollections();
	// How many collections were added so far: it changes whenever a screen or a popup opens.
	unsigned int GetCollectionsAdded() const { return m_collections_added; }

	char Tick();
	void RenderAllExceptPopupCollection();
	char RenderPopupCollection();
	char CreateGraphicsObjects();
	char CreateBgTextures();
	void DestroyGraphicsObjects();
	void DestroyBgTextures();

	void SetDarken(char on, float amount);
	void SetDarken(char on) { m_darken = on; }
	char IsDarkenOn() const { return m_darken; }
	float GetDarkenAmount() const { return m_darken_amount; }
	char IsAlive() const { return m_alive; }
	MWin* GetMWin() { return m_mwin; }

	// Input (the route).
	char HandleMouseMove();
	char HandleButtonPressed(char button, char pressed, char third);
	char HandleMouseButtonDoubleClicked(char button);
	char HandleMouseWheel(int delta);
	char HandleKeyDown(int key);
	char HandleKeyDownUChar(unsigned char c);
	char HandleKeyUp(int key);

	// Linking, used by the collections.
	void UnlinkCollection(MWinCollection* collection);

private:
	MWinCollection* GetLastCollectionUnderMouse();
	MWinButton* GetActiveButtonWithOpenList();

	char m_alive;
	MWin* m_mwin;
	MWinCollection* m_first;
	unsigned int m_collections_added;
	char m_darken;
	float m_darken_amount;
};

#endif
