/*
 * Undoes attribute changes by popping the copy Save pushed last.
 */
#include "labels/StatefulPainter.h"

void StatefulPainter::Restore()
{
    if (m_saved.empty()) {
        return;
    }
    m_state = m_saved.back();
    m_saved.pop_back();
}
