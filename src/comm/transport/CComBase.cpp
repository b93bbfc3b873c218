#include "comm/transport/CComBase.h"

#include "comm/OperationLog.h"
#include "comm/transport/LineDump.h"
#include "comm/transport/QtEventQueue.h"
#include "support/TV_BaseExc.h"
#include "support/TV_Log.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <algorithm>
#include <cstddef>
#include <utility>

// The event queue belongs to the thread that constructs it, and worker signals are delivered
// there, so the transport must be built on the user-interface thread.
CComBase::CComBase(std::string name) : m_name(std::move(name)), m_events(std::make_unique<QtEventQueue>()) {}

CComBase::~CComBase()
{
    // Named explicitly because a base destructor cannot reach a derived override; it does nothing
    // when the derived destructor has already stopped the worker.
    CComBase::Destroy();
}

QObject* CComBase::Context() const
{
    return m_events.get();
}

void CComBase::PostToUi(std::function<void()> work)
{
    m_events->Post(std::move(work));
}

bool CComBase::IsWorkerRunning() const
{
    return m_thread && m_thread->isRunning();
}

std::unique_ptr<ComWorker> CComBase::MakeWorker(WorkerState& state)
{
    return std::make_unique<ComWorker>(state, m_name);
}

void CComBase::Create()
{
    OperationLog log("CComBase::Create");
    if (m_worker != nullptr) {
        return;
    }
    std::unique_ptr<ComWorker> worker = MakeWorker(m_state);
    auto thread = std::make_unique<QThread>();
    thread->setObjectName(QStringLiteral("vtx73-com"));
    worker->moveToThread(thread.get());
    QObject::connect(worker.get(), &ComWorker::BytesRead, m_events.get(),
                     [this](const QByteArray& bytes, quint64 session) {
                         HandoffAcquire(&m_state);
                         OnBytesRead(bytes, session);
                     });
    QObject::connect(worker.get(), &ComWorker::Failed, m_events.get(), [this](const QString& text) {
        HandoffAcquire(&m_state);
        ReportCommunicationError(text.toStdString());
    });
    // Connected before the thread starts, so no signal can be emitted ahead of its receiver.
    ConnectWorker(*worker);
    thread->start();
    m_worker = worker.release();
    m_thread = std::move(thread);
    TV_Log(kLogGeneral, "CComBase::Run - ENTRO");
}

void CComBase::Destroy()
{
    if (m_worker == nullptr) {
        return;
    }
    OperationLog log("CComBase::Destroy");
    m_session = 0;
    DiscardReceived();
    m_received.shrink_to_fit();
    // The worker closes the device and goes, on its own thread; then the thread ends.
    ComWorker* worker = m_worker;
    m_worker = nullptr;
    PostCall(worker, [worker] {
        worker->Shutdown();
        delete worker;
        HandoffRelease(worker); // what the worker did is over before its owner goes on
        QThread::currentThread()->quit();
    });
    if (!m_thread->wait(QDeadlineTimer(kWorkerCallTimeoutMs))) {
        TV_Log(kLogError, "CComBase::Destroy - El thread de comunicaciones no termina (%s)", m_name.c_str());
        m_thread->wait();
    }
    HandoffAcquire(worker);
    m_thread.reset();
    TV_Log(kLogGeneral, "CComBase::Run - SALGO");
}

void CComBase::Open()
{
    OperationLog log("CComBase::Open");
    DiscardReceived();
    const uint64_t session = ++m_lastSession;
    m_session = session;
    PostToWorker([session](ComWorker& worker) { worker.OnOpen(session); });
}

void CComBase::Close()
{
    OperationLog log("CComBase::Close");
    m_session = 0;
    DiscardReceived();
    // Queued after every send of the command: they go out first.
    PostToWorker([](ComWorker& worker) { worker.OnClose(); });
}

void CComBase::SendData(const uint8_t* bytes, size_t length)
{
    TV_Log(kLogGeneral, "CComBase::SendData - Size (%zu)", length);
    if (TV_LogWanted(kLogInfo1)) {
        TV_Log(kLogInfo1, "SEND: %s", MaskedSendDump(bytes, length).c_str());
    }
    // Copied because the write runs later on the worker, when the caller's buffer may be gone.
    QByteArray copy(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(length));
    PostToWorker([copy = std::move(copy)](ComWorker& worker) { worker.OnWrite(copy); });
}

void CComBase::PostToWorker(std::function<void(ComWorker&)> call)
{
    if (m_worker == nullptr) {
        TV_Log(kLogError, "CComBase - Puerto no inicializado (%s)", m_name.c_str());
        return;
    }
    ComWorker* worker = m_worker;
    PostCall(worker, [worker, call = std::move(call)] { worker->Guarded([&] { call(*worker); }); });
}

void CComBase::PostCall(ComWorker* worker, std::function<void()> call)
{
    auto* event = new WorkerCall(std::move(call));
    HandoffRelease(event);
    QCoreApplication::postEvent(worker, event);
}

void CComBase::AttachData(bool attached)
{
    m_dataAttached = attached;
    if (!attached) {
        DiscardReceived();
    }
}

void CComBase::GiveBackReceived(size_t length)
{
    m_state.receiveBudget.Give(length);
}

void CComBase::DiscardReceived()
{
    GiveBackReceived(m_received.size());
    m_received.clear();
}

void CComBase::OnBytesRead(const QByteArray& bytes, uint64_t session)
{
    if (session == 0 || session != m_session || !m_dataAttached) {
        GiveBackReceived(static_cast<size_t>(bytes.size()));
        return; // read for a command that is over, or while the line is not the transport's
    }
    m_received.insert(m_received.end(), bytes.begin(), bytes.end());
    if (!m_deliveryPosted) {
        // One delivery for everything that comes in before it runs.
        m_deliveryPosted = true;
        PostToUi([this] { DeliverReceived(); });
    }
}

void CComBase::DeliverReceived()
{
    m_deliveryPosted = false;
    if (m_received.empty()) {
        return; // taken by Open or Close in the meantime
    }
    // One slice per turn of the event loop: under a flood the loop still gets round to its timers (the
    // command's reply timer) and windows between two slices.
    const size_t length = std::min(m_received.size(), kDeliverySlice);
    std::vector<uint8_t> block(m_received.begin(), m_received.begin() + static_cast<std::ptrdiff_t>(length));
    m_received.erase(m_received.begin(), m_received.begin() + static_cast<std::ptrdiff_t>(length));
    GiveBackReceived(length);
    if (!m_received.empty()) {
        m_deliveryPosted = true;
        PostToUi([this] { DeliverReceived(); });
    }
    ++m_deliveries;
    if (TV_LogWanted(kLogInfo1)) {
        TV_Log(kLogInfo1, "RECV: %s", DumpText(block.data(), block.size()).c_str());
    }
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
