/*
 * Builds two information dialogs from the same pieces: a logo beside the text, with one centred
 * button below. The first fills its labels once, in the constructor, from build constants, the
 * program definition and the date of a file, so nothing refreshes them while it is open. It also
 * places itself whenever it is shown, ignores Escape and treats the close box as acceptance. The
 * second shows only a name and keeps the standard dialog behaviour.
 */
#include "ui/AboutDialog.h"

#include "model/ProgramDefinition.h"
#include "support/BuildInfo.h"
#include "support/TextFormat.h"
#include "ui/Icons.h"
#include "ui/UiText.h"
#include "ui/comm/DialogTitle.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

constexpr int kProgramVersionLabel = 3053;    // "Versión exe:"
constexpr int kProgramDateLabel = 3054;       // "Fecha exe:"
constexpr int kDefinitionVersionLabel = 3055; // "Versión ini:"
constexpr int kDefinitionDateLabel = 3056;    // "Fecha ini:"
constexpr int kLogoSize = 48;
// This build is never a pre-release.
constexpr bool kPreRelease = false;

QLabel* Logo(QWidget* parent)
{
    auto* logo = new QLabel(parent);
    logo->setPixmap(Icons::Render("vtx73", QSize(kLogoSize, kLogoSize), parent->devicePixelRatioF()));
    // The text column can be taller than the logo; without this the picture would sit halfway down
    // it.
    logo->setAlignment(Qt::AlignTop);
    return logo;
}

// Connects to accept() rather than reject(), which AboutDialog overrides to do nothing. As the
// default button it also answers Enter, and the equal stretches on both sides keep it centred.
QPushButton* AcceptButton(QDialog* dialog, QVBoxLayout* layout)
{
    auto* ok = new QPushButton(QStringLiteral("Aceptar"), dialog);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(ok);
    row->addStretch(1);
    layout->addLayout(row);
    return ok;
}

} // namespace

AboutDialog::AboutDialog(const ProgramDefinition& definition, QWidget* parent, const QString& programPath)
    : QDialog(parent)
{
    const QString title = ToQString(definition.Title());
    setWindowTitle(title);

    m_product = new QLabel(title, this);
    QFont bold = m_product->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.25);
    m_product->setFont(bold);
    m_legal = new QLabel(QStringLiteral("%1 - %2").arg(QString::fromUtf8(ProgramVersionData::kLegalCopyright),
                                                       QString::fromUtf8(ProgramVersionData::kCompanyName)),
                         this);

    const QString path = programPath.isEmpty() ? QCoreApplication::applicationFilePath() : programPath;
    const QFileInfo program(path);
    m_exeVersion = new QLabel(VersionText(), this);
    // A file that does not exist leaves the date blank; the caption beside it still appears.
    m_exeDate = new QLabel(
        program.exists() ? program.lastModified().toString(QStringLiteral("dd/MM/yyyy")) : QString(), this);
    m_iniVersion = new QLabel(ToQString(definition.DefinitionVersion()), this);
    m_iniDate = new QLabel(ToQString(definition.DefinitionDate()), this);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    // The order here is the order of the rows on screen, each caption paired with its value.
    const std::pair<int, QLabel*> rows[] = {{kProgramVersionLabel, m_exeVersion},
                                            {kProgramDateLabel, m_exeDate},
                                            {kDefinitionVersionLabel, m_iniVersion},
                                            {kDefinitionDateLabel, m_iniDate}};
    int row = 0;
    for (const auto& [labelId, value] : rows) {
        grid->addWidget(new QLabel(TableText(labelId), this), row, 0);
        grid->addWidget(value, row, 1);
        ++row;
    }
    grid->setColumnStretch(1, 1);

    auto* texts = new QVBoxLayout;
    texts->addWidget(m_product);
    texts->addWidget(m_legal);
    texts->addSpacing(8);
    texts->addLayout(grid);

    auto* top = new QHBoxLayout;
    top->addWidget(Logo(this));
    top->addSpacing(12);
    top->addLayout(texts, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(8);
    AcceptButton(this, layout);
    // Ties the window to its layout's size hint, so the user cannot resize it and long texts widen
    // it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    PrepareDialogFrame(*this);
}

QString AboutDialog::VersionText()
{
    return ToQString(StrPrintf("%d.%d.%d.%d %s %s", VTX73_VERSION_MAJOR, VTX73_VERSION_MINOR + 0,
                               VTX73_VERSION_PATCH + 0, VTX73_VERSION_TWEAK + 0, kPreRelease ? "Beta" : "",
                               BuildInfo::kDebugBuild ? "(D)" : ""));
}

void AboutDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Centred across the screen, at a third of its height.
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->geometry();
        const QSize size = frameGeometry().size();
        // On a 1920 by 1080 screen a 400 by 240 frame goes to x 760 and y 280. Adding the screen's
        // own left and top keeps it on that screen when several are joined.
        move(area.left() + (area.width() - size.width()) / 2,
             area.top() + (area.height() - size.height()) / 3);
    }
}

// The base handler is not called: it closes through reject(), which does nothing here, so the
// window would stay open.
void AboutDialog::closeEvent(QCloseEvent* event)
{
    // The window's close box does what "Aceptar" does.
    event->accept();
    accept();
}

// Does not override reject(), so Escape closes this one, and its position is left to the default
// placement.
CompanyAboutDialog::CompanyAboutDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(PlainMenuText(TableText(33110)));
    auto* name = new QLabel(QString::fromUtf8(ProgramVersionData::kCompanyName), this);
    QFont bold = name->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.25);
    name->setFont(bold);

    auto* top = new QHBoxLayout;
    top->addWidget(Logo(this));
    top->addSpacing(12);
    top->addWidget(name, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(8);
    AcceptButton(this, layout);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    PrepareDialogFrame(*this);
}
