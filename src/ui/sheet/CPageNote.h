#pragma once

#include "ui/sheet/CSheetPage.h"

/// The page of a tree item whose table comes with the next version: a plain sentence saying so, with the
/// page's title, so that it never passes for a finished, empty page. It edits nothing.
class CPageNote : public CSheetPage
{
    Q_OBJECT

public:
    CPageNote(SheetContext context, const QString& title, QWidget* parent = nullptr);

    /// The sentence the page shows.
    static QString NoteText(const QString& title);
};
