#include "render/QtFontCache.h"

#include "labels/TextPlacement.h"
#include "render/FontFaces.h"

#include <QPaintDevice>

#include <algorithm>
#include <cmath>

namespace {

QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

int DeviceDpi(const QPaintDevice* device)
{
    return device != nullptr && device->logicalDpiY() > 0 ? device->logicalDpiY() : 96;
}

/// Whether two label fonts give the same Qt font: everything but the text colour counts.
bool SameQtFont(const LabelFont& a, const LabelFont& b)
{
    return a.height == b.height && a.width == b.width && a.weight == b.weight && a.italic == b.italic &&
           a.underline == b.underline && a.strikeOut == b.strikeOut && a.faceName == b.faceName;
}

} // namespace

QtFontCache::Entry::Entry(const QFont& font, QPaintDevice* device) : m_font(font), m_metrics(font, device) {}

double QtFontCache::Entry::Advance(std::string_view text)
{
    const auto found = m_advances.find(std::string(text));
    if (found != m_advances.end()) {
        return found->second;
    }
    const double advance = m_metrics.horizontalAdvance(ToQString(text));
    m_advances.emplace(std::string(text), advance);
    return advance;
}

QtFontCache::Entry& QtFontCache::Get(const LabelFont& font, QPaintDevice* device)
{
    const int dpi = DeviceDpi(device);
    auto matches = [&](const Slot& slot) { return slot.dpi == dpi && SameQtFont(slot.font, font); };
    if (m_last < m_entries.size() && matches(m_entries[m_last])) {
        return *m_entries[m_last].entry;
    }
    const auto found = std::find_if(m_entries.begin(), m_entries.end(), matches);
    if (found != m_entries.end()) {
        m_last = static_cast<size_t>(found - m_entries.begin());
        return *found->entry;
    }
    m_entries.push_back(Slot{font, dpi, std::make_unique<Entry>(MakeFont(font, dpi), device)});
    m_last = m_entries.size() - 1;
    return *m_entries.back().entry;
}

void QtFontCache::ForgetAdvances()
{
    for (Slot& slot : m_entries) {
        slot.entry->ForgetAdvances();
    }
}

QFont QtFontCache::MakeFont(const LabelFont& font, int dpi)
{
    QFont qfont;
    qfont.setFamilies(
        FontFamiliesFor(font.faceName.empty() ? QStringLiteral("Arial") : ToQString(font.faceName)));
    qfont.setStyleHint(QFont::SansSerif);
    qfont.setHintingPreference(QFont::PreferNoHinting);
    qfont.setKerning(false);
    // The em size in label units, expressed in points of the device so that the device's pixels (which
    // the world transform then scales) are label units.
    qfont.setPointSizeF(std::max(0.01, TextMetrics::EmSize(font) * 72.0 / dpi));
    if (font.weight > 0) {
        qfont.setWeight(static_cast<QFont::Weight>(std::clamp(font.weight, 100, 900)));
    }
    qfont.setItalic(font.italic);
    qfont.setUnderline(font.underline);
    qfont.setStrikeOut(font.strikeOut);
    if (font.width > 0) {
        // A given average width stretches the face (its own average is about half an em).
        const double stretch = font.width / (TextMetrics::EmSize(font) * 0.5) * 100.0;
        qfont.setStretch(std::clamp(static_cast<int>(std::lround(stretch)), 1, 4000));
    }
    return qfont;
}
