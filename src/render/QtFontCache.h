#pragma once

#include "labels/LabelAttributes.h"

#include <QFont>
#include <QFontMetricsF>

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class QPaintDevice;

/// The Qt fonts of a label's fonts, each with its metrics and the advances of the lines measured with
/// it, built on first use and kept for every later paint of the label (a label uses a handful of fonts
/// for hundreds of texts). Fonts are sized so that one device pixel is one label unit, and depend on the
/// device's logical resolution, which is part of what a font is looked up by.
class QtFontCache
{
public:
    /// One label font on a device resolution.
    class Entry
    {
    public:
        Entry(const QFont& font, QPaintDevice* device);

        const QFont& Font() const { return m_font; }
        const QFontMetricsF& Metrics() const { return m_metrics; }
        /// The advance width of one line of text (UTF-8), in label units.
        double Advance(std::string_view text);
        void ForgetAdvances() { m_advances.clear(); }

    private:
        QFont m_font;
        QFontMetricsF m_metrics;
        std::unordered_map<std::string, double> m_advances;
    };

    /// The Qt font of `font` on `device`, built the first time.
    Entry& Get(const LabelFont& font, QPaintDevice* device);
    /// Forgets the measured lines (the texts changed); the fonts stay.
    void ForgetAdvances();
    /// How many fonts have been built.
    size_t Size() const { return m_entries.size(); }

    /// The Qt font of a label font on a device of the logical resolution (dots per inch), sized in label
    /// units.
    static QFont MakeFont(const LabelFont& font, int dpi);

private:
    struct Slot
    {
        LabelFont font;
        int dpi = 0;
        std::unique_ptr<Entry> entry;
    };

    std::vector<Slot> m_entries;
    /// The slot found last: texts in a row mostly share their font.
    size_t m_last = 0;
};
