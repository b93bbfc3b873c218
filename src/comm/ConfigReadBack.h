#pragma once

#include <memory>

class CComunicaciones;
class JobConfig;

/// Receives the configuration of the controller `comm` addresses into a new tree that starts as a copy of
/// `job`: the values the configuration packets carry are then the controller's, every other value the
/// job's, so that comparing the two shows only what the controller holds differently. `job` itself is not
/// touched. Null when the receive command did not succeed (its message has been shown); exceptions of
/// the command layer go on to the caller. Used to verify a send and to compare a job with a controller.
std::unique_ptr<JobConfig> ReceiveIntoCopy(CComunicaciones& comm, const JobConfig& job);
