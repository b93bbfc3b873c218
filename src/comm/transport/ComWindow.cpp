/*
 * Hands each wake-up to the transport until Forget clears the pointer.
 */
#include "comm/transport/ComWindow.h"

#include "comm/transport/CComBase.h"

ComWindow::ComWindow(CComBase& owner) : m_owner(&owner) {}

ComWindow::~ComWindow() = default;

void ComWindow::Drain()
{
    if (m_owner != nullptr) {
        m_owner->RunUiEvents();
    }
}
