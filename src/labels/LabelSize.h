#pragma once

/// The two sizes of the car labels: the large one of models 1 and 2 (also the size of the external-call
/// label) and the small one of the later models 3 to 5. Several elements are drawn smaller on the small
/// label.
enum class LabelSize
{
    Large,
    Small,
};

/// The label size of car controller model `model` (1 to 5).
LabelSize CarLabelSize(int model);
