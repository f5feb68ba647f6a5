// MWinGraph: a simple chart in a control's area: two axes with ticks, optional value lines with
// labels, four free texts, and one series of evenly spaced points drawn as a thick line, a filled
// area or blocks. Built into coloured triangle lists whenever its size or data change.
#ifndef MWIN_GRAPH_H
#define MWIN_GRAPH_H

#include <vector>

#include "Engine/ALL/EngTriangleList.h"
#include "Engine/MWin/MWinButton.h"

enum _MWinGraphStyle : EngInt32
{
    MWIN_GRAPH_STYLE_LINE = 0,    // a line through the points
    MWIN_GRAPH_STYLE_AREA = 1,    // the area under that line filled
    MWIN_GRAPH_STYLE_BLOCKS = 2,  // one block per point
};

enum _MWinGraphDrawMarksType : EngInt32
{
    MWIN_GRAPH_MARKS_NONE = 0,
    MWIN_GRAPH_MARKS_ENDS = 1,  // ticks at the first and last marks of each axis
    MWIN_GRAPH_MARKS_ALL = 2,
};

// The horizontal value lines and their labels.
struct _MWinGraphVerticalLinesInfo
{
    char on;
    float line_thickness;
    _ColourRGBA line_colour;
    char labels_on;
    EngInt32 decimals_mode;  // 2: "%.2f", else "%.0f"
    float label_scale_x, label_scale_y;
    _ColourRGBA label_colour;
};
typedef _MWinGraphVerticalLinesInfo MWinGraphVerticalLinesInfo;

enum
{
    MWIN_GRAPH_TEXT_SIZE = 32,
    MWIN_GRAPH_LABEL_SIZE = 16,
    MWIN_GRAPH_MAX_LABELS = 20,
};

// The four free texts, at the ends of the axes.
enum
{
    MWIN_GRAPH_TEXT_VERT_MAX = 0,
    MWIN_GRAPH_TEXT_VERT_MIN = 1,
    MWIN_GRAPH_TEXT_HORZ_START = 2,
    MWIN_GRAPH_TEXT_HORZ_END = 3,
    MWIN_GRAPH_NUM_TEXTS = 4,
};

struct _MWinGraphValueLabel
{
    float y_trans;  // y / -240, for the device transform
    float y;        // on screen
    char text[MWIN_GRAPH_LABEL_SIZE];
};

struct _MWinGraphHorzMark
{
    double h_value;
    float x_trans;  // x / 320, for the device transform
    float spare[2];
    double v_value;  // the series point's value
};

struct _MWinGraphVertMark
{
    float y_trans;
};

class MWinGraph : public MWinButton
{
public:
    MWinGraph(MWin* mw, const char* id, MWinGroup* group, const char* texbut_id, float x, float y, float w, float h);
    ~MWinGraph() override;

    char CreateGraphicsObjects() override;
    void DestroyGraphicsObjects() override;
    void PositionUpdated() override;
    void Render() override;

    void Reset();
    void Free();
    void SetMarks(double h_min, double h_max, int h_count, double v_min, double v_max, int v_count);
    void SetMarkValue(int mark, double value);
    double GetVertMarkValue(int mark);
    void SetStyle(_MWinGraphStyle style, char axes, _MWinGraphDrawMarksType marks, float margin,
                  float line_thickness, float axis_thickness, float tick_thickness, float tick_length,
                  float block_gap);
    void SetColours(float axes_r, float axes_g, float axes_b, float ticks_r, float ticks_g, float ticks_b,
                    float series_r, float series_g, float series_b);
    void SetTexts(const char* vert_max, const char* vert_min, const char* horz_start, const char* horz_end);
    void SetVerticalLinesSettings(const _MWinGraphVerticalLinesInfo* info);
    void SetBlocksOffset(float offset, float width);
    void CalcMarks();
    void RenderGraph();
    void RenderTexts();

    // Read access for the owner and tests.
    int GetNumHorzMarks() const { return m_h_count; }
    double GetHorzMarkValue(int mark) const;
    int GetNumValueLabels() const { return (int)m_labels.size(); }
    const _MWinGraphValueLabel* GetValueLabel(int n) const;
    const char* GetGraphText(int n) const;
    const _Vector2d* GetTextAnchor(int n) const;
    EngTriangleList* GetSeriesList() { return &m_series_list; }
    EngTriangleList* GetTicksList() { return &m_ticks_list; }
    _MWinGraphStyle GetStyle() const { return m_style; }

private:
    char HasMarks() const { return !m_h_marks.empty() && !m_v_marks.empty(); }
    // The number of series segments for the current style.
    int NumSegments() const;
    float ValueY(double v, float axis_line, float top) const;
    void BuildValueLabels(float top, float axis_line, float bottom, float tick_t);
    void DrawTicks();

    double m_h_min, m_h_max;
    int m_h_count;
    double m_v_min, m_v_max;
    int m_v_count;
    _Vector2d m_text_anchors[MWIN_GRAPH_NUM_TEXTS];
    _MWinGraphVerticalLinesInfo m_vlines;
    std::vector<_MWinGraphValueLabel> m_labels;
    char m_blocks_offset_on;
    float m_block_offset, m_block_width;
    std::vector<_MWinGraphHorzMark> m_h_marks;
    std::vector<_MWinGraphVertMark> m_v_marks;
    char (*m_texts)[MWIN_GRAPH_TEXT_SIZE];
    _MWinGraphStyle m_style;
    char m_axes_on;
    _MWinGraphDrawMarksType m_marks_type;
    float m_margin, m_line_thickness, m_axis_thickness, m_tick_thickness, m_tick_length, m_block_gap;
    _ColourRGB m_axes_colour, m_ticks_colour, m_series_colour;
    EngTriangleList m_axes_list;
    EngTriangleList m_vline_list;
    EngTriangleList m_ticks_list;
    EngTriangleList m_series_list;
};

#endif
