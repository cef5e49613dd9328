#pragma once

#include <QtGlobal>

#include <optional>

// The process at the other end of a connected local (Unix-domain) socket, as the kernel
// saw it connect; none when the descriptor is no such socket.
std::optional<qint64> localPeerProcessId(qintptr socketDescriptor);
