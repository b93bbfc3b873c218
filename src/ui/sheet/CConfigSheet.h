#pragma once

#include "sheet/SheetPageList.h"
#include "sheet/SheetSession.h"
#include "support/Edition.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <vector>

class QScrollArea;

class CSheetPage;
class JobConfig;
class JobDocument;
class ProgramDefinition;
class QAbstractButton;
class QMenu;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class SheetCaptionBar;

/// The dialog "Configuración completa de la obra": the tree of the sheet's pages on the left, the caption
/// bar and the selected page on the right, "Aceptar", "Cancelar", "Apli&car" and "Ayuda" below. It edits
/// its own working copy of the job (a SheetSession); "Apli&car" and "Aceptar" give the copy back to the
/// document, whose views rebuild. A page exists only while it is selected. The tree's expanded flags and the
/// last selected page are kept for the rest of the run; the dialog's top-left position in the settings.
class CConfigSheet : public QDialog
{
    Q_OBJECT

public:
    /// A sheet on a copy of the document's job; the document must outlive it.
    explicit CConfigSheet(JobDocument& document, QWidget* parent = nullptr);
    ~CConfigSheet() override;

    /// The program's help for the dialog ("Ayuda"); without it the button says there is none.
    void SetHelp(std::function<void()> help) { m_help = std::move(help); }

    JobConfig& Working() const { return m_session.WorkingCopy(); }
    const SheetPageList& Pages() const { return m_session.Pages(); }
    QTreeWidget* Tree() const { return m_tree; }
    SheetCaptionBar* CaptionBar() const { return m_caption; }
    /// The page shown now (null before one is selected), and its index in the page list (-1).
    CSheetPage* CurrentPage() const { return m_page.get(); }
    int CurrentPageIndex() const { return m_current; }
    /// The tree item of page `page`, null when the page is not in the tree.
    QTreeWidgetItem* ItemOf(int page) const;
    /// Selects page `page` as a click in the tree does; false when it is not in the tree or the current
    /// page failed to save.
    bool SelectPage(int page);

    /// "Apli&car": saves the current page, applies the working copy and reloads the sheet; false when the
    /// page failed to save (nothing is applied).
    bool ApplyChanges();
    /// Saves the current page, then reloads the page states, the tree and the current page's controls;
    /// false when the page failed to save.
    bool ReloadSheet();

    /// The "Copiar a:" popup of a right click on the item of car page `page` (the caller owns it), null
    /// for a page that is not a car's. Each car's action carries its command as data.
    std::unique_ptr<QMenu> CopyMenu(int page);
    /// The popup's choice: stores the current page, copies what car page `page` edits to car `toCar` and
    /// shows the current page again; false when the page failed to save or the copy does not apply.
    bool CopyCarTo(int page, int toCar);

    /// What the process remembers of the sheet between openings.
    static void ForgetRemembered();

    void done(int result) override;

signals:
    /// The working copy's controllers changed (at opening and after every reload): the equipment
    /// selector follows them.
    void EquipmentChanged(bool withCoordinator, int carCount);

protected:
    /// Follows the page area's layout: a page that grows while it is shown gets the room it needs.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildWindow();
    void RebuildTree();
    void OnCurrentItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous);
    /// Puts the page's controls between the tree and the buttons in the tab chain.
    void ChainPageFocus();
    void ShowPage(int page);
    /// Saves and destroys the current page; false (the page stays) when it failed to save.
    bool LeavePage();
    void FocusFailedControl();
    void OnButton(QAbstractButton* button);
    void OnTreeContextMenu(const QPoint& position);
    void Remember();
    void LoadStates();
    /// Stores the current page for the session; false (the focus on the failing control) when it fails.
    bool SaveCurrentPage();
    /// The scroll area as large as the page area needs, as far as the screen has room for the dialog.
    void FitPageArea();

    SheetSession m_session;
    Edition m_edition;
    const ProgramDefinition& m_definition;
    std::function<void()> m_help;

    QTreeWidget* m_tree = nullptr;
    SheetCaptionBar* m_caption = nullptr;
    /// The page area, inside a scroll area that shows it whole where the screen has the room.
    QWidget* m_area = nullptr;
    QScrollArea* m_scroll = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_apply = nullptr;
    QPushButton* m_helpButton = nullptr;
    std::unique_ptr<CSheetPage> m_page;
    int m_current = -1;
    bool m_placed = false;
};
