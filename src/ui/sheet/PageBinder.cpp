#include "ui/sheet/PageBinder.h"

#include "model/ConfigBool.h"
#include "model/ConfigInt.h"
#include "model/ConfigText.h"
#include "sheet/BindingChecks.h"
#include "ui/UiText.h"
#include "ui/sheet/ParameterSpinBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

#include <algorithm>
#include <optional>

namespace {

// Reads an integer as the integer binding does and stores it when it is within the item's range; the
// message on failure, an empty text on success.
QString SaveInteger(const QString& shown, ConfigInt& item)
{
    // Parsed as long long and checked before it is narrowed: 4294967297 cast straight to 32 bits
    // would become 1 and could pass as a valid value. On either failure the parameter keeps its
    // old value.
    const std::optional<long long> value = ParseIntegerText(shown.toStdString());
    if (!value) {
        return ToQString(NotAnIntegerMessage());
    }
    if (const std::optional<std::string> message = RangeMessage(item, *value)) {
        return DisplayText(*message);
    }
    item.ChangeValue(static_cast<int32_t>(*value));
    return {};
}

} // namespace

PageBinder::PageBinder(QWidget* page) : m_page(page) {}

void PageBinder::Text(QLineEdit* edit, ConfigText& item)
{
    m_bindings.push_back({edit,
                          [edit, &item] {
                              if (item.MaxLength() != ConfigText::kUnlimited) {
                                  edit->setMaxLength(item.MaxLength());
                              }
                              edit->setText(QString::fromStdString(item.Value()));
                          },
                          [edit, &item]() -> QString {
                              const std::string text = edit->text().toStdString();
                              if (const std::optional<std::string> message = TextValueMessage(item, text)) {
                                  return DisplayText(*message);
                              }
                              item.ChangeValue(text);
                              return {};
                          }});
}

void PageBinder::Integer(QLineEdit* edit, ConfigInt& item)
{
    m_bindings.push_back({edit,
                          [edit, &item] {
                              edit->setMaxLength(static_cast<int>(kIntegerTextLimit));
                              edit->setText(QString::number(item.Value()));
                          },
                          [edit, &item] { return SaveInteger(edit->text(), item); }});
}

void PageBinder::Spin(QSpinBox* spin, ConfigInt& item)
{
    m_bindings.push_back({spin,
                          [spin, &item] {
                              if (auto* parameter = qobject_cast<ParameterSpinBox*>(spin)) {
                                  // This control accepts any integer in its edit, so only the
                                  // range of its arrows is set, and an out-of-range value reaches
                                  // the check in SaveInteger.
                                  parameter->SetStepRange(item.EffectiveMinimum(), item.EffectiveMaximum());
                              } else {
                                  // A stored value outside the range widens it, so that the value is shown
                                  // as it is and saving it gives the range message instead of a silent clamp.
                                  spin->setRange(std::min(item.EffectiveMinimum(), item.Value()),
                                                 std::max(item.EffectiveMaximum(), item.Value()));
                              }
                              // Must follow the range: a plain spin box starts at 0 to 99, so
                              // setting 250 first would leave 99. With bounds 0 to 10 and a stored
                              // 15, the range becomes 0 to 15 and 15 is shown.
                              spin->setValue(item.Value());
                          },
                          [spin, &item] { return SaveInteger(spin->cleanText(), item); }});
}

// Has no invalid state, so its save never returns a message.
void PageBinder::Check(QCheckBox* box, ConfigBool& item)
{
    m_bindings.push_back({box, [box, &item] { box->setChecked(item.Value()); },
                          [box, &item]() -> QString {
                              item.ChangeValue(box->isChecked());
                              return {};
                          }});
}

// With offset 1, a value of 3 selects index 2, and saving index 2 stores 3 again. A value of 0
// gives index -1, which selects nothing.
void PageBinder::ListIndex(QComboBox* list, ConfigInt& item, int offset)
{
    m_bindings.push_back({list, [list, &item, offset] { list->setCurrentIndex(item.Value() - offset); },
                          [list, &item, offset]() -> QString {
                              // With nothing selected the parameter keeps its value, so one that
                              // matches no item survives a load and save.
                              if (list->currentIndex() >= 0) {
                                  item.ChangeValue(list->currentIndex() + offset);
                              }
                              return {};
                          }});
}

void PageBinder::ListData(QComboBox* list, ConfigInt& item)
{
    // findData gives -1 for a value not in the list, which clears the selection; the save then
    // leaves that value as it was.
    m_bindings.push_back({list, [list, &item] { list->setCurrentIndex(list->findData(item.Value())); },
                          [list, &item]() -> QString {
                              if (list->currentIndex() >= 0) {
                                  item.ChangeValue(list->currentData().toInt());
                              }
                              return {};
                          }});
}

void PageBinder::Load()
{
    // Forgets the failure of an earlier save, since the controls are about to show stored values
    // again.
    m_failed = nullptr;
    for (const Binding& binding : m_bindings) {
        binding.load();
    }
}

// With three bindings and a failure in the second, the first is already stored and the third is
// neither checked nor stored. There is no rollback, so a caller must not take false to mean that
// nothing changed.
bool PageBinder::Save()
{
    m_failed = nullptr;
    for (const Binding& binding : m_bindings) {
        const QString message = binding.save();
        if (!message.isEmpty()) {
            m_failed = binding.control;
            ShowMessage(m_page, message, QMessageBox::Warning);
            // Focus is set after the message call, and the text is selected so that typing
            // replaces the rejected entry.
            m_failed->setFocus();
            if (auto* edit = qobject_cast<QLineEdit*>(m_failed)) {
                edit->selectAll();
            } else if (auto* spin = qobject_cast<QSpinBox*>(m_failed)) {
                spin->selectAll();
            }
            return false;
        }
    }
    return true;
}
