// The graph control: marks, geometry built into triangle lists, and drawing.
#include "Engine/MWin/MWinGraph.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngDevice.h"
#include "Engine/ALL/EngFont.h"
#include "Engine/MWin/MWin.h"
#include "Engine/MWin/MWinSettings.h"

namespace
{
// One axis-aligned rectangle as two triangles of one colour, in 640 x 480 units.
void SetRect(EngTriangleList* list, unsigned int first, float l, float t, float r, float b, const _ColourRGB& c)
{
    // The rectangle takes triangles first and first + 1: (l,t),(r,b),(l,b) and (l,t),(r,t),(r,b).
    // Every vertex gets alpha 1.
    list->SetPositionsRatioed(first, l, t, 0, r, b, 0, l, b, 0);
    list->SetPositionsRatioed(first + 1, l, t, 0, r, t, 0, r, b, 0);
    list->SetColour(first, c.r, c.g, c.b, 1);
    list->SetColour(first + 1, c.r, c.g, c.b, 1);
}

void SetTriangle(EngTriangleList* list, unsigned int n, float x1, float y1, float x2, float y2, float x3, float y3,
                 const _ColourRGB& c)
{
    list->SetPositionsRatioed(n, x1, y1, 0, x2, y2, 0, x3, y3, 0);
    list->SetColour(n, c.r, c.g, c.b, 1);
}
}  // namespace

// m_texts must be null before Reset, because Reset calls Free, which deletes m_texts.
MWinGraph::MWinGraph(MWin* mw, const char* id, MWinGroup* group, const char* texbut_id, float x, float y, float w,
                     float h)
    : MWinButton(mw, id, group, MWIN_BUTTON_TYPE_GRAPH, texbut_id, "", x, y, w, h), m_texts(nullptr)
{
    Reset();
}

MWinGraph::~MWinGraph() { Free(); }

void MWinGraph::Free()
{
    m_h_marks.clear();
    m_v_marks.clear();
    delete[] m_texts;
    m_texts = nullptr;
    m_labels.clear();
}

void MWinGraph::Reset()
{
    Free();
    m_h_min = 0;
    m_h_max = 100;
    m_h_count = 0;
    m_v_min = 0;
    m_v_max = 100;
    m_v_count = 4;
    memset(m_text_anchors, 0, sizeof(m_text_anchors));
    memset(&m_vlines, 0, sizeof(m_vlines));
    m_blocks_offset_on = 0;
    m_block_offset = 0;
    m_block_width = 0;
    // Without settings the built-in colours and the line style, axes on and end marks are used.
    const _MWinSettings* s = m_mw ? m_mw->GetSettings() : nullptr;
    // The defaults block keeps the three colours as nine floats in a row.
    float c[9] = {0.6f, 0.6f, 0.6f, 0.6f, 0.6f, 0.6f, 1, 1, 1};
    m_style = MWIN_GRAPH_STYLE_LINE;
    m_axes_on = 1;
    m_marks_type = MWIN_GRAPH_MARKS_ENDS;
    if (s)
    {
        // Both colours are copied with alpha. As a result, axes take colour1's RGB, ticks take
        // colour1's alpha plus colour2's red and green, and the series takes colour2's blue and
        // alpha plus value.
        memcpy(c, s->graph_defaults.colour1, 4 * sizeof(float));
        memcpy(c + 4, s->graph_defaults.colour2, 4 * sizeof(float));
        c[8] = s->graph_defaults.value;
        m_style = (_MWinGraphStyle)s->graph_defaults.flags[0];
        m_axes_on = s->graph_defaults.flags[1];
        m_marks_type = (_MWinGraphDrawMarksType)s->graph_defaults.flags[2];
    }
    m_axes_colour = {c[0], c[1], c[2]};
    m_ticks_colour = {c[3], c[4], c[5]};
    m_series_colour = {c[6], c[7], c[8]};
    MWinLayoutSettings* l = GetLayoutSettings();
    // The layout array order is margin, line thickness, axis thickness, tick thickness, tick
    // length. These defaults are used when there is no layout.
    const float g[5] = {0, 4, 2, 2, 8};
    const float* v = l ? l->graph_values : g;
    m_margin = v[0];
    m_line_thickness = v[1];
    m_axis_thickness = v[2];
    m_tick_thickness = v[3];
    m_tick_length = v[4];
    m_block_gap = 0;
    // Right after Free the marks are empty, so this returns at once; marks only exist after
    // SetMarks.
    CalcMarks();
}

void MWinGraph::CalcMarks()
{
    if (m_h_marks.empty())
        return;
    // The style sets the least count of marks: one for blocks, two for line and area.
    const int k = m_style == MWIN_GRAPH_STYLE_BLOCKS ? 1 : 2;
    int n = m_h_count;
    // Marks spread evenly between the ends. For example, h_min = 0, h_max = 100 and n = 5 give 0,
    // 25, 50, 75, 100. In any other case the count falls back to the least, with h_min and h_max
    // in the first two entries; the vectors always have room for these.
    if (m_h_max > m_h_min && n > k && n < (int)m_h_marks.size())
    {
        for (int i = 0; i < n; i++)
            m_h_marks[i].h_value = m_h_min + i * (m_h_max - m_h_min) / (n - 1);
        return;
    }
    m_h_count = k;
    m_h_marks[0].h_value = m_h_min;
    m_h_marks[1].h_value = m_h_max;
}

void MWinGraph::SetMarks(double h_min, double h_max, int h_count, double v_min, double v_max, int v_count)
{
    const int least = m_style == MWIN_GRAPH_STYLE_BLOCKS ? 1 : 2;
    // The negated comparisons also reject NaN bounds. Counts below the style's least are refused,
    // and the previous marks are then left as they were.
    if (!(v_min <= v_max) || !(h_min <= h_max) || h_count < least || v_count < least)
    {
        DebugErrorAlt(ENG_FUNC, "Invalid Parameters");
        return;
    }
    // One extra entry per axis holds the end position used by PositionUpdated. Reassigning the
    // vectors resets every series value to zero.
    m_h_marks.assign((size_t)h_count + 1, _MWinGraphHorzMark());
    m_v_marks.assign((size_t)v_count + 1, _MWinGraphVertMark());
    m_h_min = h_min;
    m_h_max = h_max;
    m_h_count = h_count;
    m_v_min = v_min;
    m_v_max = v_max;
    m_v_count = v_count;
    CalcMarks();
    PositionUpdated();
}

void MWinGraph::SetMarkValue(int mark, double value)
{
    if (!HasMarks())
    {
        DebugErrorAlt(ENG_FUNC, "Marks not setup");
        return;
    }
    if (mark < 0 || mark >= m_h_count)
    {
        DebugErrorAlt(ENG_FUNC, "Invalid horz mark num %d", mark);
        return;
    }
    // Values outside the vertical range are reported and clamped to the nearer end rather than
    // refused.
    if (value < m_v_min || value > m_v_max)
    {
        DebugErrorAlt(ENG_FUNC, "Warning - Invalid vert val %f - cropping", value);
        value = value < m_v_min ? m_v_min : m_v_max;
    }
    m_h_marks[mark].v_value = value;
    PositionUpdated();
}

double MWinGraph::GetVertMarkValue(int mark)
{
    if (!HasMarks())
    {
        DebugErrorAlt(ENG_FUNC, "Marks not setup");
        return 0;
    }
    if (mark < 0 || mark >= m_h_count)
    {
        DebugErrorAlt(ENG_FUNC, "Invalid horz mark num %d", mark);
        return 0;
    }
    return m_h_marks[mark].v_value;
}

double MWinGraph::GetHorzMarkValue(int mark) const
{
    // Bounds are checked against the vector size, so the extra end entry past m_h_count can also
    // be read.
    return (mark >= 0 && mark < (int)m_h_marks.size()) ? m_h_marks[mark].h_value : 0;
}

const _MWinGraphValueLabel* MWinGraph::GetValueLabel(int n) const
{
    return (n >= 0 && n < (int)m_labels.size()) ? &m_labels[n] : nullptr;
}

const char* MWinGraph::GetGraphText(int n) const
{
    return (m_texts && n >= 0 && n < MWIN_GRAPH_NUM_TEXTS) ? m_texts[n] : nullptr;
}

const _Vector2d* MWinGraph::GetTextAnchor(int n) const
{
    return (n >= 0 && n < MWIN_GRAPH_NUM_TEXTS) ? &m_text_anchors[n] : nullptr;
}

void MWinGraph::SetStyle(_MWinGraphStyle style, char axes, _MWinGraphDrawMarksType marks, float margin,
                         float line_thickness, float axis_thickness, float tick_thickness, float tick_length,
                         float block_gap)
{
    // Out-of-range styles and negative values leave the current setting. The geometry only changes
    // at the next PositionUpdated.
    if (style >= MWIN_GRAPH_STYLE_LINE && style <= MWIN_GRAPH_STYLE_BLOCKS)
        m_style = style;
    if (axes >= 0)
        m_axes_on = axes;
    if (marks >= 0)
        m_marks_type = marks;
    // sizes and values must stay in the same order as each other; that order differs from the
    // argument order.
    float* sizes[6] = {&m_margin, &m_tick_length, &m_line_thickness, &m_axis_thickness, &m_tick_thickness,
                       &m_block_gap};
    const float values[6] = {margin, tick_length, line_thickness, axis_thickness, tick_thickness, block_gap};
    for (int i = 0; i < 6; i++)
        if (values[i] >= 0)
            *sizes[i] = values[i];
}

void MWinGraph::SetColours(float axes_r, float axes_g, float axes_b, float ticks_r, float ticks_g, float ticks_b,
                           float series_r, float series_g, float series_b)
{
    // Only each red component is tested: a negative red keeps that whole colour.
    if (axes_r >= 0)
        m_axes_colour = {axes_r, axes_g, axes_b};
    if (ticks_r >= 0)
        m_ticks_colour = {ticks_r, ticks_g, ticks_b};
    if (series_r >= 0)
        m_series_colour = {series_r, series_g, series_b};
    PositionUpdated();
}

void MWinGraph::SetTexts(const char* vert_max, const char* vert_min, const char* horz_start, const char* horz_end)
{
    const char* texts[MWIN_GRAPH_NUM_TEXTS] = {vert_max, vert_min, horz_start, horz_end};
    // All four null frees the texts. Otherwise any null becomes an empty string, which RenderTexts
    // skips. Longer texts are cut to 31 characters.
    if (!vert_max && !vert_min && !horz_start && !horz_end)
    {
        delete[] m_texts;
        m_texts = nullptr;
        return;
    }
    if (!m_texts)
        m_texts = new char[MWIN_GRAPH_NUM_TEXTS][MWIN_GRAPH_TEXT_SIZE];
    for (int i = 0; i < MWIN_GRAPH_NUM_TEXTS; i++)
        snprintf(m_texts[i], MWIN_GRAPH_TEXT_SIZE, "%s", texts[i] ? texts[i] : "");
}

void MWinGraph::SetVerticalLinesSettings(const _MWinGraphVerticalLinesInfo* info)
{
    // A null info turns the value lines off by zeroing the settings.
    if (info)
        m_vlines = *info;
    else
        memset(&m_vlines, 0, sizeof(m_vlines));
    PositionUpdated();
}

void MWinGraph::SetBlocksOffset(float offset, float width)
{
    // A width of zero or less turns offset blocks off without rebuilding the geometry.
    if (width <= 0)
    {
        m_blocks_offset_on = 0;
        return;
    }
    m_block_offset = offset;
    m_block_width = width;
    m_blocks_offset_on = 1;
    PositionUpdated();
}

char MWinGraph::CreateGraphicsObjects() { return MWinButton::CreateGraphicsObjects() ? 1 : 0; }

void MWinGraph::DestroyGraphicsObjects()
{
    m_axes_list.Destroy();
    m_vline_list.Destroy();
    m_ticks_list.Destroy();
    m_series_list.Destroy();
    MWinButton::DestroyGraphicsObjects();
}

int MWinGraph::NumSegments() const
{
    // Blocks take one segment per mark and lines take one between neighbours. For example, h_count
    // = 5 gives 5 blocks or 4 line segments.
    return m_style == MWIN_GRAPH_STYLE_BLOCKS ? m_h_count : m_h_count - 1;
}

float MWinGraph::ValueY(double v, float axis_line, float top) const
{
    // The value range maps linearly from axis_line at v_min up to top at v_max. For example, with
    // a range of 0 to 100, axis_line = 200 and top = 50, v = 25 gives 162.5. An empty range puts
    // every value on the axis.
    if (m_v_max <= m_v_min)
        return axis_line;
    return (float)(axis_line - (v - m_v_min) / (m_v_max - m_v_min) * (axis_line - top));
}

void MWinGraph::PositionUpdated()
{
    MWinButton::PositionUpdated();
    // Without a device nothing is built, and the lists stay as they were.
    if (!eng_main_device)
        return;
    const _Dimension& area = m_actual_area;
    const float m = m_margin, a = m_axis_thickness, t = m_tick_thickness, L = m_tick_length;
    const float left = area.x + m, top = area.y + m, right = area.x + area.w - m, bottom = area.y + area.h - m;
    const float axis_line = bottom - a;

    // 1. The lists.
    if (!m_axes_list.IsCreated() && !m_axes_list.Create(ENG_TRIANGLE_LIST_POSITIONS_COLOURS, nullptr, 4))
        return;
    if (!m_ticks_list.IsCreated() && !m_ticks_list.Create(ENG_TRIANGLE_LIST_POSITIONS_COLOURS, nullptr, 4))
        return;
    if (m_vlines.on && !m_vline_list.IsCreated() &&
        !m_vline_list.Create(ENG_TRIANGLE_LIST_POSITIONS_COLOURS, nullptr, 2))
        return;
    const int s = NumSegments();
    const int least = m_style == MWIN_GRAPH_STYLE_BLOCKS ? 1 : 2;
    // The series list is rebuilt every time with 2 * s triangles, because the number of segments
    // follows the marks. The check s < size keeps index i + 1 inside the vector.
    m_series_list.Destroy();
    if (HasMarks() && s >= least && s < (int)m_h_marks.size())
    {
        if (!m_series_list.Create(ENG_TRIANGLE_LIST_POSITIONS_COLOURS, nullptr, 2 * s))
            return;
    }

    // 2. Axes.
    SetRect(&m_axes_list, 0, left, top, left + a, bottom, m_axes_colour);
    SetRect(&m_axes_list, 2, left, axis_line, right, bottom, m_axes_colour);

    // 3. Ticks, built around 0 so that drawing can move them.
    SetRect(&m_ticks_list, 0, left - L, -t / 2, left, t / 2, m_ticks_colour);
    SetRect(&m_ticks_list, 2, -t / 2, bottom, t / 2, bottom + L, m_ticks_colour);

    // 4. Text anchors.
    m_text_anchors[MWIN_GRAPH_TEXT_VERT_MAX] = {left - L - 3, top};
    m_text_anchors[MWIN_GRAPH_TEXT_VERT_MIN] = {left - L - 3, axis_line};
    m_text_anchors[MWIN_GRAPH_TEXT_HORZ_START] = {left + a, bottom + L + 3};
    m_text_anchors[MWIN_GRAPH_TEXT_HORZ_END] = {right, bottom + L + 3};

    // 5. Mark positions for the ticks.
    if (HasMarks() && s >= 1 && s < (int)m_h_marks.size())
        for (int i = 0; i <= s; i++)
            m_h_marks[i].x_trans = (left + t / 2 + i * (right - left - t) / s) / 320;
    if (HasMarks() && m_v_count >= 2)
        for (int j = 0; j < m_v_count; j++)
            m_v_marks[j].y_trans = (bottom - t / 2 - j * (bottom - top - t) / (m_v_count - 1)) / -240;

    // 6. The series.
    if (m_series_list.IsCreated())
        for (int i = 0; i < s; i++)
        {
            // Segments divide the span from the inner edge of the vertical axis to right. For
            // example, left = 10, a = 2, right = 210 and s = 4 give x0 = 12 and x1 = 61.5 for i =
            // 0.
            const float x0 = left + a + i * (right - left - a) / s, x1 = left + a + (i + 1) * (right - left - a) / s;
            const float y0 = ValueY(m_h_marks[i].v_value, axis_line, top);
            if (m_style == MWIN_GRAPH_STYLE_BLOCKS)
            {
                // Half the gap is taken off each side only when the segment is wider than half the
                // gap. In offset mode, for example, d = 40, offset 0.25, width 0.5 and gap 4 give
                // l = x0 + 12 and r = x0 + 28.
                const float d = x1 - x0, e = d > m_block_gap / 2 ? m_block_gap / 2 : 0;
                float l = x0 + e, r = x1 - e;
                if (m_blocks_offset_on)
                {
                    l = x0 + m_block_offset * d + e;
                    r = x0 + m_block_offset * d + m_block_width * d - e;
                }
                SetTriangle(&m_series_list, 2 * i, l, y0, r, axis_line, l, axis_line, m_series_colour);
                SetTriangle(&m_series_list, 2 * i + 1, l, y0, r, y0, r, axis_line, m_series_colour);
                continue;
            }
            const float y1 = ValueY(m_h_marks[i + 1].v_value, axis_line, top);
            if (m_style == MWIN_GRAPH_STYLE_AREA)
            {
                SetTriangle(&m_series_list, 2 * i, x0, y0, x1, axis_line, x0, axis_line, m_series_colour);
                SetTriangle(&m_series_list, 2 * i + 1, x0, y0, x1, y1, x1, axis_line, m_series_colour);
                continue;
            }
            // The segment is thickened perpendicular to its direction; screen y grows downward,
            // hence y0 - y1. A flat segment gives q = 0, dx = 0 and dy = half the thickness,
            // forming a band from y0 - dy to y0 + dy.
            const float q = atan2f(y0 - y1, x1 - x0);
            const float dx = sinf(q) * m_line_thickness / 2, dy = cosf(q) * m_line_thickness / 2;
            SetTriangle(&m_series_list, 2 * i, x0 + dx, y0 + dy, x0 - dx, y0 - dy, x1 - dx, y1 - dy,
                        m_series_colour);
            SetTriangle(&m_series_list, 2 * i + 1, x0 + dx, y0 + dy, x1 - dx, y1 - dy, x1 + dx, y1 + dy,
                        m_series_colour);
        }

    // 7. Value lines.
    m_labels.clear();
    if (m_vlines.on && m_vline_list.IsCreated())
    {
        const _ColourRGB lc = {m_vlines.line_colour.r, m_vlines.line_colour.g, m_vlines.line_colour.b};
        // The line is one rectangle centred on y = 0 and drawn once per label. Its colours are
        // then replaced with full RGBA, because SetRect forces alpha to 1.
        SetRect(&m_vline_list, 0, left, -m_vlines.line_thickness / 2, right, m_vlines.line_thickness / 2, lc);
        m_vline_list.SetColour(0, &m_vlines.line_colour);
        m_vline_list.SetColour(1, &m_vlines.line_colour);
        BuildValueLabels(top, axis_line, bottom, t);
    }
}

void MWinGraph::BuildValueLabels(float top, float axis_line, float bottom, float tick_t)
{
    const double r = m_v_max - m_v_min;
    if (r <= 0)
        return;
    // The smallest thresholds are compared in single precision, as the steps are kept.
    const float rf = (float)r;
    double step;
    // The step is the power of ten just below a tenth of the range. For example, r = 150 gives
    // step 10.
    if (r > 200000)
        step = 100000;
    else if (r > 20000)
        step = 10000;
    else if (r > 2000)
        step = 1000;
    else if (r > 200)
        step = 100;
    else if (r > 20)
        step = 10;
    else if (r > 2)
        step = 1;
    else if (rf > 0.2f)
        step = 0.1f;
    else if (rf > 0.02f)
        step = 0.01f;
    else if (rf > 0.002f)
        step = 0.001f;
    else
        return;
    // Each end brought down to a multiple of the step.
    auto align = [step](double value) {
        // Values not above the step are kept as they are. Otherwise the step is repeatedly taken
        // away until the rest is at most one step, and that rest is removed.
        if (!(value > step))
            return value;
        double rest = value;
        while (rest > step)
            rest -= step;
        return value - rest;
    };
    // For example, v_min = 0 and v_max = 150 with step 10 give align(150) = 140 and align(0) = 0,
    // so the count is 14. Counts of 21 or more are reported and no labels are built.
    const int count = (int)((align(m_v_max) - align(m_v_min)) / step);
    if (count >= MWIN_GRAPH_MAX_LABELS + 1)
    {
        DebugErrorAlt(ENG_FUNC, "VLines problem");
        return;
    }
    for (int k = 1; k <= count; k++)
    {
        _MWinGraphValueLabel label;
        memset(&label, 0, sizeof(label));
        // Label values are multiples of the step counted from zero, not from v_min. The example
        // above gives 10 through 140.
        const double value = k * step;
        snprintf(label.text, sizeof(label.text), m_vlines.decimals_mode == 2 ? "%.2f" : "%.0f", value);
        label.y = (float)((value - m_v_min) / r * (top - axis_line) + bottom - tick_t / 2);
        label.y_trans = label.y / -240;
        m_labels.push_back(label);
    }
}

void MWinGraph::Render()
{
    if (!PrepareForRender())
        return;
    // Only the background is drawn inside the prepare and restore calls; the graph and texts are
    // drawn after RestoreAfterRender.
    RenderNormalBack(GetRenderState());
    RestoreAfterRender();
    RenderGraph();
    RenderTexts();
}

void MWinGraph::DrawTicks()
{
    const int s = NumSegments();
    m_ticks_list.SetupForDrawing();
    eng_main_device->PushTransformMatrix();
    // Horizontal ticks at the vertical marks, vertical ticks at the horizontal mark positions.
    int v_marks = m_v_count >= 2 ? m_v_count : 0;
    int h_marks = (s >= 1 && s < (int)m_h_marks.size()) ? s + 1 : 0;
    for (int j = 0; j < v_marks; j++)
    {
        // In ends mode only the first and last tick of each axis are drawn.
        if (m_marks_type == MWIN_GRAPH_MARKS_ENDS && j != 0 && j != v_marks - 1)
            continue;
        eng_main_device->SetTransformMatrixPos(0, m_v_marks[j].y_trans, 0);
        m_ticks_list.DrawTrianglesSet(0, 2);
    }
    for (int i = 0; i < h_marks; i++)
    {
        if (m_marks_type == MWIN_GRAPH_MARKS_ENDS && i != 0 && i != h_marks - 1)
            continue;
        eng_main_device->SetTransformMatrixPos(m_h_marks[i].x_trans, 0, 0);
        m_ticks_list.DrawTrianglesSet(2, 2);
    }
    eng_main_device->PopTransformMatrix();
    m_ticks_list.CleanupAfterDrawing();
}

void MWinGraph::RenderGraph()
{
    if (!eng_main_device)
        return;
    // Drawing order is axes, ticks, value lines, then the series on top.
    if (m_axes_on && m_axes_list.IsCreated())
        m_axes_list.SetupAndDraw();
    if ((m_marks_type == MWIN_GRAPH_MARKS_ENDS || m_marks_type == MWIN_GRAPH_MARKS_ALL) && HasMarks() &&
        m_ticks_list.IsCreated())
        DrawTicks();
    if (m_vlines.on && !m_labels.empty() && m_vline_list.IsCreated())
    {
        m_vline_list.SetupForDrawing();
        eng_main_device->PushTransformMatrix();
        for (const _MWinGraphValueLabel& label : m_labels)
        {
            eng_main_device->SetTransformMatrixPos(0, label.y_trans, 0);
            m_vline_list.DrawTriangles();
        }
        eng_main_device->PopTransformMatrix();
        m_vline_list.CleanupAfterDrawing();
    }
    if (m_series_list.IsCreated())
        m_series_list.SetupAndDraw();
}

void MWinGraph::RenderTexts()
{
    UpdateTextFontColourAndScale();
    EngFont* font = GetTextFont();
    // Without free texts nothing is drawn, value labels included, so labels need SetTexts with at
    // least one text.
    if (!m_texts || !font)
        return;
    EngFontPrepareForDrawingWithOrientation(1);
    // One alignment pair per free text, in text-index order, passed to DrawStringAlign.
    static const char aligns[MWIN_GRAPH_NUM_TEXTS][2] = {{2, 1}, {2, 2}, {1, 0}, {1, 0}};
    for (int i = 0; i < MWIN_GRAPH_NUM_TEXTS; i++)
        if (m_texts[i][0])
            font->DrawStringAlign(m_text_anchors[i].x, m_text_anchors[i].y, aligns[i][0], aligns[i][1], m_texts[i],
                                  0);
    if (m_vlines.on && m_vlines.labels_on && !m_labels.empty())
    {
        // The label colour and scale replace the font's settings after the free texts are drawn.
        font->SetColour(&m_vlines.label_colour);
        font->SetScale(m_vlines.label_scale_x, m_vlines.label_scale_y);
        const float x = m_text_anchors[MWIN_GRAPH_TEXT_VERT_MAX].x;
        const float top_y = m_text_anchors[MWIN_GRAPH_TEXT_VERT_MAX].y;
        const float min_y = m_text_anchors[MWIN_GRAPH_TEXT_VERT_MIN].y;
        for (const _MWinGraphValueLabel& label : m_labels)
            if (label.y > top_y + 20 && label.y < min_y - 20)
                font->DrawStringAlign(x, label.y, 2, 1, label.text, 0);
    }
    EngFontRestoreAfterDrawing();
}
