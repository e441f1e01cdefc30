/*
 * Compares the peer's user ID, as the kernel reports it, with this process's effective one; a
 * failed query yields false.
 */
#include <YvGui/platform/SocketPeer_p.h>

#include <sys/socket.h>
#include <unistd.h>

namespace YVGUI {

bool IsPeerSameUser(qintptr descriptor)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == geteuid();
}

} // namespace YVGUI
