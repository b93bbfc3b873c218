#pragma once

class ErrorReport;
class JobConfig;

/// Checks a job before a controller's configuration is sent and after one has been received: every value
/// against its own limits, then the rules that tie values together (the general ones always, the car
/// controller's for equipment 1 to 6 on that car only, the coordinator's for equipment 0 only).
///
/// Each rule that fires corrects the tree through CopyValue, whatever `correct` says, so corrected values
/// are marked changed. `correct` resets out-of-range values to their defaults and puts the correction lines
/// into the report. When `report` is given it is emptied and starts with its heading, even when nothing is
/// found. Returns true when nothing was found.
bool ValidateJob(JobConfig& root, int equipment, ErrorReport* report, bool correct);
