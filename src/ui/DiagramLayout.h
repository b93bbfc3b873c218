#pragma once

#include <QLine>
#include <QRect>
#include <QSize>

#include <array>
#include <vector>

/// Where the job diagram puts its pictures and lines, from the installation and the view's size.
struct DiagramLayout
{
    static constexpr int kMaxCars = 6;
    /// Vertical distance from the coordinator's top to the row of cars (three cars or more).
    static constexpr int kRowDistance = 140;
    /// Gap between a picture and its text, and between a picture and a line that ends at it.
    static constexpr int kCaptionGap = 5;
    static constexpr int kLineGap = 5;
    /// Length of the line from a car up to the bus; the coordinator's line starts this far below it.
    static constexpr int kCarLineLength = 20;
    static constexpr int kCoordinatorLineGap = 25;
    /// Horizontal distance from the coordinator to the external-call controller.
    static constexpr int kExternalDistance = 40;
    /// Gap between the two cars of a two-car job.
    static constexpr int kTwoCarGap = 100;

    struct Input
    {
        int carCount = 1;
        bool withCoordinator = false;
        bool withExternalCalls = false;
        QSize view;
        QSize coordinator;   ///< picture 200
        QSize car;           ///< picture 201, three cars or more
        QSize largeCar;      ///< picture 189, fewer than three cars
        QSize externalCalls; ///< picture 204
    };

    QRect coordinator;
    bool coordinatorVisible = false;
    QRect externalCalls;
    bool externalCallsVisible = false;
    /// Whether the cars use the large pictures (fewer than three cars).
    bool largeCars = false;
    std::array<QRect, kMaxCars> cars{};
    std::array<bool, kMaxCars> carVisible{};
    /// The connecting lines, in drawing order.
    std::vector<QLine> lines;

    static DiagramLayout Compute(const Input& input);
};
