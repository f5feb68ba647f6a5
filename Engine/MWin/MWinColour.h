// MWinColour: an RGB colour picker made of three horizontal scrollbars stacked in its area (hue,
// saturation, brightness), each drawn over a picture of the colours it offers. The pictures go
// through three textures that every colour picker shares (kept by the texture registry). A bound
// _ColourRGB variable is kept as colour x scale + offset.
#ifndef MWIN_COLOUR_H
#define MWIN_COLOUR_H

#include "Engine/MWin/MWinButton.h"

class MWinHorzScrollbar;

enum
{
    MWIN_COLOUR_NUM_BARS = 3,  // hue, saturation, brightness
    MWIN_COLOUR_PIC_WIDTH = 256,
    MWIN_COLOUR_PIC_HEIGHT = 32,
    MWIN_COLOUR_PIC_BYTES = MWIN_COLOUR_PIC_WIDTH * MWIN_COLOUR_PIC_HEIGHT * 3,
};

// Entry i of the hue strip: red through magenta, blue, cyan, green and yellow back to red.
void MWinColourHueEntry(int i, float rgb[3]);

// A bar's change reaches its picker through this (the bar's number first, the picker as user).
void MWinColour_ScrollbarsCallback(MWin* mw, _MWinButtonCallbackInfo* info, int a, int b, void* user);

class MWinColour : public MWinButton
{
public:
    MWinColour(MWin* mw, const char* id, MWinGroup* group, const char* texbut_id, const char* text, float x, float y,
               float w, float h);
    ~MWinColour() override;

    void PositionUpdated() override;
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

    void Reset();
    char CreateScrollbarsIfNeeded();
    void Set(float r, float g, float b, char call_back);
    void Set(const _ColourRGB* colour, char call_back);
    _ColourRGB* Get(_ColourRGB* out);
    void Get(float* r, float* g, float* b);
    char RegisterVariable(_ColourRGB* var) { return RegisterVariableMult(var, 1, 0); }
    char RegisterVariableMult(_ColourRGB* var, float scale, float offset);
    void UpdateFromRegisteredVariable(char call_back);
    void UpdateVar();
    void UpdateFromScrollbars(char call_back);
    void UpdateFromCurrentValues(char call_back);
    void UpdatePartsFromValue();
    void CalcCurrentColour();
    void ScrollbarsCallback(MWin* mw, _MWinButtonCallbackInfo* info, int a, int b);

    float GetHue() const { return m_hue; }
    float GetSaturation() const { return m_saturation; }
    float GetBrightness() const { return m_brightness; }
    MWinHorzScrollbar* GetBar(int n) { return (n >= 0 && n < MWIN_COLOUR_NUM_BARS) ? m_bars[n] : nullptr; }
    const unsigned char* GetPicture(int n) const
    {
        return (n >= 0 && n < MWIN_COLOUR_NUM_BARS) ? m_pictures[n] : nullptr;
    }

private:
    char HasAllBars() const { return m_bars[0] && m_bars[1] && m_bars[2]; }
    char IsAnyBarDragging();
    void DeleteBars();
    void CallBackWithDragging(char dragging);

    float m_r, m_g, m_b;
    float m_var_scale, m_var_offset;
    float m_hue;         // 0 to 255, an index into the hue strip
    float m_saturation;  // 0 to 1
    float m_brightness;  // 0 to 1
    unsigned char* m_pictures[MWIN_COLOUR_NUM_BARS];
    MWinHorzScrollbar* m_bars[MWIN_COLOUR_NUM_BARS];
};

#endif
