#pragma once

#include "labels/CGrupo.h"

#include <string>
#include <string_view>
#include <vector>

/// A link connector: the symbol of a modular jack at a point of the label's edge, drawn towards the
/// inside of the label, and a text beside it telling what the link goes to. Side 0 is the right edge, 1
/// the left, 2 the top and 3 the bottom. A link may have several jacks side by side sharing one text.
class CConector : public CGrupo
{
public:
    enum Side
    {
        kRight = 0,
        kLeft = 1,
        kTop = 2,
        kBottom = 3,
    };
    /// The jack's depth into the label and its width along the edge.
    static constexpr int kDepth = 36;
    static constexpr int kWidth = 32;
    static constexpr int kNameHeight = 30;

    /// One jack at `point`, with the text beside it.
    CConector(LabelPoint point, int side, std::string_view text);
    /// Jacks at `points`, all on one side, with the text in `textBox`.
    CConector(const std::vector<LabelPoint>& points, int side, const LabelRect& textBox,
              std::string_view text);

    std::unique_ptr<CFigura> Clone() const override;

    void SetText(std::string_view text);
    std::string GetText() const;
    /// Where the text of a one-jack connector at `point` stands.
    static LabelRect TextBoxFor(LabelPoint point, int side);

protected:
    CConector(const CConector&) = default;

private:
    void AddJack(LabelPoint point, int side);
    size_t m_textIndex = 0;
};
