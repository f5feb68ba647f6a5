// A control that shows a long formatted text in a fixed area: word-wrapped paragraphs in up to
// five styles and three alignments (see MWinScriptButtonParagraphs.h for the tags), scrolled line
// by line with its own vertical scrollbar when the text does not fit.
//
// The control keeps a pointer to the caller's text (or to its own label), never a copy: the text
// must stay alive and unchanged while it shows; Reload parses it again after a change.
#ifndef MWIN_SCRIPT_BUTTON_H
#define MWIN_SCRIPT_BUTTON_H

#include "Engine/MWin/EngScroller.h"
#include "Engine/MWin/MWinButton.h"
#include "Engine/MWin/MWinScriptButtonParagraphs.h"

class MWinVertScrollbar;

#define MWIN_SCRIPT_NUM_STYLES 5  // style 0 is the control's own text look
#define MWIN_SCRIPT_SCROLLBAR_ID "Script_VS"

struct _MWinScriptStyle
{
	float r, g, b, a;
	float scale;  // 0 or less: no scale of its own
};

class MWinScriptButton : public MWinButton
{
public:
	MWinScriptButton(MWin* mw, const char* id, MWinGroup* group, const char* texbut_id, float x, float y, float w,
	                 float h);
	~MWinScriptButton() override;

	void Reset();
	void Free();
	void SetTextPointer(char* text);
	void SetTextPointerToButtonText();
	void ClearText();
	void Reload();
	void SetStyle(int style, float r, float g, float b, float a, float scale);
	void SetTextColours(float r, float g, float b, float a);

	void ParseText();
	void CalcLinesInPars();
	void GetSideBarDimensions();

	int GetNumParagraphs() const { return m_num_paragraphs; }
	const MWinScriptParagraph* GetParagraph(int n) const;
	int GetTotalLines() const { return m_total_lines; }
	int GetLinesPerPage() const { return m_lines_per_page; }
	float GetFirstDisplayedLine() const { return m_first_line; }
	char IsSideBarShown() const { return m_sidebar_shown; }
	MWinVertScrollbar* GetScrollbar() { return m_scrollbar; }

	// Overridden control operations.
	void PositionUpdated() override;
	char Tick() override;
	void Render() override;
	char HandleMouseButtonPressed(char other_button, char down, char unused) override;
	char HandleMouseButtonDoubleClicked(char other_button) override;
	void HandleMouseButtonPressCanceled() override;
	void HandleMouseMove() override;
	char HandleMouseWheel(int delta) override;
	char HandleKeyDown(int key) override;
	char KeepFocusOnMouseMove() override;
	void Activate() override;
	void Deactivate() override;

	void RenderBack(_MWinTextureState state);
	void RenderTexts();

	char* m_script_text;
	MWinScriptParagraph* m_paragraphs;
	int m_num_paragraphs;
	float m_first_line;
	int m_lines_per_page;
	int m_total_lines;
	char m_needs_sidebar;
	float m_script_text_width;
	char m_sidebar_shown;
	_MWinScriptStyle m_styles[MWIN_SCRIPT_NUM_STYLES];  // [1] to [4] are used
	EngScroller m_scroller;                             // handheld and tablet builds only
	MWinVertScrollbar* m_scrollbar;                     // owned, drawn and fed by the control
};

#endif
