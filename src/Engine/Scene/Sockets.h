#pragma once

#include "Engine/Core/Task.h"
#include "Engine/Host/ISocketClient.h"

namespace Kelmo::Sockets {

/// Never holds up a frame. The task ends in a later frame and never fails: the reply tells. The time-out covers the
/// whole exchange, from looking the name up to the last byte.
Task<SocketReply> Ask(SocketRequest request, int timeoutSeconds);

} // namespace Kelmo::Sockets
