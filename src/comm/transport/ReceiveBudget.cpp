#include "comm/transport/ReceiveBudget.h"

bool ReceiveBudget::TryTake(size_t length)
{
    size_t waiting = m_waiting.load(std::memory_order_relaxed);
    do {
        if (length > m_limit || waiting > m_limit - length) {
            return false;
        }
    } while (!m_waiting.compare_exchange_weak(waiting, waiting + length, std::memory_order_relaxed));
    return true;
}

void ReceiveBudget::Give(size_t length)
{
    size_t waiting = m_waiting.load(std::memory_order_relaxed);
    size_t left = 0;
    do {
        // Giving back more than was taken would be a fault of the caller; it must not leave a huge count
        // that refuses every byte from then on.
        left = waiting > length ? waiting - length : 0;
    } while (!m_waiting.compare_exchange_weak(waiting, left, std::memory_order_relaxed));
}
