/*
 * Fills a page with one centred, wrapped sentence built from the page title; it registers no
 * bindings, so loading and saving it touch no parameter.
 */
#include "ui/sheet/CPageNote.h"

#include <QLabel>
#include <QVBoxLayout>

CPageNote::CPageNote(SheetContext context, const QString& title, QWidget* parent)
    : CSheetPage(std::move(context), parent)
{
    auto* label = new QLabel(NoteText(title), this);
    label->setObjectName(QStringLiteral("note"));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
}

// Static, so the sentence can be had without creating a page; a title of Paradas appears in it as
// «Paradas».
QString CPageNote::NoteText(const QString& title)
{
    return QStringLiteral("La tabla de «%1» llega con la próxima versión del programa. Hasta entonces esta "
                          "página no cambia nada de la obra.")
        .arg(title);
}
