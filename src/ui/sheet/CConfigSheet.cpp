#include "ui/sheet/CConfigSheet.h"

#include "document/JobDocument.h"
#include "document/Settings.h"
#include "model/ConfigBool.h"
#include "model/ConfigInt.h"
#include "model/GeneralConfig.h"
#include "model/JobConfig.h"
#include "sheet/CarCopy.h"
#include "ui/Icons.h"
#include "ui/UiText.h"
#include "ui/sheet/CSheetPage.h"
#include "ui/sheet/SheetCaptionBar.h"
#include "ui/sheet/SheetPageFactory.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QTreeWidget>

#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr const char* kItemPicture = "sheet_item";
constexpr const char* kSelectedItemPicture = "sheet_item_selected";
constexpr int kPageRole = Qt::UserRole;

// What the sheet remembers for the rest of the run: the tree's expanded flags and the last page.
struct RememberedSheet
{
    std::vector<bool> expanded;
    int lastPage = -1;
};

RememberedSheet& Remembered()
{
    static RememberedSheet remembered;
    return remembered;
}

// The tree items' pictures: the plain drawing, and the selected one for a selected item; none until drawn.
// Drawn at the sizes a tree asks for at one and two times scaling.
QIcon ItemIcon()
{
    QIcon icon;
    for (const qreal ratio : {1.0, 2.0}) {
        for (const int side : {16, 20, 24, 32}) {
            const QSize size(side, side);
            if (Icons::Exists(kItemPicture)) {
                icon.addPixmap(Icons::Render(kItemPicture, size, ratio), QIcon::Normal);
            }
            if (Icons::Exists(kSelectedItemPicture)) {
                icon.addPixmap(Icons::Render(kSelectedItemPicture, size, ratio), QIcon::Selected);
            }
        }
    }
    return icon;
}

} // namespace

CConfigSheet::CConfigSheet(JobDocument& document, QWidget* parent)
    : QDialog(parent), m_session(document), m_edition(document.GetEdition()),
      m_definition(document.Job().Definition())
{
    const RememberedSheet& remembered = Remembered();
    if (remembered.expanded.size() == Pages().Pages().size()) {
        for (size_t i = 0; i < remembered.expanded.size(); ++i) {
            m_session.Pages().SetExpanded(static_cast<int>(i), remembered.expanded[i]);
        }
    }
    BuildWindow();
    LoadStates();
    const int last = remembered.lastPage;
    if (last < 0 || !SelectPage(last)) {
        SelectPage(0);
    }
}

CConfigSheet::~CConfigSheet()
{
    // The page refers to the session's working copy: it goes first.
    m_page.reset();
}

void CConfigSheet::BuildWindow()
{
    setWindowTitle(QStringLiteral("Configuración completa de la obra"));
    setSizeGripEnabled(true);

    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("pageTree"));
    m_tree->setHeaderHidden(true);
    m_tree->setColumnCount(1);
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    // Wide enough for the longest title at the third level, with its picture.
    m_tree->setMinimumWidth(m_tree->fontMetrics().horizontalAdvance(TableText(154)) +
                            3 * m_tree->indentation() + m_tree->iconSize().width() +
                            4 * m_tree->frameWidth() +
                            m_tree->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 16);
    m_tree->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    connect(m_tree, &QTreeWidget::currentItemChanged, this, &CConfigSheet::OnCurrentItemChanged);
    connect(m_tree, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
        m_session.Pages().SetExpanded(item->data(0, kPageRole).toInt(), true);
        Remember();
    });
    connect(m_tree, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) {
        m_session.Pages().SetExpanded(item->data(0, kPageRole).toInt(), false);
        Remember();
    });
    connect(m_tree, &QTreeWidget::customContextMenuRequested, this, &CConfigSheet::OnTreeContextMenu);

    m_caption = new SheetCaptionBar(this);
    m_caption->setObjectName(QStringLiteral("captionBar"));
    m_area = new QWidget(this);
    m_area->setObjectName(QStringLiteral("pageArea"));
    m_area->setMinimumSize(fontMetrics().averageCharWidth() * 90, fontMetrics().height() * 24);
    auto* areaLayout = new QVBoxLayout(m_area);
    areaLayout->setContentsMargins(0, 0, 0, 0);
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setWidget(m_area);
    m_area->installEventFilter(this);

    auto* right = new QVBoxLayout;
    right->addWidget(m_caption);
    right->addWidget(m_scroll, 1);
    auto* body = new QHBoxLayout;
    body->addWidget(m_tree);
    body->addLayout(right, 1);

    auto* buttons = new QDialogButtonBox(this);
    m_ok = buttons->addButton(QStringLiteral("Aceptar"), QDialogButtonBox::AcceptRole);
    m_cancel = buttons->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole);
    m_apply = buttons->addButton(QStringLiteral("Apli&car"), QDialogButtonBox::ApplyRole);
    m_helpButton = buttons->addButton(TableText(9), QDialogButtonBox::HelpRole);
    m_ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::clicked, this, &CConfigSheet::OnButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addWidget(buttons);
}

void CConfigSheet::LoadStates()
{
    m_session.Pages().UpdateStates(Working());
    RebuildTree();
    emit EquipmentChanged(Working().General().WithCoordinator().Value(),
                          Working().General().CarCount().Value());
}

void CConfigSheet::RebuildTree()
{
    const QSignalBlocker blocker(m_tree);
    m_tree->setUpdatesEnabled(false);
    m_tree->clear();
    const QIcon icon = ItemIcon();
    std::vector<QTreeWidgetItem*> items;
    QTreeWidgetItem* selected = nullptr;
    for (const SheetPageList::TreeItem& entry : Pages().VisibleTree()) {
        auto* item = entry.parent < 0 ? new QTreeWidgetItem(m_tree)
                                      : new QTreeWidgetItem(items.at(static_cast<size_t>(entry.parent)));
        const SheetPageRecord& record = Pages().Page(entry.page);
        item->setText(0, ToQString(record.title));
        item->setIcon(0, icon);
        item->setData(0, kPageRole, entry.page);
        items.push_back(item);
        if (entry.page == m_current) {
            selected = item;
        }
    }
    // Expanded once every child is in, so that an item with children opens.
    for (QTreeWidgetItem* item : items) {
        item->setExpanded(Pages().Page(item->data(0, kPageRole).toInt()).expanded);
    }
    if (selected) {
        m_tree->setCurrentItem(selected);
    }
    m_tree->setUpdatesEnabled(true);
    if (!selected && m_current >= 0) {
        // The page shown has left the tree: the first page takes its place.
        m_page.reset();
        m_current = -1;
        if (QTreeWidgetItem* first = m_tree->topLevelItem(0)) {
            const QSignalBlocker again(m_tree);
            m_tree->setCurrentItem(first);
            ShowPage(first->data(0, kPageRole).toInt());
        }
    }
}

QTreeWidgetItem* CConfigSheet::ItemOf(int page) const
{
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it) {
        if ((*it)->data(0, kPageRole).toInt() == page) {
            return *it;
        }
    }
    return nullptr;
}

bool CConfigSheet::SelectPage(int page)
{
    QTreeWidgetItem* item = ItemOf(page);
    if (!item) {
        return false;
    }
    if (page == m_current) {
        return true;
    }
    m_tree->setCurrentItem(item);
    return m_current == page;
}

void CConfigSheet::OnCurrentItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* /*previous*/)
{
    if (!current) {
        return;
    }
    const int page = current->data(0, kPageRole).toInt();
    if (page == m_current) {
        return;
    }
    if (!LeavePage()) {
        // The page keeps the selection and the focus on the control that failed. A mouse press selects the
        // clicked item after announcing it as current, so the selection is put back once more when the
        // press has been handled.
        const auto keepSelection = [this] {
            if (QTreeWidgetItem* item = ItemOf(m_current)) {
                const QSignalBlocker blocker(m_tree);
                m_tree->setCurrentItem(item);
            }
            FocusFailedControl();
        };
        keepSelection();
        QMetaObject::invokeMethod(this, keepSelection, Qt::QueuedConnection);
        return;
    }
    ShowPage(page);
    m_tree->setFocus();
}

bool CConfigSheet::LeavePage()
{
    if (!m_page) {
        return true;
    }
    if (!m_page->SaveData()) {
        return false;
    }
    m_page.reset();
    m_current = -1;
    return true;
}

void CConfigSheet::ShowPage(int page)
{
    SheetContext context{Working(), m_edition, m_definition, Pages().Page(page).car,
                         [this] { ReloadSheet(); }};
    m_page = CreateSheetPage(Pages().Page(page).kind, std::move(context), m_area);
    m_current = page;
    m_area->layout()->addWidget(m_page.get());
    // The area's minimum is a floor that grows to the largest page shown, never cutting a page's controls.
    m_area->setMinimumSize(m_area->minimumSize().expandedTo(m_page->minimumSizeHint()));
    m_page->LoadData();
    m_page->show();
    FitPageArea();
    ChainPageFocus();
    m_caption->SetText(ToQString(Pages().Caption(page)));
    Remember();
}

void CConfigSheet::FitPageArea()
{
    // What the dialog needs around the page area: the tree, the caption, the buttons, the margins and
    // the window frame. On a small screen (or a large scale factor) the area gets what is left and
    // scrolls, so the buttons stay on the screen.
    // What the area needs as its layout now says, its loaded page included.
    QSize needed = m_area->minimumSize().expandedTo(m_area->minimumSizeHint());
    // A page with word-wrapped texts is taller at that width than its minimum says.
    if (m_area->hasHeightForWidth()) {
        needed.setHeight(std::max(needed.height(), m_area->heightForWidth(needed.width())));
    }
    const QScreen* where = screen();
    if (!where) {
        m_scroll->setMinimumSize(needed);
        return;
    }
    const int margin = 2 * style()->pixelMetric(QStyle::PM_LayoutLeftMargin) + 48;
    const QSize around(m_tree->minimumWidth() + margin,
                       m_caption->sizeHint().height() + m_ok->sizeHint().height() + 2 * margin);
    const QSize room = where->availableGeometry().size() - around;
    m_scroll->setMinimumSize(needed.boundedTo(room));
}

bool CConfigSheet::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_area && event->type() == QEvent::LayoutRequest && m_ok) {
        FitPageArea();
    }
    return QDialog::eventFilter(watched, event);
}

void CConfigSheet::ChainPageFocus()
{
    // A page is made after the buttons, so its controls would come last in the tab chain; put them
    // between the tree and the buttons, in the order they were made, so that the keyboard reaches them.
    const auto takesTab = [](const QWidget* widget) { return (widget->focusPolicy() & Qt::TabFocus) != 0; };
    QWidget* previous = m_tree;
    for (QWidget* child : m_page->findChildren<QWidget*>()) {
        bool inner = false; // a part of a control that itself takes the focus (a spin box's edit)
        for (QWidget* up = child->parentWidget(); up && up != m_page.get(); up = up->parentWidget()) {
            inner = inner || takesTab(up);
        }
        if (!inner && takesTab(child) && !child->isHidden()) {
            QWidget::setTabOrder(previous, child);
            previous = child;
        }
    }
    QWidget::setTabOrder(previous, m_ok);
}

void CConfigSheet::FocusFailedControl()
{
    if (m_page && m_page->FailedControl()) {
        m_page->FailedControl()->setFocus();
    }
}

bool CConfigSheet::SaveCurrentPage()
{
    if (m_page && !m_page->SaveData()) {
        FocusFailedControl();
        return false;
    }
    return true;
}

bool CConfigSheet::ReloadSheet()
{
    if (!SaveCurrentPage()) {
        return false;
    }
    LoadStates();
    if (m_page) {
        m_page->LoadData();
    }
    return true;
}

bool CConfigSheet::ApplyChanges()
{
    if (!m_session.ApplyChanges([this] { return SaveCurrentPage(); })) {
        return false;
    }
    // The session has evaluated the page states; the tree, the selector and the page follow them.
    RebuildTree();
    emit EquipmentChanged(Working().General().WithCoordinator().Value(),
                          Working().General().CarCount().Value());
    if (m_page) {
        m_page->LoadData();
    }
    Remember();
    return true;
}

void CConfigSheet::OnButton(QAbstractButton* button)
{
    if (button == m_ok) {
        if (ApplyChanges()) {
            accept();
        }
    } else if (button == m_cancel) {
        reject();
    } else if (button == m_apply) {
        ApplyChanges();
    } else if (button == m_helpButton) {
        if (m_help) {
            m_help();
        } else {
            ShowMessage(this, QStringLiteral("No se encontró el manual del programa."),
                        QMessageBox::Information);
        }
    }
}

std::unique_ptr<QMenu> CConfigSheet::CopyMenu(int page)
{
    const int car = Pages().Page(page).car;
    if (car < 1) {
        return nullptr;
    }
    auto menu = std::make_unique<QMenu>(this);
    for (const CarCopyMenuEntry& entry : CarCopyMenu(Working().General().CarCount().Value(), car)) {
        switch (entry.kind) {
        case CarCopyMenuEntry::Kind::Heading: {
            QAction* heading = menu->addAction(ToQString(entry.text));
            QFont bold = heading->font();
            bold.setBold(true);
            heading->setFont(bold);
            heading->setEnabled(false);
            break;
        }
        case CarCopyMenuEntry::Kind::Separator:
            menu->addSeparator();
            break;
        case CarCopyMenuEntry::Kind::Car: {
            QAction* action = menu->addAction(ToQString(entry.text));
            action->setData(entry.command);
            action->setEnabled(entry.enabled);
            break;
        }
        }
    }
    return menu;
}

bool CConfigSheet::CopyCarTo(int page, int toCar)
{
    if (!m_session.CopyCar(page, toCar, [this] { return SaveCurrentPage(); })) {
        return false;
    }
    // The page shown may be the target's: it shows the copied values.
    if (m_page) {
        m_page->LoadData();
    }
    return true;
}

void CConfigSheet::OnTreeContextMenu(const QPoint& position)
{
    QTreeWidgetItem* item = m_tree->itemAt(position);
    if (!item) {
        return;
    }
    const int page = item->data(0, kPageRole).toInt();
    std::unique_ptr<QMenu> menu = CopyMenu(page);
    if (!menu) {
        return;
    }
    if (QAction* chosen = menu->exec(m_tree->viewport()->mapToGlobal(position))) {
        if (const int toCar = CarOfCopyCommand(chosen->data().toInt()); toCar > 0) {
            CopyCarTo(page, toCar);
        }
    }
}

void CConfigSheet::Remember()
{
    RememberedSheet& remembered = Remembered();
    remembered.expanded.resize(Pages().Pages().size());
    for (size_t i = 0; i < Pages().Pages().size(); ++i) {
        remembered.expanded[i] = Pages().Pages()[i].expanded;
    }
    if (m_current >= 0) {
        remembered.lastPage = m_current;
    }
}

void CConfigSheet::ForgetRemembered()
{
    Remembered() = RememberedSheet();
}

void CConfigSheet::showEvent(QShowEvent* event)
{
    if (!m_placed) {
        // Moved to where it was last time, keeping its own size.
        m_placed = true;
        move(AppSettings().ConfWndTopX(), AppSettings().ConfWndTopY());
    }
    QDialog::showEvent(event);
}

void CConfigSheet::done(int result)
{
    AppSettings().SetConfWndTopX(pos().x());
    AppSettings().SetConfWndTopY(pos().y());
    QDialog::done(result);
}
