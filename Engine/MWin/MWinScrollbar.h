// The toolkit's two scrollbars. Each holds a value between a minimum and a maximum, shows it as a
// thumb on a track and lets the user change it by dragging the thumb, clicking the track (one page
// towards the pointer), the optional arrows (one line), the mouse wheel and the arrow and page
// keys. A scrollbar can write its value as text into its own label, snap it to a grid, keep a
// bound variable up to date and call back on every change.
//
// The vertical and the horizontal bar are twins: what they share lives in MWinScrollbar, and each
// adds its own axis, key map and value text. A scrollbar takes no input until one of its
// SetValues forms has run.
#ifndef MWIN_SCROLLBAR_H
#define MWIN_SCROLLBAR_H

#include "Engine/MWin/MWinButton.h"

class MWinScrollbar : public MWinButton
{
public:
	~MWinScrollbar() override;

	// Set-up.
	void Reset();
	void TurnOnArrows(char on);
	void SetValues(int min, int max, int page, int step);
	void SetValuesDouble(double min, double max, double page, double step);
	void DoSetValuesDouble(double min, double max, double page, double step);
	void SetValuesFloat(float min, float max, float page, float step);
	void SetValuesLong(int min, int max, int page, int step);

	// The value. Every change passes through SetPosDouble.
	void SetPosDouble(double value, char dragging, char always, char call_back);
	void SetPos(int value, char call_back);
	void SetPosFloat(float value, char call_back);
	void SetPosLong(int value, char call_back);
	void SetPosUnsignedLong(unsigned int value, char call_back);
	double GetPosDouble();
	float GetPosFloat();
	int GetPos();
	int GetPosLong();
	double GetMin() const { return m_min; }
	double GetMax() const { return m_max; }
	double GetPageStep() const { return m_page; }
	double GetLineStep() const { return m_step; }
	double ApplySnap(double value);
	void SetSnapFloat(float snap) { m_snap = snap; }
	float GetSnap() const { return m_snap; }

	// The value text.
	void UpdateText();

	// Bound variables: register with the control and take the value from the variable at once.
	char RegisterCharVariable(char* var, char call_back);
	char RegisterUnsignedCharVariable(unsigned char* var, char call_back);
	char RegisterIntVariable(int* var, int mult, char call_back);
	char RegisterLongVariable(int* var, int mult, char call_back);
	char RegisterUnsignedLongVariable(unsigned int* var, unsigned int mult, char call_back);
	char RegisterFloatVariable(float* var, float mult, char call_back);
	void UpdateFromRegisteredVariable(char call_back);

	// Stepping.
	void Jump(int direction);
	void DraggingOver();
	char IsDragging() const { return m_dragging; }
	// Shown and under the pointer (the controls that own a bar ask before handing it a press).
	char IsUnderPointer();

	// Overridden control operations.
	void Render() override;
	char HandleMouseButtonPressed(char other_button, char down, char unused) override;
	char HandleMouseButtonDoubleClicked(char other_button) override;
	void HandleMouseButtonPressCanceled() override;
	void HandleMouseMove() override;
	char HandleMouseWheel(int delta) override;
	char HandleKeyDown(int key) override;
	char KeepFocusOnMouseMove() override;
	void Deactivate() override;

	void RenderNoPrepare();
	void RenderButton(_MWinTextureState state);

protected:
	MWinScrollbar(MWin* mw, const char* id, MWinGroup* group, _MWinButtonType type, const char* texbut_id,
	              const char* text, float x, float y, float w, float h);

	char IsHorizontal() const { return m_own_kind == MWIN_BUTTON_TYPE_HORZ_SCROLLBAR; }
	char IsOwnKind() const { return m_type == m_own_kind; }
	// The operation's label in reports, naming the twin that runs it.
	const char* Label(const char* horizontal, const char* vertical) const;
	// Geometry along the bar's axis (the track, the thumb and the pointer).
	float AxisStart();
	float AxisLength();
	float ThumbLength(MWinLayoutSettings* layout);
	float TrackMargin(MWinLayoutSettings* layout);
	float PointerOnAxis();
	char ArrowStep(int forward);
	char PageMove(int direction);
	// SetPosDouble and DraggingOver; 0 when a callback removed the control.
	char DoSetPos(double value, char dragging, char always, char call_back);
	void StoreValues(double min, double max, double page, double step);
	char TakeRegisteredValue(char registered, const void* var, double value, char call_back);
	char DoDraggingOver();
	char CallBack(char dragging, double value);
	// The share of the track that a value takes (the horizontal bar may use a log scale).
	double TrackFraction(double value);
	double ValueFromLinear(double linear);
	// The prefix kept in front of the value text: the current text, or none.
	void KeepTextPrefix(char keep_prefix);

public:
	// The thumb's start on screen and the value under a screen coordinate, along the axis.
	float GetThumbScreenPos();
	double DoGetValueFromScreen(float pos);

	_MWinButtonType m_own_kind;  // the kind the class was built as
	double m_value;
	double m_min;
	double m_max;
	double m_page;
	double m_step;
	char m_log_scale;  // horizontal only
	float m_log_base;  // horizontal only
	char m_auto_text;  // 0 off, 1 + decimals, or 'd' for whole numbers (horizontal)
	int m_prefix_len;
	float m_text_mult;
	float m_snap;
	char m_brackets;  // horizontal only; the vertical bar always brackets after a prefix
	char m_dragged;
};

class MWinVertScrollbar : public MWinScrollbar
{
public:
	MWinVertScrollbar(MWin* mw, const char* id, MWinGroup* group, const char* texbut_id, const char* text, float x,
	                  float y, float w, float h);

	void SetAutoTextFloat(char on, char decimals, char keep_prefix, float mult);
	char ArrowPress(int forward) { return ArrowStep(forward); }
	float GetScreenYPos() { return GetThumbScreenPos(); }
	float GetYPosFromScreen(float y) { return (float)DoGetValueFromScreen(y); }
	float DoGetYPosFromScreen(float y) { return (float)DoGetValueFromScreen(y); }
};

class MWinHorzScrollbar : public MWinScrollbar
{
public:
	MWinHorzScrollbar(MWin* mw, const char* id, MWinGroup* group, const char* texbut_id, const char* text, float x,
	                  float y, float w, float h);

	void SetAutoTextFloat(char on, char decimals, char keep_prefix, float mult, char brackets);
	void SetAutoText(int on, char keep_prefix, char brackets);
	void UseLogScale(char on, float base);
	char IsMouseVieportCursorInButton();
	void ArrowPress(int forward) { ArrowStep(forward); }
	float GetScreenXPos() { return GetThumbScreenPos(); }
	float GetXPosFromScreen(float x) { return (float)DoGetValueFromScreen(x); }
	float DoGetXPosFromScreen(float x) { return (float)DoGetValueFromScreen(x); }
};

#endif
