#pragma once

#include <QFont>
#include <QSize>
#include <QString>
#include <QStringList>

#include <string>

class QPaintDevice;
class QPagedPaintDevice;

// The event report on paper, in a PDF and in a text file. The report text is the one of EventReportText,
// its lines ending in carriage returns.

/// Courier New of 10 points (or the face with its metrics), sized in the pixels of `device`.
QFont EventReportFont(const QPaintDevice& device);

/// The report's text as it is drawn: each line end a line break.
QString DrawnReportText(const std::string& reportText);

/// The drawn text split into pages of `page` (device pixels): each page the longest run of what is left
/// whose height, word-wrapped with expanded tabs within the page's width in `font`, stays within the
/// page's height. The pages joined give the text back.
QStringList EventReportPages(const QString& text, const QFont& font, const QPaintDevice& device, QSize page);

/// Prints the report as one job on the pages of `device`, each page from the top-left corner of its
/// printable area. False, with `error` set, when the job cannot start or a new page cannot be begun.
bool PaintEventReport(const std::string& reportText, QPagedPaintDevice& device, QString& error);

/// Writes the report as a PDF on A4 pages with the report margins; `title` is the document's title.
bool WriteEventReportPdf(const std::string& reportText, const QString& path, const QString& title,
                         QString& error);

/// Writes the report as a UTF-8 text file with the platform's line ends.
bool WriteEventReportText(const std::string& reportText, const QString& path, QString& error);
