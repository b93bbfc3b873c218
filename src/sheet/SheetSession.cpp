#include "sheet/SheetSession.h"

#include "document/JobDocument.h"
#include "model/ConfigBool.h"
#include "model/ConfigInt.h"
#include "model/GeneralConfig.h"
#include "model/JobConfig.h"
#include "model/JobLimits.h"
#include "model/ValidateJob.h"
#include "sheet/CarCopy.h"

#include <algorithm>

namespace {

std::unique_ptr<JobConfig> CopyOf(const JobConfig& job)
{
    std::unique_ptr<ConfigItem> clone = job.Clone();
    return std::unique_ptr<JobConfig>(static_cast<JobConfig*>(clone.release()));
}

int JobNumber(const JobConfig& job)
{
    return job.General().SerialNumber().Value();
}

} // namespace

SheetSession::SheetSession(JobDocument& document)
    : m_document(document), m_copy(CopyOf(document.Job())), m_pages(JobNumber(*m_copy))
{
    m_pages.UpdateStates(*m_copy);
}

SheetSession::~SheetSession() = default;

bool SheetSession::ApplyChanges(const SavePage& savePage)
{
    if (savePage && !savePage()) {
        return false;
    }
    CorrectJob(*m_copy);
    m_document.ApplyConfiguration(*m_copy);
    m_document.UpdateModifiedFlags();
    m_pages.UpdateStates(*m_copy);
    return true;
}

bool SheetSession::CopyCar(int page, int toCar, const SavePage& savePage)
{
    const SheetPageRecord& record = m_pages.Page(page);
    const int cars = m_copy->General().CarCount().Value();
    if (record.car < 1 || toCar < 1 || toCar > std::min(cars, kMaxCars)) {
        return false;
    }
    if (savePage && !savePage()) {
        return false;
    }
    CopyCarSettings(*m_copy, record.kind, record.car, toCar);
    return true;
}

void SheetSession::CorrectJob(JobConfig& job)
{
    // ValidateJob always runs the value limits and the general rules, and the rules of one controller on
    // top: the equipment number picks it. The sheet edits every controller at once, so the pass runs once
    // for each controller the job has. Car 1 goes first: with the limits corrected "Cantidad de cabinas"
    // is in range and the general rules have settled "Con Coordinador", which the later runs depend on.
    // The repeated general rules find nothing left to correct.
    ValidateJob(job, 1, nullptr, true);
    const int cars = std::clamp(job.General().CarCount().Value(), 1, kMaxCars);
    for (int car = 2; car <= cars; ++car) {
        ValidateJob(job, car, nullptr, true);
    }
    if (job.General().WithCoordinator().Value()) {
        ValidateJob(job, 0, nullptr, true);
    }
}
