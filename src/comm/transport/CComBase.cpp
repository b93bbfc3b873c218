#include "comm/transport/CComBase.h"

#include "comm/OperationLog.h"
#include "comm/transport/ComWindow.h"
#include "comm/transport/ComWorker.h"
#include "comm/transport/LineDump.h"
#include "support/TV_BaseExc.h"
#include "support/TV_Log.h"
#include "support/TV_MsgBuf.h"

#include <QEventLoop>

#include <cstring>
#include <new>
#include <utility>

CComBase::CComBase(Kind kind, std::string name)
    : m_kind(kind), m_name(std::move(name)), m_shared(std::make_shared<ComShared>())
{
}

CComBase::~CComBase()
{
    CComBase::Destroy();
}

void CComBase::SetEventQueue(EventQueue* queue)
{
    TV_LockGuard guard(m_shared->receiveLock);
    m_shared->queue = queue;
    m_shared->owner = this;
    // A wake-up on its way through the other path still comes; one more is harmless.
    m_shared->windowWakePosted = false;
    if (!m_shared->uiEvents.empty()) {
        m_shared->WakeWindow();
    }
}

void CComBase::Create()
{
    OperationLog log("CComBase::Create");
    if (m_created) {
        return;
    }
    m_window = new ComWindow(*this);
    {
        TV_LockGuard guard(m_shared->receiveLock);
        m_shared->window = m_window;
    }
    try {
        OpenThread();
    } catch (...) {
        DestroyWindow();
        throw;
    }
    if (!m_shared->WaitWorker(kWorkerCallTimeoutMs)) {
        CloseThread();
        DestroyWindow();
        throw TV_StringExc("CComBase::Create - El thread de comunicaciones no arrancó");
    }
    m_created = true;
}

void CComBase::Destroy()
{
    if (!m_created && m_window == nullptr) {
        return;
    }
    OperationLog log("CComBase::Destroy");
    m_shared->closed = true;
    // The worker closes the device when its loop ends.
    CloseThread();
    DestroyWindow();
    m_shared->sendQueue.Clear();
    {
        TV_LockGuard guard(m_shared->receiveLock);
        m_shared->received.clear();
        m_shared->received.shrink_to_fit();
        m_shared->uiEvents.clear();
        ++m_shared->session;
    }
    m_created = false;
}

void CComBase::DestroyWindow()
{
    if (m_window == nullptr) {
        return;
    }
    {
        // From here on the worker (even one left running) posts nothing to the window.
        TV_LockGuard guard(m_shared->receiveLock);
        m_shared->window = nullptr;
    }
    m_window->Forget();
    if (m_running > 0) {
        m_window->deleteLater(); // Destroy came from inside one of its events
    } else {
        delete m_window;
    }
    m_window = nullptr;
}

void CComBase::Open()
{
    OperationLog log("CComBase::Open");
    m_shared->sendQueue.Clear();
    uint64_t session = 0;
    {
        TV_LockGuard guard(m_shared->receiveLock);
        m_shared->received.clear();
        session = ++m_shared->session;
    }
    m_shared->closed = false;
    PostToWorker([session](ComWorker& worker) { worker.OnOpen(session); });
}

void CComBase::Close()
{
    OperationLog log("CComBase::Close");
    m_shared->closed = true;
    {
        TV_LockGuard guard(m_shared->receiveLock);
        m_shared->received.clear();
        ++m_shared->session;
    }
    m_shared->sendQueue.Clear();
    PostToWorker([](ComWorker& worker) { worker.OnClose(); });
}

void CComBase::SendData(const uint8_t* bytes, size_t length)
{
    TV_Log(kLogGeneral, "CComBase::SendData - Size (%zu)", length);
    TV_Log(kLogInfo1, "SEND: %s", MaskedSendDump(bytes, length).c_str());
    try {
        std::unique_ptr<TV_MsgBuf> buffer;
        try {
            buffer = std::make_unique<TV_MsgBuf>(static_cast<uint32_t>(length));
        } catch (const std::bad_alloc&) {
            throw TV_StringExc("No hay memoria");
        }
        if (length > 0) {
            std::memcpy(buffer->Data(), bytes, length);
        }
        m_shared->sendQueue.Push(std::move(buffer));
        PostToWorker([](ComWorker& worker) { worker.OnSendData(); });
    } catch (const TV_BaseExc& e) {
        TV_Log(kLogError, "CComBase::SendData - %s", e.Text().c_str());
    }
}

int CComBase::Run()
{
    // Only these shares are used once the loop has ended: the object may be gone by then.
    std::shared_ptr<ComShared> shared = m_shared;
    TV_Log(kLogGeneral, "CComBase::Run - ENTRO");
    {
        QEventLoop loop;
        std::unique_ptr<ComWorker> worker = MakeWorker(shared, loop);
        shared->SetWorker(worker.get());
        loop.exec();
        TV_Log(kLogGeneral, "CComBase::Run - Termino");
        shared->SetWorker(nullptr);
        worker->Shutdown();
    }
    TV_Log(kLogGeneral, "CComBase::Run - SALGO");
    return 0;
}

std::unique_ptr<ComWorker> CComBase::MakeWorker(std::shared_ptr<ComShared> shared, QEventLoop& loop)
{
    return std::make_unique<ComWorker>(std::move(shared), loop, m_name);
}

void CComBase::SignalStop()
{
    m_shared->PostCommand([](ComWorker& worker) { worker.Quit(); });
}

void CComBase::PostToWorker(ComShared::Command command)
{
    if (!m_created || !m_shared->PostCommand(std::move(command))) {
        TV_Log(kLogError, "CComBase - Puerto no inicializado (%s)", m_name.c_str());
    }
}

void CComBase::RunUiEvents()
{
    ++m_running;
    struct Leave
    {
        int& running;
        ~Leave() { --running; }
    } leave{m_running};
    // One at a time: an event may wait in a nested loop (the modem's hang-up does), and the events after
    // it must then still come in their order.
    while (m_window != nullptr) {
        std::optional<ComShared::UiEvent> event = m_shared->TakeUiEvent();
        if (!event) {
            break;
        }
        (*event)(*this);
    }
}

void CComBase::DeliverReceived()
{
    std::vector<uint8_t> block;
    {
        TV_LockGuard guard(m_shared->receiveLock);
        block.swap(m_shared->received);
        m_shared->deliveryPosted = false;
    }
    if (block.empty()) {
        return; // taken by Open or Close in the meantime
    }
    ++m_deliveries;
    TV_Log(kLogInfo1, "RECV: %s", DumpText(block.data(), block.size()).c_str());
    if (PortReceiver* receiver = Receiver()) {
        receiver->OnData(block.data(), block.size());
    }
}

void CComBase::ReportCommunicationError(const std::string& text)
{
    const std::string message = "Error de comunicaciónes:\r\n" + text;
    if (m_errorHandler) {
        m_errorHandler(message);
    }
}

size_t CComBase::PendingReceived() const
{
    TV_LockGuard guard(m_shared->receiveLock);
    return m_shared->received.size();
}

bool CComBase::WaitPendingReceived(size_t bytes, int milliseconds) const
{
    std::unique_lock<std::mutex> guard(m_shared->statLock);
    return m_shared->statChanged.wait_for(guard, std::chrono::milliseconds(milliseconds),
                                          [&] { return PendingReceived() >= bytes; });
}
