#include "ui/DiagramLayout.h"

#include <algorithm>

namespace {

// Edges as the layout counts them: right and bottom are one past the last pixel.
int Right(const QRect& r)
{
    return r.x() + r.width();
}
int Bottom(const QRect& r)
{
    return r.y() + r.height();
}
int CentreX(const QRect& r)
{
    return r.x() + r.width() / 2;
}
int CentreY(const QRect& r)
{
    return r.y() + r.height() / 2;
}

} // namespace

DiagramLayout DiagramLayout::Compute(const Input& input)
{
    DiagramLayout layout;
    const int n = std::clamp(input.carCount, 1, kMaxCars);
    const int height = input.view.height();

    // The coordinator, centred, a third of the free height from the top.
    const int top = (height - input.car.height() - kRowDistance) / 3;
    layout.coordinator =
        QRect(QPoint((input.view.width() - input.coordinator.width()) / 2, top), input.coordinator);
    layout.coordinatorVisible = input.withCoordinator;
    const int coordinatorCentre = CentreX(layout.coordinator);

    // The external-call controller to its right, centred on it.
    layout.externalCalls = QRect(QPoint(Right(layout.coordinator) + kExternalDistance,
                                        CentreY(layout.coordinator) - input.externalCalls.height() / 2),
                                 input.externalCalls);
    layout.externalCallsVisible = input.withExternalCalls;

    // The row of cars, centred under the coordinator.
    layout.largeCars = n < 3;
    const QSize carSize = layout.largeCars ? input.largeCar : input.car;
    const int w = carSize.width();
    int gap = 0;
    if (n >= 3) {
        gap = ((6 - n) * w + 50) / (n - 1);
    } else if (n == 2) {
        gap = kTwoCarGap;
    }
    const int carTop =
        layout.largeCars ? (height - carSize.height()) / 3 : layout.coordinator.y() + kRowDistance;
    const int rowStart = coordinatorCentre - ((n - 1) * gap + n * w) / 2;
    for (int k = 0; k < kMaxCars; ++k) {
        layout.cars[static_cast<size_t>(k)] = QRect(QPoint(rowStart + k * (w + gap), carTop), carSize);
        layout.carVisible[static_cast<size_t>(k)] = k < n;
    }

    // The lines: two cars joined to each other...
    if (n == 2) {
        const QRect& first = layout.cars[0];
        const QRect& second = layout.cars[1];
        layout.lines.emplace_back(Right(first) + kLineGap, CentreY(first), second.x() - kLineGap,
                                  CentreY(first));
    }
    if (!layout.coordinatorVisible) {
        return layout;
    }
    // ... every car up to the bus, the bus, the coordinator down to it...
    const int busY = carTop - kLineGap - kCarLineLength;
    for (int k = 0; k < n; ++k) {
        const QRect& car = layout.cars[static_cast<size_t>(k)];
        layout.lines.emplace_back(CentreX(car), car.y() - kLineGap, CentreX(car), busY);
    }
    layout.lines.emplace_back(CentreX(layout.cars[0]), busY, CentreX(layout.cars[static_cast<size_t>(n - 1)]),
                              busY);
    const int downX = n % 2 == 1 ? CentreX(layout.cars[static_cast<size_t>(n / 2)]) : coordinatorCentre;
    layout.lines.emplace_back(downX, Bottom(layout.coordinator) + kCoordinatorLineGap, downX, busY);
    // ... and the coordinator to the external-call controller.
    if (layout.externalCallsVisible) {
        const int y = CentreY(layout.coordinator);
        layout.lines.emplace_back(Right(layout.coordinator) + kLineGap, y,
                                  layout.externalCalls.x() - kLineGap, y);
    }
    return layout;
}
