#pragma once

#include <QObject>

class CComBase;

/// The hidden object of a transport on the user-interface thread: the worker wakes it ("Drain") once per
/// batch of events, and it has the transport run them there. It is never shown and carries no data; the
/// events wait in the transport's ComShared.
class ComWindow : public QObject
{
    Q_OBJECT

public:
    explicit ComWindow(CComBase& owner);
    ~ComWindow() override;

    /// Runs the events the worker queued. Called through the queued wake-up.
    Q_INVOKABLE void Drain();
    /// The transport is going away: later wake-ups do nothing.
    void Forget() { m_owner = nullptr; }

private:
    CComBase* m_owner;
};
