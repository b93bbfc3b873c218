/*
 * Carries the job document's device requests to CComunicaciones, selecting the equipment before
 * each transfer and remembering the serial number last received.
 */
#include "comm/JobDeviceAdapter.h"

#include "comm/CComunicaciones.h"

bool JobDeviceAdapter::SendConfiguration(const JobConfig& job, int equipment)
{
    m_com.SeleccionarControlador(equipment);
    return m_com.EnviarConfiguracion(job);
}

bool JobDeviceAdapter::ReceiveConfiguration(JobConfig& job, int equipment)
{
    m_com.SeleccionarControlador(equipment);
    if (!m_com.RecibirConfiguracion(job)) {
        // A failed receive leaves the remembered number as it was.
        return false;
    }
    m_received = m_com.Connected().serial;
    return true;
}

int JobDeviceAdapter::JobNumber() const
{
    return m_received ? *m_received : m_com.ExpectedSerial();
}

void JobDeviceAdapter::SetJobNumber(int number)
{
    // Once cleared, JobNumber answers with the expected serial set below.
    m_received.reset();
    m_com.SetExpectedSerial(number);
    m_com.SetJobOpen(true);
}
