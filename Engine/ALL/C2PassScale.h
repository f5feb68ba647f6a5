// Two-pass resampler: a horizontal pass into an intermediate image, then a vertical pass.
// Weights are worked out once per pass in double precision and applied in 16.16 fixed point.
#ifndef ENG_C2PASSSCALE_H
#define ENG_C2PASSSCALE_H

#include <cmath>
#include <cstring>
#include <cstdlib>

#include "Engine/ALL/EngDebug.h"

// Tent filter of width 1.
class CBilinearFilter
{
public:
    double GetWidth() const { return 1.0; }
    // Symmetric in x, so Filter(-0.5) and Filter(0.5) both give 0.5; any distance of 1 or more
    // gives 0, which is what closes a source window in CalcContributions.
    double Filter(double x) const
    {
        if (x < 0.0)
            x = -x;
        return (x < 1.0) ? 1.0 - x : 0.0;
    }
};

// The footprint of one destination pixel in a source line: Weights[k] applies to source index Left
// + k, for k from 0 to Right - Left.
struct ContributionType
{
    unsigned int* Weights;   // window-size weights, 65535 standing for 1
    int Left;                // first source index covered
    int Right;               // last source index covered
};

// Built per pass by CalcContributions with one ContribRow entry per destination pixel, each owning
// WindowSize weights; FreeContributions releases both levels.
struct LineContribType
{
    ContributionType* ContribRow;
    int WindowSize;
    int LineLength;
};

// Receives 0 to 49 during the horizontal pass and 50 to 99 during the vertical one; returning 0
// aborts the scale.
typedef char (*C2PassScaleProgressFn)(char percent);

template <class FilterClass>
class C2PassScale
{
public:
    explicit C2PassScale(C2PassScaleProgressFn progress = nullptr)
        : m_pixel_size(4), m_progress(progress), m_aborted(0) {}
    virtual ~C2PassScale() {}

    // The intermediate image is dstWidth pixels by srcHeight rows laid out with dstPitch, so the
    // vertical pass reads it and writes dst with that one pitch. Returns dst, or nullptr when
    // pixelSize exceeds 4, allocation fails or the callback aborts; after an abort in the vertical
    // pass dst may already hold part of the result.
    unsigned char* Scale(unsigned char* src, unsigned int pixelSize, unsigned int srcWidth, unsigned int srcPitch,
                         unsigned int srcHeight, unsigned char* dst, unsigned int dstWidth, unsigned int dstPitch,
                         unsigned int dstHeight, char flip)
    {
        if (pixelSize > 4) {
            DebugErrorAlt("Scale", "size of pixel is too big");
            return nullptr;
        }
        m_pixel_size = pixelSize;
        m_aborted = 0;

        unsigned char* temp = static_cast<unsigned char*>(malloc((size_t)dstPitch * srcHeight));
        if (!temp)
            return nullptr;
        HorizScale(src, srcWidth, srcPitch, srcHeight, temp, dstWidth, dstPitch, dstHeight);
        if (m_aborted) {
            free(temp);
            return nullptr;
        }
        VertScale(temp, dstWidth, dstPitch, srcHeight, dst, dstWidth, dstHeight, flip);
        free(temp);
        return m_aborted ? nullptr : dst;
    }

    char IsAborted() const { return m_aborted; }

private:
    unsigned int m_pixel_size;
    C2PassScaleProgressFn m_progress;
    char m_aborted;

    LineContribType* AllocContributions(int lineLength, int windowSize)
    {
        LineContribType* res = new LineContribType;
        res->WindowSize = windowSize;
        res->LineLength = lineLength;
        res->ContribRow = new ContributionType[lineLength];
        for (int u = 0; u < lineLength; u++)
            res->ContribRow[u].Weights = new unsigned int[windowSize]();
        return res;
    }

    void FreeContributions(LineContribType* p)
    {
        for (int u = 0; u < p->LineLength; u++)
            delete[] p->ContribRow[u].Weights;
        delete[] p->ContribRow;
        delete p;
    }

    // Each of lineSize outputs maps back to source centre u / scale and gathers the tent weights
    // of nearby samples. When shrinking, the filter is widened by 1 / scale and its values
    // multiplied by scale, so each output averages more inputs. For scale 0.5: width 2, windowSize
    // 6, and u = 1 has centre 2, giving 0.25, 0.5 and 0.25 on sources 1 to 3, stored as 16383,
    // 32767 and 16383.
    LineContribType* CalcContributions(unsigned int lineSize, unsigned int srcSize, double scale)
    {
        FilterClass filter;
        double width;
        double fscale = 1.0;
        if (scale < 1.0) {
            width = filter.GetWidth() / scale;
            fscale = scale;
        } else {
            width = filter.GetWidth();
        }
        // Covers every sample within width on both sides of the centre plus rounding slack; a
        // width of 1 gives 4.
        int windowSize = 2 * (int)ceil(width) + 2;
        LineContribType* res = AllocContributions((int)lineSize, windowSize);
        double* weights = new double[windowSize];

        for (unsigned int u = 0; u < lineSize; u++) {
            double centre = (double)u / scale;
            // Clipping to the source leaves fewer samples at the edges; dividing by total below
            // still makes their weights add up to one.
            int left = (int)floor(centre - width);
            if (left < 0)
                left = 0;
            int right = (int)ceil(centre + width);
            if (right > (int)srcSize - 1)
                right = (int)srcSize - 1;
            if (right - left >= windowSize) {
                if (left < (int)srcSize)
                    left++;
                else
                    right--;
            }

            int first = left;
            double total = 0.0;
            char anyPositive = 0;
            // Leading zero weights move first forward and the first zero after a positive weight
            // ends the window, so Left to Right spans only the nonzero run.
            for (int i = left; i <= right; i++) {
                double f = filter.Filter(fabs((centre - (double)i) * fscale));
                if (f > 0.0) {
                    double w = f * fscale;
                    total += w;
                    if (i - first < windowSize)
                        weights[i - first] = w;
                    anyPositive = 1;
                } else if (!anyPositive) {
                    first = i + 1;
                } else {
                    right = i - 1;
                    break;
                }
            }

            ContributionType* c = &res->ContribRow[u];
            if (!anyPositive || first > right) {
                DebugErrorAlt("CalcContributions", "Internal Error (A)");
                c->Left = left;
                c->Right = left;
                c->Weights[0] = 0;
                continue;
            }
            c->Left = first;
            c->Right = right;
            if (total < 0.0)
                DebugErrorAlt("CalcContributions", "Internal Error (B)");
            for (int i = first; i <= right; i++) {
                double w = weights[i - first];
                if (total > 0.0)
                    w /= total;
                // Truncation can leave the stored weights summing slightly below 65535.
                c->Weights[i - first] = (unsigned int)(int)(w * 65535.0);
            }
        }
        delete[] weights;
        return res;
    }

    // acc is a 16.16 sum, so the shift drops the fraction and sums above 0xFFFFFF saturate to 255.
    // Upscaling by 2 gives weights 32767 and 32767; on values 100 and 200 acc is 9830100, which
    // yields 149.
    static unsigned char Clamp16(unsigned int acc) { return acc > 0xFFFFFFu ? 255 : (unsigned char)(acc >> 16); }

    // Every output pixel of row y takes each channel as the weighted sum of the source pixels in
    // its contribution range; the same table serves all rows.
    void ScaleRow(unsigned char* src, unsigned int srcPitch, unsigned char* dst, unsigned int dstWidth,
                  unsigned int dstPitch, unsigned int y, LineContribType* contrib)
    {
        unsigned char* srcRow = src + (size_t)y * srcPitch;
        unsigned char* dstRow = dst + (size_t)y * dstPitch;
        for (unsigned int x = 0; x < dstWidth; x++) {
            ContributionType* c = &contrib->ContribRow[x];
            for (unsigned int ch = 0; ch < m_pixel_size; ch++) {
                unsigned int acc = 0;
                for (int i = c->Left; i <= c->Right; i++)
                    acc += (unsigned int)srcRow[(size_t)i * m_pixel_size + ch] * c->Weights[i - c->Left];
                dstRow[(size_t)x * m_pixel_size + ch] = Clamp16(acc);
            }
        }
    }

    // Filters column x of an image whose rows lie srcPitch apart; with flip set, output row y is
    // stored at dstHeight - 1 - y, turning the image upside down.
    void ScaleCol(unsigned char* src, unsigned int srcPitch, unsigned char* dst, unsigned int dstPitch,
                  unsigned int dstHeight, unsigned int x, LineContribType* contrib, char flip)
    {
        for (unsigned int y = 0; y < dstHeight; y++) {
            ContributionType* c = &contrib->ContribRow[y];
            unsigned int outRow = flip ? dstHeight - 1 - y : y;
            for (unsigned int ch = 0; ch < m_pixel_size; ch++) {
                unsigned int acc = 0;
                for (int i = c->Left; i <= c->Right; i++)
                    acc += (unsigned int)src[(size_t)i * srcPitch + (size_t)x * m_pixel_size + ch] *
                           c->Weights[i - c->Left];
                dst[(size_t)outRow * dstPitch + (size_t)x * m_pixel_size + ch] = Clamp16(acc);
            }
        }
    }

    void HorizScale(unsigned char* src, unsigned int srcWidth, unsigned int srcPitch, unsigned int srcHeight,
                    unsigned char* dst, unsigned int dstWidth, unsigned int dstPitch, unsigned int /*dstHeight*/)
    {
        // Equal widths need no filtering: rows are copied one by one when the pitches differ, or
        // as one block stopping after the last row's pixels when they match.
        if (dstWidth == srcWidth) {
            if (srcPitch != dstPitch) {
                for (unsigned int y = 0; y < srcHeight; y++)
                    memcpy(dst + (size_t)y * dstPitch, src + (size_t)y * srcPitch, (size_t)dstWidth * m_pixel_size);
            } else if (srcHeight > 0) {
                memcpy(dst, src, (size_t)dstWidth * m_pixel_size + (size_t)(srcHeight - 1) * dstPitch);
            }
            return;
        }
        LineContribType* contrib = CalcContributions(dstWidth, srcWidth, (double)dstWidth / (double)srcWidth);
        for (unsigned int y = 0; y < srcHeight; y++) {
            // Reports progress below 50 across the rows; row 30 of 60 reports 25.
            if (m_progress && !m_progress((char)(int)((double)y / srcHeight * 50))) {
                m_aborted = 1;
                break;
            }
            ScaleRow(src, srcPitch, dst, dstWidth, dstPitch, y, contrib);
        }
        FreeContributions(contrib);
    }

    void VertScale(unsigned char* src, unsigned int srcWidth, unsigned int srcPitch, unsigned int srcHeight,
                   unsigned char* dst, unsigned int dstWidth, unsigned int dstHeight, char flip)
    {
        (void)srcWidth;
        // A flip must go through filtering because the block copy cannot reverse rows; at equal
        // heights each output row gets a single weight of 65535 on its source row.
        if (srcHeight == dstHeight && !flip) {
            if (srcHeight > 0)
                memcpy(dst, src, (size_t)dstWidth * m_pixel_size + (size_t)(srcHeight - 1) * srcPitch);
            return;
        }
        LineContribType* contrib = CalcContributions(dstHeight, srcHeight, (double)dstHeight / (double)srcHeight);
        for (unsigned int x = 0; x < dstWidth; x++) {
            if (m_progress && !m_progress((char)((int)((double)x / dstWidth * 50) + 50))) {
                m_aborted = 1;
                break;
            }
            // srcPitch serves both sides because src is the intermediate image, whose pitch Scale
            // set to dst's.
            ScaleCol(src, srcPitch, dst, srcPitch, dstHeight, x, contrib, flip);
        }
        FreeContributions(contrib);
    }
};

#endif
