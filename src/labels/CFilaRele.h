#pragma once

#include "labels/CGrupo.h"
#include "labels/LabelSize.h"

#include <string>
#include <string_view>

/// One relay of a controller: its body with the function it has been given, an indicator light, the
/// caption "R%02d" with its number, and the terminal block of its contacts on the left. The body and
/// light are drawn smaller on the small car label (models 3 to 5).
class CFilaRele : public CGrupo
{
public:
    /// Contacts of a base-board relay (C, NC, NA) and of an expansion-board relay (NC, NA).
    static constexpr int kChangeOverContacts = 3;
    static constexpr int kExpansionContacts = 2;

    /// Row at (x, y) for relay `number` of a controller of `model`, with `contacts` screws.
    CFilaRele(int x, int y, int number, int model, int contacts = kChangeOverContacts);

    std::unique_ptr<CFigura> Clone() const override;

    /// The function text shown on the relay's body.
    void SetFunctionText(std::string_view text);
    std::string GetFunctionText() const;
    std::string GetCaption() const;
    int GetNumber() const { return m_number; }
    /// The body rectangle, the caption's box and the indicator's centre and radius, for the size.
    static LabelRect BodyRect(int x, int y, LabelSize size);
    /// The height of a row's contact block with `contacts` screws.
    static int BlockHeight(LabelSize size, int contacts);

protected:
    CFilaRele(const CFilaRele&) = default;

private:
    int m_number;
};
