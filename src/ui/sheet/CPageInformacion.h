#pragma once

#include "ui/sheet/CSheetPage.h"

/// The sheet's first page: a picture of the installation the sheet edits, drawn scaled to the page with
/// its proportions kept. It edits nothing.
class CPageInformacion : public CSheetPage
{
    Q_OBJECT

public:
    explicit CPageInformacion(SheetContext context, QWidget* parent = nullptr);

    /// The name of the picture in the program's pictures.
    static constexpr const char* kPicture = "sheet_information";

protected:
    void paintEvent(QPaintEvent* event) override;
};
