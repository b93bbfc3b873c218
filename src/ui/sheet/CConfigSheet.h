#pragma once

#include "sheet/SheetPageList.h"
#include "support/Edition.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <vector>

class CSheetPage;
class JobConfig;
class ProgramDefinition;
class QAbstractButton;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class SheetCaptionBar;

/// The dialog "Configuración completa de la obra": the tree of the sheet's pages on the left, the caption
/// bar and the selected page on the right, "Aceptar", "Cancelar", "Apli&car" and "Ayuda" below. It edits
/// its own working copy of the job; "Apli&car" and "Aceptar" hand the copy to the applier the opener
/// gives. A page exists only while it is selected. The tree's expanded flags and the last selected page
/// are kept for the rest of the run; the dialog's top-left position in the settings.
class CConfigSheet : public QDialog
{
    Q_OBJECT

public:
    /// Takes the working copy to the document: the consistency pass, the document's tree replaced, the
    /// views rebuilt.
    using Applier = std::function<void(JobConfig& working)>;

    CConfigSheet(std::unique_ptr<JobConfig> working, Edition edition, const ProgramDefinition& definition,
                 Applier applier, QWidget* parent = nullptr);
    ~CConfigSheet() override;

    /// The program's help for the dialog ("Ayuda"); without it the button says there is none.
    void SetHelp(std::function<void()> help) { m_help = std::move(help); }

    JobConfig& Working() const { return *m_job; }
    const SheetPageList& Pages() const { return m_list; }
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

    /// What the process remembers of the sheet between openings.
    static void ForgetRemembered();

    void done(int result) override;

signals:
    /// The working copy's controllers changed (at opening and after every reload): the equipment
    /// selector follows them.
    void EquipmentChanged(bool withCoordinator, int carCount);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildWindow();
    void RebuildTree();
    void OnCurrentItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous);
    void ShowPage(int page);
    /// Saves and destroys the current page; false (the page stays) when it failed to save.
    bool LeavePage();
    void FocusFailedControl();
    void OnButton(QAbstractButton* button);
    void OnTreeContextMenu(const QPoint& position);
    void Remember();
    void LoadStates();

    std::unique_ptr<JobConfig> m_job;
    Edition m_edition;
    const ProgramDefinition& m_definition;
    Applier m_applier;
    std::function<void()> m_help;
    SheetPageList m_list;

    QTreeWidget* m_tree = nullptr;
    SheetCaptionBar* m_caption = nullptr;
    QWidget* m_area = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_apply = nullptr;
    QPushButton* m_helpButton = nullptr;
    std::unique_ptr<CSheetPage> m_page;
    int m_current = -1;
    bool m_placed = false;
};
