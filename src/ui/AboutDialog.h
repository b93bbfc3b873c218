#pragma once

#include <QDialog>

class ProgramDefinition;
class QLabel;

/// The program's version data, fixed when it is built (the version resource of the original).
struct ProgramVersionData
{
    static constexpr const char* kCompanyName = "Tarvelo S.A.";
    static constexpr const char* kLegalCopyright = "Copyright © Tarvelo S.A.";
};

/// "Acerca del Programa": the program's title, its legal line, the program's version and date and the
/// version and date of the program definition file. Placed centred across the screen and at a third of
/// its height; only "Aceptar" closes it.
class AboutDialog : public QDialog
{
    Q_OBJECT
public:
    /// `programPath` is the file whose date is shown (the running program by default).
    explicit AboutDialog(const ProgramDefinition& definition, QWidget* parent = nullptr,
                         const QString& programPath = QString());

    /// "%d.%d.%d.%d %s %s": the four parts of the version, "Beta" for a pre-release and "(D)" for a debug
    /// build (each empty otherwise).
    static QString VersionText();

    QLabel* ProductLine() const { return m_product; }
    QLabel* LegalLine() const { return m_legal; }
    QLabel* ProgramVersion() const { return m_exeVersion; }
    QLabel* ProgramDate() const { return m_exeDate; }
    QLabel* DefinitionVersion() const { return m_iniVersion; }
    QLabel* DefinitionDate() const { return m_iniDate; }

    /// Escape does not close it.
    void reject() override {}

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* m_product;
    QLabel* m_legal;
    QLabel* m_exeVersion;
    QLabel* m_exeDate;
    QLabel* m_iniVersion;
    QLabel* m_iniDate;
};

/// "Acerca de Tarvelo S.A.": the maker's logo and name, and "Aceptar".
class CompanyAboutDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CompanyAboutDialog(QWidget* parent = nullptr);
};
