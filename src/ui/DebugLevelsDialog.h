#pragma once

#include <QDialog>

#include <array>
#include <cstdint>

class QCheckBox;
class QPushButton;

/// "Niveles de Debug": one check box per log level, started from a mask; on Aceptar the caller reads the
/// OR of the ticked levels from LevelMask().
class DebugLevelsDialog : public QDialog
{
    Q_OBJECT
public:
    /// Control ids of the check boxes and the two bulk buttons.
    static constexpr int kIdError = 1000, kIdLog = 1001, kIdGeneral = 1002, kIdWarning = 1004,
                         kIdInfo1 = 1005, kIdInfo2 = 1006, kIdCheckAll = 1007, kIdUncheckAll = 1008;

    explicit DebugLevelsDialog(uint32_t mask, QWidget* parent = nullptr);

    /// The OR of the levels whose boxes are ticked.
    uint32_t LevelMask() const;

    /// The box of one level (kLogError ... kLogGeneral), null for anything else.
    QCheckBox* LevelBox(uint32_t level) const;
    QPushButton* AcceptButton() const { return m_accept; }
    QPushButton* CancelButton() const { return m_cancel; }
    QPushButton* CheckAllButton() const { return m_checkAll; }
    QPushButton* UncheckAllButton() const { return m_uncheckAll; }

private:
    void SetAll(bool checked);

    struct LevelBoxEntry
    {
        uint32_t level;
        QCheckBox* box;
    };
    std::array<LevelBoxEntry, 6> m_boxes{};
    QPushButton* m_accept;
    QPushButton* m_cancel;
    QPushButton* m_checkAll;
    QPushButton* m_uncheckAll;
};
