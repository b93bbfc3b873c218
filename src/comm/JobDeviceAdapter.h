#pragma once

#include "document/JobDevice.h"

#include <optional>

class CComunicaciones;

/// The job document's JobDevice over the device commands: sending and receiving select the equipment
/// first, and the job number is the command layer's expected serial number.
class JobDeviceAdapter : public JobDevice
{
public:
    /// `com` must outlive the adapter.
    explicit JobDeviceAdapter(CComunicaciones& com) : m_com(com) {}

    bool SendConfiguration(const JobConfig& job, int equipment) override;
    bool ReceiveConfiguration(JobConfig& job, int equipment) override;
    /// After a successful receive, the serial number the controller reported, until the document names
    /// the job it took the configuration into; otherwise the job number the document gave.
    int JobNumber() const override;
    /// The document's job is open with this number: the controllers must report it.
    void SetJobNumber(int number) override;

private:
    CComunicaciones& m_com;
    std::optional<int> m_received;
};
