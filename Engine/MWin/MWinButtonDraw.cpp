// MWinButton drawing: the bounce pulse, the crop to the render area, the background (a texture
// button of the registry or a custom picture per draw state) and the texts.
#include <cmath>
#include <cstring>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngDevice.h"
#include "Engine/ALL/EngFont.h"
#include "Engine/ALL/EngLanguages.h"
#include "Engine/ALL/EngMenuFiller.h"
#include "Engine/ALL/EngTexture.h"
#include "Engine/MWin/MWin.h"
#include "Engine/MWin/MWinButton.h"
#include "Engine/MWin/MWinFonts.h"
#include "Engine/MWin/MWinTextures.h"
#include "Engine/MWin/MWinWindow.h"

// ---- Custom background ----

char MWinButton::SetBackTexButToTexBut(const char* texbut_id)
{
    if (MWinIsIDEmpty(texbut_id))
    {
        DebugError(ENG_FUNC, "No id");
        SetBackTexButToNone();
        return 0;
    }
    if (!strcmp(texbut_id, MWIN_TEXBUT_DEFAULT))
    {
        SetBackTexButToDefault();
        return 1;
    }
    if (!strcmp(texbut_id, MWIN_TEXBUT_NONE))
    {
        SetBackTexButToNone();
        return 1;
    }
    // The id is copied only when the caller did not pass this control's own id buffer back in; the
    // test compares pointers, so copying a buffer onto itself is avoided.
    if (texbut_id != m_texbut_id)
        MWinCopyID(m_texbut_id, texbut_id);
    // The number is cleared before the lookup. Without a window manager or texture registry, the
    // control keeps the new id, draws no registry background and the call returns 0. Otherwise the
    // result is 1 only when the registry resolves the id to a number of 0 or more.
    m_texbut_num = -1;
    if (!m_mw || !m_mw->GetTextures())
        return 0;
    m_texbut_num = m_mw->GetTextures()->GetTexButNumFromID(texbut_id);
    return m_texbut_num >= 0;
}

// The standard texture-button slot of each kind.
static int StandardSlotOfKind(_MWinButtonType type)
{
    // This table is indexed by button kind, so its order must follow the kind enumeration. Several
    // kinds share one slot; for example, index 7 reads the CHOICE slot.
    static const int slots[MWIN_NUM_BUTTON_TYPES] = {
        MWIN_STD_TEXBUT_BUTTON_BACK,   MWIN_STD_TEXBUT_PUSH_BUTTON,  MWIN_STD_TEXBUT_BUTTON_BACK2,
        MWIN_STD_TEXBUT_TEXT_EDIT,     MWIN_STD_TEXBUT_SCROLL_BACK,  MWIN_STD_TEXBUT_VSCROLL_BACK,
        MWIN_STD_TEXBUT_BUTTON_BACK2,  MWIN_STD_TEXBUT_CHOICE,       MWIN_STD_TEXBUT_PUSH_BUTTON,
        MWIN_STD_TEXBUT_CHOICE,        MWIN_STD_TEXBUT_PANEL,        MWIN_STD_TEXBUT_SCROLL_BACK,
        MWIN_STD_TEXBUT_BUTTON_BACK,   MWIN_STD_TEXBUT_BUTTON_BACK,  MWIN_STD_TEXBUT_BUTTON_BACK,
        MWIN_STD_TEXBUT_BUTTON_BACK2,  MWIN_STD_TEXBUT_BUTTON_BACK,  MWIN_STD_TEXBUT_BUTTON_BACK,
    };
    // Kinds outside the table, including negatives from a bad cast, fall back to the plain
    // button-back slot instead of indexing past the array.
    if ((int)type < 0 || (int)type >= MWIN_NUM_BUTTON_TYPES)
        return MWIN_STD_TEXBUT_BUTTON_BACK;
    return slots[(int)type];
}

void MWinButton::SetBackTexButToDefault()
{
    // Switching to the default turns the custom background off and frees its loaded textures
    // before the id is rewritten.
    m_custom_back_on = 0;
    DestroyCustomTexBut();
    MWinCopyID(m_texbut_id, MWIN_TEXBUT_DEFAULT);
    // The number comes from the standard slot of this control's kind. Without a manager or
    // registry it stays -1, which RenderNormalBack treats as nothing to draw.
    m_texbut_num = (m_mw && m_mw->GetTextures()) ? m_mw->GetTextures()->GetStandardTexButNum(StandardSlotOfKind(m_type))
                                                 : -1;
}

void MWinButton::SetBackTexButToNone()
{
    m_custom_back_on = 0;
    DestroyCustomTexBut();
    MWinCopyID(m_texbut_id, MWIN_TEXBUT_NONE);
    m_texbut_num = -1;
}

// Keeps the region and tint of a custom background and builds it; when building fails the
// control is left with no custom background.
char MWinButton::FinishCustomBack(_MWinButtonCustomBack* rec, float left, float top, float right, float bottom,
                                  float r, float g, float b, float a)
{
    rec->left = left;
    rec->top = top;
    rec->right = right;
    rec->bottom = bottom;
    rec->r = r;
    rec->g = g;
    rec->b = b;
    rec->a = a;
    // The flag is raised before building because CreateCustomTexBut returns at once, building
    // nothing, while the flag is off.
    m_custom_back_on = 1;
    if (!CreateCustomTexBut())
    {
        DestroyCustomTexBut();
        m_custom_back_on = 0;
        return 0;
    }
    // The actual area is recomputed only after a successful build.
    UpdateActualArea();
    return 1;
}

char MWinButton::SetBackTexButToCustom(_MWinTextureState state, const char* file, char with_alpha, char alpha_type,
                                       char third_flag, float left, float top, float right, float bottom, float r,
                                       float g, float b, float a)
{
    // Each call first resets to a blank background: registry id none, flag off, loaded textures
    // freed. File names stored in other state records by earlier calls are not cleared, so
    // CreateCustomTexBut loads those again together with this one.
    m_texbut_num = -1;
    MWinCopyID(m_texbut_id, MWIN_TEXBUT_NONE);
    m_custom_back_on = 0;
    DestroyCustomTexBut();
    // A null or empty file name leaves the control with no background at all, and that counts as
    // success.
    if (!file || !file[0])
        return 1;
    // The name plus its terminator must fit the fixed filename buffer, because the strcpy below
    // relies on this length check.
    if (strlen(file) >= MWIN_BUTTON_CUSTOM_FILENAME_SIZE)
    {
        DebugError(ENG_FUNC, "Invalid filename");
        return 0;
    }
    // A negative state, as passed by the short overloads with -1, selects record 0.
    // RenderNormalBack also falls back to record 0 for any state without its own picture.
    int index = (int)state < 0 ? 0 : (int)state;
    if (index >= MWIN_NUM_TEXTURE_STATES)
    {
        DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
        return 0;
    }
    _MWinButtonCustomBack* rec = &m_custom_back[index];
    rec->with_alpha = with_alpha;
    rec->alpha_type = alpha_type;
    rec->third_flag = third_flag;
    strcpy(rec->filename, file);
    // For a file record, caller_texture is cleared; RenderNormalBack then picks the loaded texture
    // because the filename is non-empty.
    rec->caller_texture = nullptr;
    return FinishCustomBack(rec, left, top, right, bottom, r, g, b, a);
}

char MWinButton::SetBackTexButToCustom(const char* file, char with_alpha, char alpha_type, char third_flag,
                                       float left, float top, float right, float bottom)
{
    // The short forms use state -1 (record 0), an all-ones tint (1,1,1,1) and the whole texture
    // region, 0 to 1 on both axes.
    return SetBackTexButToCustom((_MWinTextureState)-1, file, with_alpha, alpha_type, third_flag, left, top, right,
                                 bottom, 1.0f, 1.0f, 1.0f, 1.0f);
}

char MWinButton::SetBackTexButToCustom(const char* file, char with_alpha, char alpha_type, char third_flag)
{
    return SetBackTexButToCustom(file, with_alpha, alpha_type, third_flag, 0.0f, 0.0f, 1.0f, 1.0f);
}

char MWinButton::SetBackTexButToCustom(const char* file)
{
    return SetBackTexButToCustom(file, 0, 0, 0);
}

char MWinButton::SetBackTexButToCustomTexP(_MWinTextureState state, EngTexture* texture, char third_flag, float left,
                                           float top, float right, float bottom, float r, float g, float b, float a)
{
    // This is the same reset as the file form; a null texture means no background, and that counts
    // as success.
    m_texbut_num = -1;
    MWinCopyID(m_texbut_id, MWIN_TEXBUT_NONE);
    m_custom_back_on = 0;
    DestroyCustomTexBut();
    if (!texture)
        return 1;
    int index = (int)state < 0 ? 0 : (int)state;
    if (index >= MWIN_NUM_TEXTURE_STATES)
    {
        DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
        return 0;
    }
    _MWinButtonCustomBack* rec = &m_custom_back[index];
    rec->with_alpha = 0;
    rec->alpha_type = 0;
    rec->third_flag = third_flag;
    // The empty filename makes CreateCustomTexBut skip this record and makes RenderNormalBack draw
    // the caller's texture. DestroyCustomTexBut deletes only rec.texture, never this pointer.
    rec->filename[0] = 0;
    rec->caller_texture = texture;
    return FinishCustomBack(rec, left, top, right, bottom, r, g, b, a);
}

char MWinButton::SetBackTexButToCustomTexP(EngTexture* texture)
{
    return SetBackTexButToCustomTexP((_MWinTextureState)-1, texture, 0, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f,
                                     1.0f);
}

char MWinButton::CreateCustomTexBut()
{
    // Textures from a previous build are always freed first, so a rebuild starts from none.
    DestroyCustomTexBut();
    // With the flag off there is nothing to build, and that counts as success.
    if (!m_custom_back_on)
        return 1;
    for (int state = 0; state < MWIN_NUM_TEXTURE_STATES; state++)
    {
        _MWinButtonCustomBack* rec = &m_custom_back[state];
        // Records without a filename, whether unused or holding a caller texture, are skipped.
        if (!rec->filename[0])
            continue;
        if (!rec->texture)
            rec->texture = new EngTexture("MWinButton - Custom");
        if (!rec->texture->LoadFromFileUsingExt(rec->filename, rec->with_alpha, (_EngTgaAlphaType)rec->alpha_type,
                                                ENG_TEXTURE_FILE_EXT_UNKNOWN))
        {
            // One failed load turns the whole custom background off and returns 0. Textures loaded
            // for earlier states stay until the next DestroyCustomTexBut, which FinishCustomBack
            // calls at once.
            DebugError(ENG_FUNC, "Could not load custom texture state %d <%s>", state, rec->filename);
            delete rec->texture;
            rec->texture = nullptr;
            m_custom_back_on = 0;
            return 0;
        }
    }
    return 1;
}

void MWinButton::DestroyCustomTexBut()
{
    for (_MWinButtonCustomBack& rec : m_custom_back)
    {
        if (rec.texture)
        {
            rec.texture->Destroy();
            delete rec.texture;
            rec.texture = nullptr;
        }
    }
}

const char* MWinButton::GetBackCustomTexButFilename()
{
    // Only record 0's name is reported, and only while a custom background is on. The name is
    // empty when that background came from a caller texture.
    return m_custom_back_on ? m_custom_back[0].filename : nullptr;
}

// ---- Drawing ----

// The colour the background is drawn with: the button colour (already tinted), else the tint.
static const _ColourRGBA* BackColour(const MWinButton* b)
{
    // An enabled button colour wins over the tint. Null tells the callers to pass no colour.
    if (b->m_button_colour_on)
        return &b->m_back_colour;
    if (b->m_tint_mode != 0)
        return &b->m_tint_colour;
    return nullptr;
}

void MWinButton::Render()
{
    if (!m_on_screen)
        return;

    // Bounce changes the areas and text scale for this frame only; the saved copies are restored
    // at the end, so the stored geometry is unchanged once Render returns.
    _Dimension saved_actual = m_actual_area, saved_render = m_render_area;
    float saved_scale_x = m_text_scale_x, saved_scale_y = m_text_scale_y;
    char bouncing = m_mw && m_mw->AreButtonsBouncing() && m_bounce_phase > 0.0f;
    if (bouncing)
    {
        // a is an envelope, sin(min(1,1.5t)·π): it is 0 at t=0, peaks at t=1/3 and is 0 again from
        // t=2/3 on. c is a wobble, sin(9tπ), scaled by f: 1 while b<=3, then 0.2, then 0.5. For
        // example, t=1/6 gives a=0.707, b=1.5, c=-1 and k=-0.707·strength.
        float t = m_bounce_phase;
        float a = sinf(fminf(1.0f, 1.5f * t) * (float)M_PI);
        float b = 9.0f * t;
        float f = b <= 3.0f ? 1.0f : (b <= 6.0f ? 0.2f : 0.5f);
        float c = sinf(b * (float)M_PI) * f;
        float k = a * c * m_bounce_strength;
        // With k=1 on a 100×40 area: dx=4 and dy=-1.6, so x-=4, w+=8, y+=1.6 and h-=3.2. The
        // control widens and flattens around its centre.
        float dx = 0.04f * k * m_actual_area.w;
        float dy = -0.04f * k * m_actual_area.h;
        for (_Dimension* area : {&m_actual_area, &m_render_area})
        {
            area->x -= dx;
            area->w += 2.0f * dx;
            area->y -= dy;
            area->h += 2.0f * dy;
        }
        // Text stretches the same way; k=1 gives ×1.05 horizontally and ×0.94 vertically.
        m_text_scale_x *= 1.0f + 0.05f * k;
        m_text_scale_y *= 1.0f - 0.06f * k;
    }

    // Background, text and the extra callback are drawn only when preparation succeeded, and only
    // then is the crop switched off again.
    if (PrepareForRender())
    {
        _MWinTextureState state = GetRenderState();
        RenderBack(state);
        RenderText(state);
        // Panels never invoke the extra render callback. It receives the actual area, bounced if a
        // bounce is running.
        if (m_type != MWIN_BUTTON_TYPE_PANEL && m_extra_render_cb)
            m_extra_render_cb(this, &m_actual_area, state, m_extra_render_value, m_extra_render_user);
        RestoreAfterRenderAreaCrop();
    }

    if (bouncing)
    {
        m_actual_area = saved_actual;
        m_render_area = saved_render;
        m_text_scale_x = saved_scale_x;
        m_text_scale_y = saved_scale_y;
    }
}

void MWinButton::RenderNoPrepare()
{
    // Like Render but with no visibility test, crop or bounce, so the caller must set up any crop
    // itself.
    _MWinTextureState state = GetRenderState();
    RenderBack(state);
    RenderText(state);
    if (m_type != MWIN_BUTTON_TYPE_PANEL && m_extra_render_cb)
        m_extra_render_cb(this, &m_actual_area, state, m_extra_render_value, m_extra_render_user);
}

char MWinButton::RenderOnTopOfOtherButtons()
{
    // Open drop-down lists are drawn in this separate pass so their rows can lie over other
    // controls. It returns 1 only when it drew.
    if (!m_shown || m_type != MWIN_BUTTON_TYPE_LIST || !m_list_open)
        return 0;
    ListRenderOnTopOfOtherButtons(GetRenderState());
    return 1;
}

char MWinButton::PrepareForRender()
{
    if (!m_shown)
        return 0;
    // A tinted control whose tint alpha is zero would be invisible, so all drawing is skipped.
    if (m_tint_mode != 0 && m_tint_colour.a == 0.0f)
        return 0;
    return CropRenderAreaToButtonNew2();
}

// A static control without background or picture draws only its text and needs no crop.
static char IsUncroppedStatic(const MWinButton* b)
{
    return b->m_type == MWIN_BUTTON_TYPE_STATIC && b->m_texbut_num < 0 && !b->m_custom_back_on && b->m_pic_state == 0;
}

static void CropToArea(const _Dimension* area)
{
    // Full-screen viewports crop through the menu helper; otherwise the device maps the area into
    // the viewport.
    if (eng_main_device->IsViewportFullScreen())
        EngMenuCropToAreaRatioed(area);
    else
        eng_main_device->CropToAreaInViewportRatioed(area);
}

char MWinButton::CropRenderAreaToButtonNew2()
{
    // A zero or negative height counts as nothing to draw, so Render skips the control entirely.
    if (!eng_main_device || m_render_area.h <= 0.0f)
        return 0;
    // Uncropped statics succeed without touching the crop. RestoreAfterRenderAreaCrop uses the
    // same tests, so it leaves the crop alone in this case too.
    if (IsUncroppedStatic(this))
        return 1;
    CropToArea(&m_render_area);
    return 1;
}

void MWinButton::RestoreAfterRender()
{
    RestoreAfterRenderAreaCrop();
}

void MWinButton::RestoreAfterRenderAreaCrop()
{
    if (!eng_main_device || IsUncroppedStatic(this) || m_render_area.h <= 0.0f)
        return;
    if (eng_main_device->IsCropOn())
        eng_main_device->TurnOffCrop();
}

char MWinButton::CropRenderAreaToWindow()
{
    if (!eng_main_device || !m_window)
        return 0;
    CropToArea(m_window->GetActualAreaP());
    return 1;
}

char MWinButton::CropRenderAreaToArea(_Dimension* area)
{
    // A null area means crop to the whole window.
    if (!area)
        return CropRenderAreaToWindow();
    return CropRenderAreaToArea(area->x, area->y, area->w, area->h);
}

char MWinButton::CropRenderAreaToArea(float x, float y, float w, float h)
{
    if (!eng_main_device || !m_window)
        return 0;
    const _Dimension* win = m_window->GetActualAreaP();
    // Only the left and top edges are clamped to the window. For example, window x=100 and area
    // x=80, w=50 gives x=100, w=30.
    if (x < win->x)
    {
        w -= win->x - x;
        x = win->x;
    }
    if (y < win->y)
    {
        h -= win->y - y;
        y = win->y;
    }
    _Dimension area = {x, y, w, h};
    CropToArea(&area);
    return 1;
}

void MWinButton::RenderBack(_MWinTextureState state)
{
    switch (m_type)
    {
    // Panels, choices and lists draw their whole background themselves, skipping the normal
    // background and the picture.
    case MWIN_BUTTON_TYPE_PANEL:
        PanelRenderBack(state);
        return;
    case MWIN_BUTTON_TYPE_CHOICE:
        ChoiceRenderBacks(state);
        return;
    case MWIN_BUTTON_TYPE_LIST:
        ListRenderBack(state);
        return;
    default:
        break;
    }
    // Other kinds draw the normal background, then their kind-specific part over it, and the
    // picture last, on top.
    RenderNormalBack(state);
    if (m_type == MWIN_BUTTON_TYPE_RANGE)
        RangeRenderButton(state);
    else if (m_type == MWIN_BUTTON_TYPE_PIE)
        PieRenderButton(state);
    else if (m_type == MWIN_BUTTON_TYPE_CHECKBOX)
        CheckboxRenderButton(state);
    PictureDraw();
}

void MWinButton::RenderText(_MWinTextureState state)
{
    UpdateTextFontColourAndScale();
    switch (m_type)
    {
    case MWIN_BUTTON_TYPE_TEXTEDIT:
        TextEditRenderText();
        break;
    case MWIN_BUTTON_TYPE_LIST:
        ListRenderText();
        break;
    case MWIN_BUTTON_TYPE_CHECKBOX:
        CheckboxRenderText(state);
        break;
    case MWIN_BUTTON_TYPE_CHOICE:
        ChoiceRenderText(state);
        break;
    case MWIN_BUTTON_TYPE_PANEL:
        PanelRenderText();
        break;
    case MWIN_BUTTON_TYPE_RANGE:
        RangeRenderText();
        break;
    default:
        RenderNormalOrMultilineText();
        break;
    }
}

void MWinButton::RenderNormalBack(_MWinTextureState state)
{
    RenderNormalBack(state, &m_actual_area);
}

void MWinButton::RenderNormalBack(_MWinTextureState state, float x, float y, float w, float h)
{
    _Dimension area = {x, y, w, h};
    RenderNormalBack(state, &area);
}

void MWinButton::RenderNormalBack(_MWinTextureState state, const _Dimension* area)
{
    if (!m_mw || !area)
        return;
    // States outside the valid range are drawn as state 0.
    int index = (int)state;
    if (index < 0 || index >= MWIN_NUM_TEXTURE_STATES)
        index = 0;
    if (m_custom_back_on)
    {
        const _MWinButtonCustomBack* rec = &m_custom_back[index];
        // A state with neither its own file nor a caller texture falls back to record 0.
        if (!rec->filename[0] && !rec->caller_texture)
            rec = &m_custom_back[0];
        // A filename takes precedence. A named record whose load failed has a null texture and
        // draws nothing.
        EngTexture* texture = rec->filename[0] ? rec->texture : rec->caller_texture;
        if (!texture)
            return;
        // The record's tint is multiplied channel by channel by the button or tint colour; for
        // example, record alpha 1 with a tint alpha of 0.5 draws at 0.5.
        _ColourRGBA colour = {rec->r, rec->g, rec->b, rec->a};
        const _ColourRGBA* times = BackColour(this);
        if (times)
        {
            colour.r *= times->r;
            colour.g *= times->g;
            colour.b *= times->b;
            colour.a *= times->a;
        }
        texture->PositionRatioed(area);
        // Only the record's region of the texture, the whole of it by default, is stretched over
        // the area.
        texture->DrawPartWithColour(rec->left, rec->top, rec->right, rec->bottom, &colour);
        return;
    }
    // Registry backgrounds need a resolved number; -1, from none or an unknown id, draws nothing.
    if (m_texbut_num < 0 || !m_mw->GetTextures())
        return;
    m_mw->GetTextures()->DrawTextureButton(m_texbut_num, (_MWinTextureState)index, area, BackColour(this));
}

void MWinButton::RenderNormalOrMultilineText()
{
    if (m_multiline)
        RenderMultilineText();
    else
        RenderNormalText();
}

void MWinButton::RenderNormalText()
{
    if (!m_mw)
        return;
    if (m_scroll_text)
    {
        RenderScrollingText();
        return;
    }
    const char* line1 = nullptr;
    const char* line2 = nullptr;
    if (m_lang_on)
    {
        // With a language token, a sub-text count of 1 or 2 gives that many lines; any other count
        // draws nothing.
        if (m_lang_num_sub_texts == 2)
        {
            line1 = EngLanguagesGetString(m_lang_token, 0);
            line2 = EngLanguagesGetString(m_lang_token, 1);
        }
        else if (m_lang_num_sub_texts == 1)
        {
            line1 = EngLanguagesGetString(m_lang_token, 0);
        }
    }
    else if (m_text[0])
    {
        line1 = m_text[0];
        // A second text is used only when it is non-empty.
        if (m_text[1] && m_text[1][0])
            line2 = m_text[1];
    }
    if (!line1)
        return;
    if (!line2)
    {
        m_mw->RenderText(m_font_num, m_align, m_text_margin, &m_actual_area, nullptr, line1, 0, 1, m_shrink);
        return;
    }
    // Two lines are drawn in copies of the area shifted up and down by d. d is the layout gap
    // times the text y scale, times the layout's y scale when that is positive. For example, gap
    // 10, scale 1 and layout scale 1.2 put the lines at y-12 and y+12; without layout settings d
    // is 0 and the lines overlap.
    MWinLayoutSettings* layout = GetLayoutSettings();
    float d = layout ? layout->two_line_gap * m_text_scale_y : 0.0f;
    if (layout && layout->text_scale_y > 0.0f)
        d *= layout->text_scale_y;
    _Dimension area = m_actual_area;
    area.y -= d;
    m_mw->RenderText(m_font_num, m_align, m_text_margin, &area, nullptr, line1, 0, 1, m_shrink);
    area.y = m_actual_area.y + d;
    m_mw->RenderText(m_font_num, m_align, m_text_margin, &area, nullptr, line2, 0, 1, m_shrink);
}

void MWinButton::RenderMultilineText()
{
    if (m_mw && m_text[0])
        m_mw->RenderMultilineText(m_font_num, m_align, m_text_margin, &m_actual_area, nullptr, m_text[0], 0, 1,
                                  m_shrink);
}

void MWinButton::RenderScrollingText()
{
    EngFont* font = GetTextFont();
    if (!m_scroll_text || !font)
        return;
    const _Dimension& a = m_actual_area;
    // A larger scroll offset moves the text further left; start is where its first letter lands.
    float start = a.x + m_text_margin - m_scroll_offset;
    float width = font->GetStringWidth(m_scroll_text);
    // Text counts as gone once its right end is 40 units left of the area. The reset offset of
    // -25-w puts start at a.x+margin+w+25, just past the right edge.
    if (start + width <= a.x - 40.0f)
    {
        // Gone past the left edge: enter again from the right.
        m_scroll_offset = -25.0f - a.w;
        start = a.x + m_text_margin - m_scroll_offset;
    }
    // The start-x limit at a.x-40 applies to this draw only and is switched off afterwards.
    font->DrawStringPartSetXStartPos(1, a.x - 40.0f);
    // The font's width limit is the x at which letters stop.
    font->DrawStringPartAlign(start, a.y + a.h / 2.0f, 0, 1, m_scroll_text, m_scroll_text_len, a.x + a.w + 40.0f, 1);
    font->DrawStringPartSetXStartPos(0, 0.0f);
}
