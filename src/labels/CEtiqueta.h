#pragma once

#include "labels/CGrupo.h"

class JobConfig;

/// The root of a terminal label: a group holding the whole drawing, of a fixed size in label units.
/// Its own pen is solid, 3 units wide, of the labels' colour, and its brush the stock white brush; its
/// first child is the label's outline. The set of shapes is fixed when the label is built; Refresh
/// rewrites the texts and visibilities that depend on the job.
class CEtiqueta : public CGrupo
{
public:
    /// The label's size in units (drawings beside the label, such as the small car label's expansion
    /// board, may reach beyond it).
    virtual int GetWidth() const { return m_width; }
    virtual int GetHeight() const { return m_height; }
    /// Re-reads the job's values that the label shows and updates its texts and visibilities; the job
    /// must be of the edition and program definition the label was built for. Returns true.
    virtual bool Refresh(const JobConfig& job) = 0;

protected:
    CEtiqueta(int width, int height);
    CEtiqueta(const CEtiqueta&) = default;

private:
    int m_width;
    int m_height;
};
