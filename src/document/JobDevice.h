#pragma once

class JobConfig;

/// What the job document needs from the communication layer: sending one controller its configuration,
/// receiving one controller's configuration, and the job number the packets carry. The device commands
/// implement it; tests provide fakes.
class JobDevice
{
public:
    virtual ~JobDevice() = default;

    /// Sends the configuration of `equipment` (0 the coordinator, 1 to 6 a car controller) encoded from
    /// `job`. Returns true when the controller took it; on failure the user has been told why.
    virtual bool SendConfiguration(const JobConfig& job, int equipment) = 0;
    /// Receives the configuration of `equipment` into `job`. Returns true when it arrived whole; on failure
    /// the user has been told why and `job` may hold part of it.
    virtual bool ReceiveConfiguration(JobConfig& job, int equipment) = 0;
    /// The job number the packets carry (after a receive: the one the controller reported).
    virtual int JobNumber() const = 0;
    virtual void SetJobNumber(int number) = 0;
};
