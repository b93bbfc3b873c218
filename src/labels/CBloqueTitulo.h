#pragma once

#include "labels/CGrupo.h"

#include <string>
#include <string_view>
#include <vector>

/// A title block: lines of text centred one under the other in "Arial" of the line height h, line i in
/// (x, y + i × (h + 8), x + w, y + i × (h + 8) + h). After the n given lines one line is left free, and
/// lines n + 1 and n + 2 are the logo lines, reading "Texto1" and "Texto2" until SetLogoLines writes the
/// job's logo into them.
class CBloqueTitulo : public CGrupo
{
public:
    static constexpr int kLineGap = 8;

    CBloqueTitulo(int x, int y, int width, const std::vector<std::string>& lines, int lineHeight);

    std::unique_ptr<CFigura> Clone() const override;

    int GetLineCount() const { return m_lines; }
    /// Line i of the given lines (0 to n - 1); ignored outside them.
    void SetLine(int i, std::string_view text);
    std::string GetLine(int i) const;
    void SetLogoLines(std::string_view first, std::string_view second);
    /// Logo line 0 or 1.
    std::string GetLogoLine(int i) const;

protected:
    CBloqueTitulo(const CBloqueTitulo&) = default;

private:
    int m_lines;
};
