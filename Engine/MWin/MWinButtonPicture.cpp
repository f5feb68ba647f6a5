// MWinButton pictures and pies. Any control that draws a normal background can show a caller's
// texture or animated picture over its area; the pie (kind 12) shows a value as a wedge over a
// disk, drawn from three triangle fans.
#include <cmath>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngDevice.h"
#include "Engine/ALL/EngPicture.h"
#include "Engine/ALL/EngTexture.h"
#include "Engine/MWin/MWin.h"
#include "Engine/MWin/MWinButton.h"

// ---- Picture ----

void MWinButton::PictureReset()
{
    // Clears only the attachment and the two flags. The stored texture coordinates and border
    // sizes keep their values, whereas PictureRemoveTextureFromButton also zeroes them.
    m_pic_state = 0;
    m_pic_texture = nullptr;
    m_pic_picture = nullptr;
    m_pic_animate = 0;
    m_pic_rect_flag = 0.0f;
    m_pic_borders_flag = 0.0f;
}

void MWinButton::PictureAttachTextureToButton(EngTexture* texture, char blend_type)
{
    // A null texture detaches whatever was attached before, picture or texture.
    if (!texture)
    {
        DebugError(ENG_FUNC, "No texture");
        PictureRemoveTextureFromButton();
        return;
    }
    // A texture that is not loaded is still attached; the only effect is the warning.
    if (!texture->IsOk())
        DebugError(ENG_FUNC, "Warning: texture is not loaded");
    m_pic_texture = texture;
    // m_pic_state is 0 when nothing is attached, 2 for a picture, and blend_type + 4 for a
    // texture. For example, blend_type 0 gives state 4, which PictureDraw turns back into
    // EnableBlendingType(0), and blend_type -1 gives state 3, which is drawn with blending
    // disabled.
    m_pic_state = (signed char)(blend_type + 4);
    m_pic_picture = nullptr;
    // With the flag cleared, the whole texture is drawn until PictureSetTextureCoordinates is
    // called again.
    m_pic_rect_flag = 0.0f;
    RedrawNeeded();
}

char MWinButton::PictureAttachPictureToButton(EngPicture* picture, char animate)
{
    // Returns 0 after detaching everything when given no picture, and 1 once the picture is
    // attached.
    if (!picture)
    {
        DebugError(ENG_FUNC, "No picture");
        PictureRemoveTextureFromButton();
        return 0;
    }
    m_pic_state = 2;
    m_pic_picture = picture;
    m_pic_animate = animate;
    // The texture is cleared so that PictureDraw takes the picture branch.
    m_pic_texture = nullptr;
    m_pic_rect_flag = 0.0f;
    RedrawNeeded();
    return 1;
}

void MWinButton::PictureSetBlendType(char blend_type)
{
    // Only texture states (3 and above) take a blend type, so states 0 and 2 are rejected.
    if (m_pic_state <= 2)
    {
        DebugError(ENG_FUNC, "No picture attached.");
        return;
    }
    m_pic_state = (signed char)(blend_type + 4);
    RedrawNeeded();
}

void MWinButton::PictureSetTextureCoordinates(float left, float top, float right, float bottom)
{
    // Coordinates are accepted only while a loaded texture is attached, so they must be set after
    // PictureAttachTextureToButton.
    if (m_pic_state <= 2 || !m_pic_texture || !m_pic_texture->IsOk())
    {
        DebugError(ENG_FUNC, "Texture Not Ok");
        return;
    }
    m_pic_left = left;
    m_pic_top = top;
    m_pic_right = right;
    m_pic_bottom = bottom;
    m_pic_rect_flag = 1.0f;
    RedrawNeeded();
}

void MWinButton::PictureSetTextureCoordinates(_TexCoords* coords)
{
    // A null pointer selects the full texture, 0 to 1. This still sets the rect flag, so DrawPart
    // is used.
    if (coords)
        PictureSetTextureCoordinates(coords->left, coords->top, coords->right, coords->bottom);
    else
        PictureSetTextureCoordinates(0.0f, 0.0f, 1.0f, 1.0f);
}

void MWinButton::PictureSetBorders(float left, float top, float right, float bottom)
{
    // Taken from the size now; a later resize keeps these borders.
    m_pic_borders_flag = 1.0f;
    // Borders are percentages of the current size. For example, 10 on a width of 200 gives 20
    // pixels.
    m_pic_border_left = left * m_actual_area.w / 100.0f;
    m_pic_border_right = right * m_actual_area.w / 100.0f;
    m_pic_border_top = top * m_actual_area.h / 100.0f;
    m_pic_border_bottom = bottom * m_actual_area.h / 100.0f;
    RedrawNeeded();
}

void MWinButton::PictureSetBorders(float horizontal, float vertical)
{
    // The horizontal value applies to the left and right borders, and the vertical value to the
    // top and bottom.
    PictureSetBorders(horizontal, vertical, horizontal, vertical);
}

void MWinButton::PictureSetBorders(float all)
{
    PictureSetBorders(all, all, all, all);
}

void MWinButton::PictureRemoveTextureFromButton()
{
    m_pic_state = 0;
    m_pic_texture = nullptr;
    m_pic_picture = nullptr;
    m_pic_animate = 0;
    m_pic_rect_flag = 0.0f;
    m_pic_left = m_pic_top = m_pic_right = m_pic_bottom = 0.0f;
    m_pic_borders_flag = 0.0f;
    m_pic_border_left = m_pic_border_top = m_pic_border_right = m_pic_border_bottom = 0.0f;
    RedrawNeeded();
}

char MWinButton::PictureTick()
{
    // Texture states have no picture, so this returns 0 for them as well as for an empty or still
    // picture. An animated picture advances by 1.0 on each call.
    if (m_pic_state == 0 || !m_pic_picture || !m_pic_animate)
        return 0;
    m_pic_picture->Tick(1.0f);
    return 1;
}

// The area a picture is drawn in: the control's, inset by the borders when set.
_Dimension MWinButton::PictureArea()
{
    _Dimension area = m_actual_area;
    if (m_pic_borders_flag != 0.0f)
    {
        // For example, an area 100 wide with left border 10 and right border 5 becomes x + 10 and
        // width 85.
        area.x += m_pic_border_left;
        area.y += m_pic_border_top;
        area.w -= m_pic_border_left + m_pic_border_right;
        area.h -= m_pic_border_top + m_pic_border_bottom;
    }
    return area;
}

void MWinButton::PictureDraw()
{
    // Nothing is drawn without a device or an attachment.
    if (!eng_main_device || m_pic_state == 0)
        return;
    // The blending state is saved here and restored at the end, so the blending changed below does
    // not outlast this draw.
    eng_main_device->SaveOrRestoreBlendingState(1);
    _Dimension area = PictureArea();
    if (m_pic_state == 2 && m_pic_picture)
    {
        m_pic_picture->SetDrawArea(&area);
        // When tinted, a picture takes only the tint's alpha, not its colour.
        if (m_tint_mode != 0)
            m_pic_picture->DrawWithAlpha(m_tint_colour.a);
        else
            m_pic_picture->Draw();
    }
    else if (m_pic_state >= 3 && m_pic_texture)
    {
        // State 3 is the blend type -1 case and draws with blending disabled.
        if (m_pic_state >= 4)
            eng_main_device->EnableBlendingType(m_pic_state - 4);
        else
            eng_main_device->DisableBlending();
        // The colour is set in both cases, so the texture always matches the current tint mode
        // when drawn.
        if (m_tint_mode != 0)
            m_pic_texture->SetColour(&m_tint_colour);
        else
            m_pic_texture->SetColour(1.0f, 1.0f, 1.0f, 1.0f);
        m_pic_texture->PositionRatioed(&area);
        // The stored rectangle is used only after PictureSetTextureCoordinates has set the flag.
        if (m_pic_rect_flag != 0.0f)
            m_pic_texture->DrawPart(m_pic_left, m_pic_top, m_pic_right, m_pic_bottom);
        else
            m_pic_texture->Draw();
    }
    eng_main_device->SaveOrRestoreBlendingState(0);
}

// ---- Pie ----

// The toolkit's pie defaults hold the three colours as nine floats in a row.
static void PieDefaultColours(MWin* mw, float colours[9])
{
    // The values are copied as colour1 RGBA, then colour2 RGBA, then value, and PieUpdatePositions
    // reads them three at a time per fan.
    const MWinPieDefaults& d = mw->GetSettings()->pie_defaults;
    const float values[9] = {d.colour1[0], d.colour1[1], d.colour1[2], d.colour1[3], d.colour2[0],
                             d.colour2[1], d.colour2[2], d.colour2[3], d.value};
    for (int i = 0; i < 9; i++)
        colours[i] = values[i];
}

void MWinButton::PieReset()
{
    // The default shows half of a maximum of 1. Colours are loaded only once the control has its
    // MWin.
    m_pie_value = 0.5f;
    m_pie_max = 1.0f;
    if (m_mw)
        PieDefaultColours(m_mw, m_pie_colours);
}

void MWinButton::PieSetColours(float r1, float g1, float b1, float r2, float g2, float b2, float r3, float g3,
                               float b3)
{
    const float triples[3][3] = {{r1, g1, b1}, {r2, g2, b2}, {r3, g3, b3}};
    for (int fan = 0; fan < 3; fan++)
    {
        // A negative red skips that triple and keeps the fan's current colour. For example, r2 =
        // -1 leaves the disk unchanged.
        if (triples[fan][0] < 0.0f)
            continue;
        for (int c = 0; c < 3; c++)
            m_pie_colours[fan * 3 + c] = triples[fan][c];
    }
    // The vertices are rebuilt because each vertex carries its own colour.
    PieUpdatePositions();
}

void MWinButton::PieSetValuesFloat(float value, float max)
{
    // The negated form also rejects NaN. A value outside [0, max], or a max of 0 or below, is
    // ignored without a message.
    if (!(value >= 0.0f && value <= max && max > 0.0f))
        return;
    m_pie_value = value;
    m_pie_max = max;
    PieUpdatePositions();
}

char MWinButton::PieRegisterFloatVariable(float* var, float mult)
{
    RegisterFloatVariable(var, mult);
    // A null variable is still registered but is not read.
    if (!var)
        return 1;
    PieUpdateFromRegisteredVariable(0);
    return 1;
}

void MWinButton::PieUpdateFromRegisteredVariable(char)
{
    if (m_var.type != MWIN_VAR_FLOAT || !m_var.float_p)
        return;
    // For example, a variable of 2 with mult 0.5 and max 1 gives 1. Values below 0 become 0.
    float value = *m_var.float_p * m_var.float_mult;
    if (value > m_pie_max)
        value = m_pie_max;
    if (value < 0.0f)
        value = 0.0f;
    m_pie_value = value;
    PieUpdatePositions();
}

char MWinButton::PieCreateGraphicsObjects()
{
    // Nothing is created here; PieUpdatePositions creates the lists on first use.
    return 1;
}

void MWinButton::PieDestroyGraphicsObjects()
{
    for (EngTriangleList& list : m_pie_lists)
        list.Destroy();
}

void MWinButton::PieUpdatePositions()
{
    if (!eng_main_device)
        return;
    for (EngTriangleList& list : m_pie_lists)
    {
        // If any list fails to create, the whole update stops and no vertices are set.
        if (!list.IsCreated() && !list.Create(ENG_TRIANGLE_LIST_POSITIONS_COLOURS, nullptr, MWIN_PIE_NUM_TRIANGLES))
            return;
    }
    MWinLayoutSettings* layout = GetLayoutSettings();
    if (!layout || !m_mw)
        return;
    const MWinPieDefaults& defaults = m_mw->GetSettings()->pie_defaults;
    const _Dimension& a = m_actual_area;
    float cx = a.x + a.w / 2.0f, cy = a.y + a.h / 2.0f;
    // Both insets are fractions of the size. For example, at width 100 with rim 0.05 and disk 0.1,
    // the rim's x radius is 45 and the disk's and wedge's is 35.
    float rim_inset = layout->pie_values[0], disk_inset = layout->pie_values[1];
    float alpha = m_tint_mode != 0 ? m_tint_colour.a : 1.0f;
    // Fans: 0 the wedge, 1 the disk, 2 the rim.
    for (int fan = 0; fan < 3; fan++)
    {
        // A fan turned off in the defaults keeps its old vertices, and PieRenderButton skips it.
        if (!defaults.flags[fan])
            continue;
        float rx = a.w / 2.0f - rim_inset * a.w;
        float ry = a.h / 2.0f - rim_inset * a.h;
        if (fan != 2)
        {
            rx -= disk_inset * a.w;
            ry -= disk_inset * a.h;
        }
        // Radii are kept at least 1 pixel, however large the insets.
        if (rx < 1.0f)
            rx = 1.0f;
        if (ry < 1.0f)
            ry = 1.0f;
        float f = 1.0f;
        // Only the wedge is partial. The disk and rim use f = 1, a full turn.
        if (fan == 0)
            f = m_pie_max > 0.0f ? m_pie_value / m_pie_max : 0.0f;
        const float* rgb = &m_pie_colours[fan * 3];
        EngTriangleList& list = m_pie_lists[fan];
        for (int i = 0; i < MWIN_PIE_NUM_TRIANGLES; i++)
        {
            // At i = 0 the point is (cx - rx, cy). The fan then sweeps f of a full turn, with each
            // of the MWIN_PIE_NUM_TRIANGLES triangles covering f/N of it. For example, f = 0.5
            // ends at (cx + rx, cy).
            float a0 = -((float)i * f * 2.0f * (float)M_PI / MWIN_PIE_NUM_TRIANGLES + (float)M_PI / 2.0f);
            float a1 = -((float)(i + 1) * f * 2.0f * (float)M_PI / MWIN_PIE_NUM_TRIANGLES + (float)M_PI / 2.0f);
            list.SetPositionsRatioed((unsigned)i, cx, cy, 0.0f, cx + sinf(a0) * rx, cy + cosf(a0) * ry, 0.0f,
                                     cx + sinf(a1) * rx, cy + cosf(a1) * ry, 0.0f);
            // Alpha is the tint's alpha when tinted, otherwise opaque.
            list.SetColour((unsigned)i, rgb[0], rgb[1], rgb[2], alpha);
        }
    }
}

void MWinButton::PieRenderButton(_MWinTextureState)
{
    if (!eng_main_device || !m_mw)
        return;
    const MWinPieDefaults& defaults = m_mw->GetSettings()->pie_defaults;
    // A negative style leaves the blending state untouched.
    char blend = defaults.style >= 0;
    if (blend)
    {
        eng_main_device->SaveOrRestoreBlendingState(1);
        eng_main_device->EnableBlendingType(defaults.style);
    }
    // Rim first, then the disk, then the wedge on top.
    for (int fan = 2; fan >= 0; fan--)
    {
        if (defaults.flags[fan] && m_pie_lists[fan].IsCreated())
            m_pie_lists[fan].SetupAndDraw();
    }
    if (blend)
        eng_main_device->SaveOrRestoreBlendingState(0);
}
