#include "ui/HelpWindow.h"

#include "ui/HelpTopics.h"
#include "ui/ManualFiles.h"

#include <QAction>
#include <QDesktopServices>
#include <QDialog>
#include <QImage>
#include <QKeySequence>
#include <QStyle>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWindow>

namespace {

constexpr const char* kScheme = "manual";
// The widest a picture of the manual is shown, in pixels.
constexpr int kImageWidth = 640;

QUrl ManualUrl(const QString& page)
{
    const int hash = page.indexOf(QLatin1Char('#'));
    QUrl url;
    url.setScheme(QString::fromLatin1(kScheme));
    url.setPath(QLatin1Char('/') + (hash < 0 ? page : page.left(hash)));
    if (hash >= 0) {
        url.setFragment(page.mid(hash + 1));
    }
    return url;
}

// A browser that reads its pages and pictures from the manual compiled into the program rather than
// from files, and takes the pages as Markdown.
class ManualBrowser : public QTextBrowser
{
public:
    explicit ManualBrowser(QWidget* parent) : QTextBrowser(parent)
    {
        setOpenLinks(false);
        connect(this, &QTextBrowser::anchorClicked, this, &ManualBrowser::Follow);
    }

    QVariant loadResource(int type, const QUrl& name) override
    {
        const QUrl url = source().resolved(name);
        if (url.scheme() != QLatin1String(kScheme)) {
            return {};
        }
        const QByteArray data = ManualFiles::Data(url.path());
        if (data.isEmpty()) {
            return {};
        }
        if (type == QTextDocument::ImageResource) {
            // Screenshots are of a whole window: shown smaller, they fit the help window's width.
            const QImage image = QImage::fromData(data);
            return image.width() > kImageWidth ? image.scaledToWidth(kImageWidth, Qt::SmoothTransformation)
                                               : image;
        }
        return QString::fromUtf8(data);
    }

protected:
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override
    {
        const bool markdown = name.path().endsWith(QLatin1String(".md"));
        if (markdown) {
            type = QTextDocument::MarkdownResource;
        }
        QTextBrowser::doSetSource(name, type);
        if (markdown) {
            AnchorHeadings();
            if (name.hasFragment()) {
                scrollToAnchor(name.fragment());
            }
        }
    }

private:
    // Markdown gives headings no anchors: each heading is named as links name it, so that a link to
    // "page.md#heading" lands on it.
    void AnchorHeadings()
    {
        for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
            if (block.blockFormat().headingLevel() == 0 || block.length() <= 1) {
                continue;
            }
            QTextCursor cursor(block);
            cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            QTextCharFormat format;
            format.setAnchor(true);
            format.setAnchorNames({ManualFiles::HeadingAnchor(block.text())});
            cursor.mergeCharFormat(format);
        }
    }

    // A link inside the manual moves the browser (and its history); any other goes to the desktop.
    void Follow(const QUrl& link)
    {
        const QUrl url = source().resolved(link);
        if (url.scheme() == QLatin1String(kScheme)) {
            setSource(url);
        } else {
            QDesktopServices::openUrl(url);
        }
    }
};

} // namespace

HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), m_browser(new ManualBrowser(this)), m_back(new QAction(this)),
      m_forward(new QAction(this)), m_home(new QAction(this))
{
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(QStringLiteral("Ayuda"));
    // An open help window does not keep the program running once the main window has closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    m_browser->setObjectName(QStringLiteral("helpBrowser"));

    m_back->setText(QStringLiteral("Atrás"));
    m_back->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    m_back->setShortcut(QKeySequence::Back);
    m_back->setEnabled(false);
    m_forward->setText(QStringLiteral("Adelante"));
    m_forward->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    m_forward->setShortcut(QKeySequence::Forward);
    m_forward->setEnabled(false);
    m_home->setText(QStringLiteral("Inicio"));
    m_home->setIcon(style()->standardIcon(QStyle::SP_DirHomeIcon));
    m_home->setShortcut(QKeySequence(Qt::AltModifier | Qt::Key_Home));

    auto* bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->addAction(m_back);
    bar->addAction(m_forward);
    bar->addAction(m_home);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(m_browser, 1);

    connect(m_back, &QAction::triggered, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QAction::triggered, m_browser, &QTextBrowser::forward);
    connect(m_home, &QAction::triggered, this,
            [this] { ShowPage(QString::fromLatin1(HelpTopics::kContents)); });
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QAction::setEnabled);

    resize(760, 640);
}

HelpWindow::~HelpWindow() = default;

void HelpWindow::ShowPage(const QString& page, QWidget* asking)
{
    const QUrl url = ManualUrl(page);
    if (url != m_browser->source()) {
        m_browser->setSource(url);
    }
    if (!isVisible()) {
        show();
    } else if (isMinimized()) {
        showNormal();
    }
    // A modal dialog blocks every window that is not its own; as the dialog's companion the help
    // window stays usable while the dialog is open.
    QWidget* owner = asking ? asking->window() : nullptr;
    if (qobject_cast<QDialog*>(owner) && owner->windowHandle() && windowHandle()) {
        windowHandle()->setTransientParent(owner->windowHandle());
    }
    raise();
    activateWindow();
}

QString HelpWindow::CurrentPage() const
{
    QString path = m_browser->source().path();
    while (path.startsWith(QLatin1Char('/'))) {
        path.remove(0, 1);
    }
    return path;
}
