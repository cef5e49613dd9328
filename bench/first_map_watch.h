#pragma once

#include <QElapsedTimer>
#include <QSocketNotifier>

#include <memory>

struct xcb_connection_t;

// Sees windows being mapped on the display as the X server reports them: SubstructureNotify
// on the root tells of every new top-level window, StructureNotify on each then of its
// mapping, also after the window manager has reparented it. No polling of the window tree.
class FirstMapWatch {
public:
    FirstMapWatch();
    ~FirstMapWatch();
    FirstMapWatch(const FirstMapWatch &) = delete;
    FirstMapWatch &operator=(const FirstMapWatch &) = delete;

    // Milliseconds on `clock` when a window of `processId` (its _NET_WM_PID) was first
    // mapped after this call; -1 when none is within `timeoutMs`. The Qt event loop runs
    // meanwhile, so this program's servers answer.
    qint64 waitForFirstMap(qint64 processId, const QElapsedTimer &clock, int timeoutMs);

private:
    // The mapping of a window of `processId` among the events that have arrived, if any.
    bool readEvents(qint64 processId);
    quint32 processOf(quint32 window) const;
    bool framesProcess(quint32 window, qint64 processId) const;

    xcb_connection_t *m_connection;
    quint32 m_root = 0;
    quint32 m_pidAtom = 0;
    std::unique_ptr<QSocketNotifier> m_notifier;
};
