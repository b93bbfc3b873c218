#pragma once

#include "sheet/SheetPageList.h"

#include <functional>
#include <memory>

class JobConfig;
class JobDocument;

/// One opening of the configuration sheet without its window: the working copy of the document's job
/// (a deep copy the pages edit), the page list with its states, and applying the copy back to the
/// document. Cancelling is destroying the session: the document keeps whatever was applied before. The
/// dialog shows the pages, rebuilds its tree from Pages() after ApplyChanges and refills the equipment
/// selector; the document's refresh handler rebuilds the views.
class SheetSession
{
public:
    /// Stores the current page's controls into the working copy; false when a control fails its check
    /// (the page has told the user and keeps the focus). The dialog gives the page it shows.
    using SavePage = std::function<bool()>;

    /// Copies the document's job and evaluates the page states from the copy. The document must outlive
    /// the session.
    explicit SheetSession(JobDocument& document);
    ~SheetSession();
    SheetSession(const SheetSession&) = delete;
    SheetSession& operator=(const SheetSession&) = delete;

    JobConfig& WorkingCopy() const { return *m_copy; }
    SheetPageList& Pages() { return m_pages; }
    const SheetPageList& Pages() const { return m_pages; }

    /// "Aceptar" and "Apli&car": stores the current page (when `savePage` is given; nothing is applied
    /// when it fails), runs the consistency pass on the working copy, gives the copy to the document
    /// (which marks the job modified and refreshes its views), recomputes the document's per-controller
    /// modified flags and reloads the page states. False when the page failed to save.
    bool ApplyChanges(const SavePage& savePage = {});

    /// A choice of the "Copiar a:" popup of page `page` (an index of the page list): stores the current
    /// page (when `savePage` is given), then copies what that car page edits from its car to `toCar` in
    /// the working copy (CopyCarSettings). False when the page failed to save, the page is not a car's or
    /// `toCar` is not in use; the dialog then reloads the current page.
    bool CopyCar(int page, int toCar, const SavePage& savePage = {});

    /// The consistency pass: the value limits and the rules of the general configuration, of every car
    /// controller up to "Cantidad de cabinas" and of the coordinator when the job has one, each correcting
    /// the tree, without a report.
    static void CorrectJob(JobConfig& job);

private:
    JobDocument& m_document;
    std::unique_ptr<JobConfig> m_copy;
    SheetPageList m_pages;
};
