/*
 * Fills a fresh tree with the job's values before receiving over them, and hands it out only on
 * success.
 */
#include "comm/ConfigReadBack.h"

#include "comm/CComunicaciones.h"
#include "model/JobConfig.h"

std::unique_ptr<JobConfig> ReceiveIntoCopy(CComunicaciones& comm, const JobConfig& job)
{
    std::unique_ptr<JobConfig> copy = BuildJobTree(job.GetEdition(), job.Definition());
    copy->CopyValue(job);
    if (!comm.RecibirConfiguracion(*copy)) {
        return nullptr;
    }
    return copy;
}
