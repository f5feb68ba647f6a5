// EngFont aligned lines and multi-line text wrapped into a box.
#include <string.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngFont.h"

// Draws single text lines aligned around a point, and wraps text into a box, all through
// DrawStringPart. Horizontal alignment moves the start left by all or half of GetStringWidth.
// Vertical alignment moves y down by the font height or half of it. DrawMultilineText adds up
// scaled advances and ends a line at a newline, or just before the width would be exceeded, at the
// last space or tab where it can. It draws lines from firstLine on and reports the line count,
// widest width, height used and whether the text ran out.
float EngFont::DrawString(float x, float y, const char* text) { return DrawStringPart(x, y, text, 0, 0); }

float EngFont::DoDrawStringPartAlign(float x, float y, char align, const char* text, int count, float maxWidth,
                                     char prepare)
{
    // align 1 centres the text on x and 2 right-aligns it; any other value draws from x.
    if (align == 1)
        x -= GetStringWidth(text) / 2;
    else if (align == 2)
        x -= GetStringWidth(text);
    char prepared = 0;
    // prepared is set only if this call did the preparing, so only then is the state restored
    // afterwards.
    if (prepare == 1)
        EngFontPrepareForDrawingWithOrientationIfNeeded(1, &prepared);
    float pen = DrawStringPart(x, y, text, count, maxWidth);
    if (prepared)
        EngFontRestoreAfterDrawing();
    return pen;
}

float EngFont::DrawStringPartAlignGetYPos(float y, char verticalAlign)
{
    if (!m_created)
        return 0;
    float h = m_scaled ? m_font_height * m_scale_y : m_font_height;
    // With h = 20 and y = 100, align 0 gives 120, 1 gives 110 and any other value gives 100.
    if (verticalAlign == 0)
        return y + h;
    if (verticalAlign == 1)
        return y + h / 2;
    return y;
}

float EngFont::DrawStringAlign(float x, float y, char align, char verticalAlign, const char* text, char prepare)
{
    return DoDrawStringPartAlign(x, DrawStringPartAlignGetYPos(y, verticalAlign), align, text, 0, 0, prepare);
}

float EngFont::DrawStringAlignInt(int x, int y, char align, char verticalAlign, const char* text, char prepare)
{
    return DrawStringAlign((float)x, (float)y, align, verticalAlign, text, prepare);
}

float EngFont::DrawStringPartAlign(float x, float y, char align, char verticalAlign, const char* text, int count,
                                   float maxWidth, char prepare)
{
    return DoDrawStringPartAlign(x, DrawStringPartAlignGetYPos(y, verticalAlign), align, text, count, maxWidth,
                                 prepare);
}

void EngFont::DrawMultilineText(float x, float y, float width, float height, char align, char verticalAlign,
                                const char* text, char draw, int firstLine, float* widestLine, float* totalHeight,
                                int* lineCount, char* allShown)
{
    auto report = [&](int lines, float widest, float total, char all) {
        if (lineCount)
            *lineCount = lines;
        if (widestLine)
            *widestLine = widest;
        if (totalHeight)
            *totalHeight = total;
        if (allShown)
            *allShown = all;
    };
    if (!text || !m_created) {
        report(0, 0, 0, 1);
        return;
    }
    const float LH = m_font_height * m_scale_y;
    const int n = (int)strlen(text);
    // Empty text, or a lone space or tab, counts as one undrawn line one line-height tall.
    if (n == 0 || (n == 1 && (text[0] == '\t' || text[0] == ' '))) {
        report(1, 0, LH, 1);
        return;
    }
    auto isBlank = [](char c) { return c == '\t' || c == '\n' || c == ' '; };
    auto w = [&](char c) { return m_advance[(unsigned char)c] * m_scale_x; };
    const float lineAdvance = (m_multiline_gap != 0) ? m_multiline_gap : LH;
    const float bottomLimit = y + height - LH;

    // S starts the current line and P is where the last scan stopped. L counts scanned lines,
    // including those before firstLine. W and M are the current and widest widths, and Y is the
    // current line's position.
    int i = 0, S = 0, P = -1, L = 0, lines = 0;
    float W = 0, M = 0, Y = y;
    char part[256];
    for (;;) {
        int E = 0, skip = 0;
        char last = 0;
        // Scan to the end of this line.
        for (;;) {
            float a = (i < n && !isBlank(text[i])) ? w(text[i]) : 0;
            // The break test leaves room for the next character as well: with width 100, W 80, a
            // 10 and b 12, the line ends before i.
            float b = (i < n - 1 && !isBlank(text[i + 1])) ? w(text[i + 1]) : 0;
            if (i >= n) {
                E = n;
                last = 1;
                break;
            }
            if (text[i] == '\n') {
                E = i;
                break;
            }
            if (W + a + b >= width) {
                if (i == 0 || text[i - 1] == '\n') {
                    E = i;
                    break;
                }
                int F = -1;
                for (int k = i; k >= 1; k--)
                    if (text[k] == '\t' || text[k] == ' ') {
                        F = k;
                        break;
                    }
                // F <= P stops a blank already broken at from being chosen again, which would
                // repeat the same line forever; the line is then cut hard at i.
                if (F < 0 || F == i || F <= P) {
                    E = i;
                } else {
                    // The next line starts at the blank itself (S = F); left-aligned drawing drops
                    // that leading space.
                    E = F + 1;
                    skip = 1;
                    last = (E >= n) ? 1 : 0;
                    i = F;
                }
                break;
            }
            W += w(text[i]);
            if (W > M)
                M = W;
            i++;
        }
        // The line has ended.
        if (L >= firstLine && S < E) {
            // skip leaves out the blank: S 0, F 5 and E 6 give k 5, which covers characters 0 to
            // 4.
            int k = E - skip - S;
            if (k <= 0 || k >= n)
                k = n - S;
            if (k >= 256) {
                DebugErrorAlt(__PRETTY_FUNCTION__, "Line part too long");
                k = 255;
            }
            memcpy(part, text + S, (size_t)k);
            part[k] = 0;
            const char* p = part;
            // A line after a newline break begins with that newline, which is skipped here; a line
            // holding only the newline is counted but not drawn.
            if (p[0] == '\n')
                p++;
            if (draw == 1 && !(p == part + 1 && p[0] == 0 && part[0] == '\n')) {
                const char* drawn = (align == 0 && p[0] == ' ') ? p + 1 : p;
                // prepare is 0 here, so the caller must already have prepared drawing.
                DoDrawStringPartAlign(x, DrawStringPartAlignGetYPos(Y, verticalAlign), align, drawn, 0, 0, 0);
            }
            lines++;
            Y += lineAdvance;
        } else if (L >= firstLine && E == 0) {
            lines++;
            Y += lineAdvance;
        }
        // allShown is 1 only when the scan reached the end of the text before Y passed the last
        // line position that fits in the box.
        if (last || Y > bottomLimit) {
            report(lines, M, Y - y, last);
            return;
        }
        L++;
        S = E - skip;
        P = i;
        W = 0;
        i = S + 1;
    }
}
