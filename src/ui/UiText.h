#pragma once

#include <QMessageBox>
#include <QString>

#include <string>

class QWidget;

/// Texts and message boxes of the desktop program.

/// The string-table text of `id` as a QString.
QString TableText(int id);
/// A UTF-8 text of the core as a QString.
QString ToQString(const std::string& text);
/// A message as a window shows it: the "\r\n" and "\n\r" line breaks of the table become one line break,
/// and a stray carriage return is dropped.
QString DisplayText(const std::string& text);
/// A menu text without its mnemonic marks and trailing dots: "Guardar &como..." gives "Guardar como".
QString PlainMenuText(const QString& text);

/// The caption of the program's message boxes: the program's title once the definition has given it,
/// the program's name before.
QString MessageCaption();
void SetMessageCaption(const QString& caption);

/// A message box with one OK button; an empty caption means the program's title.
void ShowMessage(QWidget* parent, const QString& text, QMessageBox::Icon icon = QMessageBox::Warning,
                 const QString& caption = QString());
/// A question with Yes and No; true for Yes.
bool AskYesNo(QWidget* parent, const QString& text, const QString& caption = QString());
