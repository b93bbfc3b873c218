#pragma once

#include "ui/DiagramLayout.h"

#include <QWidget>

#include <array>

class CVtxDoc;
class QLabel;

/// The job diagram, the first view of a job: the coordinator above a row of car controllers joined by a
/// bus, and the external-call controller beside the coordinator, each with its caption, as the job's
/// "Configuración general" describes the installation. Its frame's caption is "Obra %05d - %s".
class CFondoView : public QWidget
{
    Q_OBJECT
public:
    // Control ids of the pictures and texts (their widgets carry them as object names).
    static constexpr int kCoordinatorPicture = 1000;
    static constexpr int kFirstCarPicture = 1001;      ///< cars 1-6, three cars or more
    static constexpr int kFirstLargeCarPicture = 3597; ///< cars 1-2, fewer than three cars
    static constexpr int kExternalCallsPicture = 1007;
    static constexpr int kFirstCarText = 3547;
    static constexpr int kCoordinatorText = 3620;
    static constexpr int kExternalCallsText = 3621;

    explicit CFondoView(CVtxDoc& doc, QWidget* parent = nullptr);

    /// Shows the job again: the caption, the layout and the lines.
    void OnUpdate();
    /// Where the pictures and lines are now.
    const DiagramLayout& Layout() const { return m_layout; }

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    class Picture;

    void LayOut();
    /// Places `text` centred under `picture`.
    static void PlaceText(QLabel* text, const QRect& picture);

    CVtxDoc& m_doc;
    Picture* m_coordinator;
    Picture* m_externalCalls;
    std::array<Picture*, DiagramLayout::kMaxCars> m_cars{};
    std::array<Picture*, 2> m_largeCars{};
    QLabel* m_coordinatorText;
    QLabel* m_externalCallsText;
    std::array<QLabel*, DiagramLayout::kMaxCars> m_carTexts{};
    DiagramLayout m_layout;
};
